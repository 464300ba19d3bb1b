// Cost of opening one 5-card booster on the backend: the draws and bookkeeping alone, and the
// whole operation with its atomic save of a record holding 1,000 owned cards.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Guid.hpp"
#include "engine/platform/Application.hpp"
#include "services/BoosterOpenResult.hpp"
#include "services/LocalGameBackend.hpp"
#include "services/LocalJsonSaveStorage.hpp"
#include "services/LocalNicknameValidator.hpp"

using namespace Tavolin;

namespace {

// Keeps nothing: isolates the backend's own work from the file write.
class NullStorage final : public Services::ISaveStorage {
public:
    std::optional<Services::PlayerSaveData> initial;
    bool TryLoad(std::optional<Services::PlayerSaveData>& data) override {
        // With `initial` unset this returns false and leaves `data` empty; once it is set, each
        // call hands out a fresh copy, untouched by earlier saves.
        data = initial;
        return data.has_value();
    }
    void Save(const Services::PlayerSaveData&) override {}
    void Delete() override {}
};

// 1,200 cards in four rarities; the player owns the first 1,000 and holds plenty of boosters.
struct Setup {
    std::shared_ptr<Data::GameConfig> config = std::make_shared<Data::GameConfig>();
    std::shared_ptr<Data::BoosterDefinition> booster = std::make_shared<Data::BoosterDefinition>();
    Services::PlayerSaveData record;

    Setup() {
        auto cards = std::make_shared<Data::CardDatabase>();
        for (int i = 0; i < 1200; ++i) {
            Data::CardDefinition card;
            card.id = "card-" + std::to_string(i);
            // Two series of 600 cards; the owned range, 0 to 999, covers all of "s1" and the first
            // 400 of "s2".
            card.seriesId = i < 600 ? "s1" : "s2";
            // Rarity cycles through the values 0 to 3, so each gets 300 cards: card-5 gets value
            // 1, card-7 gets value 3.
            card.rarity = static_cast<Data::CardRarity>(i % 4);
            cards->cards.push_back(card);
        }
        config->cards = cards;
        booster->id = "bench";
        Data::BoosterSlot commons;
        commons.count = 4;
        commons.rarityWeights = {{Data::CardRarity::Common, 1}};
        Data::BoosterSlot rare;
        // `count` keeps its default here. The weights add up to 100, so they read as percentages.
        rare.rarityWeights = {{Data::CardRarity::Rare, 70}, {Data::CardRarity::SuperRare, 25}, {Data::CardRarity::UltraRare, 5}};
        booster->slots = {commons, rare};

        record.playerId = Engine::Guid::New().ToString();
        record.registered = true;
        record.decks.emplace_back();
        // Counts run 1, 2, 3 and repeat: card-0 has 1 copy, card-4 has 2. Cards 1000 to 1199 stay
        // unowned, so a draw can hit either an owned card or a new one.
        for (int i = 0; i < 1000; ++i) record.cards.push_back({"card-" + std::to_string(i), 1 + i % 3});
        // The id must match `booster->id`. 1 << 30 is about a billion and still fits a 32-bit int,
        // so the stack outlasts any realistic number of iterations.
        record.unopenedBoosters.push_back({"bench", 1 << 30});
    }
};

void OpenBoosterWithoutWrite(benchmark::State& state) {
    Setup setup;
    NullStorage storage;
    // Filled before the backend is built, so the record is there whenever the backend loads it.
    storage.initial = setup.record;
    Services::LocalNicknameValidator validator(3, 16);
    // The fixed seed, the same in both benchmarks, keeps the draws repeatable between runs.
    Services::LocalGameBackend backend(setup.config, storage, validator, std::make_shared<Engine::Random>(1));
    for (auto _ : state) {
        // The result is read straight away, with no frame stepped in between.
        auto task = backend.OpenAsync(setup.booster);
        benchmark::DoNotOptimize(task.Result().Value().cards.size());
    }
}
BENCHMARK(OpenBoosterWithoutWrite)->Unit(benchmark::kMicrosecond);

void OpenBoosterWithSave(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tavolin-bench-" + Engine::Guid::New().ToString());
    std::filesystem::create_directories(folder);
    // Set before the storage exists, so the profile is written to the temporary folder.
    Engine::Application::SetPersistentDataPath(folder);
    {
        Setup setup;
        Services::LocalJsonSaveStorage storage("player_profile.json");
        // Puts the record on disk first, so the backend starts from the same player as the run
        // without writes.
        storage.Save(setup.record);
        Services::LocalNicknameValidator validator(3, 16);
        Services::LocalGameBackend backend(setup.config, storage, validator, std::make_shared<Engine::Random>(1));
        for (auto _ : state) {
            auto task = backend.OpenAsync(setup.booster);
            benchmark::DoNotOptimize(task.Result().Value().cards.size());
        }
        // Read after the loop, outside the timing: the size of the file as the last save left it.
        state.counters["saveBytes"] = static_cast<double>(std::filesystem::file_size(storage.FilePath()));
    }
    // The inner scope has ended, so backend and storage are gone before the path is reset and
    // their folder deleted.
    Engine::Application::SetPersistentDataPath({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(OpenBoosterWithSave)->Unit(benchmark::kMicrosecond);

}  // namespace
