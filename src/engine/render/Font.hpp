// The game's two typefaces found through fontconfig, and SDL_ttf fonts opened once per file and size.
// Roboto Condensed is the face; DejaVu Sans stands in for it when missing and covers glyphs it lacks.
#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace Tavolin::Engine {

enum class FontStyle { Regular, Bold };

// Main thread only, like the text rasteriser that uses it. Sizes are pixels (em height).
class FontLibrary {
public:
    static constexpr const char* PrimaryFamily = "Roboto Condensed";
    static constexpr const char* FallbackFamily = "DejaVu Sans";

    // The text face at a size: Roboto Condensed, or DejaVu Sans if it is not installed (logged once).
    // Null only when neither can be opened.
    static TTF_Font* Primary(FontStyle style, int pixelSize);
    // DejaVu Sans, for the characters the primary face has no glyph for.
    static TTF_Font* Fallback(FontStyle style, int pixelSize);

    // The file of an installed family in that style; empty when fontconfig has no such family
    // (it would otherwise hand back its nearest other font).
    static std::string FindFile(const std::string& family, FontStyle style);
    // The font of a file at a size, opened on first use and kept (SDL_ttf started when needed).
    static TTF_Font* Open(const std::string& file, int pixelSize);
    // Closes every cached font; later calls open them again.
    static void CloseAll();
};

}  // namespace Tavolin::Engine
