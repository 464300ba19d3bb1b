// The battle screen of the menu: a battle against the bot starts here; battles against other
// players are announced as coming soon.
#pragma once

#include <string_view>

#include "engine/core/Event.hpp"
#include "ui/base/UIScreen.hpp"

namespace Tavolin::Engine {
class Button;
}

namespace Tavolin::UI {

class BattleController;

class BattleScreen final : public UIScreen {
public:
    // --- Authored ---
    Engine::Button* vsBotButton = nullptr;
    Engine::Button* vsOnlineButton = nullptr;
    BattleController* arena = nullptr;  // the main scene's battle layer

    // The "in development" message under the given title.
    void ShowSoon(std::string_view titleKey);

protected:
    void Awake() override;

private:
    Engine::SubscriptionSet _buttons;
};

}  // namespace Tavolin::UI
