// The settings screen on the real main scene: code redemption, the achievements badge,
// deleting progress, the language switch, the volumes and the community links.
#include <filesystem>
#include <fstream>

#include "audio/AudioManager.hpp"
#include "data/GameConfig.hpp"
#include "engine/platform/Application.hpp"
#include "engine/ui/Slider.hpp"
#include "services/IAchievementService.hpp"
#include "services/IPlayerProfileService.hpp"
#include "ui/shell/NavBar.hpp"
#include "ui/base/TabGroup.hpp"
#include "ui/shell/UserbarView.hpp"
#include "ui/profile/CommunityPopup.hpp"
#include "ui/profile/CosmeticsPopup.hpp"
#include "ui/profile/GeneralSettingsView.hpp"
#include "ui/profile/AchievementsPopup.hpp"
#include "ui/profile/NicknamePopup.hpp"
#include "ui/profile/ProfilePreview.hpp"
#include "ui/profile/ProfileSettingsView.hpp"
#include "ui/profile/CosmeticItem.hpp"
#include "ui/profile/CosmeticPicker.hpp"
#include "ui/profile/RegistrationPopup.hpp"
#include "ui/profile/SettingsScreen.hpp"
#include "ProfileTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using Services::GameServices;
using UI::MainMenuController;

// Runs the settings screen from taps on its controls, through the services, down to the files in
// the host's data directory. SetUp loads a registered profile, opens the settings on the profile
// tab and keeps pointers to the screen and its two tab views. Tests of the general tab call
// ShowGeneral before they tap, because the tabs show one view at a time. The profile starts with
// 100 crystals, and the balances checked in the tests build on that number.
class SettingsScreenTest : public ProfileSceneTest {
protected:
    void SetUp() override {
        ProfileSceneTest::SetUp();
        LoadRegistered();
        Menu()->OpenProfileSettings();
        host.Step(2);
        // The cast yields null if the screen at this index is of another type, and the assertion
        // then ends the test before its body runs.
        screen = dynamic_cast<UI::SettingsScreen*>(Menu()->screens[MainMenuController::SettingsIndex]);
        ASSERT_NE(screen, nullptr);
        profile = FindComponent<UI::ProfileSettingsView>("Canvas/Screens/SettingsScreen/Body/Views/ProfileSettingsView");
        general = FindComponent<UI::GeneralSettingsView>("Canvas/Screens/SettingsScreen/Body/Views/GeneralSettingsView");
        ASSERT_TRUE(profile && general);
        // Drops whatever loading and opening played, so a test that counts sounds starts from
        // zero.
        Engine::Audio::Null()->ClearPlays();
    }
    // Types a code and taps the redeem button.
    void Redeem(const std::string& code) {
        profile->cheatCodeInput->SetText(code);
        Tap(profile->cheatCodeButton);
    }
    void ShowGeneral() {
        screen->tabs->Select(UI::SettingsScreen::GeneralTab);
        host.Step();
    }

    UI::SettingsScreen* screen = nullptr;
    UI::ProfileSettingsView* profile = nullptr;
    UI::GeneralSettingsView* general = nullptr;
};

TEST_F(SettingsScreenTest, TheProfileTabOpensFromTheUserBarWithTheTabSoundOnlyWhenItChanges) {
    EXPECT_EQ(screen->tabs->Current(), UI::SettingsScreen::ProfileTab);
    EXPECT_TRUE(profile->GetGameObject()->ActiveInHierarchy());
    ShowGeneral();
    EXPECT_FALSE(profile->GetGameObject()->ActiveInHierarchy());
    // ShowGeneral changes the tab too, so its sound must be out of the log before the tap on the
    // avatar is counted.
    Engine::Audio::Null()->ClearPlays();
    Tap(FindComponent<UI::UserbarView>("Canvas/UserbarView")->avatarButton);
    EXPECT_EQ(screen->tabs->Current(), UI::SettingsScreen::ProfileTab);
    EXPECT_EQ(Played("Tab"), 1);
    Engine::Audio::Null()->ClearPlays();
    // The profile tab is already the current one, so opening the settings again changes nothing
    // and must stay silent.
    Menu()->OpenProfileSettings();
    EXPECT_EQ(Played("Tab"), 0);
}

TEST_F(SettingsScreenTest, CodesAreNormalisedGrantedOnceAndExplainedWhenRefused) {
    // Blank input: no sound, no request, no message.
    Redeem("  \t ");
    // Counts cannot be negative, so a sum of zero shows that neither sound was played.
    EXPECT_EQ(Played("Error") + Played("Reward"), 0);
    EXPECT_FALSE(UI::Popups::Message()->IsOpen());

    // The outer spaces are cut and the letter case is ignored, which makes this the same code as
    // the VETROGRAD refused as used further down.
    Redeem("  vetroGRAD ");
    UI::MessagePopup* message = UI::Popups::Message();
    ASSERT_TRUE(message->IsOpen());
    EXPECT_EQ(message->title->text, Loc::Get("cheat.accepted_title"));
    EXPECT_EQ(message->body->text, Loc::Format("reward.crystals", 150));
    EXPECT_EQ(Played("Reward"), 2);  // the code's reward and the "secret word" achievement it completes
    EXPECT_EQ(profile->cheatCodeInput->Text(), "");
    // The starting 100 plus the code's 150. The achievement completed along with it adds nothing,
    // as it has not been claimed.
    EXPECT_EQ(Crystals(), 250);
    // The popup is closed and given time to finish, because the loop below checks that a refusal
    // does not open it.
    message->Close();
    host.StepSeconds(0.2);

    // A code to enter and the localisation key of the toast that must answer it.
    struct Case {
        std::string code;
        std::string key;
    };
    const Case refused[] = {
        {"VETROGRAD", "error.code_used"},
        {"STORMSEASON", "error.code_invalid"},  // no longer active
        {"NOSUCHCODE", "error.code_invalid"},
    };
    for (const Case& c : refused) {
        Engine::Audio::Null()->ClearPlays();
        Redeem(c.code);
        EXPECT_EQ(ToastText(), Loc::Get(c.key)) << c.code;
        EXPECT_EQ(Played("Error"), 1) << c.code;
        EXPECT_FALSE(message->IsOpen()) << c.code;
    }
    EXPECT_EQ(Crystals(), 250);
}

TEST_F(SettingsScreenTest, TheDevelopmentChestIsInvalidInAReleaseBuild) {
    // Other tests redeem this code successfully, so the refusal here comes from the build flag
    // alone. The flag is static and outlives the test, so it is set back right after the tap,
    // before the checks.
    Engine::Application::SetDevelopmentBuild(false);
    Redeem("TINKERBOX");
    Engine::Application::SetDevelopmentBuild(true);
    EXPECT_EQ(ToastText(), Loc::Get("error.code_invalid"));
    EXPECT_EQ(Crystals(), 100);
}

TEST_F(SettingsScreenTest, TwoTapsInOneFrameGrantACodeOnce) {
    profile->cheatCodeInput->SetText("VETROGRAD");
    const Engine::Vec2 at = Engine::TestHost::CenterOf(profile->cheatCodeButton->GetGameObject());
    // The lambda runs later, when the host steps, so it takes the position by value. Both press
    // and release pairs are delivered in one go, with no frame between them in which the screen
    // could change.
    host.QueueInput([this, at] {
        for (int i = 0; i < 2; ++i) {
            host.Events().PointerDown(-1, at);
            host.Events().PointerUp(-1, at);
        }
    });
    host.Step(2);
    // 100 + 150. A second grant would have made it 400.
    EXPECT_EQ(Crystals(), 250);
}

TEST_F(SettingsScreenTest, TheBadgeCountsWhatCanBeClaimed) {
    EXPECT_FALSE(profile->achievementsBadge->ActiveSelf());
    Redeem("VETROGRAD");  // completes "secret word"
    EXPECT_TRUE(profile->achievementsBadge->ActiveSelf());
    EXPECT_EQ(profile->achievementsBadgeLabel->text, "1");
    const Data::AchievementDefinition* secret = GameServices::Config()->achievements->Get("secret_word");
    // Claimed through the service and not through the popup, so the badge has to follow the
    // service's change by itself.
    ASSERT_TRUE(GameServices::Achievements()->ClaimAsync(secret).Result().Success());
    EXPECT_FALSE(profile->achievementsBadge->ActiveSelf());
}

TEST_F(SettingsScreenTest, DeletingTakesTwoYesesAndLeavesEverythingButTheSave) {
    const std::filesystem::path data = host.DataDir();
    {
        // The braces end the stream's life here, so the file is written and closed before anything
        // is deleted.
        std::ofstream other(data / "notes.txt");
        other << "kept";
    }
    // A volume saved on purpose gives the end of the test a value to look for, showing that the
    // settings survive the profile.
    GameServices::Settings()->SetMusicVolume(0.25f);
    GameServices::Settings()->Save();
    // The file has to exist at this point, or its absence after the deletion would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(data / "player_profile.json"));

    // A no at either question changes nothing.
    for (int no : {0, 1}) {
        Tap(profile->deleteProgressButton);
        // `no` is the index of the question that is refused: 0 declines at once, 1 accepts the
        // first question and declines the second.
        if (no == 1) AnswerConfirm(true);
        AnswerConfirm(false);
        EXPECT_TRUE(GameServices::Profile()->IsRegistered()) << no;
        EXPECT_FALSE(UI::Popups::Confirm()->IsOpen()) << no;
    }
    Tap(profile->deleteProgressButton);
    EXPECT_EQ(UI::Popups::Confirm()->body->text, Loc::Get("profile.delete_body"));
    AnswerConfirm(true);
    // The different text shows that the first yes led to a second question and did not merely
    // leave the first one open.
    EXPECT_EQ(UI::Popups::Confirm()->body->text, Loc::Get("profile.delete_body2"));
    AnswerConfirm(true);

    EXPECT_FALSE(GameServices::Profile()->IsRegistered());
    EXPECT_FALSE(std::filesystem::exists(data / "player_profile.json"));
    EXPECT_TRUE(std::filesystem::exists(data / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.json"));
    EXPECT_FLOAT_EQ(GameServices::Settings()->MusicVolume(), 0.25f);
    EXPECT_EQ(Menu()->CurrentScreen(), MainMenuController::BattleIndex);
    EXPECT_TRUE(UI::Popups::Registration()->IsOpen());
}

TEST_F(SettingsScreenTest, TheLanguageSwitchRedrawsEveryVisibleTextAtOnce) {
    ShowGeneral();
    Tap(general->englishButton);
    EXPECT_EQ(Loc::Language(), Data::GameLanguage::English);
    EXPECT_EQ(GameServices::Settings()->Language(), Data::GameLanguage::English);
    EXPECT_TRUE(general->englishMark->ActiveSelf());
    EXPECT_FALSE(general->russianMark->ActiveSelf());
    // These four texts belong to the navigation bar, the user bar, the screen's heading and a
    // slider's caption. None of them is reopened, so each has to redraw on the language change
    // itself.
    EXPECT_EQ(dynamic_cast<Engine::Text*>(Menu()->navBar->items[0].label)->text, "Battle");
    EXPECT_EQ(FindComponent<UI::UserbarView>("Canvas/UserbarView")->title->text, "Sky wanderer");
    EXPECT_EQ(FindComponent<Engine::Text>("Canvas/Screens/SettingsScreen/Heading/Title")->text, "SETTINGS");
    EXPECT_EQ(general->musicSlider->GetGameObject()->Parent()->Find("Caption/Text")->GetComponent<Engine::Text>()->text,
              "Music");

    // A popup left open follows too, its choices kept.
    UI::CosmeticsPopup* cosmetics = UI::Popups::Cosmetics();
    cosmetics->Show();
    host.StepSeconds(0.2);
    // The popup opens on avatars, so a title tab that is still current after the switch shows that
    // the choice was kept and not reset.
    cosmetics->SelectKind(Data::CosmeticKind::Title, false);
    GameServices::Settings()->SetLanguage(Data::GameLanguage::Russian);
    EXPECT_EQ(FindComponent<Engine::Text>("Canvas/Popups/CosmeticsPopup/Window/TitleRow/Title")->text, "ОБРАЗ");
    // The second title cell holds the title being worn, so the cell and the preview must show the
    // same translated name.
    EXPECT_EQ(cosmetics->picker->Items()[1]->textLabel->text, "Небесный бродяга");
    EXPECT_EQ(cosmetics->preview->title->text, "Небесный бродяга");
    EXPECT_EQ(cosmetics->Kind(), Data::CosmeticKind::Title);
}

TEST_F(SettingsScreenTest, SlidersSetTheVolumesAsTheyMoveAndTheTabSavesWhenLeft) {
    ShowGeneral();
    host.StepSeconds(1);  // the menu music has faded in
    EXPECT_EQ(general->musicValue->text, "50 %");
    // 0.375 is 3/8, which a float holds exactly, so it can be searched for in the saved file as
    // plain text. As a percentage it is 37.5, which the label rounds to 38.
    general->musicSlider->SetValue(0.375f);
    EXPECT_EQ(general->musicValue->text, "38 %");
    EXPECT_FLOAT_EQ(GameServices::Settings()->MusicVolume(), 0.375f);
    EXPECT_FLOAT_EQ(Audio::AudioManager::Instance()->MusicSource().Volume(), 0.375f);
    general->sfxSlider->SetValue(0.f);
    EXPECT_EQ(general->sfxValue->text, "0 %");
    EXPECT_FLOAT_EQ(GameServices::Settings()->SfxVolume(), 0.f);

    const std::filesystem::path prefs = host.DataDir() / "prefs.json";
    // Reads the whole file again on each call, so the two searches see it before and after the tab
    // is left. If the file cannot be opened the result is an empty string, and the first search
    // still finds nothing.
    auto saved = [&] {
        std::ifstream in(prefs);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(saved().find("0.375"), std::string::npos);
    // Leaving the general tab is what writes the file. Moving a slider changes the live setting
    // only, so a long drag does not cause a write at every step.
    screen->tabs->Select(UI::SettingsScreen::ProfileTab);
    EXPECT_NE(saved().find("0.375"), std::string::npos);
}

TEST_F(SettingsScreenTest, AboutShowsTheTextAndTheVersion) {
    ShowGeneral();
    Tap(general->aboutButton);
    UI::MessagePopup* message = UI::Popups::Message();
    ASSERT_TRUE(message->IsOpen());
    EXPECT_EQ(message->title->text, Loc::Get("settings.about"));
    // The version is only a part of the body, so it is searched for and not compared with the
    // whole text.
    EXPECT_NE(message->body->text.find(GameServices::Config()->VersionLabel()), std::string::npos);
    EXPECT_EQ(general->versionLabel->text, GameServices::Config()->VersionLabel());
}

TEST_F(SettingsScreenTest, CommunityLinksOpenOnlyWebAddresses) {
    // Authored links as they might be written: a good one, none, and one that is no web page.
    auto& links = const_cast<std::vector<Data::SocialLink>&>(GameServices::Config()->socialLinks);
    // The next lines index up to links[2], so the size has to be certain first.
    ASSERT_EQ(links.size(), 3u);
    links[1].url.clear();
    links[2].url = "file:///etc/passwd";
    ShowGeneral();
    Tap(general->communityButton);
    UI::CommunityPopup* community = UI::Popups::Community();
    ASSERT_TRUE(community->IsOpen());
    host.StepSeconds(0.2);
    const auto& buttons = community->Links();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].object->Name(), "CommunityLink.news");
    EXPECT_EQ(buttons[0].label->text, "НОВОСТИ");
    EXPECT_NE(buttons[0].icon->sprite, nullptr);

    Engine::Application::ClearOpenedUrls();
    // All three buttons are tapped, yet only the first address may be opened: the empty link and
    // the file: link have buttons that are not interactable.
    for (const auto& button : buttons) Tap(button.button);
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{links[0].url});
    EXPECT_TRUE(buttons[0].button->Interactable());
    EXPECT_FALSE(buttons[1].button->Interactable());
    EXPECT_FALSE(buttons[2].button->Interactable());
    // A scheme with nothing after it is no address, and the scheme's letter case does not matter.
    EXPECT_FALSE(UI::CommunityPopup::IsWebAddress("https://"));
    EXPECT_TRUE(UI::CommunityPopup::IsWebAddress("HTTPS://example.org"));
}

// Every label of the settings tabs and of the profile's popups fits its place, in both languages
// and at the small and the large phone size, with the longest texts they show: errors, hints,
// every kind of the look, rewards of all sorts.
TEST_F(SettingsScreenTest, NoLabelSpillsOutOfItsPlace) {
    // Leaves an achievement ready to claim, so the list is also measured with a visible claim
    // button.
    ASSERT_TRUE(GameServices::CheatCodes()->RedeemAsync("TINKERBOX").Result().Success());
    // Collects the path and text of each overflowing label instead of a yes or no, so a failed
    // comparison with the empty list prints which labels spilled and what they said.
    auto spilled = [&] {
        std::vector<std::string> found;
        for (auto* label : Find("Canvas")->GetComponentsInChildren<Engine::Text>())
            if (label->Overflows()) found.push_back(label->GetGameObject()->Path() + " \"" + label->text + "\"");
        return found;
    };
    auto check = [&](const std::string& what) {
        // Time has to pass before measuring, so that a newly opened popup and changed texts are
        // laid out at the current size.
        host.StepSeconds(0.3);
        EXPECT_EQ(spilled(), std::vector<std::string>{}) << what;
    };
    for (auto [width, height] : {std::pair{720, 1280}, std::pair{1080, 1920}}) {
        for (auto language : {Data::GameLanguage::Russian, Data::GameLanguage::English}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) +
                         (language == Data::GameLanguage::Russian ? " ru" : " en"));
            // Size and language change on the same running scene, two sizes by two languages,
            // which gives four rounds. Each popup is closed before the next one is shown.
            host.SetScreenSize(width, height);
            Loc::SetLanguage(language);
            // The previous round ended on the general tab, so the profile tab has to be selected
            // again; false leaves out the sound.
            screen->tabs->Select(UI::SettingsScreen::ProfileTab, false);
            check("profile tab");
            ShowGeneral();
            check("general tab");

            UI::NicknamePopup* nickname = UI::Popups::Nickname();
            nickname->Show();
            // The achievements tests change to this name without the exclamation mark and succeed;
            // with it the popup is measured while showing its error.
            nickname->newNicknameInput->SetText("Мостовой!");
            Tap(nickname->changeButton);
            AnswerConfirm(true);
            check("nickname popup with its error");
            nickname->Close();

            UI::CosmeticsPopup* cosmetics = UI::Popups::Cosmetics();
            cosmetics->Show();
            for (auto kind : {Data::CosmeticKind::Avatar, Data::CosmeticKind::Frame, Data::CosmeticKind::Title,
                              Data::CosmeticKind::UserbarBackground}) {
                cosmetics->SelectKind(kind, false);
                host.Step();
                // One locked item per kind is enough, since the popup has a single hint label. A
                // kind with no locked item on its page is measured without a tap.
                for (UI::CosmeticItem* item : cosmetics->picker->Items())
                    if (item->GetGameObject()->ActiveSelf() && item->Locked()) {
                        Tap(item->button);  // the hint of a locked one
                        break;
                    }
                check("look popup");
            }
            cosmetics->Close();

            UI::Popups::Achievements()->Show();
            check("achievements");
            UI::Popups::Achievements()->Close();
            UI::Popups::Community()->Show();
            check("community");
            UI::Popups::Community()->Close();
        }
    }
    // Registration with its error, on a profile that has none.
    profile->DeleteProgress();
    // This part follows the loop because the two yeses remove the profile that the popups above
    // were measured with.
    AnswerConfirm(true);
    AnswerConfirm(true);
    UI::RegistrationPopup* registration = UI::Popups::Registration();
    ASSERT_TRUE(registration->IsOpen());
    // Confirmed with no name typed in, which brings up the error.
    Tap(registration->confirmButton);
    // Measured once, in the state the loop ended with: 1080x1920 and English.
    check("registration with its error");
}

}  // namespace
}  // namespace Tavolin::Tests
