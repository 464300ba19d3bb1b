/*
 * Turns a mask's rect into a box on the screen and tests points against the masks above an object.
 */
#include "engine/ui/RectMask.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"

namespace Tavolin::Engine {

Rect RectMask::ScreenRect() const {
    auto corners = Transform()->GetScreenCorners();
    Vec2 mn = corners[0], mx = mn;
    for (auto& c : corners) {
        mn = {std::min(mn.x, c.x), std::min(mn.y, c.y)};
        mx = {std::max(mx.x, c.x), std::max(mx.y, c.y)};
    }
    return Rect::MinMax(mn, mx);
}

// One ancestor that leaves the point out is enough to fail it. A null object, or one without a
// parent, passes.
bool RectMask::PassesMasks(const GameObject* object, Vec2 screen) {
    for (const GameObject* o = object ? object->Parent() : nullptr; o; o = o->Parent())
        if (auto* m = o->GetComponent<RectMask>(); m && m->Enabled() && !m->Transform()->ContainsScreenPoint(screen))
            return false;
    return true;
}

}  // namespace Tavolin::Engine
