#include "engine/ui/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"

namespace Tavolin::Engine {

bool Graphic::Raycast(Vec2 screen) const { return Transform()->ContainsScreenPoint(screen); }

Quad Graphic::ScreenQuad(const DrawContext& ctx) const {
    auto corners = Transform()->GetWorldCorners();
    float h = static_cast<float>(ctx.screenHeight);
    Quad q;
    for (size_t i = 0; i < 4; ++i) q.corners[i] = Vec2{corners[i].x, h - corners[i].y};
    q.size = Transform()->Size();
    return q;
}

}  // namespace Tavolin::Engine
