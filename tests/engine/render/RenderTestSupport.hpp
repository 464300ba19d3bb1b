// Small helpers the drawing-layer tests share: textures of known pixels and tolerant colour checks.
// Offscreen pixels come from SDL's software rasteriser, so colours are compared within a few steps.
#pragma once

#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/Texture.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>

namespace Tavolin::Engine {

inline std::ostream& operator<<(std::ostream& os, const Rgba8& p) {
    return os << "rgba(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}

}  // namespace Tavolin::Engine

namespace RenderTest {

using Tavolin::Engine::Rgba8;
using Tavolin::Engine::Texture;

// A texture whose texel (x, y) is paint(x, y).
inline std::shared_ptr<Texture> PaintedTexture(int w, int h, const std::function<Rgba8(int, int)>& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            const Rgba8 c = paint(x, y);
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
        }
    return Texture::FromSurface(surface);
}

inline ::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
    auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
        return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
    return ::testing::AssertionSuccess();
}

constexpr Rgba8 Red{255, 0, 0, 255};
constexpr Rgba8 Green{0, 255, 0, 255};
constexpr Rgba8 Blue{0, 0, 255, 255};
constexpr Rgba8 Black{0, 0, 0, 255};
constexpr Rgba8 Transparent{0, 0, 0, 0};

}  // namespace RenderTest
