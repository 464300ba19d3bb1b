/*
 * Answers what the canvas groups around an object add up to, by walking from the object to the
 * root on each call. Nothing is cached, so a changed group counts from the next query.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/GameObject.hpp"

namespace Tavolin::Engine {

namespace {
// Walks the groups from the object up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* object, F&& f) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* g = dynamic_cast<const CanvasGroup*>(o->ComponentAt(i));
            // A disabled group is skipped whole, its ignoreParentGroups included.
            if (!g || !g->Enabled()) continue;
            f(*g);
            // Tested after the callback, so the group that cuts off its parents still has its own
            // say.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    // Does not use ForEachGroup, because alpha multiplies past ignoreParentGroups: 0.5 inside 0.5
    // gives 0.25.
    for (const GameObject* o = object; o; o = o->Parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) { return NotBlockingRaycastsAt(object) == nullptr; }

bool CanvasGroup::InteractableAt(const GameObject* object) { return NotInteractableAt(object) == nullptr; }

const CanvasGroup* CanvasGroup::NotBlockingRaycastsAt(const GameObject* object) {
    const CanvasGroup* found = nullptr;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // The walk goes on after a match, so the test on found keeps the nearest group.
        if (!found && !g.blocksRaycasts) found = &g;
    });
    return found;
}

const CanvasGroup* CanvasGroup::NotInteractableAt(const GameObject* object) {
    const CanvasGroup* found = nullptr;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        if (!found && !g.interactable) found = &g;
    });
    return found;
}

}  // namespace Tavolin::Engine
