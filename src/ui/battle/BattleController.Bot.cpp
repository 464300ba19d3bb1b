// The bot's turn on screen: it thinks a moment, then the model makes its plays one at a time and
// each is played back, with a pause after it, until the bot stops.
#include "ui/battle/BattleController.hpp"

namespace Tavolin::UI {

using Engine::Routine;
using Engine::WaitForSeconds;

Routine BattleController::BotTurn() {
    co_await WaitForSeconds(0.5);
    for (;;) {
        BattleLog log(true);
        const bool played = Battle::BotStep(_state, &log);
        if (!played) {
            co_await PlayBack(std::move(log.events));
            co_return;
        }
        // The card comes from the back at its place in the bot's hand.
        Engine::GameObject* back = nullptr;
        for (const BattleEvent& e : log.events)
            if (e.kind == BattleEventKind::CardPlayed) back = BotBackAt(static_cast<size_t>(e.index));
        co_await PlayBackPlay(std::move(log.events), back);
        co_await WaitForSeconds(0.55);
    }
}

}  // namespace Tavolin::UI
