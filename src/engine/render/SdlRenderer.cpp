// SDL_RenderGeometry back end shared by the window and offscreen renderers, and the registry of live
// SDL renderers that lets textures drop GPU copies SDL has already freed.
// --- Sections: registry, frame, geometry (with the software renderer's own path) ---
#include "engine/render/SdlRenderer.hpp"

#include "engine/platform/Log.hpp"
#include "engine/render/Texture.hpp"

#include <SDL2/SDL.h>

#include <array>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace Tavolin::Engine {

namespace {

// --- Registry ---

// Never destroyed: textures held in statics may ask it during shutdown.
struct LiveRenderers {
    std::mutex mutex;
    std::unordered_map<SDL_Renderer*, uint64_t> generations;
    uint64_t nextGeneration = 1;
};

LiveRenderers& Registry() {
    static auto* registry = new LiveRenderers;
    return *registry;
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255.f)); }

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// An upright rectangle drawn as two triangles, which the software renderer can blit instead.
struct RectCopy {
    SDL_FRect dst;
    SDL_Rect src;
    int flip;
    SDL_Color color;
};

// Triangles (a0 a1 a2) and (b0 b1 b2) as one upright rect whose texture runs along the screen axes
// (mirroring allowed, no quarter turns) with one colour; false for anything else.
bool AsRectCopy(const SDL_Vertex* v, const int* a, const int* b, int texW, int texH, RectCopy& out) {
    std::array<int, 4> corners{a[0], a[1], a[2], -1};
    if (a[0] == a[1] || a[1] == a[2] || a[0] == a[2] || b[0] == b[1] || b[1] == b[2] || b[0] == b[2]) return false;
    int shared = 0;
    for (int i = 0; i < 3; ++i) {
        if (b[i] == a[0] || b[i] == a[1] || b[i] == a[2]) ++shared;
        else corners[3] = b[i];
    }
    if (shared != 2) return false;

    const SDL_FPoint first = v[corners[0]].position;
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (int c : corners) {
        x0 = std::min(x0, v[c].position.x); x1 = std::max(x1, v[c].position.x);
        y0 = std::min(y0, v[c].position.y); y1 = std::max(y1, v[c].position.y);
    }
    if (!(x1 > x0) || !(y1 > y0)) return false;
    // Texture coordinate at each side of the rect, which every corner on that side must agree on.
    float uLeft = NAN, uRight = NAN, vTop = NAN, vBottom = NAN;
    auto agree = [](float& side, float value) {
        if (std::isnan(side)) side = value;
        return std::abs(side - value) < 1e-6f;
    };
    int seen = 0;
    for (int c : corners) {
        const SDL_Vertex& p = v[c];
        if (!SameColor(p.color, v[corners[0]].color)) return false;
        const bool left = p.position.x == x0, right = p.position.x == x1;
        const bool top = p.position.y == y0, bottom = p.position.y == y1;
        if (left == right || top == bottom) return false;  // not on exactly one vertical and one horizontal side
        seen |= (left ? 1 : 2) << (top ? 0 : 2);
        if (!agree(left ? uLeft : uRight, p.tex_coord.x) || !agree(top ? vTop : vBottom, p.tex_coord.y)) return false;
    }
    if (seen != 0b1111) return false;  // two corners in the same place

    // Whole-pixel edges: neighbouring slices of a nine-slice share an edge, and rounding both
    // edges (not position and size apart) keeps them touching with no seam between.
    x0 = std::round(x0); x1 = std::round(x1); y0 = std::round(y0); y1 = std::round(y1);
    if (!(x1 > x0) || !(y1 > y0)) return false;
    out.dst = {x0, y0, x1 - x0, y1 - y0};
    out.color = v[corners[0]].color;
    out.flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
    if (texW == 0) return true;  // untextured: a filled rect
    const float u0 = std::min(uLeft, uRight), u1 = std::max(uLeft, uRight);
    const float w0 = std::min(vTop, vBottom), w1 = std::max(vTop, vBottom);
    if (u0 < 0 || w0 < 0 || u1 > 1 || w1 > 1) return false;  // clamping is the triangle path's business
    const int sx0 = static_cast<int>(std::lround(u0 * static_cast<float>(texW)));
    const int sx1 = static_cast<int>(std::lround(u1 * static_cast<float>(texW)));
    const int sy0 = static_cast<int>(std::lround(w0 * static_cast<float>(texH)));
    const int sy1 = static_cast<int>(std::lround(w1 * static_cast<float>(texH)));
    out.src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    return out.src.w > 0 && out.src.h > 0;
}

}  // namespace

uint64_t SdlRenderer::LiveGeneration(SDL_Renderer* renderer) {
    if (!renderer) return 0;
    auto& registry = Registry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.generations.find(renderer);
    return it == registry.generations.end() ? 0 : it->second;
}

SdlRenderer::~SdlRenderer() { Detach(); }

void SdlRenderer::Attach(SDL_Renderer* native) {
    Detach();
    if (!native) return;
    _native = native;
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(_native, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(_native, SDL_BLENDMODE_BLEND);  // untextured draws blend too
    auto& registry = Registry();
    std::lock_guard lock(registry.mutex);
    _generation = registry.nextGeneration++;
    registry.generations[_native] = _generation;
}

void SdlRenderer::Detach() {
    if (!_native) return;
    {
        auto& registry = Registry();
        std::lock_guard lock(registry.mutex);
        registry.generations.erase(_native);
    }
    SDL_DestroyRenderer(_native);
    _native = nullptr;
    _generation = 0;
}

// --- Frame ---

void SdlRenderer::OnBeginFrame(Color clear) {
    if (!_native) return;
    SDL_SetRenderDrawColor(_native, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(_native);
}

void SdlRenderer::OnSetClip(const std::optional<RectInt>& clip) {
    if (!_native) return;
    if (!clip) {
        SDL_RenderSetClipRect(_native, nullptr);
        return;
    }
    // An empty clip never reaches SDL: the base class culls every draw under it.
    SDL_Rect rect{clip->x, clip->y, std::max(clip->width, 1), std::max(clip->height, 1)};
    SDL_RenderSetClipRect(_native, &rect);
}

void SdlRenderer::OnEndFrame() {
    if (_native) SDL_RenderPresent(_native);
}

// --- Geometry ---

void SdlRenderer::OnDrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (!_native) return;
    SDL_Texture* native = nullptr;
    if (texture && !(native = texture->Native(_native))) return;
    _scratch.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        _scratch[i] = SDL_Vertex{{v.position.x, v.position.y},
                                 {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                                 {v.uv.x, v.uv.y}};
    }
    if (_software) {
        DrawOnSoftware(native, texture, indices);
        return;
    }
    if (SDL_RenderGeometry(_native, native, _scratch.data(), static_cast<int>(_scratch.size()),
                           indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size())) != 0)
        ReportGeometryFailure();
}

// SDL 2's software renderer turns pairs of triangles that look like a rect into a blit, even when
// the texture on them is turned a quarter (a blit can only mirror), which draws it wrong. So this
// path makes that decision itself: upright rects become blits (exact and fast, the common case for
// UI), everything else goes down as triangles sharing no index, which SDL then draws as triangles.
void SdlRenderer::DrawOnSoftware(SDL_Texture* native, const Texture* texture, std::span<const int> indices) {
    const int count = static_cast<int>(indices.empty() ? _scratch.size() : indices.size());
    auto index = [&](int k) { return indices.empty() ? k : indices[static_cast<size_t>(k)]; };
    const int texW = texture ? texture->Width() : 0, texH = texture ? texture->Height() : 0;
    _triangles.clear();
    int k = 0;
    while (k < count) {
        RectCopy rect{};
        if (k + 6 <= count) {
            const int a[3] = {index(k), index(k + 1), index(k + 2)};
            const int b[3] = {index(k + 3), index(k + 4), index(k + 5)};
            if (AsRectCopy(_scratch.data(), a, b, texW, texH, rect)) {
                FlushTriangles(native);  // keep the draw order where pieces overlap
                if (native) {
                    SDL_SetTextureColorMod(native, rect.color.r, rect.color.g, rect.color.b);
                    SDL_SetTextureAlphaMod(native, rect.color.a);
                    SDL_RenderCopyExF(_native, native, &rect.src, &rect.dst, 0, nullptr, static_cast<SDL_RendererFlip>(rect.flip));
                    SDL_SetTextureColorMod(native, 255, 255, 255);
                    SDL_SetTextureAlphaMod(native, 255);
                } else {
                    SDL_SetRenderDrawColor(_native, rect.color.r, rect.color.g, rect.color.b, rect.color.a);
                    SDL_RenderFillRectF(_native, &rect.dst);
                }
                k += 6;
                continue;
            }
        }
        for (int i = 0; i < 3; ++i) _triangles.push_back(_scratch[static_cast<size_t>(index(k + i))]);
        k += 3;
    }
    FlushTriangles(native);
}

void SdlRenderer::FlushTriangles(SDL_Texture* native) {
    if (_triangles.empty()) return;
    for (int i = static_cast<int>(_sequence.size()); i < static_cast<int>(_triangles.size()); ++i) _sequence.push_back(i);
    if (SDL_RenderGeometry(_native, native, _triangles.data(), static_cast<int>(_triangles.size()), _sequence.data(),
                           static_cast<int>(_triangles.size())) != 0)
        ReportGeometryFailure();
    _triangles.clear();
}

void SdlRenderer::ReportGeometryFailure() {
    if (std::exchange(_reportedFailure, true)) return;  // once per renderer, not once per frame
    Log::Warning(std::string("[Render] SDL_RenderGeometry failed: ") + SDL_GetError());
}

}  // namespace Tavolin::Engine
