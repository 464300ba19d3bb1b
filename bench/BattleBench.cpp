// One complete battle against the bot, headless: the real controller, the automatic player
// for the player's side and the engine stepping frame after frame without waiting. Needs the
// built assets (the catalogue and texts); skipped without them.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/BattleSimulation.hpp"
#include "engine/core/Time.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Log.hpp"
#include "services/GameServices.hpp"
#include "ui/Statics.hpp"

namespace {

using namespace Tavolin;

// range(0): frame length in 1/60 s steps (1 = the game's own frame, 20 = the longest the
// engine allows, as the batch simulator runs); range(1): 1 = load the card art as well.
void WholeBattle(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::TestHost host;
    host.SetFrameSeconds(static_cast<double>(state.range(0)) / 60.0);
    UI::BattleSimulation::Options options;
    options.preloadArt = state.range(1) != 0;
    UI::BattleSimulation sim(host, options);
    std::string error;
    if (!sim.Prepare(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) {
        UI::BattleSimulation::Battle battle;
        if (!sim.Play(battle, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        frames += battle.frames;
        quiet.Clear();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    UI::ResetAllStatics();
}
BENCHMARK(WholeBattle)->Args({20, 0})->Args({1, 0})->Args({20, 1})->Unit(benchmark::kMillisecond);

}  // namespace
