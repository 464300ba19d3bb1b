// Drawing-layer costs: a hand of cards' worth of alpha-blended quads per frame on the offscreen
// and null renderers, and rasterising one label.
#include "engine/render/Geometry.hpp"
#include "engine/render/NullRenderer.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/TextRasterizer.hpp"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

using namespace Tavolin::Engine;

namespace {

constexpr int ScreenW = 540, ScreenH = 960;
constexpr int QuadsPerFrame = 300;
constexpr float CardW = 60, CardH = 84;

// A card face: opaque body, soft transparent rim, so every quad really blends.
std::shared_ptr<Texture> CardTexture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(CardW), static_cast<int>(CardH), 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            const int edge = std::min(std::min(x, surface->w - 1 - x), std::min(y, surface->h - 1 - y));
            p[0] = static_cast<uint8_t>(40 + x * 3);
            p[1] = static_cast<uint8_t>(60 + y * 2);
            p[2] = 160;
            p[3] = static_cast<uint8_t>(edge >= 4 ? 255 : 60 * edge);
        }
    return Texture::FromSurface(surface);
}

Quad CardAt(int i, float turnDegrees) {
    const float x = static_cast<float>((i * 37) % (ScreenW - static_cast<int>(CardW)));
    const float y = static_cast<float>((i * 53) % (ScreenH - static_cast<int>(CardH)));
    if (turnDegrees == 0) return Quad::FromScreenRect(x, y, CardW, CardH);
    const float rad = turnDegrees * 3.14159265f / 180.f, c = std::cos(rad), s = std::sin(rad);
    const Vec2 centre{x + CardW / 2, y + CardH / 2};
    auto at = [&](float dx, float dy) { return Vec2{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c}; };
    return {{at(-CardW / 2, CardH / 2), at(-CardW / 2, -CardH / 2), at(CardW / 2, -CardH / 2), at(CardW / 2, CardH / 2)},
            {CardW, CardH}};
}

// One frame as the UI would issue it: geometry built and drawn per card.
void DrawHand(Renderer& renderer, const Sprite& sprite, GeometryBuffer& buffer, float turnDegrees) {
    renderer.BeginFrame(Color(0.1f, 0.1f, 0.12f));
    for (int i = 0; i < QuadsPerFrame; ++i) {
        buffer.Clear();
        Geometry::AppendSimple(buffer, CardAt(i, turnDegrees), Color(1, 1, 1, 0.9f), &sprite);
        renderer.DrawGeometry(sprite.texture.get(), buffer.vertices, buffer.indices);
    }
    renderer.EndFrame();
}

void BM_OffscreenQuads(benchmark::State& state) {
    OffscreenRenderer renderer(ScreenW, ScreenH);
    auto sprite = Sprite::FromTexture(CardTexture());
    GeometryBuffer buffer;
    const float turn = static_cast<float>(state.range(0));
    for (auto _ : state) DrawHand(renderer, *sprite, buffer, turn);
    state.SetItemsProcessed(state.iterations() * QuadsPerFrame);
}
// 0: upright cards (blitted); 15: turned cards (rasterised as triangles).
BENCHMARK(BM_OffscreenQuads)->Arg(0)->Arg(15)->Unit(benchmark::kMillisecond);

void BM_NullQuads(benchmark::State& state) {
    NullRenderer renderer(ScreenW, ScreenH);
    auto sprite = Sprite::FromTexture(CardTexture());
    GeometryBuffer buffer;
    for (auto _ : state) DrawHand(renderer, *sprite, buffer, 0);
    state.SetItemsProcessed(state.iterations() * QuadsPerFrame);
}
BENCHMARK(BM_NullQuads)->Unit(benchmark::kMicrosecond);

void BM_RasterizeLabel(benchmark::State& state) {
    TextSettings settings;
    settings.text = "Ветроград: ход соперника, осталось 12 с.";  // 40 characters
    settings.fontSize = 28;
    settings.box = {400, 80};
    settings.alignment = TextAnchor::MiddleCenter;
    settings.bestFit = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(TextRasterizer::Render(settings));
}
// 0: fixed size; 1: best fit between 10 and 40.
BENCHMARK(BM_RasterizeLabel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
