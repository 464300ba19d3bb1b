// A region of a texture as the UI draws it: pixel rect, nine-slice border and pixels per unit.
// Plain data; many sprites may share one texture (an atlas).
#pragma once

#include "engine/core/Math.hpp"

#include <memory>

namespace Tavolin::Engine {

// Only held here; what reads a sprite's pixels includes Texture.hpp itself.
class Texture;

// Nine-slice border in texture pixels, measured inward from each edge of the sprite's rect.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect rect;  // pixels inside the texture; here x, y is the rect's top-left, y down, as in the image file
    SpriteBorder border;
    float pixelsPerUnit = 100;

    // The whole texture as one sprite; null without a texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const Texture> texture, SpriteBorder border = {});

    Vec2 Size() const { return rect.Size(); }
    bool HasBorder() const { return border.left > 0 || border.bottom > 0 || border.right > 0 || border.top > 0; }
};

}  // namespace Tavolin::Engine
