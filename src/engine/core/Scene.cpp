/*
 * Keeps the registered scene definitions and the loaded scenes, and switches between scenes. A
 * plain load reaches Activate at once, or at the end of the frame when one is running; an async
 * load waits in a list that ProcessAsyncLoads advances until its preloads have completed. Activate
 * builds the scene, or takes one built ahead, wakes its objects and raises SceneLoaded. All of
 * this shares one SceneState, whose building pointer steers new root objects into the scene under
 * construction.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"

namespace Tavolin::Engine {

namespace {
struct SceneState {
    std::map<std::string, SceneDefinition, std::less<>> registry;
    std::vector<std::unique_ptr<Scene>> loaded;  // the first is the active scene
    std::unique_ptr<Scene> persistent;
    Scene* building = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads;
    std::optional<std::pair<std::string, LoadSceneMode>> deferredLoad;
    int nextHandle = 0;
};
SceneState& State() {
    static SceneState s;
    return s;
}
}  // namespace

// --- Scene ---

Scene::Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}
Scene::~Scene() = default;

// Returns a copy of the pointers. The loops that destroy roots depend on it, because DestroyNow
// detaches each root from its owner while they iterate.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (auto& r : _roots) out.push_back(r.get());
    return out;
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    // For "Menu/Panel" the root name is "Menu" and the rest "Panel"; without a slash, substr takes
    // the whole path. Roots may share a name, so a root that lacks the rest does not end the
    // search.
    std::string_view rootName = path.substr(0, slash);
    for (auto& r : _roots) {
        if (r->Name() != rootName) continue;
        if (slash == std::string_view::npos) return r.get();
        if (GameObject* o = r->Find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

// --- SceneManager ---

Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Event<Scene&, LoadSceneMode> e;
    return e;
}

void SceneManager::Register(std::string name, SceneDefinition definition) {
    // Registering a name again replaces its earlier definition.
    State().registry[std::move(name)] = std::move(definition);
}

void SceneManager::Register(std::string name, std::function<void(Scene&)> build) {
    Register(std::move(name), SceneDefinition{{}, std::move(build)});
}

bool SceneManager::IsRegistered(std::string_view name) {
    return State().registry.find(name) != State().registry.end();
}

Scene* SceneManager::ActiveScene() {
    auto& s = State();
    if (s.loaded.empty()) {
        // Objects may be created before any scene is loaded (tests, tools): they get an empty one.
        auto scene = std::unique_ptr<Scene>(new Scene("Untitled", ++s.nextHandle));
        scene->_loaded = true;
        s.loaded.push_back(std::move(scene));
    }
    return s.loaded.front().get();
}

Scene* SceneManager::PersistentScene() {
    auto& s = State();
    if (!s.persistent) {
        s.persistent = std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", ++s.nextHandle));
        s.persistent->_loaded = true;
    }
    return s.persistent.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& sc : State().loaded) out.push_back(sc.get());
    return out;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& sc : State().loaded)
        if (sc->Name() == name) return sc.get();
    return nullptr;
}

Scene* SceneManager::CreationScene() {
    auto& s = State();
    return s.building ? s.building : ActiveScene();
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("[SceneManager] Сцена \"" + name + "\" не зарегистрирована");
        return false;
    }
    // Switching inside a frame would free behaviours that the World's update loops still point to.
    // Only one request is stored, so a later call in the same frame replaces the earlier one.
    if (World::InFrame()) State().deferredLoad = {name, mode};
    else Activate(name, mode);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto& s = State();
    auto it = s.registry.find(name);
    if (it == s.registry.end()) {
        Log::Error("[SceneManager] Сцена \"" + name + "\" не зарегистрирована");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneName = name;
    op->_mode = mode;
    op->_preloadTotal = it->second.preload.size();
    // The callbacks hold the operation weakly: a pending read does not keep it alive, and a
    // completion that arrives after it is gone changes nothing.
    std::weak_ptr<AsyncOperation> weak = op;
    for (const std::string& path : it->second.preload)
        Resources::LoadBytesAsync(path).Then([weak](const std::shared_ptr<const Bytes>&) {
            if (auto o = weak.lock()) ++o->_preloadDone;
        });
    s.asyncLoads.push_back(op);
    return op;
}

void SceneManager::ProcessAsyncLoads() {
    auto& s = State();
    // One activation per frame; later loads wait their turn.
    for (size_t i = 0; i < s.asyncLoads.size(); ++i) {
        std::shared_ptr<AsyncOperation> op = s.asyncLoads[i];
        // With 3 of 4 preloads done, loaded is 0.75 and the progress 0.675. An empty preload list
        // counts as complete, which also avoids a division by zero.
        float loaded = op->_preloadTotal == 0 ? 1.f
                                              : static_cast<float>(op->_preloadDone) / static_cast<float>(op->_preloadTotal);
        op->_progress = 0.9f * loaded;
        if (loaded < 1.f) continue;
        if (!op->_allowActivation) {
            // Held back: the waiting time builds the scene, one scene per frame.
            if (op->_prepared || !IsRegistered(op->_sceneName)) continue;
            op->_prepared = std::unique_ptr<Scene>(new Scene(op->_sceneName, ++s.nextHandle));
            Build(*op->_prepared);
            break;
        }
        // Removed before Activate, because builders and SceneLoaded handlers may start new async
        // loads and change this list. The local op keeps the operation alive until Completed has
        // been raised.
        s.asyncLoads.erase(s.asyncLoads.begin() + static_cast<long>(i));
        if (IsRegistered(op->_sceneName)) Activate(op->_sceneName, op->_mode, std::move(op->_prepared));
        else DestroyPrepared(*op);
        op->_progress = 1.f;
        op->_done = true;
        op->Completed().Raise();
        break;
    }
}

void SceneManager::ProcessDeferredLoads() {
    auto& s = State();
    if (!s.deferredLoad) return;
    // Copied and cleared first, since code run by Activate may call LoadScene again. The frame has
    // not ended yet, so such a request is stored and waits for the next call instead of being
    // wiped here.
    auto [name, mode] = *s.deferredLoad;
    s.deferredLoad.reset();
    Activate(name, mode);
}

void SceneManager::Build(Scene& scene) {
    auto& s = State();
    // The lookup is dereferenced unchecked, so the name must be registered; LoadScene and
    // ProcessAsyncLoads test that before they get here.
    const SceneDefinition& def = s.registry.find(scene.Name())->second;
    // Objects built now stay asleep until the scene loads, so builders can set every field
    // before Awake and OnEnable run.
    Scene* outer = s.building;
    s.building = &scene;
    if (def.build) def.build(scene);
    // Restoring the outer scene, not null, matters when a builder outside a frame loads another
    // scene and the Build calls nest.
    s.building = outer;
}

void SceneManager::DestroyPrepared(AsyncOperation& op) {
    if (!op._prepared) return;
    for (GameObject* root : op._prepared->RootObjects()) World::DestroyNow(root);
    op._prepared.reset();
}

Scene* SceneManager::Activate(const std::string& name, LoadSceneMode mode, std::unique_ptr<Scene> prepared) {
    auto& s = State();
    if (mode == LoadSceneMode::Single) {
        // The old scenes go first, so that the new one never shares the screen with them.
        auto old = std::move(s.loaded);
        s.loaded.clear();
        for (auto& scene : old)
            for (GameObject* root : scene->RootObjects()) World::DestroyNow(root);
    }
    const bool built = prepared != nullptr;
    std::unique_ptr<Scene> owned = built ? std::move(prepared) : std::unique_ptr<Scene>(new Scene(name, ++s.nextHandle));
    Scene* scene = owned.get();
    // The front is the active scene. The list may already hold an entry here: code that runs while
    // the old scenes are destroyed can make ActiveScene create an "Untitled" one.
    if (mode == LoadSceneMode::Single) s.loaded.insert(s.loaded.begin(), std::move(owned));
    else s.loaded.push_back(std::move(owned));
    if (!built) Build(*scene);
    // Set before waking the roots, so code that runs as they activate already sees IsLoaded as
    // true.
    scene->_loaded = true;
    for (GameObject* root : scene->RootObjects()) root->RefreshActivation();
    SceneLoaded().Raise(*scene, mode);
    return scene;
}

void SceneManager::Reset(bool keepRegistrations) {
    // Unlike a Single load, this also destroys the persistent scene and the scenes built ahead for
    // held loads. The handle counter runs on, so handles are not reused after a reset.
    auto& s = State();
    auto loaded = std::move(s.loaded);
    s.loaded.clear();
    for (auto& scene : loaded)
        for (GameObject* root : scene->RootObjects()) World::DestroyNow(root);
    if (s.persistent)
        for (GameObject* root : s.persistent->RootObjects()) World::DestroyNow(root);
    s.persistent.reset();
    for (auto& op : s.asyncLoads) DestroyPrepared(*op);
    s.asyncLoads.clear();
    s.deferredLoad.reset();
    s.building = nullptr;
    if (!keepRegistrations) s.registry.clear();
}

}  // namespace Tavolin::Engine
