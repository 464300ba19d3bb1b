// Clips everything below its object to its rect (drawing and hit-testing alike). Rotated and
// turned masks clip to the screen bounding box of where their rect shows.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Engine {

class GameObject;

class RectMask final : public Behaviour {
public:
    RectMask() { AddRole(RoleRectMask); }
    // The mask's rect in screen pixels, y up.
    Rect ScreenRect() const;
    // False when some enabled mask above `object` (not on it) leaves the point outside.
    static bool PassesMasks(const GameObject* object, Vec2 screen);
};

}  // namespace Tavolin::Engine
