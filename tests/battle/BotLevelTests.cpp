// The bot's levels on the model: Normal plays exactly as it always has, Easy answers the player's
// cards as if it opened and counts its cards in the last round too, and every level plays whole
// battles by the rules and replays them from a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleSimulation.hpp"
#include "battle/ModelTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using UI::BattleCard;
using UI::BattleEventKind;
using UI::BattleSide;
using UI::BattleState;
using UI::BotLevel;
namespace Battle = UI::Battle;
constexpr BattleSide P = BattleSide::Player;
constexpr BattleSide B = BattleSide::Bot;

const char* Name(BotLevel level) { return level == BotLevel::Easy ? "easy" : level == BotLevel::Hard ? "hard" : "normal"; }

// The bot's plays of a battle, as "card@section" in order.
std::string BotPlays(const UI::BattleLog& log) {
    std::string plays;
    for (const UI::BattleEvent& e : log.events)
        if (e.kind == BattleEventKind::CardPlayed && e.side == B) plays += e.card.def->id + "@" + std::to_string(e.section) + " ";
    return plays;
}

// Battles of the model catalogue the Normal bot played before there were levels: the same seed
// must still give the same plays, totals and number of events.
TEST(BotLevels, NormalBotPlaysTheBattlesItAlwaysPlayed) {
    const struct {
        UI::AutoPlayer::Style style;
        int battle;  // of the simulation with seed 3
        int outcome;
        int64_t playerTotal, botTotal;
        size_t events;
        const char* botPlays;
    } cases[] = {
        {UI::AutoPlayer::Style::Greedy, 0, 1, 1021, 532, 151,
         "c7@2 grab@1 c3@2 c2@0 c13@1 c27@3 c11@2 c37@2 swapsave@2 c4@0 c30@2 c1@1 c16@3 c5@1 c23@0 c8@0 c8@3 "},
        {UI::AutoPlayer::Style::Greedy, 1, 0, 1224, 1292, 143,
         "dbl@0 see@1 c35@3 c36@2 another@1 c14@2 c9@0 c29@2 c27@1 dodge@2 dbl2@3 bonus@2 c19@0 c36@0 c40@2 c23@0 "},
        {UI::AutoPlayer::Style::Mirror, 1, -1, 1016, 1281, 142,
         "dbl2@3 c33@2 take@2 c17@0 grab@1 c34@0 swapsave@2 c15@2 see@3 c30@2 c29@0 c38@3 c9@1 c19@0 c37@2 c4@0 c5@1 "},
    };
    const std::vector<Data::CardDefinition> cards = ModelCatalogue();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "battle " << c.battle << (c.style == UI::AutoPlayer::Style::Mirror ? ", mirror" : ", greedy"));
        UI::BattleSimulation sim(cards, {.seed = 3, .style = c.style});
        UI::BattleLog log;
        UI::BattleSimulation::Result result;
        for (int i = 0; i <= c.battle; ++i) {
            log.Clear();
            result = sim.Play(&log);
        }
        EXPECT_EQ(BotPlays(log), c.botPlays);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.playerTotal, c.playerTotal);
        EXPECT_EQ(result.botTotal, c.botTotal);
        EXPECT_EQ(log.events.size(), c.events);
    }
}

// A round's opening turn on an empty field, the bot holding these cards; the bot's turn is open.
BattleState BotTurn(const std::vector<Data::CardDefinition>& cards, int round, BattleSide first, BotLevel level, uint32_t seed) {
    BattleState s;
    s.setup = ModelSetup(cards);
    s.round = round;
    s.first = first;
    s.phase = UI::BattlePhase::Turns;
    s.botLevel = level;
    s.rng = UI::BattleRandom(seed);
    return s;
}

TEST(BotLevels, EasyBotCountsItsCardsInTheLastRoundToo) {
    const std::vector<Data::CardDefinition> cards = ModelCatalogue();
    for (BotLevel level : {BotLevel::Normal, BotLevel::Easy}) {
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(testing::Message() << Name(level) << ", seed " << seed);
            BattleState s = BotTurn(cards, 4, B, level, seed);
            for (size_t i = 0; i < 6; ++i) s.Hand(B).push_back(s.MakeCard(&cards[i], B));
            ASSERT_TRUE(Battle::BeginTurn(s, B, nullptr));
            const int target = s.botTarget;
            while (Battle::BotStep(s, nullptr)) {
            }
            if (level == BotLevel::Normal) {
                EXPECT_EQ(s.placedThisTurn, 6);
            } else {
                EXPECT_GE(target, 2);
                EXPECT_LE(target, 4);
                EXPECT_EQ(s.placedThisTurn, target);
            }
        }
    }
}

// The player opened round 1 with 50 in section 0 and 100 in section 3. Answering, the Normal bot
// takes section 0 with the card that wins it; the Easy bot looks only at its own cards and lays
// the one that scores most, in section 3, where it cannot win.
TEST(BotLevels, EasyBotAnswersAsIfItOpened) {
    const std::vector<Data::CardDefinition> cards = {
        ModelCard("sixty", {{60, ""}, {0, ""}, {0, ""}, {0, ""}}),
        ModelCard("eighty", {{0, ""}, {0, ""}, {0, ""}, {80, ""}}),
        ModelCard("player", {{50, ""}, {0, ""}, {0, ""}, {100, ""}}),
    };
    const struct {
        BotLevel level;
        const char* card;
        int section;
    } cases[] = {
        {BotLevel::Normal, "sixty", 0},
        {BotLevel::Easy, "eighty", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.level));
        BattleState s = BotTurn(cards, 1, P, c.level, 7);
        for (int section : {0, 3}) {
            const BattleCard card = s.MakeCard(&cards[2], P);
            const int points = section == 0 ? 50 : 100;
            s.field[static_cast<size_t>(section)].push_back({card, section, points, 0, false});
            s.sectionPoints[0][static_cast<size_t>(section)] = points;
            s.roundPoints[0] += points;
        }
        s.Hand(B) = {s.MakeCard(&cards[0], B), s.MakeCard(&cards[1], B)};
        ASSERT_TRUE(Battle::BeginTurn(s, B, nullptr));
        UI::BattleLog log;
        ASSERT_TRUE(Battle::BotStep(s, &log));
        EXPECT_EQ(BotPlays(log), std::string(c.card) + "@" + std::to_string(c.section) + " ");
    }
}

// What is wrong with a battle's log, "" when nothing: after every event the sums match the cards
// on the field and no card is in two places, every bot turn that opens lays a card first, and the
// battle ends.
std::string LogProblem(const UI::BattleLog& log) {
    bool botTurnOpen = false, botPlayed = false;
    for (const UI::BattleEvent& e : log.events) {
        const BattleState& s = *e.after;
        for (BattleSide side : {P, B}) {
            int64_t round = 0;
            for (int section = 0; section < 4; ++section) {
                int64_t laid = 0;
                for (const UI::BattlePlacement& p : s.Field(section))
                    if (p.card.owner == side) laid += p.points;
                if (laid != s.SectionPoints(side, section)) return "section sums drift from the field";
                round += laid;
            }
            if (round != s.RoundPoints(side)) return "round points drift from the sections";
        }
        std::vector<int> uids;
        for (BattleSide side : {P, B})
            for (const auto* list : {&s.Pile(side), &s.Hand(side)})
                for (const BattleCard& card : *list) uids.push_back(card.uid);
        for (const auto& section : s.field)
            for (const UI::BattlePlacement& p : section) uids.push_back(p.card.uid);
        std::sort(uids.begin(), uids.end());
        if (std::adjacent_find(uids.begin(), uids.end()) != uids.end()) return "a card is in two places";

        if (e.side == B && e.kind == BattleEventKind::TurnStarted) botTurnOpen = true, botPlayed = false;
        if (e.side == B && e.kind == BattleEventKind::CardPlayed) botPlayed = true;
        if (e.side == B && e.kind == BattleEventKind::TurnEnded) {
            if (botTurnOpen && !botPlayed) return "a bot turn ended without a card";
            botTurnOpen = false;
        }
    }
    if (log.events.empty() || log.events.back().kind != BattleEventKind::BattleEnded) return "the battle did not end";
    return "";
}

TEST(BotLevels, EveryLevelPlaysWholeBattlesByTheRulesAndReplaysASeed) {
    const std::vector<Data::CardDefinition> cards = ModelCatalogue();
    for (BotLevel level : {BotLevel::Easy, BotLevel::Normal, BotLevel::Hard}) {
        SCOPED_TRACE(Name(level));
        const UI::BattleSimulation::Options options{.seed = 11, .bot = level, .botBudget = 20};
        UI::BattleSimulation sim(cards, options), again(cards, options);
        for (int battle = 0; battle < 3; ++battle) {
            UI::BattleLog log(true), replay(true);
            sim.Play(&log);
            again.Play(&replay);
            EXPECT_EQ(LogProblem(log), "") << "battle " << battle;
            ASSERT_EQ(log.events.size(), replay.events.size()) << "battle " << battle;
            for (size_t i = 0; i < log.events.size(); ++i) {
                EXPECT_EQ(log.events[i].kind, replay.events[i].kind);
                EXPECT_EQ(log.events[i].card.uid, replay.events[i].card.uid);
                EXPECT_EQ(log.events[i].section, replay.events[i].section);
            }
        }
    }
}

}  // namespace
}  // namespace Tavolin::Tests
