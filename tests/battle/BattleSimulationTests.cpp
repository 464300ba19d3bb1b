// Whole battles on the model over a catalogue made in memory, the player's side played by each
// automatic player: the battles end, the bookkeeping holds after every event, the flow keeps its
// shape (rounds, draws, turns), a seed replays the same battles, and the styles play apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/AutoPlayer.hpp"
#include "battle/Battle.hpp"
#include "battle/BattleBot.hpp"
#include "battle/BattleModelSupport.hpp"
#include "battle/BattleSimulation.hpp"

namespace Tavolin::Tests {
namespace {

namespace Battle = UI::Battle;
using UI::AutoPlayer;
using UI::BattleSimulation;
using Style = AutoPlayer::Style;

// Search has a name below but is not in this list, so the tests that loop over it run three
// styles.
constexpr Style AllStyles[] = {Style::Greedy, Style::Random, Style::Mirror};

const char* StyleName(Style style) {
    switch (style) {
    case Style::Greedy: return "greedy";
    case Style::Random: return "random";
    case Style::Mirror: return "mirror";
    case Style::Search: return "search";
    }
    // Reached only by a value that matches none of the cases; the switch has no default, so
    // compilers that check enum switches can point out a style without a name.
    return "?";
}

// The flag only selects how the book lays its cards out; the same mixed cards are added either
// way.
CardBook MixedBook(bool sideBySide = true) {
    CardBook book(sideBySide);
    AddMixedCards(book);
    return book;
}

// Everything a whole battle's log must show, with the state kept after every event; empty when
// all holds, otherwise the first thing that does not.
std::string BattleLogProblem(const BattleLog& log) {
    // Ends each message with the event's index and description, so a failure points to one place
    // in the log.
    auto at = [&](size_t i) { return " (event " + std::to_string(i) + ", " + Describe(log.events[i]) + ")"; };
    // This must come first, since back() on an empty vector is undefined.
    if (log.events.empty()) return "no events";
    if (log.events.back().kind != Kind::BattleEnded) return "the log does not end with the battle's end";
    // With the last event already known to be an end, a count of one also rules out any earlier
    // end.
    if (Count(log, Kind::BattleEnded) != 1) return "more than one end of the battle";
    int round = 0;
    int turnsThisRound = 0;
    // These arrays are indexed by UI::Index(side). The draw counts and the limits restart with
    // each round, while wins runs through the whole battle.
    std::array<int, 2> drawnThisRound{}, drawable{};
    std::array<int64_t, 2> earlier{};
    std::array<int, 2> wins{};
    // -1 means nothing has been counted yet, so the first event is not compared with a previous
    // one.
    int cards = -1;
    for (size_t i = 0; i < log.events.size(); ++i) {
        const BattleEvent& e = log.events[i];
        if (!e.after) return "no state kept" + at(i);
        const BattleState& s = *e.after;
        if (const std::string p = ScoreProblem(s); !p.empty()) return p + at(i);
        if (const std::string p = CardPlacesProblem(s); !p.empty()) return p + at(i);

        // Cards come and go only where the rules say so.
        const int now = CardsInPlay(s);
        // Only these three events may change the number of cards in play; any other event that
        // gains or loses one is reported. A random card has a stricter rule below: exactly one
        // more than before.
        const bool mayChange = e.kind == Kind::RoundStarted || e.kind == Kind::RandomCardTaken || e.kind == Kind::PileReplaced;
        if (cards >= 0 && now != cards && !mayChange) return "the number of cards changed" + at(i);
        if (e.kind == Kind::RandomCardTaken && now != cards + 1) return "a random card came with others" + at(i);
        // Updated after the checks, so each event is compared with the one just before it.
        cards = now;

        switch (e.kind) {
        case Kind::RoundStarted:
            // This looks back at the round that just finished, so it is skipped for the first one.
            // Skipped turns count as turns too.
            if (round > 0 && turnsThisRound != 2) return "a round without two turns" + at(i);
            ++round;
            if (e.value != round || s.round != round) return "rounds out of order" + at(i);
            // The player opens rounds 1 and 3, the bot rounds 2 and 4. The state and the event
            // must both say so.
            if (s.first != (round % 2 == 1 ? P : B) || e.side != s.first) return "the wrong side opens" + at(i);
            turnsThisRound = 0;
            for (BattleSide side : {P, B}) {
                const auto k = static_cast<size_t>(UI::Index(side));
                // The total as the round opens is the sum of the earlier rounds, and it stays
                // fixed until the next round for the check at the end of the loop.
                earlier[k] = s.Total(side);
                drawnThisRound[k] = 0;
                // A side draws four cards or whatever its pile still holds: with 3 left, exactly 3
                // draws are expected. The pile is read from the state kept at the round's start,
                // so that state must come before the first draw.
                drawable[k] = std::min(4, static_cast<int>(s.Pile(side).size()));
            }
            break;
        case Kind::CardDrawn: drawnThisRound[static_cast<size_t>(UI::Index(e.side))] += 1; break;
        case Kind::TurnStarted:
        case Kind::TurnSkipped: {
            // Checked at both turns of a round, so all draws must come before the first turn and
            // none between the two.
            if (drawnThisRound != drawable) return "not four draws per side, or fewer than the pile held" + at(i);
            const BattleSide expected = turnsThisRound == 0 ? s.first : UI::Other(s.first);
            if (e.side != expected) return "turns out of order" + at(i);
            // Comparing the two conditions catches both mistakes: skipping a turn with cards in
            // hand, and starting one with an empty hand.
            if ((e.kind == Kind::TurnSkipped) != s.Hand(e.side).empty()) return "a turn skipped with cards in hand, or not" + at(i);
            ++turnsThisRound;
            break;
        }
        case Kind::CardPlayed:
            // The state is the one after the play, so the turn must still be open once the card is
            // down.
            if (!s.turnOpen || s.turn != e.side) return "a card played out of its side's turn" + at(i);
            break;
        case Kind::RoundEnded:
            // The sign of the value names the winner, positive for the player and negative for the
            // bot. A drawn round has 0 and adds to neither count.
            if (e.value > 0) ++wins[0];
            if (e.value < 0) ++wins[1];
            if (s.RoundsWon(P) != wins[0] || s.RoundsWon(B) != wins[1]) return "rounds won do not add up" + at(i);
            break;
        case Kind::BattleEnded:
            if (round != 4) return "the battle ended after " + std::to_string(round) + " rounds" + at(i);
            // The outcome is worked out again from the final state, so the event cannot disagree
            // with the rounds.
            if (e.value != Battle::BattleOutcome(s)) return "the battle's outcome is not the rounds'" + at(i);
            break;
        default: break;
        }
        // Runs after every event, not just at a round's end. If a side had 120 when the round
        // opened and has 35 round points now, its total must be 155. Before the first round there
        // is no opening total to compare with.
        for (BattleSide side : {P, B})
            if (round > 0 && s.Total(side) - s.RoundPoints(side) != earlier[static_cast<size_t>(UI::Index(side))])
                return "the total is not the earlier rounds plus this one" + at(i);
    }
    return "";
}

TEST(BattleSimulationTest, EveryStyleFinishesItsBattlesWithTheBookkeepingKeptThroughout) {
    const CardBook book = MixedBook();
    // Collected over all styles and battles, because a single battle need not show every effect.
    std::map<BattleEventKind, int> seen;
    for (Style style : AllStyles) {
        SCOPED_TRACE(StyleName(style));
        // One simulation plays all six battles in a row, so whatever it carries from one battle to
        // the next is covered too.
        BattleSimulation sim(book.Array(), {.seed = 11, .style = style});
        int64_t scored = 0;
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(testing::Message() << "battle " << i);
            // The log is asked to keep the state after each event, which BattleLogProblem
            // requires.
            BattleLog log(true);
            const BattleSimulation::Result result = sim.Play(&log);
            // A fatal check, because the lines below use the last event and its state, and only a
            // log that passed is known to have both.
            ASSERT_EQ(BattleLogProblem(log), "");
            for (const BattleEvent& e : log.events) seen[e.kind] += 1;
            const BattleState& last = *log.events.back().after;
            EXPECT_EQ(result.outcome, log.events.back().value);
            EXPECT_EQ(result.playerTotal, last.Total(P));
            EXPECT_EQ(result.botTotal, last.Total(B));
            EXPECT_GE(result.playerTotal, 0);
            EXPECT_GE(result.botTotal, 0);
            EXPECT_EQ(last.phase, BattlePhase::Over);
            EXPECT_EQ(last.choice, BattleChoice::None);
            scored += result.playerTotal;
        }
        // A single battle may end without points for the player, so only the sum over the six has
        // to be above 0.
        EXPECT_GT(scored, 0) << "the player's side never scored";
    }
    // The checks above went through every effect and both choices.
    for (BattleEventKind kind : {Kind::Dodged, Kind::Doubled, Kind::Grabbed, Kind::ShredderFetched, Kind::NoShredder,
                                 Kind::BotHandShown, Kind::CardTaken, Kind::TakeOffered, Kind::RandomCardTaken,
                                 Kind::PileReplaced, Kind::SwapResolved, Kind::SaveOffered, Kind::CardMoved})
        EXPECT_GT(seen[kind], 0) << KindName(kind);
}

TEST(BattleSimulationTest, SmallDecksStillPlayAllFourRounds) {
    const CardBook book = MixedBook();
    // 0 gives the player nothing to draw, 3 is less than one round's four draws, and 7 fills the
    // first round but leaves only 3 for the second.
    for (int deckSize : {0, 3, 7}) {
        SCOPED_TRACE(testing::Message() << "deck of " << deckSize);
        BattleSimulation sim(book.Array(), {.seed = 4, .style = Style::Greedy, .deckSize = deckSize});
        for (int i = 0; i < 2; ++i) {
            BattleLog log(true);
            sim.Play(&log);
            ASSERT_EQ(BattleLogProblem(log), "");
            EXPECT_EQ(Count(log, Kind::RoundStarted), 4);
            if (deckSize == 0) {
                // The player never draws and never has a turn.
                for (const BattleEvent& e : log.events) {
                    // A skipped turn for the player is still allowed; it is how a side with an
                    // empty hand gets through its turn.
                    EXPECT_FALSE(e.side == P && (e.kind == Kind::CardDrawn || e.kind == Kind::TurnStarted)) << Describe(e);
                }
                EXPECT_GT(Count(log, Kind::CardPlayed), 0) << "the bot plays on";
            }
        }
    }
}

TEST(BattleSimulationTest, SameSeedReplaysTheSameBattles) {
    const CardBook book = MixedBook();
    for (Style style : AllStyles) {
        SCOPED_TRACE(StyleName(style));
        // The three simulations advance together, so battle i is compared with battle i and later
        // battles also show whether the generators stayed in step.
        BattleSimulation first(book.Array(), {.seed = 5, .style = style});
        BattleSimulation again(book.Array(), {.seed = 5, .style = style});
        BattleSimulation other(book.Array(), {.seed = 6, .style = style});
        bool differs = false;
        for (int i = 0; i < 4; ++i) {
            BattleLog a, b, c;
            const BattleSimulation::Result ra = first.Play(&a);
            const BattleSimulation::Result rb = again.Play(&b);
            other.Play(&c);
            EXPECT_EQ(DescribeAll(a), DescribeAll(b)) << "battle " << i;
            // Put into vectors so that one comparison covers all three numbers and a failure
            // prints them together.
            EXPECT_EQ(std::vector<int64_t>({ra.outcome, ra.playerTotal, ra.botTotal}),
                      std::vector<int64_t>({rb.outcome, rb.playerTotal, rb.botTotal}));
            // One differing battle out of four is enough, since two seeds could happen to play one
            // battle alike.
            differs = differs || DescribeAll(a) != DescribeAll(c);
        }
        EXPECT_TRUE(differs) << "another seed played the same battles";
    }
}

TEST(BattleSimulationTest, TheStylesPlayTheSameBattleDifferently) {
    const CardBook book = MixedBook();
    std::vector<std::vector<std::string>> logs;
    for (Style style : AllStyles) {
        // Each style gets a fresh simulation with the same seed, so the style is the only thing
        // that differs between the logs.
        BattleSimulation sim(book.Array(), {.seed = 8, .style = style});
        BattleLog log;
        sim.Play(&log);
        logs.push_back(DescribeAll(log));
    }
    EXPECT_NE(logs[0], logs[1]);
    EXPECT_NE(logs[0], logs[2]);
    EXPECT_NE(logs[1], logs[2]);
}

TEST(BattleSimulationTest, WhereTheCatalogueLiesInMemoryChangesNothing) {
    // The battle finds a side-by-side catalogue's cards by their place; a scattered one by id.
    const CardBook together = MixedBook(true);
    const CardBook scattered = MixedBook(false);
    // The deck is a fixed list of ids, so both books deal the same sixteen cards, enough for four
    // draws in each of four rounds.
    const std::vector<std::string> deck = {"m3", "m9", "take", "another", "mixed", "dodge1", "m14", "grab",
                                           "shred", "swap", "save", "m20", "dbl2", "takeanother", "see", "m1"};
    for (Style style : AllStyles) {
        for (std::uint32_t seed : {2u, 3u}) {
            SCOPED_TRACE(testing::Message() << StyleName(style) << ", seed " << seed);
            std::vector<std::vector<std::string>> logs;
            for (const CardBook* book : {&together, &scattered}) {
                // Owning a third of the cards leaves the take and another cards something to find.
                std::vector<std::string> owned = deck;
                owned.insert(owned.end(), {"m4", "m5", "m6", "bonus", "dbl", "fixed"});
                std::vector<const CardDefinition*> defs;
                // The pointers lead into the book itself, so the same id has a different address
                // in each book, and the book must outlive the battle.
                for (const std::string& id : deck) defs.push_back(&(*book)[id]);
                BattleState state = Battle::NewBattle(book->Setup(owned), defs, BattleRandom(seed));
                // The player has its own generator with another seed than the battle's. The seed
                // depends only on the loop, so it is the same for both books.
                AutoPlayer player(style, seed + 100);
                BattleLog log;
                BattleSimulation::PlayToEnd(state, player, &log);
                EXPECT_EQ(state.phase, BattlePhase::Over);
                // Logs are compared as text, because card addresses differ between the books even
                // when the battles are the same.
                logs.push_back(DescribeAll(log));
            }
            EXPECT_EQ(logs[0], logs[1]);
        }
    }
}

// --- The automatic player's own choices ---

TEST(AutoPlayerTest, TakesTheStrongestOfferedCardUnlessItPlaysAtRandom) {
    CardBook book;
    const CardDefinition& weak = book.Add("weak", {{{5, ""}, {5, ""}, {5, ""}, {5, ""}}});            // power 20
    const CardDefinition& strong = book.Add("strong", {{{40, ""}, {10, ""}, {20, ""}, {5, ""}}});     // power 75
    const CardDefinition& level = book.Add("level", {{{25, ""}, {25, ""}, {25, ""}, {0, ""}}});       // power 75
    const std::vector<const CardDefinition*> options = {&weak, &strong, &level};
    for (Style style : {Style::Greedy, Style::Mirror}) {
        AutoPlayer player(style, 1);
        // strong and level both have power 75, so the earlier one in the list must win the tie.
        EXPECT_EQ(player.PickTake(options), &strong) << StyleName(style) << ": the first of two as strong";
        // With nothing on offer the answer is null.
        EXPECT_EQ(player.PickTake({}), nullptr);
    }
    std::set<const CardDefinition*> picked;
    AutoPlayer random(Style::Random, 1);
    // Sixty picks among three cards leave almost no chance of missing one if the picks are even,
    // and the fixed seed makes every run the same.
    for (int i = 0; i < 60; ++i) picked.insert(random.PickTake(options));
    EXPECT_EQ(picked, (std::set<const CardDefinition*>{&weak, &strong, &level}));
}

TEST(AutoPlayerTest, SavesTheCardThatGainsMostUnlessItPlaysAtRandom) {
    CardBook book;
    const CardDefinition& worst = book.Add("worst", {{{5, ""}, {40, ""}, {30, ""}, {20, ""}}});
    Position pos(book.Setup());
    // The card lies in section 0 with 5 points. Moving it to section 1 gains 35, against 25 in
    // section 2 and 15 in section 3, so section 1 is the expected target.
    const BattleCard card = pos.Placed(P, worst, 0, 5);
    for (Style style : AllStyles) {
        AutoPlayer player(style, 1);
        const std::optional<Battle::SaveMove> move = player.PickSave(UI::BattleSideView(pos.state, P));
        if (style == Style::Random) {
            // The random style never saves, even with a gain on offer, so there is no move to look
            // into and the loop goes on.
            EXPECT_FALSE(move.has_value());
            continue;
        }
        // Stops the test here when there is no move, since the next lines dereference the
        // optional.
        ASSERT_TRUE(move.has_value()) << StyleName(style);
        EXPECT_EQ(move->uid, card.uid);
        EXPECT_EQ(move->to, 1);
    }
}

}  // namespace
}  // namespace Tavolin::Tests
