// What screens, popups and the battle ask of the menu around them: show one of the four screens,
// open the deck builder, the profile settings, a booster or the card viewer. The shell's
// MainMenuController is the one navigation of the main scene; it puts itself in while it lives,
// so a screen never needs to know the menu's class.
#pragma once

#include <vector>

#include "engine/core/Object.hpp"

namespace Tavolin::Data {
class BoosterDefinition;
struct CardDefinition;
}  // namespace Tavolin::Data

namespace Tavolin::UI {

class INavigation {
public:
    // The screens, in the navigation bar's order.
    static constexpr int BattleIndex = 0;
    static constexpr int CollectionIndex = 1;
    static constexpr int ShopIndex = 2;
    static constexpr int SettingsIndex = 3;

    // The navigation of the scene shown; null without one (another scene, a test of one screen),
    // and null again once the object that put it in is destroyed.
    static INavigation* Current() { return _owner ? _current : nullptr; }

    virtual void ShowScreen(int index) = 0;
    virtual void OpenDeckBuilder() = 0;
    virtual void OpenProfileSettings() = 0;
    virtual void OpenBooster(const Data::BoosterDefinition* booster) = 0;
    virtual void ShowCard(const std::vector<const Data::CardDefinition*>& cards, int index) = 0;

protected:
    ~INavigation() = default;

    // `owner` is the object the navigation lives on; Current() follows its lifetime.
    static void SetCurrent(const Engine::Object* owner, INavigation* navigation) {
        _owner = owner;
        _current = navigation;
    }

private:
    static inline Engine::WeakRef<const Engine::Object> _owner;
    static inline INavigation* _current = nullptr;
};

}  // namespace Tavolin::UI
