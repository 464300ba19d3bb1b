// Each step is one walk over the whole forest in depth-first child order, so the matches come
// out in that order without duplicates even where matching objects nest inside each other.
#include "engine/core/ObjectPath.hpp"

#include <unordered_set>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace Tavolin::Engine::ObjectPath {

namespace {
// Null stands for the virtual parent of every root.
using Set = std::unordered_set<const GameObject*>;

// Visits o before its children. parentIn tells whether o's direct parent is in `from`, ancestorIn
// whether some ancestor is; the recursion passes both down, so no node has to look upwards.
void Walk(GameObject& o, const Step& step, const Set& from, bool parentIn, bool ancestorIn,
          std::vector<GameObject*>& out) {
    if (o.Name() == step.name && (step.anyDepth ? ancestorIn : parentIn)) out.push_back(&o);
    bool in = from.count(&o) != 0;
    for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), step, from, in, ancestorIn || in, out);
}

std::vector<GameObject*> Advance(const Step& step, const Set& from) {
    std::vector<GameObject*> out;
    // True only for the first step, whose set holds null; it lets a plain first name match roots
    // and a '//' one match at any depth.
    bool rootIn = from.count(nullptr) != 0;
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.push_back(SceneManager::PersistentScene());
    for (Scene* s : scenes)
        for (GameObject* root : s->RootObjects()) Walk(*root, step, from, rootIn, rootIn, out);
    return out;
}

std::string Text(const std::vector<Step>& steps, size_t count) {
    std::string s;
    for (size_t i = 0; i < count; ++i) s += (steps[i].anyDepth ? "//" : i ? "/" : "") + steps[i].name;
    return s;
}
}  // namespace

bool Parse(std::string_view path, std::vector<Step>& steps, std::string& error) {
    steps.clear();
    if (path.empty()) {
        error = "empty path";
        return false;
    }
    size_t i = 0;
    bool anyDepth = false;
    // A single leading '/' is not skipped, so "/a" yields an empty first name and fails below.
    if (path.starts_with("//")) {
        anyDepth = true;
        i = 2;
    }
    for (;;) {
        size_t slash = path.find('/', i);
        std::string_view name = path.substr(i, slash == std::string_view::npos ? std::string_view::npos : slash - i);
        if (name.empty()) {
            error = "malformed path \"" + std::string(path) + "\": a name is missing (use / or //)";
            return false;
        }
        steps.push_back({std::string(name), anyDepth});
        if (slash == std::string_view::npos) return true;
        // In "a/" i becomes 2, the path's length, where substr still gives an empty view instead
        // of throwing; the next round then reports the missing name. "a///b" fails likewise, since
        // only one extra slash is consumed.
        i = slash + 1;
        anyDepth = path.substr(i).starts_with('/');
        if (anyDepth) ++i;
    }
}

Lookup Find(std::string_view path) {
    Lookup result;
    std::vector<Step> steps;
    if (!Parse(path, steps, result.error)) return result;
    Set from{nullptr};
    for (size_t k = 0; k < steps.size(); ++k) {
        std::vector<GameObject*> found = Advance(steps[k], from);
        if (found.empty()) {
            result.error = "no object at " + std::string(path);
            // For "Canvas/Buttons/Play" without a Play this adds: (Canvas/Buttons is there, but no
            // Play directly below it).
            if (k > 0)
                result.error += " (" + Text(steps, k) + " is there, but no " + steps[k].name +
                                (steps[k].anyDepth ? " below it)" : " directly below it)");
            return result;
        }
        // Only the last step needs its order; earlier results serve as membership tests.
        if (k + 1 == steps.size()) result.matches = std::move(found);
        else from = Set(found.begin(), found.end());
    }
    // Not empty here: Parse succeeds with at least one step, and a step without matches has
    // returned above.
    result.object = result.matches.front();
    for (GameObject* o : result.matches)
        if (o->ActiveInHierarchy()) {
            result.object = o;
            break;
        }
    return result;
}

}  // namespace Tavolin::Engine::ObjectPath
