// Complete battles against the bot, headless. On the model alone: the bot and the automatic
// player over the catalogue, no engine and no frames, as the batch simulator plays them. On the
// real controller: the table's automatic player and the engine stepping frame after frame
// without waiting. Needs the built assets (the catalogue and texts); skipped without them.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/BattleSimulation.hpp"
#include "services/GameServices.hpp"
#include "data/DataAssets.hpp"
#include "data/GameConfig.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Log.hpp"
#include "engine/host/TestHost.hpp"
#include "ui/Statics.hpp"
#include "ui/battle/BattleTableSimulation.hpp"

namespace {

using namespace Tavolin;

// The built configuration with its cards, or null (and the benchmark skipped) without them.
std::shared_ptr<const Data::GameConfig> LoadConfig(benchmark::State& state) {
    Data::RegisterDataAssetTypes();
    std::shared_ptr<const Data::GameConfig> config = Data::GameConfig::Instance();
    if (config && config->cards) return config;
    state.SkipWithError("the game's cards did not load");
    return nullptr;
}

// range(0): the automatic player's style (0 greedy, 1 random, 2 mirror).
void WholeBattleOnTheModel(benchmark::State& state) {
    Engine::LogCapture quiet;
    const std::shared_ptr<const Data::GameConfig> config = LoadConfig(state);
    if (!config) return;
    UI::BattleSimulation sim(config->cards->cards,
                             {.seed = 1, .style = static_cast<UI::AutoPlayer::Style>(state.range(0)), .deckSize = config->deckMaxSize});
    for (auto _ : state) benchmark::DoNotOptimize(sim.Play().outcome);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeBattleOnTheModel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Battles where one side looks ahead. range(0): the player (0 mirror, 1 searching); range(1): the
// bot's level (0 easy, 1 normal, 2 hard); range(2): playouts per decision of whoever searches.
void SearchingBattleOnTheModel(benchmark::State& state) {
    Engine::LogCapture quiet;
    const std::shared_ptr<const Data::GameConfig> config = LoadConfig(state);
    if (!config) return;
    const int budget = static_cast<int>(state.range(2));
    UI::BattleSimulation sim(config->cards->cards,
                             {.seed = 1,
                              .style = state.range(0) == 1 ? UI::AutoPlayer::Style::Search : UI::AutoPlayer::Style::Mirror,
                              .deckSize = config->deckMaxSize,
                              .budget = budget,
                              .bot = static_cast<UI::BotLevel>(state.range(1)),
                              .botBudget = budget});
    for (auto _ : state) benchmark::DoNotOptimize(sim.Play().outcome);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SearchingBattleOnTheModel)
    ->Args({1, 1, 400})
    ->Args({1, 1, 100})
    ->Args({0, 2, 400})
    ->Args({1, 2, 400})
    ->Unit(benchmark::kMillisecond);

// range(0): frame length in 1/60 s steps (1 = the game's own frame, 20 = the longest the
// engine allows, as the batch simulator runs); range(1): 1 = load the card art as well.
void WholeBattleOnTheTable(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::TestHost host;
    host.SetFrameSeconds(static_cast<double>(state.range(0)) / 60.0);
    UI::BattleTableSimulation::Options options;
    options.preloadArt = state.range(1) != 0;
    UI::BattleTableSimulation sim(host, options);
    std::string error;
    if (!sim.Prepare(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) {
        UI::BattleTableSimulation::Result battle;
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
BENCHMARK(WholeBattleOnTheTable)->Args({20, 0})->Args({1, 0})->Args({20, 1})->Unit(benchmark::kMillisecond);

}  // namespace
