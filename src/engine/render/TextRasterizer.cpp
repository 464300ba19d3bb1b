// Text layout and rasterisation over SDL_ttf.
// --- Sections: UTF-8, font runs, wrapping, best fit, drawing ---
// Layout works on code points, so a line or a font run never splits a character's bytes.
#include "engine/render/TextRasterizer.hpp"

#include "engine/render/Texture.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tavolin::Engine {

namespace {

// --- UTF-8 ---

constexpr char32_t Replacement = 0xFFFD;

// Malformed bytes become U+FFFD; carriage returns go (a "\r\n" file is one newline), tabs are spaces.
std::u32string Decode(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char lead = s[i];
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) { cp = lead; }
        else if ((lead & 0xE0) == 0xC0) { cp = lead & 0x1F; extra = 1; }
        else if ((lead & 0xF0) == 0xE0) { cp = lead & 0x0F; extra = 2; }
        else if ((lead & 0xF8) == 0xF0) { cp = lead & 0x07; extra = 3; }
        else { out.push_back(Replacement); ++i; continue; }
        size_t j = 1;
        for (; j <= static_cast<size_t>(extra) && i + j < n && (s[i + j] & 0xC0) == 0x80; ++j) cp = (cp << 6) | (s[i + j] & 0x3F);
        if (j != static_cast<size_t>(extra) + 1) { out.push_back(Replacement); i += j; continue; }
        i += j;
        static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
        if (cp == U'\r') continue;
        if (cp == U'\t') cp = U' ';
        out.push_back(cp);
    }
    return out;
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) { out += static_cast<char>(cp); }
    else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// --- Font runs ---

struct Fonts {
    TTF_Font* primary = nullptr;
    TTF_Font* fallback = nullptr;  // may equal primary, or be null
};

// The decoded text and, per code point, whether the fallback face draws it. Coverage does not
// depend on size, so it is worked out once for all the sizes best fit tries.
struct Source {
    std::u32string text;
    std::vector<bool> useFallback;
};

Source Prepare(const std::string& utf8, const Fonts& fonts) {
    Source source{Decode(utf8), {}};
    source.useFallback.resize(source.text.size(), false);
    if (!fonts.primary || !fonts.fallback || fonts.fallback == fonts.primary) return source;
    for (size_t i = 0; i < source.text.size(); ++i) {
        const char32_t cp = source.text[i];
        if (cp == U' ' || cp == U'\n') continue;
        source.useFallback[i] = !TTF_GlyphIsProvided32(fonts.primary, static_cast<Uint32>(cp)) &&
                                TTF_GlyphIsProvided32(fonts.fallback, static_cast<Uint32>(cp));
    }
    return source;
}

struct Run {
    TTF_Font* font;
    std::string utf8;
    int width;
    bool blank;  // spaces only: advances, draws nothing
};

std::vector<Run> Runs(const Source& source, const Fonts& fonts, size_t from, size_t to) {
    std::vector<Run> runs;
    size_t i = from;
    while (i < to) {
        const bool fallback = source.useFallback[i];
        Run run{fallback ? fonts.fallback : fonts.primary, {}, 0, true};
        for (; i < to && source.useFallback[i] == fallback; ++i) {
            Encode(source.text[i], run.utf8);
            if (source.text[i] != U' ') run.blank = false;
        }
        int h = 0;
        TTF_SizeUTF8(run.font, run.utf8.c_str(), &run.width, &h);
        runs.push_back(std::move(run));
    }
    return runs;
}

int Measure(const Source& source, const Fonts& fonts, size_t from, size_t to) {
    int width = 0;
    for (const Run& run : Runs(source, fonts, from, to)) width += run.width;
    return width;
}

// --- Wrapping ---

struct LineSpan {
    size_t from, to;  // code points of the line, trailing spaces left out
};

struct Layout {
    std::vector<LineSpan> lines;
    int width = 0, height = 0;
    float pitch = 0;  // line top to line top
};

size_t TrimEnd(const std::u32string& text, size_t from, size_t to) {
    while (to > from && text[to - 1] == U' ') --to;
    return to;
}

// Greedy: as many whole words as fit; a word longer than the line is cut at the last character
// that fits (at least one, so the loop always advances).
void WrapParagraph(const Source& source, const Fonts& fonts, size_t from, size_t to, int maxWidth,
                   std::vector<LineSpan>& lines) {
    const std::u32string& text = source.text;
    size_t lineStart = from;
    while (true) {
        size_t fitEnd = lineStart, i = lineStart;
        bool restFits = false;
        while (true) {
            size_t j = i;
            while (j < to && text[j] == U' ') ++j;
            if (j == to) { restFits = true; break; }
            while (j < to && text[j] != U' ') ++j;
            if (Measure(source, fonts, lineStart, j) > maxWidth) {
                i = j;
                break;
            }
            fitEnd = i = j;
        }
        if (restFits) {
            lines.push_back({lineStart, TrimEnd(text, lineStart, to)});
            return;
        }
        if (fitEnd > lineStart) {
            lines.push_back({lineStart, fitEnd});
            lineStart = fitEnd;
            while (lineStart < to && text[lineStart] == U' ') ++lineStart;
            if (lineStart == to) return;
            continue;
        }
        // The first word alone is too wide: the longest prefix that fits, by binary search.
        size_t lo = lineStart + 1, hi = i;
        while (lo < hi) {
            const size_t mid = (lo + hi + 1) / 2;
            if (Measure(source, fonts, lineStart, mid) <= maxWidth) lo = mid;
            else hi = mid - 1;
        }
        lines.push_back({lineStart, lo});
        lineStart = lo;
    }
}

Layout LayOut(const Source& source, const Fonts& fonts, const TextSettings& settings) {
    Layout layout;
    const std::u32string& text = source.text;
    // A box without width (not laid out yet) would put every character on its own line.
    const bool wrap = settings.wrap && settings.box.x > 0;
    const int maxWidth = static_cast<int>(std::floor(settings.box.x));
    size_t start = 0;
    while (true) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        if (wrap) WrapParagraph(source, fonts, start, end, maxWidth, layout.lines);
        else layout.lines.push_back({start, TrimEnd(text, start, end)});
        if (end >= text.size()) break;
        start = end + 1;
    }
    for (const LineSpan& line : layout.lines) layout.width = std::max(layout.width, Measure(source, fonts, line.from, line.to));
    layout.pitch = static_cast<float>(TTF_FontLineSkip(fonts.primary)) * std::max(0.f, settings.lineSpacing);
    layout.height = static_cast<int>(std::lround(layout.pitch * static_cast<float>(layout.lines.size() - 1))) +
                    TTF_FontHeight(fonts.primary);
    return layout;
}

// --- Best fit ---

Fonts FontsAt(FontStyle style, int size) {
    Fonts fonts{FontLibrary::Primary(style, size), FontLibrary::Fallback(style, size)};
    return fonts;
}

bool Fits(const Layout& layout, Vec2 box) {
    return static_cast<float>(layout.width) <= box.x && static_cast<float>(layout.height) <= box.y;
}

// Largest size whose block fits the box; the smallest allowed when even that does not fit.
int BestFitSize(const Source& source, const TextSettings& settings) {
    const int minSize = std::max(1, std::min(settings.minSize, settings.maxSize));
    const int maxSize = std::max(minSize, settings.maxSize);
    int lo = minSize, hi = maxSize, best = minSize;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const Fonts fonts = FontsAt(settings.style, mid);
        if (!fonts.primary) return minSize;
        if (Fits(LayOut(source, fonts, settings), settings.box)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// --- Drawing ---

int Aligned(int free, int column) { return column == 0 ? 0 : column == 1 ? free / 2 : free; }

std::shared_ptr<Texture> Draw(const Source& source, const Fonts& fonts, const Layout& layout, int column) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, layout.width, std::max(layout.height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    // Transparent white, so blending glyphs in leaves white wherever there is any coverage.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    const int primaryAscent = TTF_FontAscent(fonts.primary);
    for (size_t n = 0; n < layout.lines.size(); ++n) {
        const LineSpan& line = layout.lines[n];
        const std::vector<Run> runs = Runs(source, fonts, line.from, line.to);
        int lineWidth = 0;
        for (const Run& run : runs) lineWidth += run.width;
        int x = Aligned(layout.width - lineWidth, column);
        const int top = static_cast<int>(std::lround(layout.pitch * static_cast<float>(n)));
        for (const Run& run : runs) {
            if (!run.blank) {
                if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), white)) {
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                    // Baselines line up even where the fallback face is taller or shorter.
                    SDL_Rect at{x, top + primaryAscent - TTF_FontAscent(run.font), glyphs->w, glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, target, &at);
                    SDL_FreeSurface(glyphs);
                }
            }
            x += run.width;
        }
    }
    return Texture::FromSurface(target);
}

}  // namespace

RenderedText TextRasterizer::Render(const TextSettings& settings) {
    RenderedText result;
    result.usedFontSize = settings.fontSize;
    if (settings.text.empty()) return result;

    const int probeSize = settings.bestFit ? std::max(1, settings.maxSize) : std::max(1, settings.fontSize);
    const Source source = Prepare(settings.text, FontsAt(settings.style, probeSize));
    const int size = settings.bestFit ? BestFitSize(source, settings) : std::max(1, settings.fontSize);
    const Fonts fonts = FontsAt(settings.style, size);
    result.usedFontSize = size;
    if (!fonts.primary) return result;

    const Layout layout = LayOut(source, fonts, settings);
    result.lineCount = static_cast<int>(layout.lines.size());
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    const int boxWidth = static_cast<int>(std::lround(settings.box.x));
    const int boxHeight = static_cast<int>(std::lround(settings.box.y));
    result.offset = {static_cast<float>(Aligned(boxWidth - layout.width, column)),
                     static_cast<float>(Aligned(boxHeight - layout.height, row))};
    if (layout.width > 0) result.texture = Draw(source, fonts, layout, column);
    return result;
}

}  // namespace Tavolin::Engine
