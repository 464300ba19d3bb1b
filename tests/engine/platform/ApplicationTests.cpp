// Application services: which links may be opened, where data lives, which language is preferred.
#include "engine/platform/Application.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/platform/Log.hpp"
#include "support/TempFolder.hpp"

using namespace Tavolin::Engine;
using Tavolin::Tests::TempFolder;

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old) ::setenv(_name, _old->c_str(), 1);
        else ::unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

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

TEST(Application, DataPathPrefersTheCommandLineThenTheEnvironment) {
    TempFolder folder;
    auto fromEnv = folder.Path() / "env" / "nested";
    auto fromFlag = folder.Path() / "flag";
    ScopedEnv env("TAVOLIN_DATA_DIR", fromEnv.c_str());

    EXPECT_EQ(Application::PersistentDataPath(), fromEnv);
    EXPECT_TRUE(std::filesystem::is_directory(fromEnv));

    Application::SetPersistentDataPath(fromFlag);
    EXPECT_EQ(Application::PersistentDataPath(), fromFlag);
    EXPECT_TRUE(std::filesystem::is_directory(fromFlag));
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
    std::optional<std::string> savedHint = oldHint ? std::optional<std::string>(oldHint) : std::nullopt;
    ScopedEnv language("LANGUAGE", nullptr), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
    for (const Case& c : {Case{"uk_UA,en_US", "de_DE.UTF-8", "uk"}, Case{"BE", nullptr, "be"},
                          Case{"", "ru_RU.UTF-8", "ru"}, Case{"", "C", "en"}, Case{"", nullptr, "en"}}) {
        SCOPED_TRACE(std::string(c.preferred) + " / " + (c.lang ? c.lang : "(no LANG)"));
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.preferred);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(Application::SystemLanguage(), c.expected);
    }
    if (savedHint) SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, savedHint->c_str());
    else SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);

    Application::SetSystemLanguageOverride("RU");
    EXPECT_EQ(Application::SystemLanguage(), "ru");
    Application::SetSystemLanguageOverride("");
}
