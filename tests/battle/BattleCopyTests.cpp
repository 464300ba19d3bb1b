// A battle's state is a plain value: a copy played on leaves the original and its generator as
// they were, copies played alike play alike, and the states a log keeps are those of their event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/AutoPlayer.hpp"
#include "battle/Battle.hpp"
#include "battle/BattleModelSupport.hpp"
#include "battle/BattleSimulation.hpp"

namespace Tavolin::Tests {
namespace {

namespace Battle = UI::Battle;
using UI::AutoPlayer;

class BattleCopy : public ::testing::Test {
protected:
    BattleCopy() { AddMixedCards(book); }

    // The first round under way, the player's turn open.
    BattleState MidBattle(std::uint32_t seed) const {
        std::vector<const CardDefinition*> deck;
        for (const char* id : {"grab", "take", "another", "mixed", "dodge1", "swap", "save", "dbl2", "see", "shred",
                               "m1", "m2", "m3", "m4", "m5", "m6"})
            deck.push_back(&book[id]);
        BattleState s = Battle::NewBattle(book.Setup(), deck, BattleRandom(seed));
        Battle::StartRound(s, nullptr);
        EXPECT_TRUE(Battle::BeginTurn(s, P, nullptr));
        return s;
    }

    // Plays the battle from the player's open turn to its end, the player's side by the random
    // automatic player (which takes and saves too).
    static void PlayOut(BattleState& s, std::uint32_t playerSeed, BattleLog* log) {
        AutoPlayer player(AutoPlayer::Style::Random, playerSeed);
        player.Act(s, log);
        if (Battle::BeginTurn(s, B, log))
            while (Battle::BotStep(s, log)) {
            }
        Battle::ResolveRound(s, log);
        while (s.choice == BattleChoice::Save) player.Act(s, log);
        UI::BattleSimulation::PlayToEnd(s, player, log);
    }

    CardBook book;
};

TEST_F(BattleCopy, PlayingOnACopyLeavesTheOriginalAndItsGeneratorUntouched) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        BattleState original = MidBattle(seed);
        const std::string before = Snapshot(original);
        const BattleRandom rngBefore = original.rng;

        BattleState copy = original;
        BattleLog onCopy;
        PlayOut(copy, 9, &onCopy);
        ASSERT_EQ(copy.phase, BattlePhase::Over);

        EXPECT_EQ(Snapshot(original), before);
        EXPECT_EQ(original.rng, rngBefore);
        EXPECT_EQ(original.setup, copy.setup) << "the setup is shared, never copied";

        // The original then plays exactly as the copy did.
        BattleLog onOriginal;
        PlayOut(original, 9, &onOriginal);
        EXPECT_EQ(DescribeAll(onOriginal), DescribeAll(onCopy));
        EXPECT_EQ(Snapshot(original), Snapshot(copy));
        EXPECT_EQ(original.rng, copy.rng);
    }
}

TEST_F(BattleCopy, CopiesPlayedAlikeGiveTheSameEventsAndOthersDoNot) {
    const BattleState original = MidBattle(4);
    BattleState a = original;
    BattleState b = original;
    BattleState c = original;
    BattleLog logA, logB, logC;
    PlayOut(a, 21, &logA);
    PlayOut(b, 21, &logB);
    PlayOut(c, 22, &logC);  // another player on the same position
    EXPECT_EQ(DescribeAll(logA), DescribeAll(logB));
    EXPECT_EQ(Snapshot(a), Snapshot(b));
    EXPECT_EQ(a.rng, b.rng);
    EXPECT_NE(DescribeAll(logA), DescribeAll(logC));
}

TEST_F(BattleCopy, ACopyAnswersAnOpenChoiceOnItsOwn) {
    Position pos(book.Setup());
    const BattleCard wanted = pos.OnPile(P, book["m3"]);
    pos.OnPile(P, book["m4"]);
    const BattleCard take = pos.InHand(P, book["take"]);
    pos.Open(P);
    ASSERT_TRUE(Battle::Play(pos.state, P, take.uid, 0, nullptr));
    ASSERT_EQ(pos.state.choice, BattleChoice::Take);

    BattleState copy = pos.state;
    ASSERT_TRUE(Battle::AnswerTake(copy, &book["m3"], nullptr));
    EXPECT_EQ(copy.Hand(P), std::vector<BattleCard>{wanted});

    EXPECT_EQ(pos.state.choice, BattleChoice::Take);
    EXPECT_EQ(pos.state.Pile(P).size(), 2u);
    EXPECT_TRUE(pos.state.Hand(P).empty());
    ASSERT_TRUE(Battle::AnswerTake(pos.state, nullptr, nullptr));
    EXPECT_TRUE(pos.state.Hand(P).empty());
    EXPECT_EQ(copy.Hand(P), std::vector<BattleCard>{wanted});
}

TEST_F(BattleCopy, ALogKeepsTheStateOfEachEventAsItWasThen) {
    BattleState s = MidBattle(5);
    BattleLog log(true);
    AutoPlayer player(AutoPlayer::Style::Greedy, 1);
    player.Act(s, &log);
    ASSERT_GE(Count(log, Kind::CardScored), 1);

    // After the first card's score the round held that card's points alone (or an effect's).
    const BattleEvent& scored = First(log, Kind::CardScored);
    ASSERT_TRUE(scored.after);
    EXPECT_EQ(scored.after->FindPlacement(scored.card.uid)->points, scored.points);
    EXPECT_EQ(scored.after->placedThisTurn, 1);
    EXPECT_EQ(Snapshot(*log.events.back().after), Snapshot(s));

    // Playing on does not reach the kept states.
    const std::string kept = Snapshot(*log.events.back().after);
    ASSERT_TRUE(Battle::BeginTurn(s, B, nullptr));
    while (Battle::BotStep(s, nullptr)) {
    }
    EXPECT_EQ(Snapshot(*log.events.back().after), kept);
    EXPECT_NE(Snapshot(s), kept);

    // A log that keeps no states keeps the same events.
    BattleState again = MidBattle(5);
    BattleLog plain;
    AutoPlayer same(AutoPlayer::Style::Greedy, 1);
    same.Act(again, &plain);
    EXPECT_EQ(Brief(plain), Brief(log));
    EXPECT_FALSE(plain.events.front().after);
}

}  // namespace
}  // namespace Tavolin::Tests
