// Whole battles of the shipped catalogue against the bot, played by the automatic player: the
// battle's bookkeeping holds at every frame, and a seed replays the same battles whatever the
// frame length.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "boot/GameServices.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/platform/TestHost.hpp"
#include "localization/Loc.hpp"
#include "ui/battle/BattleTableSimulation.hpp"
#include "ui/cards/CardArtCache.hpp"

namespace Tavolin::Tests {
namespace {

using UI::BattleController;
using UI::BattleSide;
using BattleSimulation = UI::BattleTableSimulation;
using Style = UI::AutoPlayer::Style;

class BattleSimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot(TAVOLIN_TEST_ASSETS);
        Services::GameServices::ResetStatics();
        UI::CardArtCache::ResetStatics();
        Loc::Reset();
    }
    void TearDown() override {
        Services::GameServices::ResetStatics();
        Loc::Reset();
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot({});
    }

    // Outcome and both totals of each battle, in order.
    std::vector<std::vector<int64_t>> PlayAll(double frameSeconds, BattleSimulation::Options options, int battles) {
        host.SetFrameSeconds(frameSeconds);
        BattleSimulation sim(host, options);
        std::string error;
        EXPECT_TRUE(sim.Prepare(error)) << error;
        std::vector<std::vector<int64_t>> results;
        for (int i = 0; i < battles && error.empty(); ++i) {
            BattleSimulation::Result battle;
            EXPECT_TRUE(sim.Play(battle, error)) << error;
            results.push_back({battle.outcome, battle.playerTotal, battle.botTotal});
        }
        return results;
    }

    Engine::LogCapture quiet;
    Engine::TestHost host;
};

std::string DescribeField(const BattleController& b) {
    std::string text;
    for (int section = 0; section < 4; ++section) {
        text += "\n  section " + std::to_string(section) + ":";
        for (const UI::BattlePlacement& p : b.Field(section))
            text += " " + p.card.def->id + (p.card.owner == BattleSide::Player ? "(player " : "(bot ") +
                    std::to_string(p.points) + ")";
    }
    return text;
}

// The relations every frame of a battle must keep: section sums, round sums, the battle total
// against the rounds already played, and every card in exactly one place.
void ExpectConsistent(const BattleController& b, const std::map<BattleSide, int64_t>& earlierRounds) {
    std::set<int> seen;
    const auto place = [&](const UI::BattleCard& card) {
        EXPECT_TRUE(seen.insert(card.uid).second) << "card " << card.def->id << " is in two places";
    };
    for (BattleSide side : {BattleSide::Player, BattleSide::Bot}) {
        for (const UI::BattleCard& card : b.Pile(side)) place(card);
        for (const UI::BattleCard& card : b.Hand(side)) {
            place(card);
            EXPECT_EQ(card.owner, side);
        }
        int64_t round = 0;
        for (int section = 0; section < 4; ++section) {
            int64_t laid = 0;
            for (const UI::BattlePlacement& p : b.Field(section))
                if (p.card.owner == side) laid += p.points;
            EXPECT_EQ(b.SectionPoints(side, section), laid) << "section " << section << DescribeField(b);
            round += b.SectionPoints(side, section);
        }
        EXPECT_EQ(b.RoundPoints(side), round);
        EXPECT_EQ(b.Total(side), earlierRounds.at(side) + b.RoundPoints(side));
    }
    for (int section = 0; section < 4; ++section)
        for (const UI::BattlePlacement& p : b.Field(section)) {
            place(p.card);
            EXPECT_EQ(p.section, section);
        }
}

TEST_F(BattleSimulationTest, BookkeepingHoldsAtEveryFrameOfWholeBattles) {
    for (auto style : {Style::Greedy, Style::Random, Style::Mirror}) {
        Engine::World::Reset();
        BattleSimulation sim(host, {.seed = 11, .style = style});
        std::string error;
        ASSERT_TRUE(sim.Prepare(error)) << error;
        for (int i = 0; i < 6 && !HasFailure(); ++i) {
            std::map<BattleSide, int64_t> earlier{{BattleSide::Player, 0}, {BattleSide::Bot, 0}};
            int round = 0;
            BattleSimulation::Result result;
            const bool ended = sim.Play(result, error, [&](const BattleController& battle) {
                if (HasFailure()) return;
                if (battle.Round() != round) {
                    // A new round: what the sides had until now is the earlier rounds' share.
                    for (auto& [side, sum] : earlier) sum = battle.Total(side) - battle.RoundPoints(side);
                    round = battle.Round();
                }
                ExpectConsistent(battle, earlier);
            });
            ASSERT_TRUE(ended) << error;
            EXPECT_LE(sim.Controller().RoundsWon(BattleSide::Player) + sim.Controller().RoundsWon(BattleSide::Bot), 4);
        }
    }
}

TEST_F(BattleSimulationTest, SeedReplaysTheSameBattlesAtAnyFrameLength) {
    BattleSimulation::Options options{.seed = 5, .style = Style::Greedy};
    const auto longFrames = PlayAll(Engine::Time::MaximumDeltaTime, options, 4);
    Engine::World::Reset();
    const auto gameFrames = PlayAll(1.0 / 60.0, options, 4);
    EXPECT_EQ(longFrames, gameFrames);
}

TEST_F(BattleSimulationTest, EveryAutomaticPlayerFinishesItsBattles) {
    for (auto style : {Style::Greedy, Style::Random, Style::Mirror}) {
        const auto results = PlayAll(Engine::Time::MaximumDeltaTime, {.seed = 3, .style = style}, 5);
        ASSERT_EQ(results.size(), 5u);
        int64_t played = 0;
        for (const auto& r : results) played += r[1];
        EXPECT_GT(played, 0) << "the player's side never scored";
    }
}

// Headless, sounds are recorded instead of played; a batch of thousands of battles must not keep
// the record of all of them. Each battle starts with an empty record and ends with its own sounds.
TEST_F(BattleSimulationTest, SoundRecordHoldsOnlyTheBattleBeingPlayed) {
    host.SetFrameSeconds(Engine::Time::MaximumDeltaTime);
    BattleSimulation sim(host, {.seed = 7});
    std::string error;
    ASSERT_TRUE(sim.Prepare(error)) << error;
    const Engine::NullAudioBackend* record = Engine::Audio::Null();
    ASSERT_NE(record, nullptr);
    size_t previousBattle = 0;
    for (int i = 0; i < 3; ++i) {
        size_t firstFrame = 0;
        BattleSimulation::Result battle;
        ASSERT_TRUE(sim.Play(battle, error, [&](const BattleController&) {
            if (firstFrame == 0) firstFrame = record->Plays().size() + 1;  // +1: seen, even when empty
        })) << error;
        const size_t thisBattle = record->Plays().size();
        EXPECT_GT(thisBattle, 0u) << "battle " << i << " made no sound";
        if (i > 0) {
            EXPECT_LT(firstFrame - 1, previousBattle) << "battle " << i << " began with the last one's sounds";
        }
        previousBattle = thisBattle;
    }
}

}  // namespace
}  // namespace Tavolin::Tests
