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
            if (!g || !g->Enabled()) continue;
            f(*g);
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    for (const GameObject* o = object; o; o = o->Parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { interactable = interactable && g.interactable; });
    return interactable;
}

}  // namespace Tavolin::Engine
