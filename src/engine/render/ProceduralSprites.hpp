// Sprites drawn in code: rounded panels for nine-slice skins, discs, gradients. Used where no
// authored picture exists yet and for flat UI pieces that would be wasteful as files.
#pragma once

#include <memory>

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace Tavolin::Engine::ProceduralSprites {

// A rounded rectangle of size x size pixels with anti-aliased edges, bordered for nine-slice
// so the corners keep their radius at any size. A non-zero outline draws a ring inside.
std::shared_ptr<Sprite> RoundedRect(int size, int radius, Color fill, int outline = 0, Color outlineColor = {});
// An anti-aliased filled disc.
std::shared_ptr<Sprite> Disc(int diameter, Color fill);
// A top-to-bottom gradient.
std::shared_ptr<Sprite> VerticalGradient(int width, int height, Color top, Color bottom);
// Any picture from a function of the pixel centre in 0..1 (u right, v down), row by row.
template <class F>
std::shared_ptr<Sprite> FromFunction(int width, int height, F&& colorAt);

// The engine side of FromFunction: RGBA floats, row-major, top row first.
std::shared_ptr<Sprite> FromPixels(int width, int height, const Color* pixels);

template <class F>
std::shared_ptr<Sprite> FromFunction(int width, int height, F&& colorAt) {
    std::unique_ptr<Color[]> pixels(new Color[size_t(width) * size_t(height)]);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * size_t(width) + size_t(x)] = colorAt((x + 0.5f) / width, (y + 0.5f) / height);
    return FromPixels(width, height, pixels.get());
}

}  // namespace Tavolin::Engine::ProceduralSprites
