// The bot's turn and its appraisal of a play: how many cards it plays moving first and
// responding, the last round, the first card of a turn, and the value of a card in a section.
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.hpp"
#include "engine/core/Random.hpp"

namespace Tavolin::Tests {
namespace {

constexpr BattleSide P = BattleSide::Player;
constexpr BattleSide B = BattleSide::Bot;

std::vector<TestCard> BotCards() {
    return {
        Card("ten", {{{10, ""}, {10, ""}, {10, ""}, {10, ""}}}),
        Card("twenty", {{{20, ""}, {20, ""}, {20, ""}, {20, ""}}}),
        Card("dodge", {{{0, ""}, {0, ""}, {0, ""}, {0, ""}}}),
        Card("dbl", {{{10, ""}, {0, "*2"}, {5, ""}, {0, ""}}}),
        Card("grab", {{{0, "grab_card"}, {25, ""}, {10, ""}, {5, ""}}}),
        Card("grabtake", {{{0, "grab_card"}, {0, "take_card"}, {30, ""}, {0, ""}}}),
        Card("swapsave", {{{0, "swap_points"}, {0, "save_card"}, {8, ""}, {0, ""}}}),
        Card("see", {{{0, "see_points"}, {10, ""}, {10, ""}, {10, ""}}}),
    };
}

class BattleBot : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        WriteBattleGame(BotCards(), Ids(BotCards()), {});
    }

    // A bot turn of `round` on an empty field with `hand` cards of "ten"; returns the cards played.
    int BotPlays(uint32_t seed, int round, BattleSide first, int hand) {
        CreateActiveBattle(seed);
        probe->Round() = round;
        probe->First() = first;
        probe->PlacedThisTurn() = 0;
        for (int i = 0; i < hand; ++i) InHand(B, "ten");
        EXPECT_TRUE(RunToEnd(probe->BotTurn(), 60));
        EXPECT_EQ(battle->PlacedThisTurn(), hand - static_cast<int>(battle->Hand(B).size()));
        return battle->PlacedThisTurn();
    }

    void SetSection(int section, int64_t bot, int64_t player) {
        probe->SectionPoints(B, section) = bot;
        probe->SectionPoints(P, section) = player;
    }
};

// The first seed from `from` whose opening draw, a target of 2 … 4, gives `target`.
uint32_t SeedForTarget(int target, uint32_t from = 1) {
    for (uint32_t seed = from;; ++seed) {
        Engine::Random rng(seed);
        if (rng.Next(2, 5) == target) return seed;
    }
}

TEST_F(BattleBot, MovingFirstPlaysItsTargetCount) {
    for (int target : {2, 3, 4}) {
        const uint32_t seed = SeedForTarget(target);
        SCOPED_TRACE(testing::Message() << "target " << target << ", seed " << seed);
        EXPECT_EQ(BotPlays(seed, 2, B, 5), target);
    }
}

TEST_F(BattleBot, MovingFirstWithFewerCardsThanItsTargetPlaysThemAll) {
    EXPECT_EQ(BotPlays(SeedForTarget(4), 2, B, 1), 1);
    EXPECT_EQ(BotPlays(SeedForTarget(3), 2, B, 2), 2);
}

TEST_F(BattleBot, LastRoundPlaysTheWholeHandEitherWay) {
    for (BattleSide first : {P, B}) {
        SCOPED_TRACE(first == B ? "moving first" : "responding");
        for (uint32_t seed : {1u, 2u, 3u}) EXPECT_EQ(BotPlays(seed, 4, first, 6), 6) << "seed " << seed;
    }
}

TEST_F(BattleBot, RespondingWhileBehindPlaysOnUntilTheHandIsEmpty) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        CreateActiveBattle(seed);
        probe->Round() = 1;
        probe->First() = P;
        probe->PlacedThisTurn() = 0;
        for (int s = 0; s < 4; ++s) Placed(P, "twenty", s, 1000);
        for (int i = 0; i < 5; ++i) InHand(B, "ten");
        ASSERT_TRUE(RunToEnd(probe->BotTurn(), 60));
        EXPECT_EQ(battle->PlacedThisTurn(), 5);
        EXPECT_TRUE(battle->Hand(B).empty());
    }
}

// Responding while it leads: after the first card, each choice draws one more number and stops
// below 0.6. The draws are the target, then hand × 4 jitters per choice, then that number.
int PlaysWhenLeading(uint32_t seed, int hand) {
    Engine::Random rng(seed);
    rng.Next(2, 5);
    for (int played = 0; played < hand; ++played) {
        for (int i = 0; i < (hand - played) * 4; ++i) rng.NextDouble();
        if (played >= 1 && rng.NextDouble() < 0.6) return played;
    }
    return hand;
}

TEST_F(BattleBot, RespondingWhileAheadStopsByChanceButAlwaysPlaysItsFirstCard) {
    for (int expected : {1, 2, 3}) {
        uint32_t seed = 1;
        while (PlaysWhenLeading(seed, 3) != expected) ++seed;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        CreateActiveBattle(seed);
        probe->Round() = 3;
        probe->First() = P;
        probe->PlacedThisTurn() = 0;
        for (int s = 0; s < 4; ++s) Placed(B, "twenty", s, 100);  // far ahead before the turn
        for (int i = 0; i < 3; ++i) InHand(B, "ten");
        ASSERT_TRUE(RunToEnd(probe->BotTurn(), 60));
        EXPECT_EQ(battle->PlacedThisTurn(), expected);
    }
}

TEST_F(BattleBot, ValuesAPlayByWhatItDoesForItsSide) {
    const struct {
        const char* name;
        const char* card;
        int section;
        bool responding;
        int64_t bot, player;  // points in that section before the play
        int mult;
        int64_t playerRound;
        double value;         // before the jitter of [0, 10)
    } cases[] = {
        {"responding, trailing by 10, the card wins the section", "twenty", 0, true, 5, 15, 1, 0, 6020},
        {"responding, level, the card wins the section", "twenty", 0, true, 10, 10, 1, 0, 6020},
        {"responding, the section is won already", "twenty", 0, true, 30, 10, 1, 0, 7},
        {"responding, the card cannot win the section", "twenty", 0, true, 0, 30, 1, 0, 20},
        {"responding, the multiplier counts", "twenty", 0, true, 0, 30, 2, 0, 6040},
        {"responding, a dodge at the start of the round", "dodge", 0, true, 0, 0, 1, 0, 0},
        {"responding, a dodge against the player's round", "dodge", 2, true, 0, 90, 1, 240, 240},
        {"moving first, a dodge", "dodge", 0, false, 0, 0, 1, 70, 1500},
        {"moving first, an empty section", "twenty", 1, false, 0, 50, 1, 0, 20},
        {"moving first, the bot scores there already", "twenty", 1, false, 10, 0, 1, 0, 12},
        {"a double into its own line", "dbl", 1, false, 40, 0, 1, 0, 0 + 40 + 1500},
        {"a double beside it", "dbl", 0, false, 0, 0, 1, 0, 10 + 1500},
        {"a card-flow effect", "grab", 1, false, 0, 0, 1, 0, 25 + 2500},
        {"two card-flow effects count once", "grabtake", 2, false, 0, 0, 1, 0, 30 + 2500},
        {"swap and save count once", "swapsave", 2, false, 0, 0, 1, 0, 8 + 1500},
        {"see", "see", 1, false, 0, 0, 1, 0, 10 + 300},
    };
    CreateActiveBattle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int s = 0; s < 4; ++s) {
            SetSection(s, 0, 0);
            probe->SectionMult(B, s) = 1;
        }
        SetSection(c.section, c.bot, c.player);
        probe->SectionMult(B, c.section) = c.mult;
        probe->RoundPoints(P) = c.playerRound;
        probe->RoundPoints(B) = c.bot;

        const double v = probe->BotValue(Def(c.card), c.section, c.responding);
        EXPECT_GE(v, c.value);
        EXPECT_LT(v, c.value + 10);

        // The same position seen from the other side: the automatic player's mirrored style
        // appraises the player's plays exactly as the bot does its own.
        for (int s = 0; s < 4; ++s) {
            SetSection(s, 0, 0);
            probe->SectionMult(B, s) = 1;
            probe->SectionMult(P, s) = 1;
        }
        SetSection(c.section, c.player, c.bot);
        probe->SectionMult(P, c.section) = c.mult;
        probe->RoundPoints(B) = c.playerRound;
        probe->RoundPoints(P) = c.bot;
        Engine::Random jitter(7);
        const double mirrored = battle->AppraisePlay(P, Def(c.card), c.section, c.responding, jitter);
        EXPECT_GE(mirrored, c.value);
        EXPECT_LT(mirrored, c.value + 10);
    }
}

TEST_F(BattleBot, DoubleBonusCountsTheBotsPointsInEveryDoubledSection) {
    CreateActiveBattle();
    SetSection(1, 40, 0);
    SetSection(3, 25, 0);
    // "dbl" carries "*2" in section 1 only: played into section 3 (worth 0 there) it doubles
    // section 1, so section 1's points count, not those of the section it is played into.
    const double v = probe->BotValue(Def("dbl"), 3, false);
    EXPECT_GE(v, 40 + 1500);
    EXPECT_LT(v, 40 + 1500 + 10);
}

TEST_F(BattleBot, PlaysTheBestValuedCardAndSection) {
    CreateActiveBattle(5);
    probe->Round() = 1;
    probe->First() = P;
    probe->PlacedThisTurn() = 0;
    // Responding: only section 2 can be won by one card (20 against 15), which makes it worth 6020.
    for (int s = 0; s < 4; ++s) Placed(P, "twenty", s, s == 2 ? 15 : 50);
    const BattleCardPtr ten = InHand(B, "ten");
    const BattleCardPtr twenty = InHand(B, "twenty");

    ASSERT_TRUE(RunToEnd(probe->BotTurn(), 60));

    ASSERT_EQ(battle->Field(2).size(), 2u);
    EXPECT_EQ(battle->Field(2)[1]->card, twenty);
    // Still behind, it plays on; section 2 is won already (10 × 0.35), so ten goes elsewhere.
    EXPECT_TRUE(battle->Hand(B).empty());
    int tenSection = -1;
    for (int s = 0; s < 4; ++s)
        for (const auto& p : battle->Field(s))
            if (p->card == ten) tenSection = s;
    EXPECT_NE(tenSection, -1);
    EXPECT_NE(tenSection, 2);
}

}  // namespace
}  // namespace Tavolin::Tests
