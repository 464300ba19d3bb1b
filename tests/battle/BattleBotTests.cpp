// The bot on the model: how many cards it plays moving first and responding, the last round,
// the first card of a turn, which play it picks, and its appraisal of a card in a section (with
// the jitter known from the generator's own sequence).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Battle.hpp"
#include "battle/BattleBot.hpp"
#include "battle/BattleModelSupport.hpp"

namespace Tavolin::Tests {
namespace {

namespace Battle = UI::Battle;
namespace Bot = UI::Bot;
using UI::BattleSideView;

CardBook BotBook() {
    CardBook book;
    book.Add("ten", {{{10, ""}, {10, ""}, {10, ""}, {10, ""}}});
    book.Add("twenty", {{{20, ""}, {20, ""}, {20, ""}, {20, ""}}});
    book.Add("dodge", {{{0, ""}, {0, ""}, {0, ""}, {0, ""}}});
    book.Add("dbl", {{{10, ""}, {0, "*2"}, {5, ""}, {0, ""}}});
    book.Add("dbl2", {{{0, "*2"}, {0, "*2"}, {7, ""}, {0, ""}}});
    book.Add("grab", {{{0, "grab_card"}, {25, ""}, {10, ""}, {5, ""}}});
    book.Add("grabtake", {{{0, "grab_card"}, {0, "take_card"}, {30, ""}, {0, ""}}});
    book.Add("swapsave", {{{0, "swap_points"}, {0, "save_card"}, {8, ""}, {0, ""}}});
    book.Add("see", {{{0, "see_points"}, {10, ""}, {10, ""}, {10, ""}}});
    book.Add("another", {{{0, "another_cards"}, {4, ""}, {0, ""}, {0, ""}}});
    book.Add("shred", {{{0, "use_shredder"}, {0, "see_points"}, {6, ""}, {0, ""}}});
    return book;
}

class BattleBot : public ::testing::Test {
protected:
    // A round `round` opened by `first`, the bot holding `hand` cards of "ten".
    Position Turn(std::uint32_t seed, int round, BattleSide first, int hand) const {
        Position pos(cards.Setup(), seed);
        pos.state.round = round;
        pos.state.first = first;
        for (int i = 0; i < hand; ++i) pos.InHand(B, cards["ten"]);
        return pos;
    }

    // Runs the bot's turn to its end; returns the cards it played.
    static int RunBotTurn(Position& pos, BattleLog& log) {
        EXPECT_TRUE(Battle::BeginTurn(pos.state, B, &log));
        int played = 0;
        for (int guard = 0; guard < 100 && Battle::BotStep(pos.state, &log); ++guard) ++played;
        EXPECT_FALSE(pos.state.turnOpen);
        EXPECT_EQ(log.events.front().kind, Kind::TurnStarted);
        EXPECT_EQ(log.events.front().key, "battle.bot_turn");
        EXPECT_EQ(Ev(log.events.back()), Ev(Kind::TurnEnded, B));
        EXPECT_EQ(Count(log, Kind::CardPlayed), played);
        EXPECT_EQ(pos.state.placedThisTurn, played);
        return played;
    }

    CardBook cards = BotBook();
};

// The first seed whose first draw, a target of 2 … 4, gives `target`.
std::uint32_t SeedForTarget(int target) {
    for (std::uint32_t seed = 1;; ++seed)
        if (BattleRandom(seed).Next(2, 5) == target) return seed;
}

TEST_F(BattleBot, MovingFirstPlaysItsTargetCount) {
    for (int target : {2, 3, 4}) {
        const std::uint32_t seed = SeedForTarget(target);
        SCOPED_TRACE(testing::Message() << "target " << target << ", seed " << seed);
        Position pos = Turn(seed, 2, B, 5);
        BattleLog log;
        EXPECT_EQ(RunBotTurn(pos, log), target);
        EXPECT_FALSE(pos.state.botResponding);
        EXPECT_EQ(pos.state.botTarget, target);
        EXPECT_EQ(pos.state.Hand(B).size(), static_cast<size_t>(5 - target));
    }
}

TEST_F(BattleBot, MovingFirstWithFewerCardsThanItsTargetPlaysThemAll) {
    const struct {
        int target, hand;
    } cases[] = {{4, 1}, {3, 2}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << ", hand " << c.hand);
        Position pos = Turn(SeedForTarget(c.target), 2, B, c.hand);
        BattleLog log;
        EXPECT_EQ(RunBotTurn(pos, log), c.hand);
        EXPECT_TRUE(pos.state.Hand(B).empty());
    }
}

TEST_F(BattleBot, LastRoundPlaysTheWholeHandEitherWayAndDrawsNoTarget) {
    for (BattleSide first : {P, B}) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << (first == B ? "moving first" : "responding") << ", seed " << seed);
            Position pos = Turn(seed, 4, first, 6);
            if (first == P) {
                // Far ahead, so that a stop rule would apply if it were asked.
                for (int s = 0; s < 4; ++s) pos.Placed(B, cards["twenty"], s, 100);
            }
            BattleLog log;
            EXPECT_EQ(RunBotTurn(pos, log), 6);
            EXPECT_EQ(pos.state.botTarget, 99);
            EXPECT_EQ(pos.state.botResponding, first == P);
            // Nothing but the jitters: 6 + 5 + … + 1 cards, four sections each.
            BattleRandom replay(seed);
            for (int i = 0; i < 21 * 4; ++i) replay.NextDouble();
            EXPECT_EQ(pos.state.rng, replay);
        }
    }
}

// Responding: the target is drawn, then each choice draws hand × 4 jitters; from the second card
// on, once the bot leads (after `leadsAfter` cards), one more number stops it below 0.6.
struct Predicted {
    int plays = 0;
    BattleRandom after;
};
Predicted PredictResponding(std::uint32_t seed, int hand, int leadsAfter) {
    Predicted p;
    p.after = BattleRandom(seed);
    p.after.Next(2, 5);
    while (p.plays < hand) {
        for (int i = 0; i < (hand - p.plays) * 4; ++i) p.after.NextDouble();
        if (p.plays >= 1 && p.plays >= leadsAfter && p.after.NextDouble() < 0.6) break;
        ++p.plays;
    }
    return p;
}

TEST_F(BattleBot, RespondingWhileBehindPlaysOnUntilTheHandIsEmpty) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Position pos = Turn(seed, 1, P, 5);
        for (int s = 0; s < 4; ++s) pos.Placed(P, cards["twenty"], s, 1000);
        BattleLog log;
        EXPECT_EQ(RunBotTurn(pos, log), 5);
        EXPECT_TRUE(pos.state.botResponding);
        EXPECT_TRUE(pos.state.Hand(B).empty());
        // Never leading, it never draws a stop number.
        EXPECT_EQ(pos.state.rng, PredictResponding(seed, 5, 99).after);
    }
}

TEST_F(BattleBot, RespondingStopsByChanceOnceItLeadsButAlwaysPlaysItsFirstCard) {
    const struct {
        const char* name;
        int leadsAfter;  // cards after which the bot leads
        int hand;
        std::vector<int> plays;  // each count, with a seed that gives it
    } cases[] = {
        // Far ahead before the turn: from its second card on, each goes on with chance 0.4.
        {"leading from the start", 0, 3, {1, 2, 3}},
        // Behind by one section: two cards into empty sections put it ahead, then chance rules.
        {"leading after two cards", 2, 4, {2, 3, 4}},
    };
    for (const auto& c : cases) {
        for (int expected : c.plays) {
            std::uint32_t seed = 1;
            while (PredictResponding(seed, c.hand, c.leadsAfter).plays != expected) ++seed;
            SCOPED_TRACE(testing::Message() << c.name << ", " << expected << " plays, seed " << seed);
            Position pos = Turn(seed, 3, P, c.hand);
            if (c.leadsAfter == 0)
                for (int s = 0; s < 4; ++s) pos.Placed(B, cards["twenty"], s, 100);
            else
                pos.Placed(P, cards["twenty"], 0, 50);  // a ten can only win an empty section
            BattleLog log;
            EXPECT_EQ(RunBotTurn(pos, log), expected);
            EXPECT_EQ(pos.state.rng, PredictResponding(seed, c.hand, c.leadsAfter).after);
        }
    }
}

TEST_F(BattleBot, PlaysTheBestValuedCardAndSection) {
    Position pos(cards.Setup(), 5);
    pos.state.first = P;
    // Responding: only section 2 can be won by one card (20 against 15), which makes it worth 6020.
    for (int s = 0; s < 4; ++s) pos.Placed(P, cards["twenty"], s, s == 2 ? 15 : 50);
    const BattleCard ten = pos.InHand(B, cards["ten"]);
    const BattleCard twenty = pos.InHand(B, cards["twenty"]);
    BattleLog log;

    RunBotTurn(pos, log);

    std::vector<const BattleEvent*> plays;
    for (const BattleEvent& e : log.events)
        if (e.kind == Kind::CardPlayed) plays.push_back(&e);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0]->card, twenty);
    EXPECT_EQ(plays[0]->section, 2);
    EXPECT_EQ(plays[0]->index, 1);
    // Still behind, it plays on; section 2 is won already (10 × 0.35), so ten goes elsewhere.
    EXPECT_EQ(plays[1]->card, ten);
    EXPECT_NE(plays[1]->section, 2);
}

TEST_F(BattleBot, ChoosingWithAnEmptyHandDrawsNothing) {
    Position pos(cards.Setup(), 9);
    const BattleRandom before = pos.state.rng;
    EXPECT_FALSE(Bot::ChoosePlay(BattleSideView(pos.state, B), {true, 2}, pos.state.rng).has_value());
    EXPECT_EQ(pos.state.rng, before);
}

// --- Appraisal ---

TEST_F(BattleBot, ValuesAPlayByWhatItDoesForItsSide) {
    const struct {
        const char* name;
        const char* card;
        int section;
        bool responding;
        int bot, player;  // points in that section before the play
        int mult;         // the bot's there
        int playerRound;  // the player's round points (the rest lies in the next section)
        double value;     // before the jitter of [0, 10)
    } cases[] = {
        {"responding, trailing by 10, the card wins the section", "twenty", 0, true, 5, 15, 1, 15, 6020},
        {"responding, level, the card wins the section", "twenty", 0, true, 10, 10, 1, 10, 6020},
        {"responding, the section is won already", "twenty", 0, true, 30, 10, 1, 10, 7},
        {"responding, the card cannot win the section", "twenty", 0, true, 0, 30, 1, 30, 20},
        {"responding, the card just falls short", "twenty", 0, true, 10, 30, 1, 30, 20},
        {"responding, the multiplier counts", "twenty", 0, true, 0, 30, 2, 30, 6040},
        {"responding, a dodge at the start of the round", "dodge", 0, true, 0, 0, 1, 0, 0},
        {"responding, a dodge against the player's round", "dodge", 2, true, 0, 90, 1, 240, 240},
        {"moving first, a dodge", "dodge", 0, false, 0, 0, 1, 70, 1500},
        {"moving first, an empty section", "twenty", 1, false, 0, 50, 1, 50, 20},
        {"moving first, the bot scores there already", "twenty", 1, false, 10, 0, 1, 0, 12},
        {"a double into its own line", "dbl", 1, false, 40, 0, 1, 0, 0 + 40 + 1500},
        {"a double beside it", "dbl", 0, false, 0, 0, 1, 0, 10 + 1500},
        {"a card-flow effect", "grab", 1, false, 0, 0, 1, 0, 25 + 2500},
        {"two card-flow effects count once", "grabtake", 2, false, 0, 0, 1, 0, 30 + 2500},
        {"another", "another", 1, false, 0, 0, 1, 0, 4 + 2500},
        {"shredder and see", "shred", 2, false, 0, 0, 1, 0, 6 + 2500 + 300},
        {"swap and save count once", "swapsave", 2, false, 0, 0, 1, 0, 8 + 1500},
        {"see", "see", 1, false, 0, 0, 1, 0, 10 + 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same position from either side: the automatic player's mirrored style appraises the
        // player's plays exactly as the bot does its own.
        for (BattleSide self : {B, P}) {
            SCOPED_TRACE(self == B ? "the bot" : "the player, mirrored");
            const BattleSide other = UI::Other(self);
            Position pos(cards.Setup());
            if (c.bot) pos.Placed(self, cards["ten"], c.section, c.bot);
            if (c.player) pos.Placed(other, cards["ten"], c.section, c.player);
            if (c.playerRound > c.player) pos.Placed(other, cards["ten"], (c.section + 1) % 4, c.playerRound - c.player);
            pos.state.sectionMult[static_cast<size_t>(UI::Index(self))][static_cast<size_t>(c.section)] = c.mult;
            BattleRandom rng(7);
            BattleRandom replay = rng;
            const double jitter = replay.NextDouble() * 10;

            const double v = Bot::AppraisePlay(BattleSideView(pos.state, self), cards[c.card], c.section, c.responding, rng);

            EXPECT_DOUBLE_EQ(v, c.value + jitter);
            EXPECT_EQ(rng, replay) << "one draw per appraisal";
        }
    }
}

TEST_F(BattleBot, AppraisalGoesByPointsAndMultiplierEvenOnceTheRoundIsAnnulled) {
    // The rules value a card by its points times the multiplier; an annulled round, where the
    // card would score nothing, does not enter the appraisal.
    Position pos(cards.Setup());
    pos.Placed(P, cards["ten"], 0, 15);
    pos.state.annulled[1] = true;
    pos.state.sectionMult[1][0] = 2;
    BattleRandom rng(3);
    BattleRandom replay = rng;
    const double v = Bot::AppraisePlay(BattleSideView(pos.state, B), cards["twenty"], 0, true, rng);
    EXPECT_DOUBLE_EQ(v, 40 + 6000 + replay.NextDouble() * 10);
    EXPECT_EQ(Battle::PointsNow(pos.state, B, cards["twenty"], 0), 0);
}

TEST_F(BattleBot, DoubleBonusCountsTheBotsPointsInEveryDoubledSection) {
    const struct {
        const char* card;
        int section;
        double value;
    } cases[] = {
        // "dbl" carries "*2" in section 1 only: played into section 3 (worth 0 there, and the bot
        // scores there already) it doubles section 1, whose points count.
        {"dbl", 3, 0 + 40 + 1500},
        // "dbl2" into one of its own lines doubles that one alone; beside them, both.
        {"dbl2", 0, 0 + 30 + 1500},
        {"dbl2", 1, 0 + 40 + 1500},
        {"dbl2", 2, 7 * 0.6 + 30 + 1500 + 40 + 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " into section " << c.section);
        Position pos(cards.Setup());
        pos.Placed(B, cards["ten"], 0, 30);
        pos.Placed(B, cards["ten"], 1, 40);
        pos.Placed(B, cards["ten"], 2, 5);
        pos.Placed(B, cards["ten"], 3, 25);
        pos.Placed(P, cards["ten"], 2, 90);
        BattleRandom rng(3);
        BattleRandom replay = rng;
        const double v = Bot::AppraisePlay(BattleSideView(pos.state, B), cards[c.card], c.section, false, rng);
        EXPECT_DOUBLE_EQ(v, c.value + replay.NextDouble() * 10);
    }
}

}  // namespace
}  // namespace Tavolin::Tests
