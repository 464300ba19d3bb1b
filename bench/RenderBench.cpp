// Drawing-layer costs: a hand of cards' worth of alpha-blended quads per frame on the offscreen
// and null renderers, cards turned in depth (perspective pieces), and rasterising one label.
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/render/Geometry.hpp"
#include "engine/render/NullRenderer.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/TextRasterizer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UIRenderer.hpp"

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

// 24 card-sized pictures (240 x 336 canvas units, 120 x 168 px here) in a 4 x 6 spread, turned
// about their vertical axis by the benchmark's argument, drawn through the UI: geometry, the
// perspective pieces of turned cards and the back end's work, without update or layout.
void DrawTurnedHand(benchmark::State& state, Renderer& renderer) {
    TestHost host;  // the scene the cards live in; its own renderer stays idle
    host.SetScreenSize(ScreenW, ScreenH);
    auto sprite = Sprite::FromTexture(CardTexture());
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const float turn = static_cast<float>(state.range(0));
    for (int i = 0; i < 24; ++i) {
        auto* card = GameObject::Create("Card", canvas);
        auto* t = card->Transform();
        t->SetAnchors({0, 0}, {0, 0});
        t->SetAnchoredPosition({135 + 270 * static_cast<float>(i % 4), 160 + 320 * static_cast<float>(i / 4)});
        t->SetSizeDelta({240, 336});
        t->SetLocalEulerAngles({0, turn, 0});
        card->AddComponent<Image>()->sprite = sprite;
    }
    host.Step();
    for (auto _ : state) {
        renderer.BeginFrame(Color(0.1f, 0.1f, 0.12f));
        UIRenderer::Draw(renderer);
        renderer.EndFrame();
    }
    state.counters["vertices"] = static_cast<double>(renderer.FrameStats().vertices);
    state.SetItemsProcessed(state.iterations() * 24);
}

void BM_TurnedHandNull(benchmark::State& state) {
    NullRenderer renderer(ScreenW, ScreenH);
    DrawTurnedHand(state, renderer);
}
BENCHMARK(BM_TurnedHandNull)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_TurnedHandOffscreen(benchmark::State& state) {
    OffscreenRenderer renderer(ScreenW, ScreenH);
    DrawTurnedHand(state, renderer);
}
BENCHMARK(BM_TurnedHandOffscreen)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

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
