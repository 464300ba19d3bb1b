// Playing a card and what its lines do: scoring and float texts, doubling, dodging, grabbing,
// the shredder, seeing, taking, a fresh pile, and the end-of-round moves (save and swap). Each
// position is laid out as a value, shown on the controller and played on from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "battle/BattleRules.hpp"
#include "battle/BattleTestSupport.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Tests {
namespace {

using UI::BattlePlacement;
// The battle state's per-side arrays are read with the player at index 0 and the bot at index 1:
// s.annulled[0] goes with P and s.savePending[1] with B throughout these tests.
constexpr BattleSide P = BattleSide::Player;
constexpr BattleSide B = BattleSide::Bot;

// The catalogue that Begin writes. Its order matters: the take test expects the viewer to list
// cards in this order and not in pile order. The four numbers of a card are what it scores in
// sections 0 to 3, so plain40 is worth 40 in section 0 but 5 in section 3. A changed number shifts
// the expected scores below.
std::vector<TestCard> EffectCards() {
    std::vector<TestCard> cards = {
        Card("plain40", {{{40, ""}, {10, ""}, {20, ""}, {5, ""}}}),  // power 75
        Card("plain30", {{{30, ""}, {30, ""}, {0, ""}, {10, ""}}}),  // power 70
        Card("tie75", {{{25, ""}, {25, ""}, {25, ""}, {0, ""}}}),    // power 75
        Card("five", {{{5, ""}, {5, ""}, {5, ""}, {5, ""}}}),        // power 20
        Card("low", {{{5, ""}, {0, ""}, {0, ""}, {0, ""}}}),         // worth 0 outside section 0
        Card("worst", {{{5, ""}, {40, ""}, {30, ""}, {20, ""}}}),
    };
    // The effect cards go in after the plain ones, so plain40 and plain30 come before bonus in
    // catalogue order, which the take test relies on.
    for (TestCard c : OneOfEachEffect()) cards.push_back(c);
    // Two "*2" lines on one card are needed to tell doubling one section from doubling every "*2"
    // section. Section 2 is a plain 7, so the card can also be played beside its double lines.
    cards.push_back(Card("dbl2", {{{0, "*2"}, {0, "*2"}, {7, ""}, {0, ""}}}));
    return cards;
}

// A test calls Begin first, then builds a state with Position, lays cards into that state and
// hands it to battle->ShowPosition. From then on the controller's battle is the one to look at;
// the local state is no longer kept in step with it.
class BattleEffects : public BattleTest {
protected:
    // Services over the effect catalogue; the player owns `owned` (every card when empty).
    void Begin(std::vector<std::string> owned = {}) {
        if (owned.empty()) owned = Ids(EffectCards());
        // The player's owned cards are the second argument; the third list stays empty. The game
        // data is written before the battle is created over it.
        WriteBattleGame(EffectCards(), owned, {});
        CreateActiveBattle();
        // Kept for Position, which narrows the collection to these ids.
        _owned = owned;
    }

    // Round 1 with the turn of `side` open, the player's collection being the cards owned.
    BattleState Position(BattleSide side = P) const {
        // The setup is held through a shared pointer, so it is copied and the copy is changed.
        // Editing it in place would also change it for anything else holding the same setup.
        BattleState s = NewPosition();
        auto setup = std::make_shared<UI::BattleSetup>(*s.setup);
        setup->playerCollection.clear();
        // Walking the catalogue instead of _owned gives the collection catalogue order, whatever
        // order the test named its ids in. An id that is not in the catalogue is silently skipped,
        // so a typing slip shows up as a smaller collection.
        for (const Data::CardDefinition* card : setup->catalogue)
            if (std::find(_owned.begin(), _owned.end(), card->id) != _owned.end()) setup->playerCollection.push_back(card);
        // Traits are emptied so that the scores come from the card lines and multipliers alone.
        setup->traits = {};
        // Index runs after the collection and traits have their final contents and before the
        // setup is handed to the state.
        setup->Index();
        s.setup = std::move(setup);
        s.turn = side;
        return s;
    }

    // Plays side's card on from the battle as it stands, opening that side's turn first.
    bool PlayAs(BattleSide side, const BattleCard& card, int section) {
        // When the turn is already this side's, the battle is left untouched. Otherwise a copy of
        // the live state gets the new turn and is shown again, so cards, points and annulled flags
        // from the earlier plays carry over.
        if (battle->State().turn != side) {
            BattleState now = battle->State();
            now.turn = side;
            // Changing the side is not enough: the turn is also marked open, so that the side can
            // play a card straight away.
            now.turnOpen = true;
            battle->ShowPosition(now);
        }
        return Play(side, card, section);
    }

    // Where that card lies now on the table.
    const BattlePlacement& At(const BattleCard& card) const {
        // The lookup goes by uid, as several cards on the table can share one definition. A card
        // that is not on the field throws, which fails the test with the card's id instead of
        // reading through a null pointer. The result refers into the shown state, so use it at
        // once and ask again after the next play.
        const BattlePlacement* p = battle->Shown().FindPlacement(card.uid);
        if (!p) throw std::runtime_error("card " + card.def->id + " is not on the field");
        return *p;
    }

    // Comparing the four sections together also catches points that turn up in a section the play
    // should have left alone.
    std::array<int64_t, 4> Sections(BattleSide side) const {
        return {battle->SectionPoints(side, 0), battle->SectionPoints(side, 1), battle->SectionPoints(side, 2),
                battle->SectionPoints(side, 3)};
    }
    // As with Sections, the whole side is compared at once, so a multiplier raised in the wrong
    // section fails the test.
    std::array<int, 4> Mults(BattleSide side) const {
        return {battle->SectionMult(side, 0), battle->SectionMult(side, 1), battle->SectionMult(side, 2),
                battle->SectionMult(side, 3)};
    }
    // Uses the equality of BattleCard. The grab test depends on that equality ignoring the owner:
    // it looks for a card now owned by the bot in a copy of the player's old pile or hand.
    static bool Holds(const std::vector<BattleCard>& list, const BattleCard& card) {
        return std::find(list.begin(), list.end(), card) != list.end();
    }

private:
    // Set by Begin and read by Position. Without a Begin it is empty, and Position would give the
    // player an empty collection.
    std::vector<std::string> _owned;
};

// The score is the card's line for that section times the side's multiplier there. plain40 in
// section 3 gives 5 x 2 = 10, and five in section 2 gives 5 x 4 = 20. A score of zero floats as
// "0", without a plus sign.
TEST_F(BattleEffects, PlayedCardScoresItsLineTimesTheMultiplier) {
    const struct {
        const char* id;
        int section;
        bool annulled;
        int mult;
        int points;
        const char* floatText;
    } cases[] = {
        {"plain40", 0, false, 1, 40, "+40"},
        {"plain40", 3, false, 2, 10, "+10"},
        {"five", 2, false, 4, 20, "+20"},
        {"dbl", 1, false, 1, 0, "0"},      // its effect line scores nothing
        {"low", 1, false, 1, 0, "0"},      // a plain line of 0
        {"plain40", 0, true, 2, 0, "0"},   // an annulled side scores nothing
    };
    Begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " into section " + std::to_string(c.section));
        BattleState s = Position();
        // A total that does not start at zero shows that the play adds to it: 100 becomes 140 in
        // the first case and stays 100 in the cases worth 0.
        s.total[0] = 100;
        s.annulled[0] = c.annulled;
        s.sectionMult[0][static_cast<size_t>(c.section)] = c.mult;
        const BattleCard card = InHand(s, P, c.id);
        battle->ShowPosition(s);
        // The fixture's float list keeps growing from case to case, and the last check reads its
        // front, so it has to be emptied before the play.
        floats.clear();

        ASSERT_TRUE(Play(P, card, c.section));

        EXPECT_FALSE(Holds(battle->Hand(P), card));
        // Asserted, not just expected, because the next line takes back() of the list, which is
        // undefined on an empty one.
        ASSERT_FALSE(battle->Field(c.section).empty());
        const BattlePlacement& placed = battle->Field(c.section).back();
        EXPECT_EQ(placed.card, card);
        EXPECT_EQ(placed.points, c.points);
        ASSERT_NE(battle->LastPlaced(P), nullptr);
        EXPECT_EQ(battle->LastPlaced(P)->card, card);
        EXPECT_EQ(battle->RoundPoints(P), c.points);
        EXPECT_EQ(battle->Total(P), 100 + c.points);
        EXPECT_EQ(battle->PlacedThisTurn(), 1);
        EXPECT_FALSE(battle->Busy());
        ASSERT_FALSE(floats.empty());
        EXPECT_EQ(floats.front(), std::make_pair(P, std::string(c.floatText)));
    }
}

// Each case is pinned between two moments: still running at runningAt, finished by doneBy. The
// sums are 0.22 s for a plain play, 0.22 + 0.4 = 0.62 s for a double, 0.22 + 1.15 = 1.37 s for a
// dodge and 0.4 + 1.15 + 0.6 + 2.35 = 4.5 s for the round's end. A changed duration means new
// bounds here.
TEST_F(BattleEffects, PlaysAndMovesTakeTheirTimeWithoutAScreen) {
    Begin();
    const struct {
        const char* name;
        // A function and not a ready routine, because the cases share one battle: the position
        // must be laid out when its turn in the loop comes, not while the table is built.
        std::function<Engine::Routine()> start;
        double runningAt, doneBy;  // seconds of game time
    } cases[] = {
        {"a plain play slides 0.22 s",
         [&] {
             BattleState s = Position();
             const BattleCard card = InHand(s, P, "plain40");
             battle->ShowPosition(s);
             return battle->PlayCard(P, card, 0, nullptr);
         },
         0.2, 0.27},
        {"a double waits 0.4 s more",
         [&] {
             BattleState s = Position();
             const BattleCard card = InHand(s, P, "dbl");
             battle->ShowPosition(s);
             return battle->PlayCard(P, card, 1, nullptr);
         },
         0.6, 0.67},
        {"a dodge adds its banner (0.8 + 0.35 s)",
         [&] {
             BattleState s = Position(B);
             const BattleCard card = InHand(s, B, "dodge");
             battle->ShowPosition(s);
             return battle->PlayCard(B, card, 1, nullptr);
         },
         1.35, 1.42},
        // 0.4 s before the round's end, the rescue banner (0.8 + 0.35 s), the move sliding 0.3 s
        // and resting 0.3 s, then the round's banner (2 + 0.35 s).
        {"a move at the round's end slides 0.3 s and rests 0.3 s",
         [&] {
             // The bot is behind 5 to 40, so its pending save is used. Its card scores 40 in
             // section 1 against 5 where it lies, so there is a real move whose slide and rest can
             // be timed.
             BattleState s = Position();
             Placed(s, P, "plain40", 0, 40);
             Placed(s, B, "worst", 0, 5);
             s.savePending[1] = true;
             battle->ShowPosition(s);
             return battle->ResolveRound();
         },
         4.45, 4.52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::RoutineHandle handle = battle->StartRoutine(c.start());
        host.StepSeconds(c.runningAt);
        EXPECT_TRUE(battle->IsRoutineRunning(handle));
        // Steps the remainder only, so that doneBy counts from the start of the routine like
        // runningAt.
        host.StepSeconds(c.doneBy - c.runningAt);
        EXPECT_FALSE(battle->IsRoutineRunning(handle));
    }
}

// Before the play the player's sections hold 40, 30, 20 and 0. dbl in section 1 turns 30 into 60.
// dbl in section 0 does the same and adds its own plain 10, giving 50. dbl2 in section 2 doubles
// sections 0 and 1 to 80 and 60 and adds 7 to the 20.
TEST_F(BattleEffects, DoubleCardDoublesItsOwnLineOrEveryDoubleLine) {
    const struct {
        const char* id;
        int section;
        std::array<int, 4> mults;
        std::array<int64_t, 4> sections;  // the player's, after the play
    } cases[] = {
        // Into its own "*2" line: that section alone; the card itself scores 0 there.
        {"dbl", 1, {1, 2, 1, 1}, {40, 60, 20, 0}},
        // Beside it: every "*2" section, while the card scores its plain line undoubled.
        {"dbl", 0, {1, 2, 1, 1}, {50, 60, 20, 0}},
        {"dbl2", 2, {2, 2, 1, 1}, {80, 60, 27, 0}},
        {"dbl2", 0, {2, 1, 1, 1}, {80, 30, 20, 0}},
    };
    Begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " into section " + std::to_string(c.section));
        BattleState s = Position();
        Placed(s, P, "plain40", 0, 40);
        Placed(s, P, "plain30", 1, 30);
        // A card worth 0 lies in a section that gets doubled in most of the cases, to check that
        // it stays at 0.
        const BattleCard zero = Placed(s, P, "low", 1, 0);
        Placed(s, P, "plain40", 2, 20);
        // The bot has points in section 1 too, so a double that ignored the side would show as 50
        // in place of 25.
        Placed(s, B, "plain30", 1, 25);
        const BattleCard card = InHand(s, P, c.id);
        battle->ShowPosition(s);
        floats.clear();

        ASSERT_TRUE(Play(P, card, c.section));

        EXPECT_EQ(Mults(P), c.mults);
        EXPECT_EQ(Sections(P), c.sections);
        EXPECT_EQ(At(zero).points, 0);
        EXPECT_EQ(Mults(B), (std::array<int, 4>{1, 1, 1, 1}));
        EXPECT_EQ(battle->SectionPoints(B, 1), 25) << "the opponent's cards are never doubled";
        EXPECT_EQ(ScoreProblem(), "");
        // The last float is checked because the card's own score floats as well.
        EXPECT_EQ(FloatTexts(P).back(), "x2");
    }
}

// Multipliers compound: the 30 becomes 60, then 120, and the section's multiplier goes 1, 2, 4. A
// card laid afterwards gets the whole multiplier at once, so five scores 5 x 4 = 20 and the
// section ends at 120 + 20 = 140. The double cards themselves add nothing there.
TEST_F(BattleEffects, DoublingTwiceMakesFourForLaterCards) {
    Begin();
    BattleState s = Position();
    const BattleCard thirty = Placed(s, P, "plain30", 1, 30);
    const BattleCard zero = Placed(s, P, "low", 1, 0);
    const BattleCard first = InHand(s, P, "dbl");
    const BattleCard second = InHand(s, P, "dbl");
    const BattleCard five = InHand(s, P, "five");
    battle->ShowPosition(s);

    ASSERT_TRUE(Play(P, first, 1));
    EXPECT_EQ(At(thirty).points, 60);
    ASSERT_TRUE(Play(P, second, 1));
    EXPECT_EQ(At(thirty).points, 120);
    EXPECT_EQ(At(zero).points, 0);
    EXPECT_EQ(battle->SectionMult(P, 1), 4);

    ASSERT_TRUE(Play(P, five, 1));
    EXPECT_EQ(At(five).points, 20);
    EXPECT_EQ(battle->SectionPoints(P, 1), 140);
    EXPECT_EQ(battle->RoundPoints(P), 140);
    EXPECT_EQ(battle->Total(P), 140);
    EXPECT_EQ(ScoreProblem(), "");
}

// The multiplier and the points are kept apart. The double still raises the multiplier to 2, yet
// plain40, which would give 10 x 2 = 20 in section 1, scores 0 because the side is annulled.
TEST_F(BattleEffects, AnnulledSideStillDoublesItsMultiplierButGainsNothing) {
    Begin();
    BattleState s = Position();
    s.annulled[0] = true;
    // Laid with 0 points and not its 30, to match a side whose round has already been wiped.
    const BattleCard wiped = Placed(s, P, "plain30", 1, 0);
    const BattleCard dbl = InHand(s, P, "dbl");
    const BattleCard forty = InHand(s, P, "plain40");
    battle->ShowPosition(s);

    ASSERT_TRUE(Play(P, dbl, 1));
    EXPECT_EQ(battle->SectionMult(P, 1), 2);
    EXPECT_EQ(At(wiped).points, 0);
    EXPECT_EQ(battle->RoundPoints(P), 0);

    ASSERT_TRUE(Play(P, forty, 1));
    EXPECT_EQ(At(forty).points, 0);
    EXPECT_EQ(battle->RoundPoints(P), 0);
    EXPECT_EQ(FloatTexts(P).back(), "0");
}

// The player has 40 + 30 = 70 points this round on top of 100 from before. The dodge takes off the
// 70 and leaves the total at 100. The cards stay on the field at 0 points, so they can still be
// looked up.
TEST_F(BattleEffects, DodgeWipesTheOpponentsRoundButNotEarlierRounds) {
    Begin();
    BattleState s = Position(B);
    s.total[0] = 100;  // from earlier rounds
    const BattleCard a = Placed(s, P, "plain40", 0, 40);
    const BattleCard b = Placed(s, P, "plain30", 1, 30);
    Placed(s, B, "plain40", 3, 5);
    const BattleCard dodge = InHand(s, B, "dodge");
    // The cards for the later plays are dealt before the position is shown, since cards added to
    // the local state afterwards would not reach the battle.
    const BattleCard playerCard = InHand(s, P, "plain40");
    const BattleCard botCard = InHand(s, B, "plain40");
    battle->ShowPosition(s);

    ASSERT_TRUE(Play(B, dodge, 2));

    EXPECT_TRUE(battle->Annulled(P));
    EXPECT_FALSE(battle->Annulled(B));
    EXPECT_EQ(Sections(P), (std::array<int64_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(battle->RoundPoints(P), 0);
    EXPECT_EQ(battle->Total(P), 100);
    EXPECT_EQ(At(a).points, 0);
    EXPECT_EQ(At(b).points, 0);
    EXPECT_EQ(battle->RoundPoints(B), 5);
    // The dodge card floats its own score of 0, and that is the one float of the bot's side.
    EXPECT_EQ(FloatTexts(B), (std::vector<std::string>{"0"}));
    EXPECT_TRUE(SawBanner("Dodged!"));

    // For the rest of the round the annulled side scores nothing; the other side scores on.
    ASSERT_TRUE(PlayAs(P, playerCard, 0));
    EXPECT_EQ(At(playerCard).points, 0);
    ASSERT_TRUE(PlayAs(B, botCard, 0));
    EXPECT_EQ(At(botCard).points, 40);
    EXPECT_EQ(battle->Total(P), 100);
    EXPECT_EQ(ScoreProblem(), "");
}

// What decides is whether the opponent is annulled, not the state of the side that dodges. The
// banner is what tells a dodge with an effect from one without, as the opponent ends up annulled
// either way.
TEST_F(BattleEffects, DodgeAnnulsUnlessTheOpponentIsAnnulledAlready) {
    const struct {
        bool dodgerAnnulled, opponentAnnulled;
        bool banner;
    } cases[] = {
        {false, false, true},
        {true, false, true},   // a side whose own round is wiped still dodges
        {false, true, false},  // nothing left to wipe: no effect, no banner
    };
    Begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dodger annulled " << c.dodgerAnnulled << ", opponent annulled "
                                        << c.opponentAnnulled);
        banners.clear();
        BattleState s = Position();
        s.annulled = {c.dodgerAnnulled, c.opponentAnnulled};
        // An opponent who is already annulled has its card on 0 points, so that the laid position
        // agrees with its flag.
        const BattleCard target = Placed(s, B, "plain40", 0, c.opponentAnnulled ? 0 : 40);
        const BattleCard dodge = InHand(s, P, "dodge");
        battle->ShowPosition(s);

        ASSERT_TRUE(Play(P, dodge, 1));

        EXPECT_TRUE(battle->Annulled(B));
        EXPECT_EQ(battle->Annulled(P), c.dodgerAnnulled);
        EXPECT_EQ(At(target).points, 0);
        EXPECT_EQ(battle->RoundPoints(B), 0);
        EXPECT_EQ(SawBanner("Dodged!"), c.banner);
    }
}

// The pile comes first and the hand is used only when the pile is empty. With 3 on the pile and 2
// in hand, one pile card goes and 4 cards remain to the player. With both empty the card is still
// played, but nothing moves and no banner appears.
TEST_F(BattleEffects, GrabTakesFromThePileElseFromTheHand) {
    const struct {
        int pile, hand;
        bool fromHand, banner;
    } cases[] = {
        {3, 2, false, true},
        {0, 2, true, true},  // the player's pile is empty: a card of their hand goes
        {0, 0, false, false},
    };
    Begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pile " << c.pile << ", hand " << c.hand);
        banners.clear();
        BattleState s = Position(B);
        for (int i = 0; i < c.pile; ++i) OnPile(s, P, "five");
        for (int i = 0; i < c.hand; ++i) InHand(s, P, "plain30");
        const BattleCard grab = InHand(s, B, "grab");
        // Copies taken before the play, because afterwards they are the record of where the
        // grabbed card came from.
        const std::vector<BattleCard> pile = s.Pile(P), hand = s.Hand(P);
        battle->ShowPosition(s);

        ASSERT_TRUE(Play(B, grab, 1));

        // At most one card changes hands. The bot held nothing but the grab card, so after the
        // play its hand is exactly what it took.
        const size_t taken = c.pile + c.hand > 0 ? 1 : 0;
        ASSERT_EQ(battle->Hand(B).size(), taken);
        EXPECT_EQ(battle->Pile(P).size() + battle->Hand(P).size(), pile.size() + hand.size() - taken);
        if (taken) {
            const BattleCard got = battle->Hand(B).front();
            EXPECT_TRUE(Holds(c.fromHand ? hand : pile, got));
            EXPECT_EQ(got.owner, B);
            EXPECT_EQ(battle->Pile(P).size(), pile.size() - (c.fromHand ? 0 : 1));
        }
        EXPECT_EQ(SawBanner("Grabbed!"), c.banner);
        // Run after every case, since a grab moves a card between the sides and changes its owner
        // on the way.
        EXPECT_EQ(CardPlacesProblem(), "");
    }
}

// The shredder lies between two other cards, so taking simply the first or the last card of the
// pile would fail. Without one in the pile the play still succeeds and the pile keeps its card;
// the player gets a toast, while the bot's miss leaves none.
TEST_F(BattleEffects, ShredderComesFromTheOwnPileOrThePlayerHearsThereIsNone) {
    Begin();
    BattleState s = Position();
    OnPile(s, P, "five");
    const BattleCard shredder = OnPile(s, P, "shredder");
    OnPile(s, P, "plain40");
    const BattleCard shred = InHand(s, P, "shred");
    battle->ShowPosition(s);
    ASSERT_TRUE(Play(P, shred, 1));
    EXPECT_EQ(battle->Hand(P), std::vector<BattleCard>{shredder});
    EXPECT_EQ(battle->Pile(P).size(), 2u);
    EXPECT_FALSE(Holds(battle->Pile(P), shredder));
    EXPECT_TRUE(SawBanner("Shredder on the way!"));

    for (BattleSide side : {P, B}) {
        SCOPED_TRACE(side == P ? "player without a shredder" : "bot without a shredder");
        banners.clear();
        BattleState without = Position(side);
        OnPile(without, side, "five");
        const BattleCard card = InHand(without, side, "shred");
        battle->ShowPosition(without);
        // Opened just before the play and separately for each side, so the toast from the player's
        // pass cannot be counted for the bot.
        Engine::LogCapture log;
        ASSERT_TRUE(Play(side, card, 1));
        EXPECT_TRUE(battle->Hand(side).empty());
        EXPECT_EQ(battle->Pile(side).size(), 1u);
        EXPECT_FALSE(SawBanner("Shredder on the way!"));
        EXPECT_EQ(log.Contains("[Toast] No shredders in your pile"), side == P);
    }
}

// The bot plays its card first, while the hand is still hidden: had that play revealed anything,
// the flag would already be set before the player's turn.
TEST_F(BattleEffects, SeeShowsTheBotsHandToThePlayerOnly) {
    Begin();
    BattleState s = Position(B);
    const BattleCard botSee = InHand(s, B, "see");
    const BattleCard playerSee = InHand(s, P, "see");
    battle->ShowPosition(s);
    {
        // The inner block ends this capture before the second one begins, so the two plays are
        // judged on separate logs.
        Engine::LogCapture log;
        ASSERT_TRUE(Play(B, botSee, 1));
        EXPECT_FALSE(battle->SeeBotHand());
        EXPECT_FALSE(log.Contains("[Toast]"));
    }
    Engine::LogCapture log;
    ASSERT_TRUE(PlayAs(P, playerSee, 1));
    EXPECT_TRUE(battle->SeeBotHand());
    EXPECT_TRUE(log.Contains("[Toast] Opponent's hand revealed"));
}

// Playing the card just sets the bot's two pending flags; ResolveRound is what uses them later.
// Until then the player's card keeps its section and its 40 points, and the played card scores its
// own line of 8 as usual.
TEST_F(BattleEffects, SwapAndSaveWaitForTheRoundsEnd) {
    Begin();
    BattleState s = Position(B);
    const BattleCard mine = Placed(s, P, "plain40", 0, 40);
    const BattleCard swapsave = InHand(s, B, "swapsave");
    battle->ShowPosition(s);
    ASSERT_TRUE(Play(B, swapsave, 2));
    EXPECT_TRUE(battle->Shown().swapPending[1]);
    EXPECT_TRUE(battle->Shown().savePending[1]);
    EXPECT_FALSE(battle->Shown().swapPending[0]);
    EXPECT_EQ(At(mine).section, 0);
    EXPECT_EQ(battle->SectionPoints(P, 0), 40);
    EXPECT_EQ(At(swapsave).points, 8);
}

// The play is started as a routine and stepped by hand, because it cannot finish before the viewer
// has been answered. The list is offered in catalogue order, but taking plain30 leaves the pile as
// bonus, plain40, in its old order.
TEST_F(BattleEffects, TakeOffersThePileInCatalogueOrderAndTakesThePick) {
    Begin();
    TestCardViewer* viewer = AddTestViewer();
    InstallPopups(viewer, nullptr);
    // Pile order differs from catalogue order (plain40, plain30, ..., bonus).
    BattleState s = Position();
    const BattleCard bonus = OnPile(s, P, "bonus");
    const BattleCard thirty = OnPile(s, P, "plain30");
    const BattleCard forty = OnPile(s, P, "plain40");
    const BattleCard take = InHand(s, P, "take");
    battle->ShowPosition(s);

    const Engine::RoutineHandle play = battle->StartRoutine(battle->PlayCard(P, take, 0, nullptr));
    ASSERT_TRUE(StepUntil([&] { return !viewer->calls.empty(); }, 10));
    EXPECT_TRUE(SawBanner("Pick a card from your pile"));
    const TestCardViewer::Call& call = viewer->calls.front();
    EXPECT_EQ(call.cards, (std::vector<const Data::CardDefinition*>{&Def("plain40"), &Def("plain30"), &Def("bonus")}));
    // The viewer opens on the first card of the sorted list, plain40, although that card was put
    // on the pile last.
    EXPECT_EQ(call.index, 0);
    EXPECT_FALSE(call.showOwnership);
    EXPECT_EQ(call.actionText, "Take");
    EXPECT_TRUE(call.hasAction);

    // The choice waits for the player, however long.
    host.StepSeconds(5);
    EXPECT_TRUE(battle->IsRoutineRunning(play));
    EXPECT_TRUE(battle->Busy());

    viewer->Choose(Def("plain30"));
    ASSERT_TRUE(StepUntil([&] { return !battle->IsRoutineRunning(play); }, 5));
    EXPECT_EQ(battle->Hand(P), std::vector<BattleCard>{thirty});
    EXPECT_EQ(battle->Pile(P), (std::vector<BattleCard>{bonus, forty}));
    // One call in all: the pick ends the choice and the viewer is not opened again.
    EXPECT_EQ(viewer->calls.size(), 1u);
}

// A single card is not taken automatically. It is still offered in the viewer and the play waits
// for the pick.
TEST_F(BattleEffects, TakeFromAOneCardPileOffersExactlyThatCard) {
    Begin();
    TestCardViewer* viewer = AddTestViewer();
    InstallPopups(viewer, nullptr);
    BattleState s = Position();
    const BattleCard only = OnPile(s, P, "worst");
    const BattleCard take = InHand(s, P, "take");
    battle->ShowPosition(s);

    const Engine::RoutineHandle play = battle->StartRoutine(battle->PlayCard(P, take, 2, nullptr));
    ASSERT_TRUE(StepUntil([&] { return !viewer->calls.empty(); }, 10));
    EXPECT_EQ(viewer->calls.front().cards, std::vector<const Data::CardDefinition*>{&Def("worst")});
    viewer->Choose(Def("worst"));
    ASSERT_TRUE(StepUntil([&] { return !battle->IsRoutineRunning(play); }, 5));
    EXPECT_EQ(battle->Hand(P), std::vector<BattleCard>{only});
    EXPECT_TRUE(battle->Pile(P).empty());
}

// Closing counts as an answer: the routine ends, the pile keeps both cards and the battle is free
// for the next action. If the play went on waiting, the step limit of 5 s would fail the test.
TEST_F(BattleEffects, ClosingTheViewerTakesNothing) {
    Begin();
    TestCardViewer* viewer = AddTestViewer();
    InstallPopups(viewer, nullptr);
    BattleState s = Position();
    OnPile(s, P, "worst");
    OnPile(s, P, "five");
    const BattleCard take = InHand(s, P, "take");
    battle->ShowPosition(s);

    const Engine::RoutineHandle play = battle->StartRoutine(battle->PlayCard(P, take, 2, nullptr));
    ASSERT_TRUE(StepUntil([&] { return !viewer->calls.empty(); }, 10));
    viewer->Close();
    ASSERT_TRUE(StepUntil([&] { return !battle->IsRoutineRunning(play); }, 5));
    EXPECT_TRUE(battle->Hand(P).empty());
    EXPECT_EQ(battle->Pile(P).size(), 2u);
    EXPECT_FALSE(battle->Busy());
}

TEST_F(BattleEffects, TakeEndsWithoutACardWhenThePickHasLeftThePileOrThereIsNoViewer) {
    Begin();
    {
        SCOPED_TRACE("the picked card has left the pile meanwhile");
        BattleState s = Position();
        const BattleCard worst = OnPile(s, P, "worst");
        OnPile(s, P, "five");
        const BattleCard take = InHand(s, P, "take");
        // Works on the state directly, without the controller, so that the pile can be changed
        // between question and answer. Play returns with the choice left open as Take, and
        // AnswerTake closes it.
        ASSERT_TRUE(UI::Battle::Play(s, P, take.uid, 2, nullptr));
        ASSERT_EQ(s.choice, UI::BattleChoice::Take);
        s.Pile(P).erase(std::find(s.Pile(P).begin(), s.Pile(P).end(), worst));
        UI::BattleLog log;
        // The answer is accepted and closes the choice even though the card is gone. The outcome
        // is logged as TakeDeclined and the hand stays empty, so the battle is not left waiting on
        // a choice.
        ASSERT_TRUE(UI::Battle::AnswerTake(s, &Def("worst"), &log));
        EXPECT_TRUE(s.Hand(P).empty());
        EXPECT_EQ(s.Pile(P).size(), 1u);
        EXPECT_EQ(s.choice, UI::BattleChoice::None);
        ASSERT_FALSE(log.events.empty());
        EXPECT_EQ(log.events.front().kind, UI::BattleEventKind::TakeDeclined);
    }
    {
        SCOPED_TRACE("no card viewer in the scene");
        // With no viewer there is nobody to answer, so the play has to end by itself. That is why
        // the plain Play helper is enough here.
        InstallPopups(nullptr, nullptr);
        BattleState s = Position();
        OnPile(s, P, "five");
        const BattleCard take = InHand(s, P, "take");
        battle->ShowPosition(s);
        ASSERT_TRUE(Play(P, take, 2));
        EXPECT_TRUE(battle->Hand(P).empty());
        EXPECT_EQ(battle->Pile(P).size(), 1u);
    }
}

// Strength is the sum of the four lines: tie75 has 25 + 25 + 25 = 75 and plain40 has 40 + 10 + 20
// + 5 = 75, against 20 for five. The tie goes to tie75, which was put on the pile first. No viewer
// is installed, as the bot's choice needs none.
TEST_F(BattleEffects, BotTakesItsStrongestPileCardSilently) {
    Begin();
    BattleState s = Position(B);
    OnPile(s, B, "five");
    const BattleCard first75 = OnPile(s, B, "tie75");  // ties with plain40: the one nearer the top
    OnPile(s, B, "plain40");
    OnPile(s, B, "bonus");
    const BattleCard take = InHand(s, B, "take");
    battle->ShowPosition(s);

    ASSERT_TRUE(Play(B, take, 0));
    EXPECT_EQ(battle->Hand(B), std::vector<BattleCard>{first75});
    EXPECT_EQ(battle->Pile(B).size(), 3u);
    EXPECT_TRUE(banners.empty());
}

// With an empty pile the card comes from the player's collection, leaving out what is in use. The
// hand goes from plain40 and two takes to plain40, take and plain30, which is 3 cards. The second
// take leaves 2, since no owned card is free any more.
TEST_F(BattleEffects, TakeWithAnEmptyPileGivesAnUnusedCollectionCard) {
    Begin({"take", "plain40", "plain30"});
    BattleState s = Position();
    InHand(s, P, "plain40");
    const BattleCard first = InHand(s, P, "take");
    const BattleCard second = InHand(s, P, "take");
    battle->ShowPosition(s);

    // plain30 is the only owned card not in use.
    ASSERT_TRUE(Play(P, first, 0));
    EXPECT_TRUE(SawBanner("Pile's empty: here's a random card!"));
    ASSERT_EQ(battle->Hand(P).size(), 3u);
    EXPECT_EQ(battle->Hand(P).back().def, &Def("plain30"));
    EXPECT_EQ(battle->Hand(P).back().owner, P);

    // Now every owned card is in use: the next take finds nothing.
    banners.clear();
    // This take is played to no effect: it leaves the hand, nothing replaces it and no banner is
    // shown.
    ASSERT_TRUE(Play(P, second, 0));
    EXPECT_FALSE(SawBanner("Pile's empty: here's a random card!"));
    EXPECT_EQ(battle->Hand(P).size(), 2u);
    EXPECT_TRUE(battle->Pile(P).empty());
}

// The player owns just the take card, so getting dodge shows that the bot's draw is not limited to
// the player's collection. Leaving a single card free makes the random draw predictable.
TEST_F(BattleEffects, BotsTakeWithAnEmptyPileDrawsOnTheWholeCatalogue) {
    Begin({"take"});
    // The bot holds every card but one, which the player does not own: that one is its only choice.
    BattleState s = Position(B);
    for (const TestCard& c : EffectCards())
        if (c.id != "take" && c.id != "dodge") InHand(s, B, c.id);
    // Counted before the take card is dealt. Playing the take removes it again and the drawn card
    // comes in, hence held + 1.
    const size_t held = s.Hand(B).size();
    const BattleCard take = InHand(s, B, "take");
    battle->ShowPosition(s);

    ASSERT_TRUE(Play(B, take, 0));
    ASSERT_EQ(battle->Hand(B).size(), held + 1);
    EXPECT_EQ(battle->Hand(B).back().def, &Def("dodge"));
    EXPECT_EQ(battle->Hand(B).back().owner, B);
    EXPECT_TRUE(SawBanner("Pile's empty: here's a random card!"));
}

// The five pile cards count as in use, so none of them may come back. Ten owned less seven in use
// leaves see, shred and dbl, and the pile shrinks from 5 to 3 cards.
TEST_F(BattleEffects, AnotherReplacesThePileWithAsManyUnusedOwnedCardsAsThereAre) {
    // Owned: the seven cards in use below and three more; the rest of the catalogue is not owned.
    Begin({"another", "five", "plain40", "plain30", "tie75", "bonus", "worst", "see", "shred", "dbl"});
    BattleState s = Position();
    for (const char* id : {"five", "plain40", "plain30", "tie75", "bonus"}) OnPile(s, P, id);
    InHand(s, P, "worst");
    const BattleCard another = InHand(s, P, "another");
    battle->ShowPosition(s);

    ASSERT_TRUE(Play(P, another, 1));

    // The draw order is random, so ids are compared as a set. A set would hide a repeated card,
    // which is why the pile's size is checked as well.
    std::set<std::string> pileIds;
    for (const BattleCard& card : battle->Pile(P)) {
        pileIds.insert(card.def->id);
        EXPECT_EQ(card.owner, P);
    }
    EXPECT_EQ(battle->Pile(P).size(), 3u);
    EXPECT_EQ(pileIds, (std::set<std::string>{"see", "shred", "dbl"}));
    EXPECT_TRUE(SawBanner("Fresh pile!"));
}

// All three owned cards are in use, two on the pile and one being played. The old pile must then
// stay as it was, order included, instead of being emptied.
TEST_F(BattleEffects, AnotherWithNothingFreeKeepsThePile) {
    Begin({"another", "five", "plain40"});
    BattleState s = Position();
    OnPile(s, P, "five");
    OnPile(s, P, "plain40");
    const BattleCard another = InHand(s, P, "another");
    const std::vector<BattleCard> pile = s.Pile(P);
    battle->ShowPosition(s);

    ASSERT_TRUE(Play(P, another, 1));
    EXPECT_EQ(battle->Pile(P), pile);
    EXPECT_FALSE(SawBanner("Fresh pile!"));
}

// Section 0 is level at 40, the player has section 1 and the bot has 2 and 3. Moving plain40 to
// section 3 rescores it from 40 to 5, so the player's round drops from 70 to 30 + 5 = 35. The
// player's own choice is carried out even when it loses points, unlike the bot's save.
TEST_F(BattleEffects, PlayerSaveMovesTheChosenCardEvenToALowerScore) {
    Begin();
    // The player trails 1–2, so the save card queued this round is used at its end.
    BattleState s = Position();
    const BattleCard mine = Placed(s, P, "plain40", 0, 40);
    const BattleCard other = Placed(s, P, "plain30", 1, 30);
    const BattleCard theirs = Placed(s, B, "plain40", 0, 40);
    Placed(s, B, "five", 2, 5);
    Placed(s, B, "five", 3, 5);
    s.savePending[0] = true;
    battle->ShowPosition(s);
    floats.clear();

    const Engine::RoutineHandle resolve = battle->StartRoutine(battle->ResolveRound());
    // Clicks have to wait until the selection is open, which comes some time after the routine has
    // started.
    ASSERT_TRUE(StepUntil([&] { return battle->SaveSelecting(); }, 5));
    EXPECT_TRUE(SawBanner("Rescue!"));
    EXPECT_TRUE(battle->View().promptShown);
    EXPECT_EQ(battle->View().promptText, "Pick one of your cards to move");

    battle->OnPlacementClicked(theirs.uid);  // the bot's card cannot be chosen
    // A chosen uid of 0 means that no card is picked yet.
    EXPECT_EQ(battle->SaveChosen(), 0);
    battle->OnPlacementClicked(other.uid);
    battle->OnPlacementClicked(mine.uid);  // a later tap replaces the choice
    EXPECT_EQ(battle->SaveChosen(), mine.uid);
    EXPECT_EQ(battle->View().promptText, "Now pick a section for it");
    battle->OnSectionClicked(0);  // where it lies already
    // Tapping the card's own section is ignored and the selection stays open, so the next tap can
    // still give a real target.
    EXPECT_TRUE(battle->SaveSelecting());

    battle->OnSectionClicked(3);
    ASSERT_TRUE(StepUntil([&] { return !battle->IsRoutineRunning(resolve); }, 10));
    EXPECT_EQ(At(mine).section, 3);
    EXPECT_EQ(At(mine).points, 5);
    EXPECT_EQ(battle->SectionPoints(P, 0), 0);
    EXPECT_EQ(battle->SectionPoints(P, 3), 5);
    EXPECT_EQ(battle->RoundPoints(P), 35);
    EXPECT_EQ(battle->Total(P), 35);
    EXPECT_EQ(At(theirs).section, 0);
    EXPECT_EQ(FloatTexts(P), std::vector<std::string>{"+5"});
    EXPECT_FALSE(battle->SaveSelecting());
    EXPECT_FALSE(battle->View().promptShown);
    EXPECT_EQ(ScoreProblem(), "");
    EXPECT_EQ(CardPlacesProblem(), "");
}

TEST_F(BattleEffects, PlayerSaveEndsWithoutAMoveWhenSkippedOrWithoutOwnCards) {
    Begin();
    {
        SCOPED_TRACE("no card of the player's on the field: the choice does not even open");
        BattleState s = Position();
        Placed(s, B, "plain40", 0, 40);
        s.savePending[0] = true;
        battle->ShowPosition(s);
        // Gathered at every step, because a prompt that opened and closed again before the end
        // would leave no trace in the final state.
        bool prompted = false;
        const Engine::RoutineHandle resolve = battle->StartRoutine(battle->ResolveRound());
        ASSERT_TRUE(StepUntil(
            [&] {
                prompted = prompted || battle->SaveSelecting() || battle->View().promptShown;
                return !battle->IsRoutineRunning(resolve);
            },
            10));
        EXPECT_TRUE(SawBanner("Rescue!"));
        EXPECT_FALSE(prompted);
    }
    {
        SCOPED_TRACE("skipped");
        BattleState s = Position();
        const BattleCard mine = Placed(s, P, "plain40", 0, 40);
        // Given 50 points so that the player trails in section 0. On level scores it would not be
        // shown that the save is used and the choice opens.
        Placed(s, B, "plain40", 0, 50);
        s.savePending[0] = true;
        battle->ShowPosition(s);
        const Engine::RoutineHandle resolve = battle->StartRoutine(battle->ResolveRound());
        ASSERT_TRUE(StepUntil([&] { return battle->SaveSelecting(); }, 5));
        battle->OnPlacementClicked(mine.uid);
        // Skipping after a card has been picked must drop that pick as well, so SaveChosen goes
        // back to 0 and the card stays where it lies.
        battle->OnPromptSkip();
        ASSERT_TRUE(StepUntil([&] { return !battle->IsRoutineRunning(resolve); }, 10));
        EXPECT_EQ(At(mine).section, 0);
        EXPECT_EQ(battle->SectionPoints(P, 0), 40);
        EXPECT_FALSE(battle->View().promptShown);
        EXPECT_EQ(battle->SaveChosen(), 0);
    }
}

// The bot moves the card with the largest gain over where it lies and stays put when no move gains
// anything. plain30 in section 3 scores 10 and could have 30 in section 0 or 1; the lower section
// is the one expected. In the last case plain40 moves, as section 2 is searched before section 3
// even though worst was laid first.
TEST_F(BattleEffects, BotSaveMovesOnlyForAStrictGain) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, int>> cards;  // bot cards and their sections
        int moved;  // index of the card expected to move, -1 for none
        int to;
    } cases[] = {
        {"already in its best section", {{"plain40", 0}}, -1, 0},
        {"level with its best section", {{"tie75", 2}}, -1, 0},   // 25 in 2, best 0 also 25
        {"a better section", {{"worst", 0}}, 0, 1},              // 5 → 40
        {"the largest gain of two", {{"plain30", 3}, {"worst", 2}}, 0, 0},  // +20 beats +10
        // Equal gains (+20): the first found, by laying order within a section, then by section.
        {"equal gains, one section", {{"worst", 3}, {"plain30", 3}}, 0, 1},
        {"equal gains, two sections", {{"worst", 3}, {"plain40", 2}}, 1, 0},
    };
    Begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The player leads every section by far, so the bot's save is used and changes nothing else.
        BattleState s = Position();
        // With 1000 points for the player in every section, no bot move can change who leads. The
        // bot is always behind, and the cases differ in nothing but its own cards.
        for (int section = 0; section < 4; ++section) Placed(s, P, "five", section, 1000);
        std::vector<BattleCard> placed;
        for (const auto& [id, section] : c.cards)
            placed.push_back(Placed(s, B, id, section, UI::BattleRules::Points(Def(id), section)));
        s.savePending[1] = true;

        // The rules are called directly, as the bot's save needs no answer and the timing does not
        // matter here.
        UI::Battle::ResolveRound(s, nullptr);

        for (size_t i = 0; i < placed.size(); ++i) {
            const BattlePlacement* p = s.FindPlacement(placed[i].uid);
            ASSERT_NE(p, nullptr);
            // Cards that are not expected to move are held to their starting section too, so a
            // second move would be caught.
            EXPECT_EQ(p->section, static_cast<int>(i) == c.moved ? c.to : c.cards[i].second) << "card " << i;
        }
        // The resolved state is shown on the controller so that the score check can run over it.
        battle->ShowPosition(s);
        EXPECT_EQ(ScoreProblem(), "");
    }
}

// The bot's card scores 5, 40, 30 and 20 in sections 0 to 3. It lies at 5 already, so the lowest
// of the other three is section 3 with 20. Its score therefore rises from 5 to 20: the swap always
// moves the card, even when that helps the opponent.
TEST_F(BattleEffects, SwapSendsTheOpponentsLastCardToItsWorstOtherSection) {
    Begin();
    // The bot's last card sits in its worst section already: it goes to the worst of the others.
    BattleState s = Position();
    Placed(s, B, "plain40", 1, 10);
    const BattleCard last = Placed(s, B, "worst", 0, 5);
    // Placed lays a card without recording it as the side's last one, so this is set by hand.
    // Without it the swap would have no target.
    s.lastPlaced[1] = last.uid;
    Placed(s, P, "five", 2, 5);
    s.swapPending[0] = true;
    battle->ShowPosition(s);
    // Checks the layout itself: the player has one section against two, and a swap is used only by
    // the side that is behind.
    ASSERT_TRUE(battle->IsLosing(P));

    ASSERT_TRUE(RunToEnd(battle->ResolveRound()));

    EXPECT_EQ(At(last).section, 3);
    EXPECT_EQ(At(last).points, 20);
    EXPECT_EQ(battle->SectionPoints(B, 0), 0);
    EXPECT_EQ(battle->SectionPoints(B, 3), 20);
    // At least two banners are expected, the swap's own and the one that announces the round, with
    // the swap's coming first.
    ASSERT_GE(banners.size(), 2u);
    EXPECT_EQ(banners.front(), "Swap!");
    EXPECT_EQ(ScoreProblem(), "");
}

TEST_F(BattleEffects, SwapWithoutAnOpposingCardThisRoundDoesNothing) {
    Begin();
    BattleState s = Position();
    Placed(s, B, "plain40", 0, 40);  // laid by hand: the bot has no last card this round
    s.swapPending[0] = true;
    battle->ShowPosition(s);
    // Makes sure the player is behind, so that the missing last card is the one reason for the
    // swap not to happen.
    ASSERT_TRUE(battle->IsLosing(P));
    ASSERT_TRUE(RunToEnd(battle->ResolveRound()));
    EXPECT_FALSE(SawBanner("Swap!"));
    EXPECT_EQ(battle->SectionPoints(B, 0), 40);
}

// After the player's move, section 1 stands 40 to 10 and section 2 is the bot's, so sections are
// level at 1 each and the bot trails 15 to 40 on points. It then moves plain40 from 10 to 40 in
// section 0 and wins 2 to 1. If both saves were judged on the opening score, the bot would be
// ahead and would not rescue.
TEST_F(BattleEffects, EachSidesSaveLooksAtTheScoreAsItStandsThen) {
    Begin();
    // The player trails 1–2 and rescues first; that puts the bot behind, so the bot's rescue follows.
    BattleState s = Position();
    const BattleCard mine = Placed(s, P, "worst", 0, 5);
    const BattleCard theirs = Placed(s, B, "plain40", 1, 10);
    Placed(s, B, "five", 2, 5);
    s.savePending = {true, true};
    battle->ShowPosition(s);

    const Engine::RoutineHandle resolve = battle->StartRoutine(battle->ResolveRound());
    ASSERT_TRUE(StepUntil([&] { return battle->SaveSelecting(); }, 5));
    battle->OnPlacementClicked(mine.uid);
    battle->OnSectionClicked(1);
    ASSERT_TRUE(StepUntil([&] { return !battle->IsRoutineRunning(resolve); }, 20));

    EXPECT_EQ(At(mine).section, 1);
    EXPECT_EQ(At(theirs).section, 0);
    EXPECT_EQ(At(theirs).points, 40);
    // The exact list fixes the order too: both rescues come before the round's result.
    EXPECT_EQ(banners, (std::vector<std::string>{"Rescue!", "Rescue!", "Your opponent takes the round\nSections: 1 – 2"}));
    EXPECT_EQ(battle->RoundsWon(B), 1);
    EXPECT_EQ(ScoreProblem(), "");
}

TEST_F(BattleEffects, RoundEndMovesWaitUntilTheirSideIsBehind) {
    Begin();
    // The player leads: the player's swap and save are not used.
    BattleState s = Position();
    Placed(s, P, "plain40", 0, 40);
    const BattleCard last = Placed(s, B, "worst", 0, 5);
    // The bot has a last card, so the swap does have a target. What holds it back is the player's
    // lead of 40 to 5.
    s.lastPlaced[1] = last.uid;
    s.swapPending[0] = s.savePending[0] = true;
    battle->ShowPosition(s);

    // The routine is run without any click, so an opened save choice would keep it from ending.
    ASSERT_TRUE(RunToEnd(battle->ResolveRound()));
    EXPECT_EQ(At(last).section, 0);
    EXPECT_FALSE(SawBanner("Swap!"));
    EXPECT_FALSE(SawBanner("Rescue!"));
    EXPECT_EQ(battle->RoundsWon(P), 1);
}

// The card moves from 5 in section 0 to 40 in section 1, which evens the sections at 1 each. The
// player still wins the round on points, 40 + 10 = 50 against 40: a rescue improves the score but
// need not turn the round.
TEST_F(BattleEffects, BotSaveAtRoundEndWhenBehind) {
    Begin();
    BattleState s = Position();
    Placed(s, P, "plain40", 0, 40);
    Placed(s, P, "plain40", 1, 10);
    const BattleCard mine = Placed(s, B, "worst", 0, 5);
    s.savePending[1] = true;
    battle->ShowPosition(s);

    ASSERT_TRUE(RunToEnd(battle->ResolveRound()));
    EXPECT_TRUE(SawBanner("Rescue!"));
    EXPECT_EQ(At(mine).section, 1);
    EXPECT_EQ(At(mine).points, 40);
    // Now the bot has section 1 (40 to 10) and the player section 0: level, points decide.
    EXPECT_EQ(banners.back(), "You win the round!\nSections: 1 – 1\nPoints: 50 – 40");
    EXPECT_EQ(battle->RoundsWon(P), 1);
    EXPECT_EQ(battle->RoundsWon(B), 0);
}

}  // namespace
}  // namespace Tavolin::Tests
