// Whole battles played back to back on the battle's model alone: the bot of a chosen level against
// an automatic player, a fresh deck drawn from the catalogue for every battle, the player owning
// every card once. No engine, no frames: the batch simulator and the benchmarks run on it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "battle/AutoPlayer.hpp"
#include "battle/BattleEvents.hpp"
#include "battle/BattleState.hpp"

namespace Tavolin::UI {

class BattleSimulation {
public:
    struct Options {
        uint32_t seed = 1;
        AutoPlayer::Style style = AutoPlayer::Style::Greedy;
        int deckSize = 16;
        int budget = SearchPlayer::DefaultBudget;  // the searching player's playouts per decision
        BotLevel bot = BotLevel::Normal;
        int botBudget = 0;  // the Hard bot's playouts per decision; 0: the searching player's default
    };
    struct Result {
        int outcome = 0;  // +1 the player won, 0 draw, -1 the bot won
        int64_t playerTotal = 0;
        int64_t botTotal = 0;
        int playerRounds = 0;  // rounds won by each side
        int botRounds = 0;
    };

    BattleSimulation(std::span<const Data::CardDefinition> catalogue, Options options);

    // Plays one complete battle; its events go to log when one is given.
    Result Play(BattleLog* log = nullptr);

    // Plays `state`, fresh from NewBattle, to its end, the player's side played by `player`.
    static void PlayToEnd(BattleState& state, AutoPlayer& player, BattleLog* log);

private:
    std::shared_ptr<const BattleSetup> _setup;
    Options _options;
    BattleRandom _deckRng;
    BattleRandom _battleRng;
    BattleRandom _botRng;  // the Hard bot's thinking, apart from the battle's draws
    AutoPlayer _player;
};

}  // namespace Tavolin::UI
