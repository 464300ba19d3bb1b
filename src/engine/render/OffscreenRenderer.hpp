// Draws into a plain RGBA32 surface with SDL's software renderer: screenshots and pixel tests.
// Needs no video subsystem, so it works headless and under SDL_VIDEODRIVER=dummy.
#pragma once

#include "engine/render/Rgba8.hpp"
#include "engine/render/SdlRenderer.hpp"

#include <string>

struct SDL_Surface;

namespace Tavolin::Engine {

// Upright quads are blitted and exact. Turned ones go through SDL's triangle rasteriser, which may
// sample up to one texel off across the quad: invisible on real art, visible on a 2 x 2 test texture.
class OffscreenRenderer final : public SdlRenderer {
public:
    // A target of w x h pixels (at least 1 x 1); starts transparent black.
    OffscreenRenderer(int w, int h);
    ~OffscreenRenderer() override;

    // Replaces the target with a new, cleared one. GPU copies made for the old one are dropped.
    void Resize(int w, int h);
    // What has been drawn so far, as a PNG file; false (logged) when the file cannot be written.
    bool SavePng(const std::string& path);
    // One pixel of the target; transparent black outside it.
    Rgba8 Pixel(int x, int y);
    // The target itself, up to date with every draw so far.
    SDL_Surface* Surface();

    PixelSize OutputSize() const override;
    RendererKind Kind() const override { return RendererKind::Offscreen; }

protected:
    void OnEndFrame() override;

private:
    void Flush();

    SDL_Surface* _surface = nullptr;
};

}  // namespace Tavolin::Engine
