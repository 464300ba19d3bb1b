// The main menu on the shipped content: the first launch's welcome, switching screens, the
// background fade, the user bar and the battle screen's two buttons.
#include <cmath>
#include <limits>

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "data/GameConfig.hpp"
#include "services/IAchievementService.hpp"
#include "services/IBoosterService.hpp"
#include "services/ICollectionService.hpp"
#include "services/IDeckService.hpp"
#include "services/IWalletService.hpp"
#include "services/IWelcomeService.hpp"
#include "ui/base/AvatarView.hpp"
#include "ui/base/Toast.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/INavigation.hpp"
#include "ui/shell/MainMenuController.hpp"
#include "ui/shell/NavBar.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/UIScreen.hpp"
#include "ui/collection/DeckAdvisor.hpp"
#include "ui/shell/UserbarView.hpp"
#include "ui/profile/RegistrationPopup.hpp"
#include "services/IPlayerProfileService.hpp"
#include "MenuTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using UI::MainMenuController;
// The welcome is asked through the shared confirm popup, so these two paths press the buttons of
// whatever question is up there. The deck question of the battle test is answered through
// WelcomeConfirm too, which is why tests check the title before they tap.
constexpr const char* WelcomeCancel = "Canvas/Popups/ConfirmPopup/Window/Area/CancelButton";
constexpr const char* WelcomeConfirm = "Canvas/Popups/ConfirmPopup/Window/Area/ConfirmButton";

// Registration as the menu sees it: opens on Show and reports success when told.
class TestRegistration final : public UI::RegistrationPopup {
public:
    // Counts openings, so a test can tell one request for registration from a repeated one.
    int shows = 0;
    // The callback is stored before the popup opens, so Succeed has it from the moment the popup
    // is up.
    void Show(std::function<void()> onDone) override {
        ++shows;
        _onDone = std::move(onDone);
        Open();
    }
    // Closes first, so the callback continues the flow with registration already told to close.
    void Succeed() {
        Close();
        // The callback is moved into a local before it runs: if it leads to another Show, the new
        // callback can be stored without replacing the one still executing. The test in the
        // condition matters because calling an empty std::function throws.
        if (auto done = std::move(_onDone)) done();
    }

private:
    std::function<void()> _onDone;
};

// The helpers ask for the menu on each call instead of keeping a pointer, since tests reload the
// scene or destroy the menu's object and a kept pointer would dangle.
class MainMenuTest : public MainSceneTest {
protected:
    MainMenuController* Menu() { return MainMenuController::Instance(); }
    // Does no checks of its own: the menu must be loaded, the index must lie inside the list, and
    // an emptied slot comes back as null.
    UI::UIScreen* Screen(int index) { return Menu()->screens[static_cast<size_t>(index)]; }
    int ShownCount() {
        int shown = 0;
        // The condition adds 0 or 1 and an empty slot adds 0, so a total of 1 means exactly one
        // screen is visible.
        for (UI::UIScreen* s : Menu()->screens) shown += s && s->IsShown();
        return shown;
    }
    // Closes the welcome question the way a player who wants to look around does.
    void DismissWelcome() {
        // Cancelling also moves the menu to the shop, so tests that call this start from
        // ShopIndex, not from the battle screen. The wait lets the popup finish closing, and
        // clearing the plays keeps the sounds of this step out of later Played counts.
        TapPath(WelcomeCancel);
        host.StepSeconds(0.3);
        Engine::Audio::Null()->ClearPlays();
    }
};

TEST_F(MainMenuTest, WelcomeShowsTheStartingGiftsAndLaterGoesToTheShop) {
    Load();
    auto* confirm = UI::Popups::Confirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->title->text, Loc::Get("welcome.title"));
    // Looks for fragments, not the whole sentence: the crystal amount and the quoted pack name
    // must appear, while the wording around them may change.
    EXPECT_NE(confirm->body->text.find("100"), std::string::npos) << confirm->body->text;
    EXPECT_NE(confirm->body->text.find("«Попутный ветер»"), std::string::npos) << confirm->body->text;
    EXPECT_EQ(confirm->confirmLabel->text, Loc::Get("welcome.open"));
    // The bonus is granted and the welcome counts as shown before the player answers.
    EXPECT_EQ(Services::GameServices::Wallet()->Crystals(), 100);
    EXPECT_TRUE(Services::GameServices::Welcome()->WelcomeBonusShown());

    TapPath(WelcomeCancel);
    // Menu, navigation bar and visible screens are compared separately, since a switch that
    // updated just one of them would leave the bar pointing at the wrong tab or two screens on top
    // of each other.
    EXPECT_EQ(Menu()->CurrentScreen(), MainMenuController::ShopIndex);
    EXPECT_EQ(Menu()->navBar->Current(), MainMenuController::ShopIndex);
    EXPECT_EQ(ShownCount(), 1);
    // The screen changes with the tap, but the popup takes a moment to close, so IsOpen is read
    // after the wait.
    host.StepSeconds(0.3);
    EXPECT_FALSE(confirm->IsOpen());
}

TEST_F(MainMenuTest, ASecondLaunchAfterTheWelcomeAsksNothing) {
    Load();
    DismissWelcome();
    // Loads the scene directly instead of through Load, so the test relies on the answered welcome
    // carrying over. The new menu starts on the battle screen, although the first one was left on
    // the shop.
    Engine::SceneManager::LoadScene(Scenes::MainSceneName);
    host.Step(3);
    EXPECT_FALSE(UI::Popups::Confirm()->IsOpen());
    EXPECT_EQ(Menu()->CurrentScreen(), MainMenuController::BattleIndex);
}

TEST_F(MainMenuTest, ShowScreenIgnoresIndicesWithoutAScreen) {
    Load();
    DismissWelcome();
    Menu()->screens[1] = nullptr;  // a slot left empty
    // One below the range, the slot emptied above, one past the four screens, and far outside.
    // Each must leave the shop current and visible.
    for (int index : {-1, 1, 4, 99}) {
        Menu()->ShowScreen(index);
        host.Step();
        EXPECT_EQ(Menu()->CurrentScreen(), MainMenuController::ShopIndex) << index;
        EXPECT_EQ(ShownCount(), 1) << index;
    }
    EXPECT_EQ(Played("Tab"), 0);
}

TEST_F(MainMenuTest, NavBarSoundsOnlyWhenTheScreenChanges) {
    Load();
    DismissWelcome();
    TapPath("Canvas/NavBar/ShopScreenTab");  // the one already shown
    EXPECT_EQ(Played("Tab"), 0);
    EXPECT_EQ(Menu()->CurrentScreen(), MainMenuController::ShopIndex);

    const char* tabs[] = {"BattleScreenTab", "CollectionScreenTab", "ShopScreenTab", "SettingsScreenTab"};
    // The shop, index 2, is current here, so the order 1, 3, 0 makes each tap a real change. A
    // repeated index would play no sound and fail the count, which is cleared on each pass.
    for (int i : {1, 3, 0}) {
        Engine::Audio::Null()->ClearPlays();
        TapPath(std::string("Canvas/NavBar/") + tabs[i]);
        EXPECT_EQ(Played("Tab"), 1) << tabs[i];
        EXPECT_EQ(Menu()->CurrentScreen(), i);
        EXPECT_TRUE(Screen(i)->IsShown());
        EXPECT_EQ(ShownCount(), 1);
        auto* nav = Menu()->navBar;
        EXPECT_FLOAT_EQ(nav->items[static_cast<size_t>(i)].icon->LocalScale().x, nav->selectedScale);
        EXPECT_EQ(nav->items[static_cast<size_t>(i)].label->color, nav->selectedLabel);
    }
}

TEST_F(MainMenuTest, BackgroundFadeRestartsFromWhereItWas) {
    Load();
    DismissWelcome();
    Engine::Image* background = Menu()->background;
    Menu()->ShowScreen(MainMenuController::CollectionIndex);
    host.StepSeconds(0.1);
    // A copy of the colour partway through the first fade, to compare with after the second fade
    // is requested.
    const Engine::Color reached = background->color;
    Menu()->ShowScreen(MainMenuController::SettingsIndex);
    EXPECT_EQ(background->color, reached);  // the new fade starts from here, not from a tint
    host.Step();
    const Engine::Color target = Screen(MainMenuController::SettingsIndex)->BackgroundTint();
    // One frame in, the colour must still be on its way; equality here would mean the fade had
    // been skipped. After another 0.26 seconds it must match the tint exactly.
    EXPECT_NE(background->color, target);
    host.StepSeconds(0.26);
    EXPECT_EQ(background->color, target);
}

TEST_F(MainMenuTest, CrystalCounterCountsToEachNewBalance) {
    Load();
    DismissWelcome();
    auto* bar = FindComponent<UI::UserbarView>("Canvas/UserbarView");
    ASSERT_NE(bar, nullptr);
    host.StepSeconds(1);  // the welcome's crystals counted in
    EXPECT_EQ(bar->crystals->text, "100");
    // Raising the event by hand gives the bar a new target but leaves the wallet at 100. The last
    // check of this test depends on that difference.
    auto& changed = Services::GameServices::Wallet()->CrystalsChanged();

    // An eighth of what is left each frame, at least one.
    changed.Raise(200);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        host.Step();
        shown.push_back(bar->ShownCrystals());
    }
    // From 100 to 200 with whole-number division: 100/8 adds 12, 88/8 adds 11, 77/8 adds 9, 68/8
    // adds 8. With fewer than eight left the division gives 0, so without the minimum step of one
    // the counter would stop short of the balance.
    EXPECT_EQ(shown, (std::vector<int>{112, 123, 132, 140}));
    host.StepSeconds(1);
    EXPECT_EQ(bar->crystals->text, "200");

    changed.Raise(3);
    host.Step();
    // Counting down follows the same rule: 197 are left, and 197/8 is 24.
    EXPECT_EQ(bar->ShownCrystals(), 200 - 24);
    host.StepSeconds(1);
    EXPECT_EQ(bar->crystals->text, "3");

    // Hidden and shown again, the bar jumps straight to the balance.
    changed.Raise(500);
    bar->GetGameObject()->SetActive(false);
    bar->GetGameObject()->SetActive(true);
    // The wallet's 100 wins over the announced 500, and no frame passes before the check, so the
    // bar must read the balance while it is being enabled.
    EXPECT_EQ(bar->crystals->text, "100");
    EXPECT_EQ(bar->TargetCrystals(), 100);
}

TEST_F(MainMenuTest, UserbarShowsTheProfileInCapitals) {
    Load();
    auto* bar = FindComponent<UI::UserbarView>("Canvas/UserbarView");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->nickname->text, "ВЕТРОГОН");
    EXPECT_TRUE(bar->title->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->title->text, "Небесный бродяга");
    EXPECT_TRUE(bar->avatar->Image()->Enabled());
    EXPECT_NE(bar->frame->sprite, nullptr);
    // The title follows the language.
    Loc::SetLanguage(Data::GameLanguage::English);
    // Read without a frame in between, so the title has to be updated by the language change
    // itself.
    EXPECT_EQ(bar->title->text, "Sky wanderer");
}

TEST_F(MainMenuTest, AFreshProfileShowsUsernameAndWaitsForRegistration) {
    Load("");
    auto* bar = FindComponent<UI::UserbarView>("Canvas/UserbarView");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->nickname->text, "USERNAME");
    // Without a registration popup the flow stops there: no welcome for an unregistered player.
    EXPECT_FALSE(UI::Popups::Confirm()->IsOpen());
    // The welcome grants its crystals before the player answers, so a zero balance shows that the
    // bonus was not given, which a closed popup alone would not prove.
    EXPECT_EQ(Services::GameServices::Wallet()->Crystals(), 0);
}

TEST_F(MainMenuTest, BattleWithoutAFullDeckOffersTheDeckBuilder) {
    Load();
    DismissWelcome();
    // Dismissing the welcome left the shop on screen, so the battle screen has to be shown before
    // its button can be tapped.
    Menu()->ShowScreen(MainMenuController::BattleIndex);
    host.Step();
    TapPath("Canvas/Screens/BattleScreen/Body/VsBotButton");
    auto* confirm = UI::Popups::Confirm();
    ASSERT_TRUE(confirm->IsOpen());
    // The welcome used this same popup, so the title is what proves that this is the deck
    // question.
    EXPECT_EQ(confirm->title->text, Loc::Get("battle.need_deck_title"));
    TapPath(WelcomeConfirm);
    EXPECT_EQ(Menu()->CurrentScreen(), MainMenuController::CollectionIndex);
}

TEST_F(MainMenuTest, OnlineBattleIsAnnouncedAsComingSoon) {
    Load();
    DismissWelcome();
    Menu()->ShowScreen(MainMenuController::BattleIndex);
    host.Step();
    TapPath("Canvas/Screens/BattleScreen/Body/VsOnlineButton");
    auto* message = Find("Canvas/Popups/MessagePopup");
    ASSERT_TRUE(message->ActiveSelf());
    EXPECT_EQ(FindComponent<Engine::Text>("Canvas/Popups/MessagePopup/Window/TitleRow/Title")->text,
              Loc::Get("battle.vs_online"));
}

TEST_F(MainMenuTest, ScreensReachTheMenuAsTheirNavigationOnlyWhileItLives) {
    Load();
    DismissWelcome();
    ASSERT_EQ(UI::INavigation::Current(), static_cast<UI::INavigation*>(Menu()));
    // The user bar's avatar goes through the navigation to the profile tab.
    TapPath("Canvas/UserbarView//AvatarButton");
    EXPECT_EQ(Menu()->CurrentScreen(), MainMenuController::SettingsIndex);

    // Once the menu's object is gone no screen can reach a menu that is no more.
    Engine::Object::Destroy(Menu()->GetGameObject());
    host.Step();
    // Code that navigates has to expect null here, as there is no current navigation without a
    // menu.
    EXPECT_EQ(UI::INavigation::Current(), nullptr);
}

TEST_F(MainMenuTest, BackClosesTheTopmostPopupAsItsCancelWould) {
    Load();
    // The welcome is left open on purpose, to give the back button something to close. Landing on
    // the shop proves that the cancel action ran, not just that the popup was hidden.
    host.PressKey(Engine::Key::Escape);
    host.Step(2);
    EXPECT_EQ(Menu()->CurrentScreen(), MainMenuController::ShopIndex);  // the welcome's "later"
    host.StepSeconds(0.3);
    EXPECT_FALSE(UI::Popups::Confirm()->IsOpen());
    // With nothing open the back button changes nothing.
    host.PressKey(Engine::Key::Escape);
    host.Step(2);
    EXPECT_EQ(Menu()->CurrentScreen(), MainMenuController::ShopIndex);
}

TEST_F(MainMenuTest, CompletedAchievementIsAnnouncedByAToast) {
    Load();
    DismissWelcome();
    auto* toast = FindComponent<UI::Toast>("Canvas/Toast");
    ASSERT_NE(toast, nullptr);
    Data::AchievementDefinition achievement;
    // Russian first, then English. The event is raised by hand with nothing but a title filled in,
    // and the toast is expected to pick the Russian one.
    achievement.title = {"Первый шторм", "First storm"};
    Services::GameServices::Achievements()->AchievementCompleted().Raise(achievement);
    host.Step();
    EXPECT_EQ(toast->label->text, Loc::Format("achievements.completed_toast", "Первый шторм"));
    EXPECT_EQ(Played("Reward"), 1);
}

TEST_F(MainMenuTest, DeletedProgressGoesBackToRegistrationOnceThenToTheWelcome) {
    Load();
    DismissWelcome();
    auto* registration = Engine::GameObject::Create("Registration", Find("Canvas/Popups"))->AddComponent<TestRegistration>();
    // Puts the test popup where the menu looks for registration, then deactivates it so that it
    // starts out closed, like a popup nobody has opened yet.
    UI::Popups::Instance()->registration = registration;
    registration->GetGameObject()->SetActive(false);

    auto* profile = Services::GameServices::Profile();
    profile->DeleteProgressAsync();
    host.Step();
    EXPECT_EQ(registration->shows, 1);
    EXPECT_EQ(Menu()->CurrentScreen(), MainMenuController::BattleIndex);
    // Another profile change while registration is up does not open it a second time.
    profile->ProfileChanged().Raise();
    host.Step();
    EXPECT_EQ(registration->shows, 1);

    // The profile has to be registered before Succeed reports back, because the welcome is not
    // offered to an unregistered player. It appears again although it was dismissed earlier, since
    // the progress was deleted in between.
    ASSERT_TRUE(profile->RegisterAsync("Мостовой", "storm_rider").Result().Success());
    registration->Succeed();
    host.Step(2);
    EXPECT_TRUE(UI::Popups::Confirm()->IsOpen());
    EXPECT_EQ(UI::Popups::Confirm()->title->text, Loc::Get("welcome.title"));
}

TEST_F(MainMenuTest, TheWelcomePackBuildsTheFirstDeckAndSaysSoOnceThePackIsClosed) {
    Load();
    auto* decks = Services::GameServices::Decks();
    auto* collection = Services::GameServices::Collection();
    const Data::GameConfig* config = Services::GameServices::Config();
    // Opened while the welcome question is still up: the deck is there at once, the word of it later.
    ASSERT_TRUE(Services::GameServices::Boosters()->OpenAsync(config->welcomeBooster).Result().Success());
    // A full deck of different cards needs at least that many owned; with fewer, the size check
    // below could not hold for reasons unrelated to the deck building.
    ASSERT_GE(collection->UniqueOwnedCount(), decks->MaxSize());
    host.Step();
    ASSERT_EQ(static_cast<int>(decks->ActiveDeck().size()), decks->MaxSize());
    auto* toast = FindComponent<UI::Toast>("Canvas/Toast");
    // The deck is already full, but its toast must wait while the question is open. It is looked
    // for again once the question has been cancelled and has closed.
    EXPECT_NE(toast->label->text, Loc::Get("deck.first_built"));
    TapPath(WelcomeCancel);
    host.StepSeconds(0.3);
    EXPECT_EQ(toast->label->text, Loc::Get("deck.first_built"));

    // The strongest of the owned cards: none left out ranks above one taken.
    int weakestIn = std::numeric_limits<int>::max(), strongestOut = std::numeric_limits<int>::min();
    for (const Data::CardDefinition& card : config->cards->cards) {
        if (collection->GetCount(card.id) <= 0) continue;
        const int rank = UI::DeckAdvisor::Rank(card);
        if (decks->Contains(card.id)) weakestIn = std::min(weakestIn, rank);
        else strongestOut = std::max(strongestOut, rank);
    }
    EXPECT_GE(weakestIn, strongestOut);
}

TEST_F(MainMenuTest, ADeckEmptiedOnPurposeStaysEmpty) {
    Load("collection");  // sixteen cards, some twice, no deck
    auto* decks = Services::GameServices::Decks();
    ASSERT_TRUE(decks->ActiveDeck().empty());
    ASSERT_TRUE(Services::GameServices::Collection()->SellAllDuplicatesAsync().Result().Success());
    // Selling duplicates changes the collection while the deck is empty. The wait gives a deck
    // built with a delay, or its toast, time to appear before both are ruled out.
    host.StepSeconds(0.3);
    EXPECT_TRUE(decks->ActiveDeck().empty());
    EXPECT_NE(FindComponent<UI::Toast>("Canvas/Toast")->label->text, Loc::Get("deck.first_built"));
}

// Every label on every screen and on the welcome question fits its place, in both languages and
// at the small and the large phone size.
TEST_F(MainMenuTest, NoLabelSpillsOutOfItsPlace) {
    for (auto [width, height] : {std::pair{720, 1280}, std::pair{1080, 1920}}) {
        for (auto language : {Data::GameLanguage::Russian, Data::GameLanguage::English}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (language == Data::GameLanguage::Russian ? " ru" : " en"));
            host.SetScreenSize(width, height);
            // The scene is loaded on the first of the four passes and kept for the rest, so later
            // passes also check that live labels adapt to a new screen size and language.
            if (!Menu()) Load();
            Loc::SetLanguage(language);
            // Returns path and text of each label that overflows, so a failed comparison with the
            // empty list prints the culprits instead of a bare count.
            auto overflowing = [&] {
                std::vector<std::string> spilled;
                for (auto* label : Find("Canvas")->GetComponentsInChildren<Engine::Text>())
                    if (label->Overflows()) spilled.push_back(label->GetGameObject()->Path() + " \"" + label->text + "\"");
                return spilled;
            };
            // Opened by hand on each pass, after the language is set, so that the texts are looked
            // up in the language being measured. The pack name stays Russian in both.
            UI::Popups::Confirm()->Show({.titleText = Loc::Get("welcome.title"),
                                          .bodyText = Loc::Format("welcome.body", 100, 1, "Попутный ветер"),
                                          .confirmText = Loc::Get("welcome.open"),
                                          .cancelText = Loc::Get("welcome.later")});
            host.StepSeconds(0.3);
            EXPECT_EQ(overflowing(), std::vector<std::string>{});
            UI::Popups::Confirm()->Close();
            for (int screen = 0; screen < 4; ++screen) {
                Menu()->ShowScreen(screen);
                // Measured after the switch has had time to settle, not in the middle of it.
                host.StepSeconds(0.3);
                EXPECT_EQ(overflowing(), std::vector<std::string>{}) << screen;
            }
        }
    }
}

}  // namespace
}  // namespace Tavolin::Tests
