// Software rendering onto an RGBA32 surface, with read-back and PNG export.
// SDL queues render commands, so every read flushes the queue first.
#include "engine/render/OffscreenRenderer.hpp"

#include "engine/platform/Log.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

namespace Tavolin::Engine {

OffscreenRenderer::OffscreenRenderer(int w, int h) { Resize(w, h); }

OffscreenRenderer::~OffscreenRenderer() {
    Detach();  // the software renderer draws into the surface, so it goes first
    if (_surface) SDL_FreeSurface(_surface);
}

void OffscreenRenderer::Resize(int w, int h) {
    Detach();
    if (_surface) SDL_FreeSurface(_surface);
    _surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!_surface) {
        Log::Error("[Render] No " + std::to_string(w) + "x" + std::to_string(h) + " offscreen surface: " + SDL_GetError());
        return;
    }
    SDL_Renderer* native = SDL_CreateSoftwareRenderer(_surface);
    if (!native) Log::Error(std::string("[Render] No software renderer: ") + SDL_GetError());
    Attach(native);
}

void OffscreenRenderer::Flush() {
    if (Native()) SDL_RenderFlush(Native());
}

void OffscreenRenderer::OnEndFrame() { Flush(); }  // nothing to present; the surface is the result

bool OffscreenRenderer::SavePng(const std::string& path) {
    if (!_surface) return false;
    Flush();
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        Log::Warning("[Render] Could not write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

Rgba8 OffscreenRenderer::Pixel(int x, int y) {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return {};
    Flush();
    const auto* p = static_cast<const uint8_t*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * _surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

SDL_Surface* OffscreenRenderer::Surface() {
    Flush();
    return _surface;
}

PixelSize OffscreenRenderer::OutputSize() const {
    return _surface ? PixelSize{_surface->w, _surface->h} : PixelSize{};
}

}  // namespace Tavolin::Engine
