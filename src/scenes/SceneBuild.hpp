// Small helpers the scene builders share for laying out objects.
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"

namespace Tavolin::Scenes {

// An object of a fixed size placed at `position` from one anchor point of its parent.
inline Engine::GameObject* Box(const char* name, Engine::GameObject* parent, Engine::Vec2 anchor,
                               Engine::Vec2 position, Engine::Vec2 size, Engine::Vec2 pivot = {0.5f, 0.5f}) {
    auto* object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform* t = object->Transform();
    t->SetAnchors(anchor, anchor);
    t->SetPivot(pivot);
    t->SetAnchoredPosition(position);
    t->SetSizeDelta(size);
    return object;
}

}  // namespace Tavolin::Scenes
