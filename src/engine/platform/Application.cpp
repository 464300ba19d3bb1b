// Application services over SDL: the per-user folder, preferred locales and opening links.
#include "engine/platform/Application.hpp"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "engine/platform/Log.hpp"

#ifndef TAVOLIN_DEVELOPMENT_BUILD
#define TAVOLIN_DEVELOPMENT_BUILD 0
#endif
#ifndef TAVOLIN_VERSION
#define TAVOLIN_VERSION "1.0"
#endif

namespace Tavolin::Engine {

namespace {

std::filesystem::path PlatformDataPath() {
    // SDL creates the folder; asking once is enough, the answer does not change.
    static const std::filesystem::path path = [] {
        std::filesystem::path result;
        if (char* pref = SDL_GetPrefPath("Tavolin", "Tavolin")) {
            result = pref;
            SDL_free(pref);
        } else {
            result = std::filesystem::temp_directory_path() / "Tavolin";
            Log::Warning("[Application] No per-user data folder (" + std::string(SDL_GetError()) + "); using " +
                         result.string());
        }
        return result;
    }();
    return path;
}

// "ru_RU.UTF-8", "pt-BR", "de" → "ru", "pt", "de"; "C", "POSIX" and junk → "".
std::string LanguageOf(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.size() < 2 || code.size() > 3) return {};
    return code;
}

// Readable in a log line whatever the link holds, and never a wall of text.
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 200)) {
        auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u >= 0x7f) ? '?' : c;
    }
    if (text.size() > 200) out += "...";
    return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Only plain web links: printable ASCII, http or https, a host name or IP, an optional numeric
// port. User info ("https://bank@evil.example") is refused because it is only ever used to mislead.
bool IsWebLink(std::string_view url) {
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f || c == '\\') return false;
    }
    size_t schemeLength;
    if (StartsWithNoCase(url, "https://")) schemeLength = 8;
    else if (StartsWithNoCase(url, "http://")) schemeLength = 7;
    else return false;
    std::string_view rest = url.substr(schemeLength);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return false;

    std::string_view host = authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {  // IPv6 literal
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
            if (port.empty()) return false;
        }
        if (host.empty()) return false;
        for (char c : host)
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    } else {
        size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            if (port.empty()) return false;
        }
        if (host.empty() || host.front() == '.' || host.front() == '-') return false;
        for (char c : host)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
    }
    if (port.size() > 5) return false;
    for (char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::filesystem::path Application::PersistentDataPath() {
    std::filesystem::path path = _persistentDataPath;
    if (path.empty()) {
        const char* env = std::getenv("TAVOLIN_DATA_DIR");
        if (env && *env) path = env;
    }
    if (path.empty()) path = PlatformDataPath();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Log::Warning("[Application] Cannot create data folder " + path.string() + ": " + error.message());
    return path;
}

void Application::SetPersistentDataPath(std::filesystem::path path) { _persistentDataPath = std::move(path); }

bool Application::IsDevelopmentBuild() {
    if (_developmentOverride >= 0) return _developmentOverride == 1;
    return TAVOLIN_DEVELOPMENT_BUILD != 0;
}

void Application::SetDevelopmentBuild(bool development) { _developmentOverride = development ? 1 : 0; }

std::string Application::Version() { return TAVOLIN_VERSION; }

std::string Application::SystemLanguage() {
    if (!_languageOverride.empty()) return _languageOverride;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code;
        for (SDL_Locale* l = locales; l->language && code.empty(); ++l) code = LanguageOf(l->language);
        SDL_free(locales);
        if (!code.empty()) return code;
    }
    if (const char* lang = std::getenv("LANG")) {
        std::string code = LanguageOf(lang);
        if (!code.empty()) return code;
    }
    return "en";
}

void Application::SetSystemLanguageOverride(std::string code) { _languageOverride = LanguageOf(code); }

bool Application::OpenURL(std::string_view url) {
    if (!IsWebLink(url)) {
        Log::Warning("[Application] Refused to open a link that is not an http(s) web address: " + Printable(url));
        return false;
    }
    std::string link(url);
    if (_headless) {
        Log::Info("[Application] Headless, not opening link: " + link);
        _openedUrls.push_back(std::move(link));
        return true;
    }
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("[Application] Could not open link " + link + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Tavolin::Engine
