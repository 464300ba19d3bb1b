// Player settings in the preference store: defaults, clamping, the first launch's language and
// the change notification.
#include <gtest/gtest.h>

#include <string>

#include "engine/host/TestHost.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "localization/Loc.hpp"
#include "services/SettingsService.hpp"
#include "ui/Statics.hpp"

using namespace Tavolin;
using namespace Tavolin::Engine;
using Data::GameLanguage;
using Services::SettingsService;

namespace {

// Statics are reset on both sides of a test because Loc and its language are shared by the whole
// process. The host is declared before the settings, so the preference store is set up first and
// outlives them.
class SettingsServiceTest : public ::testing::Test {
protected:
    void SetUp() override { UI::ResetAllStatics(); }
    void TearDown() override {
        // The override is global too; left in place, it would choose the language for the tests
        // that follow.
        Application::SetSystemLanguageOverride({});
        UI::ResetAllStatics();
    }
    TestHost host;  // a fresh, empty preference store in a temporary folder
    SettingsService settings;
};

}  // namespace

TEST_F(SettingsServiceTest, FirstLaunchLanguageFollowsTheDevice) {
    struct Case {
        const char* system;
        GameLanguage expected;
    };
    // Russian, Ukrainian and Belarusian devices get Russian, the others here English. One settings
    // object serves every case, so the language must be worked out again on each read while no
    // choice is stored.
    for (Case c : {Case{"ru", GameLanguage::Russian}, Case{"uk", GameLanguage::Russian}, Case{"be", GameLanguage::Russian},
                   Case{"de", GameLanguage::English}, Case{"en", GameLanguage::English}, Case{"kk", GameLanguage::English}}) {
        Application::SetSystemLanguageOverride(c.system);
        EXPECT_EQ(settings.Language(), c.expected) << c.system;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(SettingsService::LanguageKey));  // reading stores nothing
}

TEST_F(SettingsServiceTest, StoredChoiceWinsOverTheDeviceAndSurvivesARestart) {
    // A German device would give English, so the Russian read back at the end can only come from
    // the stored choice.
    Application::SetSystemLanguageOverride("de");
    int changes = 0;
    auto sub = settings.Changed().Subscribe([&] { ++changes; });
    int languageEvents = 0;
    auto locSub = Loc::LanguageChanged().Subscribe([&] { ++languageEvents; });

    settings.SetLanguage(GameLanguage::English);  // Loc starts in Russian
    EXPECT_EQ(Loc::Language(), GameLanguage::English);
    EXPECT_EQ(languageEvents, 1);
    settings.SetLanguage(GameLanguage::Russian);
    EXPECT_EQ(settings.Language(), GameLanguage::Russian);
    EXPECT_EQ(Loc::Language(), GameLanguage::Russian);
    // Two calls, two notifications, although the first one chose the language that the device
    // already gave.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(languageEvents, 2);

    settings.Save();
    PlayerPrefs::Reload();
    // A new service object is used, so the answer cannot come from anything the first one
    // remembers.
    EXPECT_EQ(SettingsService().Language(), GameLanguage::Russian);
}

TEST_F(SettingsServiceTest, VolumesDefaultToHalfAndAreClampedWhenSet) {
    EXPECT_FLOAT_EQ(settings.MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(settings.SfxVolume(), 0.5f);
    int changes = 0;
    auto sub = settings.Changed().Subscribe([&] { ++changes; });
    struct Case {
        float set, stored;
    };
    // One value above the range, one below and one inside: 1.5 is stored as 1, -0.2 as 0, and 0.3
    // stays as it is.
    for (Case c : {Case{1.5f, 1.f}, Case{-0.2f, 0.f}, Case{0.3f, 0.3f}}) {
        const int before = changes;
        settings.SetMusicVolume(c.set);
        EXPECT_FLOAT_EQ(settings.MusicVolume(), c.stored) << c.set;
        // The fallback of -1 lies outside 0 to 1, so a value that was never stored cannot pass for
        // a clamped one.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SettingsService::MusicKey, -1), c.stored);
        // One notification for each setter call, also when the value was clamped. The sound volume
        // below adds the second.
        EXPECT_EQ(changes, before + 1);
        settings.SetSfxVolume(c.set);
        EXPECT_FLOAT_EQ(settings.SfxVolume(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SettingsService::SfxKey, -1), c.stored);
        EXPECT_EQ(changes, before + 2);
    }
}

TEST_F(SettingsServiceTest, SaveWritesTheValuesToDisk) {
    // Differs from the default of 0.5, so a save that was lost shows up as 0.5 after the reload.
    settings.SetMusicVolume(0.25f);
    settings.Save();
    PlayerPrefs::Reload();  // drops what is in memory: only the file is left
    EXPECT_FLOAT_EQ(SettingsService().MusicVolume(), 0.25f);
}
