// The layout pass. Controllers register while enabled; each pass polls them for unreported
// changes (cheap comparisons), resolves the marked rects to layout roots and rebuilds those,
// shallowest first. A rebuild may resize a rect another root stretches inside, so the pass
// polls again until nothing is left, a few rounds at most.
#include "engine/ui/LayoutRebuilder.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/LayoutController.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutRoles.hpp"

namespace Tavolin::Engine {

namespace {

constexpr int MaxRounds = 4;

std::vector<LayoutController*> g_controllers;
std::vector<WeakRef<RectTransform>> g_marked;
uint64_t g_rebuilds = 0;
bool g_performing = false;
Subscription g_passHook;

void HookIntoFrame() {
    if (!g_passHook.IsActive())
        g_passHook = World::LayoutPass().Subscribe([] { LayoutRebuilder::PerformPendingLayout(); });
}

template <class Visit>
void ForEachActiveController(const GameObject& o, Visit visit) {
    for (size_t i = 1; i < o.ComponentCount(); ++i) {  // 0 is the transform
        LayoutController* c = LayoutRoles::AsController(o.ComponentAt(i));
        if (c && c->IsActiveAndEnabled()) visit(*c);
    }
}

bool HasActiveGroup(const GameObject& o) {
    for (size_t i = 1; i < o.ComponentCount(); ++i) {
        LayoutGroup* g = LayoutRoles::AsGroup(o.ComponentAt(i));
        if (g && g->IsActiveAndEnabled()) return true;
    }
    return false;
}

bool HasActiveController(const GameObject& o) {
    bool found = false;
    ForEachActiveController(o, [&](LayoutController&) { found = true; });
    return found;
}

RectTransform* ResolveRoot(RectTransform& rect) {
    GameObject* go = rect.GetGameObject();
    if (!go) return nullptr;
    // An inactive or ignored rect still walks up: its group has to close the gap it leaves.
    RectTransform* root = &rect;
    for (GameObject* p = go->Parent(); p && HasActiveGroup(*p); p = p->Parent()) root = p->Transform();
    if (root == &rect && !HasActiveController(*go)) return nullptr;
    if (!root->GetGameObject()->ActiveInHierarchy()) return nullptr;
    return root;
}

int Depth(const RectTransform* rect) {
    int depth = 0;
    for (GameObject* p = rect->GetGameObject()->Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    HookIntoFrame();
    // Several setters in a row on one element are common; the pass dedupes the rest.
    if (!g_marked.empty() && g_marked.back() == rect) return;
    g_marked.emplace_back(rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot || !layoutRoot->GetGameObject() || !layoutRoot->GetGameObject()->ActiveInHierarchy()) return;
    Rebuild(*layoutRoot);
}

void LayoutRebuilder::PerformPendingLayout() {
    if (g_performing) return;  // a controller forcing a pass from inside one
    g_performing = true;
    std::vector<RectTransform*> roots;
    for (int round = 0; round < MaxRounds; ++round) {
        // By index: polling only marks, but nothing here may assume the list keeps its size.
        for (size_t i = 0; i < g_controllers.size(); ++i) {
            LayoutController* c = g_controllers[i];
            if (c->IsActiveAndEnabled() && c->ChangedSinceLayout()) g_marked.emplace_back(c->Transform());
        }
        if (g_marked.empty()) break;
        roots.clear();
        for (auto& marked : g_marked)
            if (RectTransform* rect = marked.Get())
                if (RectTransform* root = ResolveRoot(*rect)) roots.push_back(root);
        g_marked.clear();
        std::sort(roots.begin(), roots.end());
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        // Outer layouts first: they size the rects inner roots stretch inside.
        std::stable_sort(roots.begin(), roots.end(),
                         [](RectTransform* a, RectTransform* b) { return Depth(a) < Depth(b); });
        for (RectTransform* root : roots) Rebuild(*root);
    }
    g_performing = false;
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    struct Entry {
        LayoutController* controller;
        LayoutGroup* group;  // null for fitters
    };
    // Pre-order: an object's fitters, then its groups, then the children that have controllers.
    // Descent stops at a child without any: what is below it is laid out by its own root.
    struct Collector {
        std::vector<Entry> entries;
        void Collect(GameObject& o, bool isRoot) {
            size_t before = entries.size();
            ForEachActiveController(o, [&](LayoutController& c) {
                if (c.ControlsOwnRect()) entries.push_back({&c, nullptr});
            });
            ForEachActiveController(o, [&](LayoutController& c) {
                if (!c.ControlsOwnRect()) entries.push_back({&c, LayoutRoles::AsGroup(&c)});
            });
            if (entries.size() == before && !isRoot) return;
            for (size_t i = 0; i < o.ChildCount(); ++i) {
                GameObject* child = o.Child(i);
                if (child->ActiveInHierarchy()) Collect(*child, false);
            }
        }
    } collector;
    collector.Collect(*root.GetGameObject(), true);
    std::vector<Entry>& entries = collector.entries;
    ++g_rebuilds;
    // Reversed pre-order visits every object after all of its descendants: inputs bottom-up.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->group) it->group->CalculateLayoutInputHorizontal();
    for (Entry& e : entries) e.controller->SetLayoutHorizontal();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->group) it->group->CalculateLayoutInputVertical();
    for (Entry& e : entries) e.controller->SetLayoutVertical();
    for (Entry& e : entries) e.controller->RememberLayout();
}

uint64_t LayoutRebuilder::RebuildCount() { return g_rebuilds; }

void LayoutRebuilder::Register(LayoutController* controller) {
    if (controller->_registryIndex != static_cast<size_t>(-1)) return;
    HookIntoFrame();
    controller->_registryIndex = g_controllers.size();
    g_controllers.push_back(controller);
}

void LayoutRebuilder::Unregister(LayoutController* controller) {
    size_t index = controller->_registryIndex;
    if (index == static_cast<size_t>(-1)) return;
    // Swap-remove: the order of polling does not matter.
    g_controllers[index] = g_controllers.back();
    g_controllers[index]->_registryIndex = index;
    g_controllers.pop_back();
    controller->_registryIndex = static_cast<size_t>(-1);
}

}  // namespace Tavolin::Engine
