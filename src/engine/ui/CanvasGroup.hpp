// Alpha, touch blocking and interactability for a whole subtree. Alphas multiply down the
// tree; a group that does not block raycasts lets taps through to what lies beneath.
#pragma once

#include "engine/core/Component.hpp"

namespace Tavolin::Engine {

class GameObject;

class CanvasGroup final : public Behaviour {
public:
    CanvasGroup() { AddRole(RoleCanvasGroup); }
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    // A group that ignores its parents' settings (alpha still multiplies).
    bool ignoreParentGroups = false;

    // The product of every enclosing group's alpha, for an object.
    static float EffectiveAlpha(const GameObject* object);
    // False when an enclosing group stops raycasts.
    static bool BlocksRaycastsAt(const GameObject* object);
    // False when an enclosing group is not interactable.
    static bool InteractableAt(const GameObject* object);
    // The nearest enclosing group that lets raycasts through, or that is not interactable;
    // null when there is none (what the two checks above decide, with the culprit named).
    static const CanvasGroup* NotBlockingRaycastsAt(const GameObject* object);
    static const CanvasGroup* NotInteractableAt(const GameObject* object);
};

}  // namespace Tavolin::Engine
