// Registration and the nickname change on the real main scene: what a refused name shows,
// what a valid one changes, the avatars on offer and one request per tap.
#include <filesystem>

#include "engine/ui/EventSystem.hpp"
#include "services/IPlayerProfileService.hpp"
#include "ui/profile/CosmeticItem.hpp"
#include "ui/profile/CosmeticPicker.hpp"
#include "ui/profile/NicknamePopup.hpp"
#include "ui/profile/RegistrationPopup.hpp"
#include "ProfileTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using Services::GameServices;

class RegistrationTest : public ProfileSceneTest {
protected:
    void SetUp() override {
        ProfileSceneTest::SetUp();
        Load("");  // a fresh profile: the menu opens registration
        popup = UI::Popups::Registration();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsOpen());
        Engine::Audio::Null()->ClearPlays();
    }
    UI::RegistrationPopup* popup = nullptr;
};

TEST_F(RegistrationTest, OffersTheFreeAvatarsWithTheFirstChosenAndNoWayOut) {
    UI::CosmeticPicker* picker = popup->avatarPicker;
    const auto& entries = picker->Entries();
    ASSERT_EQ(entries.size(), 8u);  // the five locked ones, the secret one among them, stay out
    for (const auto& entry : entries) EXPECT_TRUE(GameServices::Cosmetics()->IsUnlocked(entry.kind, entry.id)) << entry.id;
    EXPECT_EQ(picker->SelectedId(), entries.front().id);
    EXPECT_TRUE(picker->Items().front()->Selected());
    EXPECT_FALSE(picker->prevPage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(picker->pageLabel->GetGameObject()->ActiveSelf());
    // Neither the back button nor a cross dismisses it.
    host.PressKey(Engine::Key::Escape);
    host.StepSeconds(0.3);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->GetGameObject()->FindDeep("CloseButton")->ActiveSelf());
}

TEST_F(RegistrationTest, RefusedNamesExplainThemselvesAndChangeNothing) {
    struct Case {
        std::string typed;
        std::string key;
    };
    const Case cases[] = {
        {"", "error.nick_short"},
        {"   ", "error.nick_short"},
        {"Ве", "error.nick_short"},
        {"\xF0\x9F\x98\x80", "error.nick_short"},  // one emoji is two UTF-16 units, still short
        {"Мост@вой", "error.nick_chars"},
    };
    for (const Case& c : cases) {
        popup->nicknameInput->SetText(c.typed);
        Engine::Audio::Null()->ClearPlays();
        Tap(popup->confirmButton);
        EXPECT_EQ(popup->errorLabel->text, Loc::Format(c.key, 3, 16)) << c.typed;
        EXPECT_EQ(Played("Error"), 1) << c.typed;
        EXPECT_TRUE(popup->IsOpen()) << c.typed;
        EXPECT_FALSE(GameServices::Profile()->IsRegistered()) << c.typed;
    }
    // The short-name text names both limits.
    EXPECT_NE(Loc::Format("error.nick_short", 3, 16).find("16"), std::string::npos);
    // Typing again clears the error at once.
    TypeInto(popup->nicknameInput, "x");
    EXPECT_EQ(popup->errorLabel->text, "");
}

TEST_F(RegistrationTest, TheFieldStopsAtTheLongestNameInUtf16Units) {
    // Emoji take two units each and a letter with a combining accent two, as the service counts.
    std::string emoji, accented;
    for (int i = 0; i < 9; ++i) {
        emoji += "\xF0\x9F\x98\x80";
        accented += "e\xCC\x81";
    }
    popup->nicknameInput->SetText(emoji);
    EXPECT_EQ(popup->nicknameInput->Text(), emoji.substr(0, 8 * 4));
    popup->nicknameInput->SetText(accented);
    EXPECT_EQ(popup->nicknameInput->Text(), accented.substr(0, 8 * 3));
}

TEST_F(RegistrationTest, AValidNameWithTheThirdAvatarRegistersOnceAndLeadsToTheWelcome) {
    int changes = 0;
    auto counting = GameServices::Profile()->ProfileChanged().Subscribe([&] { ++changes; });
    TypeInto(popup->nicknameInput, "  Ветер ");
    UI::CosmeticItem* third = popup->avatarPicker->Items()[2];
    Tap(third->button);
    EXPECT_EQ(popup->avatarPicker->SelectedId(), third->Entry().id);
    EXPECT_EQ(Played("Click"), 1);  // choosing an avatar adds no sound of its own

    // Two taps in one frame send one request.
    const Engine::Vec2 at = Engine::TestHost::CenterOf(popup->confirmButton->GetGameObject());
    host.QueueInput([this, at] {
        Engine::EventSystem& events = host.Events();
        for (int i = 0; i < 2; ++i) {
            events.PointerDown(-1, at);
            events.PointerUp(-1, at);
        }
    });
    host.Step(2);
    EXPECT_EQ(changes, 1);
    popup->Confirm();  // nor does a late call while the popup closes
    EXPECT_EQ(changes, 1);
    auto* profile = GameServices::Profile();
    EXPECT_TRUE(profile->IsRegistered());
    EXPECT_EQ(profile->Nickname(), "Ветер");  // the service trims what was typed
    EXPECT_EQ(profile->AvatarId(), third->Entry().id);
    host.StepSeconds(0.3);
    EXPECT_FALSE(popup->IsOpen());
    ASSERT_TRUE(UI::Popups::Confirm()->IsOpen());
    EXPECT_EQ(UI::Popups::Confirm()->title->text, Loc::Get("welcome.title"));
}

class NicknameTest : public ProfileSceneTest {
protected:
    void Open() {
        popup = UI::Popups::Nickname();
        ASSERT_NE(popup, nullptr);
        popup->Show();
        host.StepSeconds(0.2);
        Engine::Audio::Null()->ClearPlays();
    }
    // Types the name, taps "change" and answers the confirmation with yes.
    void Change(const std::string& typed) {
        popup->newNicknameInput->SetText(typed);
        Tap(popup->changeButton);
        AnswerConfirm(true);
    }
    UI::NicknamePopup* popup = nullptr;
};

TEST_F(NicknameTest, ShowsTheNameInCapitalsOrADashAndThePrice) {
    Load("");
    Open();
    EXPECT_EQ(popup->currentNickname->text, "-");
    EXPECT_EQ(popup->costLabel->text, "100");
    EXPECT_EQ(popup->newNicknameInput->characterLimit, 16);
}

TEST_F(NicknameTest, AsksWithTheTrimmedNameAndChargesThePrice) {
    LoadRegistered();
    Open();
    EXPECT_EQ(popup->currentNickname->text, "ВЕТРОГОН");
    popup->newNicknameInput->SetText("  Мостовой  ");
    Tap(popup->changeButton);
    UI::ConfirmPopup* confirm = UI::Popups::Confirm();
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->body->text, Loc::Format("profile.change_nick_body", "Мостовой", 100));
    AnswerConfirm(true);
    EXPECT_EQ(GameServices::Profile()->Nickname(), "Мостовой");
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(ToastText(), Loc::Get("profile.nick_changed"));
    EXPECT_EQ(Played("Purchase"), 1);
    host.StepSeconds(0.2);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(NicknameTest, RefusedChangesStayOpenWithTheirOwnTextAndCostNothing) {
    LoadRegistered();
    Open();
    Change("Мостовой");  // the welcome's 100 crystals pay for exactly one change
    ASSERT_EQ(Crystals(), 0);
    struct Case {
        std::string typed;
        std::string key;
    };
    const Case cases[] = {
        {"", "error.nick_short"},
        {" Мостовой ", "error.nick_same"},
        {"   ", "error.nick_short"},
        {"Мо", "error.nick_short"},
        {"Мостовой!", "error.nick_chars"},
        {"Ветрогон", "error.not_enough_crystals"},
    };
    for (const Case& c : cases) {
        Open();
        Engine::Audio::Null()->ClearPlays();
        Change(c.typed);
        EXPECT_TRUE(popup->IsOpen()) << c.typed;
        EXPECT_EQ(popup->errorLabel->text, Loc::Format(c.key, 3, 16)) << c.typed;
        EXPECT_EQ(Played("Error"), 1) << c.typed;
        EXPECT_EQ(GameServices::Profile()->Nickname(), "Мостовой") << c.typed;
        EXPECT_EQ(Crystals(), 0) << c.typed;
        // Typing clears the error at once.
        TypeInto(popup->newNicknameInput, "x");
        EXPECT_EQ(popup->errorLabel->text, "") << c.typed;
    }
}

TEST_F(NicknameTest, CancellingTheQuestionSendsNothing) {
    LoadRegistered();
    Open();
    popup->newNicknameInput->SetText("Мостовой");
    Tap(popup->changeButton);
    AnswerConfirm(false);
    EXPECT_EQ(GameServices::Profile()->Nickname(), "Ветрогон");
    EXPECT_EQ(Crystals(), 100);
    EXPECT_TRUE(popup->IsOpen());
}

}  // namespace
}  // namespace Tavolin::Tests
