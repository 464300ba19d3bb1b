// The economy simulator: days counted from the first, saving up for a dear booster, battles paid
// as the game pays them only once a deck can be built, the clock put back, and one seed replaying
// one player exactly on the shipped content.
#include <gtest/gtest.h>

#include "backend/SaveTestSupport.hpp"
#include "data/DataAssets.hpp"
#include "engine/core/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "services/EconomySimulation.hpp"

namespace Tavolin::Tests {
namespace {

using Services::EconomySimulation;

// Six cards, one booster with all of them for 100 crystals (once), 40 free crystals a day, and
// nothing at the start: the player can pay for it on the third day.
std::shared_ptr<Data::GameConfig> SavingConfig() {
    std::shared_ptr<Data::GameConfig> config = SaveSupport::MakeConfig();
    config->startingCrystals = 0;
    config->deckMaxSize = 6;
    config->botWinReward = 150;
    config->botDrawReward = 50;
    auto everything = std::make_shared<Data::BoosterDefinition>();
    everything->id = "everything";
    everything->price = 100;
    everything->oneTimePurchase = true;
    everything->contentMode = Data::BoosterContentMode::AllCardsOfSeries;
    auto shop = std::make_shared<Data::ShopConfig>();
    shop->sections.push_back({"all", {}, {everything}});
    Data::FreeOfferDefinition offer;
    offer.id = "daily";
    offer.crystals = 40;
    shop->freeOffers = {offer};
    config->shop = shop;
    return config;
}

TEST(EconomySimulation, SavesUpForTheBoosterAndCountsDaysFromTheFirst) {
    const std::shared_ptr<Engine::IClock> clockBefore = Engine::Clock::Current();
    const EconomySimulation simulation(SavingConfig(), {.days = 4, .battlesPerDay = 0});
    const EconomySimulation::Player run = simulation.Run(5);
    EXPECT_EQ(run.ownedByDay, (std::vector<int>{0, 0, 6, 6}));
    EXPECT_EQ(run.dayTo50, 3);
    EXPECT_EQ(run.dayTo90, 3);
    EXPECT_EQ(run.dayTo100, 3);
    EXPECT_EQ(run.oneTimeBoosterDay, 3);
    EXPECT_EQ(run.firstBattleDay, 3);
    EXPECT_EQ(run.boostersBought, 1);
    EXPECT_EQ(run.fromOffers, 4 * 40);
    EXPECT_EQ(run.spent, 100);
    EXPECT_EQ(Engine::Clock::Current(), clockBefore);
}

struct BattleCase {
    double win, draw;
    int64_t perBattle;
};

class EconomyBattles : public ::testing::TestWithParam<BattleCase> {};

// Battles start on the day the booster makes a full deck: days 3 and 4 of four, 5 battles each.
TEST_P(EconomyBattles, PayOnlyOnceADeckCanBeBuilt) {
    const EconomySimulation simulation(SavingConfig(),
                                       {.days = 4, .battlesPerDay = 5, .winRate = GetParam().win, .drawRate = GetParam().draw});
    const EconomySimulation::Player run = simulation.Run(5);
    EXPECT_EQ(run.firstBattleDay, 3);
    EXPECT_EQ(run.fromBattles, 2 * 5 * GetParam().perBattle);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, EconomyBattles,
                         ::testing::Values(BattleCase{1, 0, 150}, BattleCase{0, 1, 50}, BattleCase{0, 0, 0}));

TEST(EconomySimulation, OneSeedReplaysOnePlayerOnTheShippedContent) {
    Engine::LogCapture quiet;
    Engine::Resources::SetRoot(TAVOLIN_TEST_ASSETS);
    Data::RegisterDataAssetTypes();
    const std::shared_ptr<const Data::GameConfig> config = Data::GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    const EconomySimulation simulation(config, {.days = 3});
    const EconomySimulation::Player first = simulation.Run(11);
    EXPECT_EQ(simulation.Run(11), first);
    EXPECT_GT(first.ownedByDay.front(), 0);
    // Other seeds draw other boosters: some day ends with another collection or purse.
    bool differs = false;
    for (uint32_t seed : {12u, 13u, 14u}) {
        const EconomySimulation::Player other = simulation.Run(seed);
        differs = differs || other.ownedByDay != first.ownedByDay || other.fromSales != first.fromSales;
    }
    EXPECT_TRUE(differs);
    Engine::Resources::UnloadAll();
    Engine::Resources::SetRoot({});
}

}  // namespace
}  // namespace Tavolin::Tests
