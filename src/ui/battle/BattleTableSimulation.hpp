// Whole battles played back to back without a screen: the real controller against the bot, the
// player's side played by the automatic player, a fresh deck drawn from the catalogue for each
// battle. The batch simulator and the benchmarks run on it; it needs a running TestHost.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/battle/BattleAutoPlayer.hpp"
#include "ui/battle/BattleController.hpp"
#include "engine/core/Random.hpp"
#include "engine/host/TestHost.hpp"

namespace Tavolin::UI {

class BattleTableSimulation {
public:
    struct Options {
        uint32_t seed = 1;
        AutoPlayer::Style style = AutoPlayer::Style::Greedy;
        bool preloadArt = false;
        // Plays on the real table (the battle layer with all its widgets), without a window.
        bool table = false;
    };
    struct Result {
        int outcome = 0;  // +1 the player won, 0 draw, -1 the bot won
        int64_t playerTotal = 0;
        int64_t botTotal = 0;
        int64_t frames = 0;
    };

    BattleTableSimulation(Engine::TestHost& host, Options options);

    // Starts as a fresh launch would, loads the game from the current asset root and gives the
    // player a registered profile that owns every card once. False, with the reason, when the
    // game's data cannot be loaded.
    bool Prepare(std::string& error);
    // Plays one complete battle; false (and error) when it does not reach its result. eachFrame,
    // when given, sees the battle after every frame. The headless sound record holds this battle's
    // sounds only, so thousands of battles run in flat memory.
    bool Play(Result& battle, std::string& error, const std::function<void(const BattleController&)>& eachFrame = {});

    BattleController& Controller() { return *_controller; }

private:
    void DrawDeck();
    // Nothing of the battle is left on the table: no hand, back, dragged or field card, no float text.
    bool TableIsEmpty() const;

    Engine::TestHost& _host;
    Options _options;
    Engine::Random _deckRng;
    BattleController* _controller = nullptr;
    BattleAutoPlayer* _player = nullptr;
};

}  // namespace Tavolin::UI
