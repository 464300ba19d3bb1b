#include "engine/ui/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"

namespace Tavolin::Engine {

bool Graphic::Raycast(Vec2 screen) const { return Transform()->ContainsScreenPoint(screen); }

Quad Graphic::ScreenQuad(const DrawContext& ctx) const {
    const RectTransform* t = Transform();
    const auto corners = t->GetWorldCorners();
    // A corner on the screen plane projects to its own x, y at depth 1, untouched by arithmetic.
    const ScreenProjection view = t->Projection();
    const float h = static_cast<float>(ctx.screenHeight);
    Quad q;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 seen = view.Project(corners[i]);
        q.corners[i] = Vec2{seen.x, h - seen.y};
        q.depth[i] = view.DepthOf(corners[i].z);
    }
    q.size = t->Size();
    return q;
}

}  // namespace Tavolin::Engine
