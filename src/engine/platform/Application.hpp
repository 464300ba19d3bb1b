// The running application: its data folder, build flags, frame rate, language, links and quit.
// Main-thread only. The Set… overrides exist for the command line, headless runs and tests.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tavolin::Engine {

class Application {
public:
    // Where saves and preferences live: SetPersistentDataPath (from --data-dir), else
    // TAVOLIN_DATA_DIR, else the platform's per-user folder. Created when first asked for.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);  // empty = back to the default

    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);
    static std::string Version();

    // -1 = as fast as vsync allows.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // Lower-case ISO 639 code of the user's preferred language ("ru", "en", …); "en" when unknown.
    static std::string SystemLanguage();
    static void SetSystemLanguageOverride(std::string code);  // empty = none

    // Longer links are refused: browsers and launchers cut or drop them, reporting nothing.
    static constexpr std::size_t MaxUrlLength = 2048;

    // Opens an absolute http:// or https:// link (port 1 to 65535 when given, at most
    // MaxUrlLength characters) in the browser; anything else is refused and logged. False too
    // when the browser could not be started. Headless, accepted links are only recorded in OpenedUrls.
    static bool OpenURL(std::string_view url);
    static bool IsHeadless() { return _headless; }
    static void SetHeadless(bool headless) { _headless = headless; }
    static const std::vector<std::string>& OpenedUrls() { return _openedUrls; }
    static void ClearOpenedUrls() { _openedUrls.clear(); }

    static void RequestQuit() { _quitRequested = true; }
    static bool QuitRequested() { return _quitRequested; }
    static void CancelQuit() { _quitRequested = false; }

private:
    static inline std::filesystem::path _persistentDataPath;
    static inline int _developmentOverride = -1;  // -1 = the build's own flag
    static inline int _targetFrameRate = -1;
    static inline std::string _languageOverride;
    static inline bool _headless = false;
    static inline std::vector<std::string> _openedUrls;
    static inline bool _quitRequested = false;
};

}  // namespace Tavolin::Engine
