// Application services over SDL: the per-user folder, preferred locales and opening links.
#include "engine/platform/Application.hpp"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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
    if (port.empty()) return true;
    unsigned number = 0;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        number = number * 10 + static_cast<unsigned>(c - '0');
        if (number > 65535) return false;
    }
    return number >= 1;
}

#if defined(__linux__) && !defined(__ANDROID__)
// Launchers that outlived the grace below, collected when they end so none stays a zombie.
std::vector<pid_t>& LingeringLaunchers() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapLaunchers() {
    std::erase_if(LingeringLaunchers(), [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

// SDL starts xdg-open from a child that always reports success, so a desktop without it (or
// without any browser) would look like an opened link. Started here instead, as one argument and
// no shell: the launcher missing, or exiting with an error within the grace, is a failure; one
// still running then is starting a browser, which may take its time.
bool LaunchBrowser(const std::string& link, std::string& error) {
    ReapLaunchers();
    constexpr auto Grace = std::chrono::seconds(1);
    char program[] = "xdg-open";
    std::string argument = link;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    if (int failed = ::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ)) {
        error = std::string("cannot start xdg-open: ") + std::strerror(failed);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + Grace;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            error = WIFEXITED(status) ? "xdg-open failed with exit code " + std::to_string(WEXITSTATUS(status))
                                      : std::string("xdg-open was stopped by a signal");
            return false;
        }
        // Children reaped elsewhere (SIGCHLD ignored) cannot be watched; it did start.
        if (done < 0) return true;
        if (std::chrono::steady_clock::now() >= deadline) {
            LingeringLaunchers().push_back(pid);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
#else
bool LaunchBrowser(const std::string& link, std::string& error) {
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}
#endif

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
    if (url.size() > MaxUrlLength) {
        Log::Warning("[Application] Refused to open a link of " + std::to_string(url.size()) +
                     " characters (at most " + std::to_string(MaxUrlLength) + "): " + Printable(url));
        return false;
    }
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
    std::string error;
    if (!LaunchBrowser(link, error)) {
        Log::Warning("[Application] Could not open link " + Printable(link) + ": " + error);
        return false;
    }
    return true;
}

}  // namespace Tavolin::Engine
