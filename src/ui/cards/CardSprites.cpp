// Card frame pictures from distance functions: every shape is a rounded rectangle or a disc,
// edges anti-aliased over one pixel, nine-slice borders set where the picture stretches.
#include "ui/cards/CardSprites.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/ProceduralSprites.hpp"

namespace Tavolin::UI::CardSprites {

using Engine::Color;
namespace Procedural = Engine::ProceduralSprites;

namespace {

// Paints the card frame's pictures on demand and keeps each in a function-local static, so the
// first call does the drawing and later calls hand out the same shared sprite. Rim and halo are
// measured with RoundedBox, and Cover turns a distance into alpha at the rim and badge edges.
// Sliced then sets a border wide enough to hold the whole rounded corner, which keeps corners
// undistorted when the picture is stretched.
constexpr Color Navy = Color::FromBytes(0x0c, 0x14, 0x26);
constexpr Color NavyLight = Color::FromBytes(0x24, 0x33, 0x4f);
constexpr Color Gold = Color::FromBytes(0xff, 0xd8, 0x4a);

// Signed distance from a point (centred coordinates) to a rounded rectangle; negative inside.
float RoundedBox(float x, float y, float halfW, float halfH, float radius) {
    // Offsets from the centre of the corner's circle, which sits one radius in from both edges;
    // positive on both axes only in the corner zone.
    const float qx = std::abs(x) - (halfW - radius), qy = std::abs(y) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    // With half sizes 64 and radius 30, the edge point (64, 0) gives qx 30, qy -34 and 30 + 0 - 30
    // = 0. The centre gives 0 - 34 - 30 = -64, and the square corner (64, 64) gives 42.4 - 30 =
    // 12.4, outside the rounding.
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

// Coverage of a shape at signed distance d, smoothed over one pixel.
float Cover(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

// Takes the sprite while it is still mutable, since callers later see it through a pointer to
// const.
SpritePtr Sliced(std::shared_ptr<Engine::Sprite> sprite, float border) {
    sprite->border = {border, border, border, border};
    return sprite;
}

}  // namespace

SpritePtr Rim() {
    static const SpritePtr sprite = [] {
        constexpr int Size = 128;
        // InnerRadius is CornerRadius minus Band, 30 - 16 = 14, so both corner arcs share a centre
        // and the band keeps its width round the corner. Change the three together.
        constexpr float Band = 16, Line = 3, InnerRadius = 14;
        auto picture = Procedural::FromFunction(Size, Size, [](float u, float v) {
            const float x = (u - 0.5f) * Size, y = (v - 0.5f) * Size;
            const float outer = RoundedBox(x, y, Size / 2.f, Size / 2.f, CornerRadius);
            const float inner = RoundedBox(x, y, Size / 2.f - Band, Size / 2.f - Band, InnerRadius);
            const float depth = -outer;  // how far in from the card's edge
            Color c = Color::Lerp(NavyLight, Navy, std::clamp(depth / Band, 0.f, 1.f));
            // The gold covers the last pixels before the opening: at inner = 0 its share is 0.9,
            // at 2.5 it is 0.5 × 0.9 = 0.45, and at 3 it is gone.
            if (inner > -0.5f && inner < Line) c = Color::Lerp(c, Gold, std::clamp(Line - inner, 0.f, 1.f) * 0.9f);
            // The first factor cuts the outer corners, the second empties the middle so the art
            // shows through.
            return c.WithAlpha(Cover(outer) * Cover(-inner));
        });
        // 30 + 16 = 46 on each side leaves 128 - 92 = 36 pixels in the middle to stretch.
        return Sliced(picture, CornerRadius + Band);
    }();
    return sprite;
}

SpritePtr Body() {
    static const SpritePtr sprite = Procedural::RoundedRect(128, static_cast<int>(CornerRadius), Navy);
    return sprite;
}

SpritePtr Plate() {
    static const SpritePtr sprite = Procedural::RoundedRect(96, 22, Navy.WithAlpha(0.86f), 3, Gold.WithAlpha(0.75f));
    return sprite;
}

SpritePtr Badge() {
    static const SpritePtr sprite = Procedural::FromFunction(96, 96, [](float u, float v) {
        const float r = std::hypot(u - 0.5f, v - 0.5f) * 96;  // pixels from the centre
        Color c = Color::Lerp(NavyLight, Navy, v);
        if (r > 41) c = Gold;
        // The disc fades out between r = 46.5 and 47.5, inside the picture's half size of 48,
        // which leaves a gold ring about 6 pixels wide.
        return c.WithAlpha(Cover(r - 47));
    });
    return sprite;
}

SpritePtr TopShade() {
    static const SpritePtr sprite = Procedural::VerticalGradient(4, 64, Color::Black().WithAlpha(0.6f), Color::Clear());
    return sprite;
}

SpritePtr BottomShade() {
    static const SpritePtr sprite = Procedural::VerticalGradient(4, 64, Color::Clear(), Color::Black().WithAlpha(0.8f));
    return sprite;
}

SpritePtr GlowHalo() {
    static const SpritePtr sprite = [] {
        constexpr int Size = 192;
        auto picture = Procedural::FromFunction(Size, Size, [](float u, float v) {
            const float x = (u - 0.5f) * Size, y = (v - 0.5f) * Size;
            const float d = RoundedBox(x, y, Size / 2.f - GlowReach, Size / 2.f - GlowReach, CornerRadius);
            const float fall = std::clamp(1 - d / GlowReach, 0.f, 1.f);
            // Halfway out, at d = 22, the alpha is 0.85 × 0.5^1.8, about 0.24; at d = 44, the
            // middle of the picture's sides, it reaches 0.
            return Color::White().WithAlpha(d <= 0 ? 1.f : 0.85f * std::pow(fall, 1.8f));
        });
        // 44 + 30 + 2 = 76 keeps the falloff and the corner out of the stretched part, which is
        // 192 - 152 = 40 pixels wide.
        return Sliced(picture, GlowReach + CornerRadius + 2);
    }();
    return sprite;
}

SpritePtr Spark() {
    static const SpritePtr sprite = Procedural::FromFunction(32, 32, [](float u, float v) {
        const float x = (u - 0.5f) * 2, y = (v - 0.5f) * 2;  // -1 … 1
        const float r = std::hypot(x, y);
        const float halo = std::pow(std::max(0.f, 1 - r), 1.6f) * 0.7f;
        // Full strength up to r = 0.15, then down to nothing at 0.3.
        const float core = std::clamp((0.3f - r) / 0.15f, 0.f, 1.f);
        // Thin rays along both axes, fading towards the tips.
        const float rays = (std::exp(-std::abs(x) * 14) * std::max(0.f, 1 - std::abs(y)) +
                            std::exp(-std::abs(y) * 14) * std::max(0.f, 1 - std::abs(x))) * 0.5f;
        // The three parts overlap: at the exact centre they add up to 0.7 + 1 + 1 = 2.7, hence the
        // clamp.
        return Color::White().WithAlpha(std::clamp(halo + core + rays, 0.f, 1.f));
    });
    return sprite;
}

}  // namespace Tavolin::UI::CardSprites
