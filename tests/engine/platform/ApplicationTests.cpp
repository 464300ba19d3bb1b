// Application services: which links may be opened and whether they did, where data lives, which
// language is preferred.
#include "engine/platform/Application.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"
#include "support/TempFolder.hpp"

using namespace Tavolin::Engine;
using Tavolin::Tests::TempFolder;

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // Exercises link opening, the choice of data folder and the choice of language. These depend
    // on state shared by the whole process: environment variables, the headless flag, the list of
    // opened links, an SDL hint and two overrides. The tests therefore put back or clear what they
    // change, through ScopedEnv, the fixture's TearDown or closing lines of their own. Links are
    // tried headless, where OpenURL records them, and then with headless off, where it starts a
    // launcher found on PATH.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied into a string, because the pointer from getenv may stop being valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set, which is different from being set to
        // empty text, so it is removed again.
        if (_old) ::setenv(_name, _old->c_str(), 1);
        else ::unsetenv(_name);
    }

private:
    // Holds the pointer and not a copy, so the name must outlive the guard; the string literals
    // used here do.
    const char* _name;
    std::optional<std::string> _old;
};

// Gives each test headless mode and an empty link list. TearDown also runs after a failed ASSERT,
// so the earlier mode is restored even when a test stops early.
class HeadlessApplication : public ::testing::Test {
protected:
    void SetUp() override {
        _wasHeadless = Application::IsHeadless();
        Application::SetHeadless(true);
        Application::ClearOpenedUrls();
    }
    void TearDown() override {
        Application::ClearOpenedUrls();
        Application::SetHeadless(_wasHeadless);
    }
    bool _wasHeadless = false;
};

}  // namespace

TEST_F(HeadlessApplication, OpensOnlyAbsoluteWebLinks) {
    for (const char* url : {"http://example.com", "https://example.com/cards?id=7#top", "HTTPS://Example.COM/",
                            "https://example.com:8443/path", "http://[::1]:8080/", "https://a-b.example.org"}) {
        SCOPED_TRACE(url);
        LogCapture log;
        EXPECT_TRUE(Application::OpenURL(url));
        ASSERT_FALSE(Application::OpenedUrls().empty());
        EXPECT_EQ(Application::OpenedUrls().back(), url);
        EXPECT_TRUE(log.Contains(url));
    }
    // Refusal covers more than the scheme: missing hosts, user names before the host, spaces and
    // control characters, backslashes, unclosed brackets, empty or non-numeric ports and non-ASCII
    // hosts.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "https://exa mple.com", "ftp://x", "https://", "http:///path",
          "https://user@evil.example/", "https://example.com/\n", "https://ex\tample.com", "example.com",
          "//example.com", "", "https://example.com:port/", "https://example.com:/", "http://[::1/",
          "https://example.com\\@evil.example", "data:text/html,<script>", "https:example.com",
          "https://пример.рф/"}) {
        SCOPED_TRACE(url);
        Application::ClearOpenedUrls();
        LogCapture log;
        EXPECT_FALSE(Application::OpenURL(url));
        EXPECT_TRUE(Application::OpenedUrls().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Application]"));
    }
}

TEST_F(HeadlessApplication, LinksAreCappedInLengthAndPortsInRange) {
    const std::string base = "https://example.com/";
    // The base counts towards the limit, so the padding is shortened by its length. The result is
    // exactly MaxUrlLength long, and the next case is one character over.
    const std::string longest = base + std::string(Application::MaxUrlLength - base.size(), 'a');
    // Ports are judged by value: 1 and 65535 open, 0 and 65536 do not, and 000080 opens because it
    // is 80 despite its six digits.
    const struct {
        std::string url;
        bool opens;
    } cases[] = {
        {longest, true},
        {longest + "a", false},
        {base + std::string(1024 * 1024, 'a'), false},
        {"https://example.com:1/", true},
        {"https://example.com:65535/", true},
        {"http://[::1]:65535/", true},
        {"https://example.com:0/", false},
        {"https://example.com:65536/", false},
        {"https://example.com:99999/", false},
        {"http://[::1]:70000/", false},
        {"https://example.com:000080/", true},
    };
    for (const auto& c : cases) {
        // Cut to 40 characters because one link is over a megabyte long and would flood a failure
        // report.
        SCOPED_TRACE(c.url.substr(0, 40) + " (" + std::to_string(c.url.size()) + " characters)");
        Application::ClearOpenedUrls();
        LogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.opens);
        EXPECT_EQ(Application::OpenedUrls().size(), c.opens ? 1u : 0u);
        if (!c.opens) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Application] Refused"));
        }
    }
}

#if defined(__linux__) && !defined(__ANDROID__)
// With a window, links go to xdg-open; these stand-ins on PATH play it.
TEST(Application, ALinkThatNoBrowserCouldOpenReportsFailure) {
    TempFolder bin;
    const std::filesystem::path received = bin.Path() / "received";
    const bool wasHeadless = Application::IsHeadless();
    Application::SetHeadless(false);
    // A launcher still running when OpenURL stops waiting counts as success; one that exits with
    // an error does not. Sleep is called by its full path because PATH holds just the temporary
    // folder.
    const struct {
        const char* name;
        std::string script;  // empty: no xdg-open at all
        bool opens;
    } cases[] = {
        {"no launcher", "", false},
        {"launcher finds no browser", "exit 3", false},
        {"launcher opens it", "printf '%s' \"$1\" > '" + received.string() + "'", true},
        {"browser still starting", "exec /bin/sleep 3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the previous case's script; on the first pass there is nothing to remove,
        // which is not an error.
        std::filesystem::remove(bin.Path() / "xdg-open");
        if (!c.script.empty()) {
            bin.Write("xdg-open", std::string("#!/bin/sh\n") + c.script + "\n");
            std::filesystem::permissions(bin.Path() / "xdg-open", std::filesystem::perms::owner_all);
        }
        // Replaces PATH instead of adding to it, so a real xdg-open on the machine cannot be
        // started. It is restored at the end of each pass.
        ScopedEnv path("PATH", bin.Path().c_str());
        LogCapture log;
        EXPECT_EQ(Application::OpenURL("https://example.com/cards?id=7&x=$(id)"), c.opens);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "[Application] Could not open link"), !c.opens);
    }
    // The link reached the launcher whole, as one argument, never through a shell.
    EXPECT_EQ(Tavolin::Engine::Files::ReadAllText(received), "https://example.com/cards?id=7&x=$(id)");
    Application::SetHeadless(wasHeadless);
}
#endif

TEST(Application, DataPathPrefersTheCommandLineThenTheEnvironment) {
    TempFolder folder;
    // Neither env nor nested exists yet, so the directory check below also shows that missing
    // parents are created.
    auto fromEnv = folder.Path() / "env" / "nested";
    auto fromFlag = folder.Path() / "flag";
    ScopedEnv env("TAVOLIN_DATA_DIR", fromEnv.c_str());

    EXPECT_EQ(Application::PersistentDataPath(), fromEnv);
    EXPECT_TRUE(std::filesystem::is_directory(fromEnv));

    Application::SetPersistentDataPath(fromFlag);
    EXPECT_EQ(Application::PersistentDataPath(), fromFlag);
    EXPECT_TRUE(std::filesystem::is_directory(fromFlag));
    // An empty path drops the command-line choice, and the environment's folder applies again.
    Application::SetPersistentDataPath({});
    EXPECT_EQ(Application::PersistentDataPath(), fromEnv);
}

TEST(Application, SystemLanguageIsTheFirstPreferredLocaleElseLangElseEnglish) {
    struct Case {
        const char* preferred;  // what the system reports first
        const char* lang;
        const char* expected;
    };
    const char* oldHint = SDL_GetHint(SDL_HINT_PREFERRED_LOCALES);
    // Copied before the loop, since setting the hint again may release the text SDL returned.
    std::optional<std::string> savedHint = oldHint ? std::optional<std::string>(oldHint) : std::nullopt;
    // These variables can take precedence over LANG, so a value from the developer's machine would
    // upset the cases below.
    ScopedEnv language("LANGUAGE", nullptr), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
    // The first preferred locale wins and is cut to its language: uk_UA,en_US gives uk even though
    // LANG says German. Without a preferred locale, ru_RU.UTF-8 gives ru, while C names no
    // language and falls back to en.
    for (const Case& c : {Case{"uk_UA,en_US", "de_DE.UTF-8", "uk"}, Case{"BE", nullptr, "be"},
                          Case{"", "ru_RU.UTF-8", "ru"}, Case{"", "C", "en"}, Case{"", nullptr, "en"}}) {
        SCOPED_TRACE(std::string(c.preferred) + " / " + (c.lang ? c.lang : "(no LANG)"));
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.preferred);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(Application::SystemLanguage(), c.expected);
    }
    if (savedHint) SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, savedHint->c_str());
    else SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);

    // The override is put into lower case too. It is cleared afterwards, as it would otherwise
    // decide the language for later tests in this process.
    Application::SetSystemLanguageOverride("RU");
    EXPECT_EQ(Application::SystemLanguage(), "ru");
    Application::SetSystemLanguageOverride("");
}
