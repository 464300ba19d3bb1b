// Locating font files with fontconfig and caching TTF_Font handles per (file, size).
// File lookups are cached too: fontconfig matching is far slower than a map.
#include "engine/render/Font.hpp"

#include "engine/platform/Log.hpp"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <strings.h>
#include <utility>

namespace Tavolin::Engine {

namespace {

// Resolves a family and style to a font file, then a file and pixel size to an open TTF_Font,
// remembering both steps in one process-wide state. Primary tries the main family and drops to the
// fallback family when the file is not found or does not open. Failures are remembered as well, as
// empty paths and null handles, so a missing font costs one lookup and one log line. The cache
// owns the handles; callers must not close them.
struct FontState {
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::map<std::pair<std::string, FontStyle>, std::string> files;
    bool reportedMissingPrimary = false;
    bool reportedNoFonts = false;
    // Fonts still open at exit are closed, so leak checks see only real leaks.
    ~FontState() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
    }
};

FontState& State() {
    static FontState state;
    return state;
}

// The returned reference stays valid because map nodes do not move and entries are never erased. A
// family installed while the program runs is not noticed once its empty answer is stored.
const std::string& CachedFile(const std::string& family, FontStyle style) {
    auto& files = State().files;
    auto key = std::make_pair(family, style);
    auto it = files.find(key);
    if (it == files.end()) it = files.emplace(key, FontLibrary::FindFile(family, style)).first;
    return it->second;
}

}  // namespace

std::string FontLibrary::FindFile(const std::string& family, FontStyle style) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, style == FontStyle::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must come before FcFontMatch: they apply the user's configuration and
    // fill in properties the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return {};

    std::string file;
    bool familyMatches = false;
    FcChar8* value = nullptr;
    // FcFontMatch returns its nearest font even for an unknown family, so the name is verified. A
    // font can list several family names, and one match, ignoring case, is enough.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(value), family.c_str()) == 0) familyMatches = true;
    if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch)
        file = reinterpret_cast<const char*>(value);
    // The strings read above belong to match, so the path is copied before this frees it.
    FcPatternDestroy(match);
    return file;
}

TTF_Font* FontLibrary::Open(const std::string& file, int pixelSize) {
    if (file.empty() || pixelSize <= 0) return nullptr;
    auto& fonts = State().fonts;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    // A failed start returns without a cache entry, so the next call tries to start SDL_ttf again.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("[Render] SDL_ttf did not start: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) Log::Warning("[Render] Could not open " + file + ": " + TTF_GetError());
    else TTF_SetFontHinting(font, TTF_HINTING_LIGHT);  // crisper small labels without distorting shapes
    fonts.emplace(key, font);  // a failure is remembered too, so it is reported once
    return font;
}

TTF_Font* FontLibrary::Primary(FontStyle style, int pixelSize) {
    auto& state = State();
    const std::string& primary = CachedFile(PrimaryFamily, style);
    if (!primary.empty())
        if (TTF_Font* font = Open(primary, pixelSize)) return font;
    // One flag serves both styles and all sizes, so the first failure is the only one logged here.
    if (!state.reportedMissingPrimary) {
        state.reportedMissingPrimary = true;
        Log::Warning(std::string("[Render] ") + PrimaryFamily + " not available; text uses " + FallbackFamily);
    }
    TTF_Font* fallback = Fallback(style, pixelSize);
    if (!fallback && !state.reportedNoFonts) {
        state.reportedNoFonts = true;
        Log::Error("[Render] No usable font: text will not show");
    }
    return fallback;
}

TTF_Font* FontLibrary::Fallback(FontStyle style, int pixelSize) {
    return Open(CachedFile(FallbackFamily, style), pixelSize);
}

void FontLibrary::CloseAll() {
    auto& fonts = State().fonts;
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    // Handles returned earlier are dangling after this. Null entries go too, so files that failed
    // to open get another try, while the file lookups and the reported flags are kept.
    fonts.clear();
}

}  // namespace Tavolin::Engine
