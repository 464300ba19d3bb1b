// The main menu: the four screens and the switch between them, the background that fades to
// each screen's tint, and the first-launch flow (registration, then the welcome bonus, then the
// first deck built from the cards as soon as there are enough). It is the scene's navigation,
// which screens reach through INavigation.
#pragma once

#include <vector>

#include "data/AchievementDatabase.hpp"
#include "data/BoosterDefinition.hpp"
#include "data/CardDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "ui/base/INavigation.hpp"

namespace Tavolin::Engine {
class Image;
}

namespace Tavolin::UI {

class NavBar;
class UIScreen;

class MainMenuController final : public Engine::Behaviour, public INavigation {
public:
    static constexpr float BackgroundFadeSeconds = 0.25f;

    // --- Authored ---
    std::vector<UIScreen*> screens = std::vector<UIScreen*>(4);  // battle, collection, shop, settings
    NavBar* navBar = nullptr;
    Engine::Image* background = nullptr;  // optional
    int startScreen = 0;

    static MainMenuController* Instance() { return _instance.Get(); }
    int CurrentScreen() const { return _currentScreen; }

    void ShowScreen(int index) override;
    void OpenDeckBuilder() override;
    void OpenProfileSettings() override;
    void OpenBooster(const Data::BoosterDefinition* booster) override;
    void ShowCard(const std::vector<const Data::CardDefinition*>& cards, int index) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine FirstRun();
    Engine::Routine FadeBackground(Engine::Color target);
    void RunFirstLaunchFlow();
    void OnRegistered();
    Engine::Routine WelcomeRoutine();
    void OnProfileChanged();
    void OnAchievementCompleted(const Data::AchievementDefinition& achievement);
    void OnCollectionChanged();
    Engine::Routine AnnounceFirstDeck();

    static inline Engine::WeakRef<MainMenuController> _instance;
    int _currentScreen = -1;
    int _ownedBefore = 0;  // distinct cards owned at the last look, to see the collection grow past a deck
    Engine::RoutineHandle _bgFade;
    Engine::Subscription _navSelected;
    Engine::SubscriptionSet _services;
};

}  // namespace Tavolin::UI
