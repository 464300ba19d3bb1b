// The bot's turn and its appraisal of a play: how many cards it plays moving first and
// responding, the last round, the first card of a turn, and the value of a card in a section.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BattleBot.hpp"
#include "battle/ModelTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using UI::BattleCard;
using UI::BattleRandom;
using UI::BattleSide;
using UI::BattleState;
namespace Battle = UI::Battle;
constexpr BattleSide P = BattleSide::Player;
constexpr BattleSide B = BattleSide::Bot;

std::vector<Data::CardDefinition> BotCards() {
    return {
        ModelCard("ten", {{10, ""}, {10, ""}, {10, ""}, {10, ""}}),
        ModelCard("twenty", {{20, ""}, {20, ""}, {20, ""}, {20, ""}}),
        ModelCard("dodge", {{0, ""}, {0, ""}, {0, ""}, {0, ""}}),
        ModelCard("dbl", {{10, ""}, {0, "*2"}, {5, ""}, {0, ""}}),
        ModelCard("grab", {{0, "grab_card"}, {25, ""}, {10, ""}, {5, ""}}),
        ModelCard("grabtake", {{0, "grab_card"}, {0, "take_card"}, {30, ""}, {0, ""}}),
        ModelCard("swapsave", {{0, "swap_points"}, {0, "save_card"}, {8, ""}, {0, ""}}),
        ModelCard("see", {{0, "see_points"}, {10, ""}, {10, ""}, {10, ""}}),
    };
}

// A round of the bot's cards, with the battle's generator at `seed`; nobody's turn is open yet.
struct BotRound {
    std::vector<Data::CardDefinition> cards = BotCards();
    BattleState s;

    BotRound(uint32_t seed, int round, BattleSide first) {
        s.setup = ModelSetup(cards);
        s.round = round;
        s.first = first;
        s.phase = UI::BattlePhase::Turns;
        s.rng = BattleRandom(seed);
    }
    const Data::CardDefinition& Def(const std::string& id) const {
        for (const Data::CardDefinition& card : cards)
            if (card.id == id) return card;
        throw std::runtime_error("no card " + id);
    }
    BattleCard InHand(BattleSide side, const std::string& id) {
        const BattleCard card = s.MakeCard(&Def(id), side);
        s.Hand(side).push_back(card);
        return card;
    }
    // A card already lying on the field with these points, counted in the side's sums.
    BattleCard Placed(BattleSide side, const std::string& id, int section, int points) {
        const BattleCard card = s.MakeCard(&Def(id), side);
        s.field[static_cast<size_t>(section)].push_back({card, section, points, 0, false});
        const auto at = static_cast<size_t>(UI::Index(side));
        s.sectionPoints[at][static_cast<size_t>(section)] += points;
        s.roundPoints[at] += points;
        s.total[at] += points;
        return card;
    }
    // The bot's whole turn; the cards it played.
    int BotTurn() {
        EXPECT_TRUE(Battle::BeginTurn(s, B, nullptr));
        while (Battle::BotStep(s, nullptr)) {
        }
        return s.placedThisTurn;
    }
    void SetSection(int section, int64_t bot, int64_t player) {
        s.sectionPoints[1][static_cast<size_t>(section)] = bot;
        s.sectionPoints[0][static_cast<size_t>(section)] = player;
    }
};

// A bot turn of `round` on an empty field with `hand` cards of "ten"; returns the cards played.
int BotPlays(uint32_t seed, int round, BattleSide first, int hand) {
    BotRound at(seed, round, first);
    for (int i = 0; i < hand; ++i) at.InHand(B, "ten");
    const int played = at.BotTurn();
    EXPECT_EQ(played, hand - static_cast<int>(at.s.Hand(B).size()));
    return played;
}

// The first seed from `from` whose opening draw, a target of 2 … 4, gives `target`.
uint32_t SeedForTarget(int target, uint32_t from = 1) {
    for (uint32_t seed = from;; ++seed) {
        BattleRandom rng(seed);
        if (rng.Next(2, 5) == target) return seed;
    }
}

TEST(BattleBot, MovingFirstPlaysItsTargetCount) {
    for (int target : {2, 3, 4}) {
        const uint32_t seed = SeedForTarget(target);
        SCOPED_TRACE(testing::Message() << "target " << target << ", seed " << seed);
        EXPECT_EQ(BotPlays(seed, 2, B, 5), target);
    }
}

TEST(BattleBot, MovingFirstWithFewerCardsThanItsTargetPlaysThemAll) {
    EXPECT_EQ(BotPlays(SeedForTarget(4), 2, B, 1), 1);
    EXPECT_EQ(BotPlays(SeedForTarget(3), 2, B, 2), 2);
}

TEST(BattleBot, LastRoundPlaysTheWholeHandEitherWay) {
    for (BattleSide first : {P, B}) {
        SCOPED_TRACE(first == B ? "moving first" : "responding");
        for (uint32_t seed : {1u, 2u, 3u}) EXPECT_EQ(BotPlays(seed, 4, first, 6), 6) << "seed " << seed;
    }
}

TEST(BattleBot, RespondingWhileBehindPlaysOnUntilTheHandIsEmpty) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        BotRound at(seed, 1, P);
        for (int s = 0; s < 4; ++s) at.Placed(P, "twenty", s, 1000);
        for (int i = 0; i < 5; ++i) at.InHand(B, "ten");
        EXPECT_EQ(at.BotTurn(), 5);
        EXPECT_TRUE(at.s.Hand(B).empty());
    }
}

// Responding while it leads: after the first card, each choice draws one more number and stops
// below 0.6. The draws are the target, then hand × 4 jitters per choice, then that number.
int PlaysWhenLeading(uint32_t seed, int hand) {
    BattleRandom rng(seed);
    rng.Next(2, 5);
    for (int played = 0; played < hand; ++played) {
        for (int i = 0; i < (hand - played) * 4; ++i) rng.NextDouble();
        if (played >= 1 && rng.NextDouble() < 0.6) return played;
    }
    return hand;
}

TEST(BattleBot, RespondingWhileAheadStopsByChanceButAlwaysPlaysItsFirstCard) {
    for (int expected : {1, 2, 3}) {
        uint32_t seed = 1;
        while (PlaysWhenLeading(seed, 3) != expected) ++seed;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        BotRound at(seed, 3, P);
        for (int s = 0; s < 4; ++s) at.Placed(B, "twenty", s, 100);  // far ahead before the turn
        for (int i = 0; i < 3; ++i) at.InHand(B, "ten");
        EXPECT_EQ(at.BotTurn(), expected);
    }
}

TEST(BattleBot, ValuesAPlayByWhatItDoesForItsSide) {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BotRound at(1, 1, c.responding ? P : B);
        at.SetSection(c.section, c.bot, c.player);
        at.s.sectionMult[1][static_cast<size_t>(c.section)] = c.mult;
        at.s.roundPoints = {c.playerRound, c.bot};
        BattleRandom jitter(7);
        const double v = UI::Bot::AppraisePlay(UI::BattleSideView(at.s, B), at.Def(c.card), c.section, c.responding, jitter);
        EXPECT_GE(v, c.value);
        EXPECT_LT(v, c.value + 10);

        // The same position seen from the other side: the automatic player's mirrored style
        // appraises the player's plays exactly as the bot does its own.
        BotRound mirrored(1, 1, c.responding ? B : P);
        mirrored.SetSection(c.section, c.player, c.bot);
        mirrored.s.sectionMult[0][static_cast<size_t>(c.section)] = c.mult;
        mirrored.s.roundPoints = {c.bot, c.playerRound};
        BattleRandom mirroredJitter(7);
        const double m =
            UI::Bot::AppraisePlay(UI::BattleSideView(mirrored.s, P), at.Def(c.card), c.section, c.responding, mirroredJitter);
        EXPECT_GE(m, c.value);
        EXPECT_LT(m, c.value + 10);
    }
}

TEST(BattleBot, DoubleBonusCountsTheBotsPointsInEveryDoubledSection) {
    BotRound at(1, 2, B);
    at.SetSection(1, 40, 0);
    at.SetSection(3, 25, 0);
    // "dbl" carries "*2" in section 1 only: played into section 3 (worth 0 there) it doubles
    // section 1, so section 1's points count, not those of the section it is played into.
    BattleRandom jitter(7);
    const double v = UI::Bot::AppraisePlay(UI::BattleSideView(at.s, B), at.Def("dbl"), 3, false, jitter);
    EXPECT_GE(v, 40 + 1500);
    EXPECT_LT(v, 40 + 1500 + 10);
}

TEST(BattleBot, PlaysTheBestValuedCardAndSection) {
    BotRound at(5, 1, P);
    // Responding: only section 2 can be won by one card (20 against 15), which makes it worth 6020.
    for (int s = 0; s < 4; ++s) at.Placed(P, "twenty", s, s == 2 ? 15 : 50);
    const BattleCard ten = at.InHand(B, "ten");
    const BattleCard twenty = at.InHand(B, "twenty");

    at.BotTurn();

    ASSERT_EQ(at.s.Field(2).size(), 2u);
    EXPECT_EQ(at.s.Field(2)[1].card, twenty);
    // Still behind, it plays on; section 2 is won already (10 × 0.35), so ten goes elsewhere.
    EXPECT_TRUE(at.s.Hand(B).empty());
    const UI::BattlePlacement* laid = at.s.FindPlacement(ten.uid);
    ASSERT_NE(laid, nullptr);
    EXPECT_NE(laid->section, 2);
}

}  // namespace
}  // namespace Tavolin::Tests
