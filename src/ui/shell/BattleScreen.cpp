// The battle screen's two buttons.
#include "ui/shell/BattleScreen.hpp"

#include "ui/battle/BattleController.hpp"
#include "engine/ui/Button.hpp"
#include "localization/Loc.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"

namespace Tavolin::UI {

// Connects the two battle buttons: the bot button starts a battle in the arena, and the online
// button shows the "in development" message through ShowSoon.
void BattleScreen::Awake() {
    if (vsBotButton)
        _buttons += vsBotButton->Clicked().Subscribe([this] {
            // A screen built without an arena answers the bot button with the same message.
            if (arena)
                arena->StartBotBattle();
            else
                ShowSoon("battle.vs_bot");
        });
    if (vsOnlineButton) _buttons += vsOnlineButton->Clicked().Subscribe([this] { ShowSoon("battle.vs_online"); });
}

void BattleScreen::ShowSoon(std::string_view titleKey) {
    if (MessagePopup* message = Popups::Message()) message->Show(Loc::Get(titleKey), Loc::Get("battle.in_development"));
}

}  // namespace Tavolin::UI
