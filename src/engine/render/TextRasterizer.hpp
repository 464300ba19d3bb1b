// Lays out and rasterises a label's text into one texture: wrapping, alignment, best fit, fallback glyphs.
// The texture is white with coverage in alpha, so a colour change is a vertex change, not a new texture.
#pragma once

#include "engine/render/TextSettings.hpp"

#include <memory>

namespace Tavolin::Engine {

class Texture;

struct RenderedText {
    std::shared_ptr<Texture> texture;  // null for empty or all-blank text
    // Where the texture's top-left goes, in pixels from the box's top-left (y down). Negative or
    // beyond the box when the text overflows it, which it may when it cannot wrap.
    Vec2 offset;
    int usedFontSize = 0;
    int lineCount = 0;
};

class TextRasterizer {
public:
    // Main thread only (SDL_ttf and the font cache are not shared between threads).
    static RenderedText Render(const TextSettings& settings);
};

}  // namespace Tavolin::Engine
