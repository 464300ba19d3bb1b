/*
 * Makes sprites from computed colours instead of image files. The shapes pass a colour function of
 * the fractions u and v to FromFunction, while FromPixels converts a row-by-row array of colours
 * into a surface, a texture and then a sprite. Round edges come from a signed distance in pixels
 * turned into coverage, which scales alpha only, so colours stay straight.
 */
#include "engine/render/ProceduralSprites.hpp"

#include "engine/render/Texture.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Tavolin::Engine::ProceduralSprites {

namespace {
// Clamping comes first so that values outside 0..1 cannot wrap in the cast; 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); }

// Signed distance from a point to a rounded rectangle's edge (negative inside).
float RoundedRectDistance(float x, float y, float w, float h, float r) {
    // Measures from the rectangle shrunk by r, folded into one quadrant by symmetry. For a 20 x 20
    // square with r 5, the point (20, 10) gives qx 5 and qy -5, so 5 - 5 = 0, on the edge; the
    // centre gives -10.
    float qx = std::fabs(x - w / 2) - (w / 2 - r);
    float qy = std::fabs(y - h / 2) - (h / 2 - r);
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - r;
}

// Straight alpha "over" for two layers of one pixel.
Color Over(Color top, Color bottom) {
    float a = top.a + bottom.a * (1 - top.a);
    // Two fully transparent layers would otherwise divide by zero below.
    if (a <= 0) return Color::Clear();
    auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}
}  // namespace

// `pixels` must hold width * height colours, row 0 first. Null when the surface cannot be created.
std::shared_ptr<Sprite> FromPixels(int width, int height, const Color* pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y) {
        // Rows step by pitch, which may be larger than width * 4.
        auto* row = static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
        for (int x = 0; x < width; ++x) {
            const Color& c = pixels[size_t(y) * size_t(width) + size_t(x)];
            row[x * 4 + 0] = ToByte(c.r);
            row[x * 4 + 1] = ToByte(c.g);
            row[x * 4 + 2] = ToByte(c.b);
            row[x * 4 + 3] = ToByte(c.a);
        }
    }
    return Sprite::FromTexture(Texture::FromSurface(surface));
}

std::shared_ptr<Sprite> RoundedRect(int size, int radius, Color fill, int outline, Color outlineColor) {
    float s = float(size), r = float(std::clamp(radius, 1, size / 2));
    auto sprite = FromFunction(size, size, [&](float u, float v) {
        float d = RoundedRectDistance(u * s, v * s, s, s, r);
        float coverage = Clamp01(0.5f - d);  // one pixel of anti-aliasing
        Color c = fill;
        if (outline > 0) {
            // A band centred outline / 2 inside the edge. With outline 2, d = -1 gives full cover,
            // d = 0 and d = -2 half, d = -3 none.
            float ring = Clamp01(0.5f - std::fabs(d + outline / 2.f) + outline / 2.f);
            c = Over(outlineColor.WithAlpha(outlineColor.a * ring), fill);
        }
        return c.WithAlpha(c.a * coverage);
    });
    // Keeps the curve, the outline and a pixel of smoothing inside the unstretched corners: radius
    // 8 with outline 2 gives 11.
    float b = r + float(outline) + 1;
    if (sprite) sprite->border = {b, b, b, b};
    return sprite;
}

std::shared_ptr<Sprite> Disc(int diameter, Color fill) {
    float d = float(diameter);
    return FromFunction(diameter, diameter, [&](float u, float v) {
        float dist = std::hypot(u * d - d / 2, v * d - d / 2) - d / 2;
        return fill.WithAlpha(fill.a * Clamp01(0.5f - dist));
    });
}

std::shared_ptr<Sprite> VerticalGradient(int width, int height, Color top, Color bottom) {
    return FromFunction(width, height, [&](float, float v) { return Color::Lerp(top, bottom, v); });
}

}  // namespace Tavolin::Engine::ProceduralSprites
