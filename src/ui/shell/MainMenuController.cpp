// The main menu's screens, background fade and first-launch flow.
#include "ui/shell/MainMenuController.hpp"

#include "audio/AudioManager.hpp"
#include "data/GameConfig.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"
#include "ui/base/UIScreen.hpp"
#include "ui/collection/CardViewerPopup.hpp"
#include "ui/collection/CollectionScreen.hpp"
#include "ui/collection/DeckAdvisor.hpp"
#include "ui/profile/RegistrationPopup.hpp"
#include "ui/profile/SettingsScreen.hpp"
#include "ui/shell/NavBar.hpp"
#include "ui/shop/BoosterOpeningScreen.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Audio::AudioManager;
using Services::GameServices;

// --- Life cycle ---

void MainMenuController::Awake() {
    _instance = this;
    SetCurrent(this, this);
    // Has to come before Start, because FirstRun asks for the services to subscribe to them.
    GameServices::Initialize();
    if (navBar) _navSelected = navBar->Selected().Subscribe([this](int index) { ShowScreen(index); });
    // Begins with no screen showing, so ShowScreen has a clean state when FirstRun opens the first
    // one.
    for (UIScreen* screen : screens)
        if (screen) screen->Hide();
}

// Run as a routine because the first launch waits a frame partway through.
void MainMenuController::Start() { StartRoutine(FirstRun()); }

Routine MainMenuController::FirstRun() {
    AudioManager::PlayMenuMusic();
    ShowScreen(startScreen);
    if (auto* profile = GameServices::Profile()) _services += profile->ProfileChanged().Subscribe([this] { OnProfileChanged(); });
    if (auto* achievements = GameServices::Achievements())
        _services += achievements->AchievementCompleted().Subscribe(
            [this](const Data::AchievementDefinition& a) { OnAchievementCompleted(a); });
    if (auto* collection = GameServices::Collection()) {
        // The starting count is taken before subscribing. OnCollectionChanged compares against it,
        // so cards the player already owned are not mistaken for new growth.
        _ownedBefore = collection->UniqueOwnedCount();
        _services += collection->CollectionChanged().Subscribe([this] { OnCollectionChanged(); });
    }
    // The start screen gets a frame of its own before a popup can open over it.
    co_await NextFrame();
    RunFirstLaunchFlow();
}

void MainMenuController::OnDestroy() {
    // If another menu has since registered itself as the instance, its reference is left alone.
    if (_instance.Get() == this) _instance.Reset();
    if (GameServices::IsInitialized()) _services.Clear();
    _navSelected.Reset();
}

// --- Screens ---

void MainMenuController::ShowScreen(int index) {
    // An index out of range or an empty slot leaves the current screen as it is.
    if (index < 0 || index >= static_cast<int>(screens.size())) return;
    UIScreen* screen = screens[static_cast<size_t>(index)];
    if (!screen) return;
    // The index alone is not enough: after Awake the screens are hidden, so the first call must go
    // through even if the index already matches. Choosing the screen that is showing does nothing
    // and does not restart the fade.
    if (index == _currentScreen && screen->IsShown()) return;
    for (UIScreen* other : screens)
        if (other && other != screen && other->IsShown()) other->Hide();
    _currentScreen = index;
    screen->Show();
    if (navBar) navBar->SetSelected(index);
    if (background) {
        // Two fades at once would both write the colour. The new one starts from whatever colour
        // the stopped one had reached.
        StopRoutine(_bgFade);
        _bgFade = StartRoutine(FadeBackground(screen->BackgroundTint()));
    }
}

Routine MainMenuController::FadeBackground(Color target) {
    const Color start = background->color;
    // Unscaled time keeps the fade running at its own pace when game time is slowed or paused. A
    // quarter of the way through the duration, the colour is a quarter of the way to the target.
    for (float t = 0; t < BackgroundFadeSeconds; t += Time::UnscaledDeltaTime()) {
        background->color = Color::Lerp(start, target, Clamp01(t / BackgroundFadeSeconds));
        co_await NextFrame();
    }
    // The last step inside the loop usually falls short of the target, so the exact colour is set
    // afterwards.
    background->color = target;
    // Forgets the finished routine, so the next ShowScreen has no old one to stop.
    _bgFade = {};
}

void MainMenuController::OpenDeckBuilder() {
    ShowScreen(CollectionIndex);
    if (auto* collection = dynamic_cast<CollectionScreen*>(screens[CollectionIndex])) collection->OpenDeckBuilder();
}

void MainMenuController::OpenProfileSettings() {
    ShowScreen(SettingsIndex);
    if (auto* settings = dynamic_cast<SettingsScreen*>(screens[SettingsIndex])) settings->OpenProfileTab();
}

void MainMenuController::OpenBooster(const Data::BoosterDefinition* booster) {
    // The welcome popup passes null when the configuration has no welcome booster; confirming it
    // then just closes the matter here.
    if (!booster) return;
    if (BoosterOpeningScreen* opening = Popups::BoosterOpening()) opening->Open(*booster);
}

void MainMenuController::ShowCard(const std::vector<const Data::CardDefinition*>& cards, int index) {
    if (cards.empty()) return;
    if (CardViewerPopup* viewer = Popups::CardViewer()) viewer->Show({.cards = cards, .index = index});
}

// --- First launch ---

void MainMenuController::RunFirstLaunchFlow() {
    auto* profile = GameServices::Profile();
    // Registration comes before the bonus. The welcome part is reached through OnRegistered once
    // the popup reports success.
    if (profile && !profile->IsRegistered()) {
        if (RegistrationPopup* registration = Popups::Registration()) {
            WeakRef<MainMenuController> self(this);
            registration->Show([self] {
                if (MainMenuController* menu = self.Get()) menu->OnRegistered();
            });
        }
        // Returns even when the popup is unavailable, so an unregistered player does not fall
        // through to the bonus below.
        return;
    }
    auto* welcome = GameServices::Welcome();
    // Covers two cases: the bonus is still due, or the service has no record of the welcome having
    // been shown.
    if (welcome && (welcome->NeedsWelcomeBonus() || !welcome->WelcomeBonusShown())) StartRoutine(WelcomeRoutine());
}

// The player has just registered, so the welcome follows directly, without the checks made at
// launch.
void MainMenuController::OnRegistered() { StartRoutine(WelcomeRoutine()); }

Routine MainMenuController::WelcomeRoutine() {
    auto* welcome = GameServices::Welcome();
    if (!welcome) co_return;
    auto grant = welcome->GrantWelcomeBonusAsync();
    while (!grant.IsCompleted()) co_await NextFrame();
    welcome->MarkWelcomeShown();
    AudioManager::Play(Data::Sfx::Reward);

    const Data::GameConfig* config = GameServices::Config();
    // A missing configuration or booster leads to zero amounts and an empty name in the text, not
    // to a failure.
    const Data::BoosterDefinition* booster = config ? config->welcomeBooster.get() : nullptr;
    std::string boosterName = booster ? booster->displayName.Get(Loc::Language()) : std::string();
    ConfirmPopup* confirm = Popups::Confirm();
    if (!confirm) co_return;
    WeakRef<MainMenuController> self(this);
    // Both answers lead somewhere: confirming opens the welcome booster, declining goes to the
    // shop. The weak reference lets either callback do nothing if the menu is destroyed while the
    // question is open.
    confirm->Show({.titleText = Loc::Get("welcome.title"),
                   .bodyText = Loc::Format("welcome.body", config ? config->startingCrystals : 0,
                                           config ? config->welcomeBoosterCount : 0, boosterName),
                   .onConfirm = [self, booster] {
                       if (MainMenuController* menu = self.Get()) menu->OpenBooster(booster);
                   },
                   .onCancel = [self] {
                       if (MainMenuController* menu = self.Get()) menu->ShowScreen(ShopIndex);
                   },
                   .confirmText = Loc::Get("welcome.open"),
                   .cancelText = Loc::Get("welcome.later")});
}

void MainMenuController::OnProfileChanged() {
    auto* profile = GameServices::Profile();
    // Ordinary profile changes end here. The rest is for a profile that is unregistered again, as
    // after deleting all progress.
    if (!profile || profile->IsRegistered()) return;
    RegistrationPopup* registration = Popups::Registration();
    // A change that arrives while the player is registering must not restart the flow, since Show
    // would empty the nickname being typed.
    if (!registration || registration->IsOpen()) return;
    // The screen is switched first, so the registration popup opens over the battle screen and not
    // over the settings.
    ShowScreen(BattleIndex);
    RunFirstLaunchFlow();
}

void MainMenuController::OnAchievementCompleted(const Data::AchievementDefinition& achievement) {
    AudioManager::Play(Data::Sfx::Reward);
    Toast::Show(Loc::Format("achievements.completed_toast", achievement.title.Get(Loc::Language())));
}

// --- The first deck ---

// The moment the collection first holds a deck's worth of cards (the welcome pack gives that), a
// player who has no deck yet gets the strongest one of them, so the first battle is one tap from
// the menu. A deck the player emptied on purpose is left empty: only growing past the deck's size
// builds one, and that happens once a profile.
void MainMenuController::OnCollectionChanged() {
    auto* collection = GameServices::Collection();
    auto* decks = GameServices::Decks();
    const Data::CardDatabase* catalogue = GameServices::Cards();
    if (!collection || !decks || !catalogue) return;
    const int owned = collection->UniqueOwnedCount();
    // True just for the change that crosses the limit. With a deck size of 20, going from 18 to 23
    // cards counts, while going from 20 to 23 does not.
    const bool grewPastADeck = _ownedBefore < decks->MaxSize() && owned >= decks->MaxSize();
    // Stored before the early returns below, so the next change is compared with this count even
    // when no deck is built now.
    _ownedBefore = owned;
    // A deck that already holds any card is left as the player made it.
    if (!grewPastADeck || !decks->ActiveDeck().empty()) return;

    const std::vector<std::string> deck =
        DeckAdvisor::BestDeck(DeckAdvisor::Owned(*catalogue, *collection), decks->MaxSize());
    // Too few usable cards, or a deck the service refuses, ends this without an announcement.
    if (static_cast<int>(deck.size()) < decks->MaxSize() || !decks->SetDeck(deck).Success()) return;
    StartRoutine(AnnounceFirstDeck());
}

// Said once the booster that brought the cards is closed, on the menu the player returns to.
Routine MainMenuController::AnnounceFirstDeck() {
    // Checked again until no popup is open. If the popup registry itself is gone, the wait ends
    // too.
    co_await WaitWhile([] { return Popups::Instance() && Popups::Instance()->TopmostOpen(); });
    Toast::Show(Loc::Get("deck.first_built"));
}

}  // namespace Tavolin::UI
