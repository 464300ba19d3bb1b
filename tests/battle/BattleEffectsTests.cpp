// Playing a card on the model and what its lines do: scoring and slots, doubling, dodging,
// grabbing, the shredder, seeing, swap and save, taking, a fresh pile, the fixed order of the
// effects, and the round-end moves (swap and save) with the player's save answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/Battle.hpp"
#include "battle/BattleModelSupport.hpp"
#include "battle/BattleRules.hpp"

namespace Tavolin::Tests {
namespace {

namespace Battle = UI::Battle;

CardBook EffectBook(bool sideBySide) {
    CardBook book(sideBySide);
    book.Add("plain40", {{{40, ""}, {10, ""}, {20, ""}, {5, ""}}});  // power 75
    book.Add("plain30", {{{30, ""}, {30, ""}, {0, ""}, {10, ""}}});  // power 70
    book.Add("tie75", {{{25, ""}, {25, ""}, {25, ""}, {0, ""}}});    // power 75
    book.Add("five", {{{5, ""}, {5, ""}, {5, ""}, {5, ""}}});        // power 20
    book.Add("low", {{{5, ""}, {0, ""}, {0, ""}, {0, ""}}});         // 0 outside section 0
    book.Add("worst", {{{5, ""}, {40, ""}, {30, ""}, {20, ""}}});
    book.Add("dodge", {{{0, ""}, {0, ""}, {0, ""}, {0, ""}}});
    book.Add("dbl", {{{10, ""}, {0, "*2"}, {5, ""}, {0, ""}}});
    book.Add("dbl2", {{{0, "*2"}, {0, "*2"}, {7, ""}, {0, ""}}});
    book.Add("grab", {{{0, "grab_card"}, {25, ""}, {10, ""}, {5, ""}}});
    book.Add("take", {{{15, ""}, {0, "take_card"}, {15, ""}, {0, ""}}});
    book.Add("takeanother", {{{15, ""}, {0, "take_card"}, {0, "another_cards"}, {0, ""}}});
    book.Add("another", {{{0, "another_cards"}, {20, ""}, {0, ""}, {20, ""}}});
    book.Add("swapsave", {{{0, "swap_points"}, {0, "save_card"}, {8, ""}, {0, ""}}});
    book.Add("see", {{{0, "see_points"}, {10, ""}, {10, ""}, {10, ""}}});
    book.Add("shred", {{{0, "use_shredder"}, {12, ""}, {12, ""}, {0, ""}}});
    book.Add("shredder", {{{40, ""}, {0, ""}, {0, ""}, {0, ""}}}, CardCategory::Robot, "Paper Shredder");
    book.Add("bigshred", {{{30, ""}, {0, ""}, {0, ""}, {0, ""}}}, CardCategory::Robot, "Big one", "Большой ШРЕДДЕР");
    book.Add("bonus", {{{5, ""}, {40, ""}, {40, ""}, {0, ""}}}, CardCategory::Bonus);  // power 40
    // Its tags in the reverse of the order the effects run.
    book.Add("mixed", {{{0, "another_cards"}, {0, "see_points"}, {0, "grab_card"}, {0, "*2"}}});
    return book;
}

// Every test runs on a catalogue whose cards lie side by side, as a loaded one's do, and on a
// scattered one: the battle tells the cards in use apart either way.
class BattleEffects : public ::testing::TestWithParam<bool> {
protected:
    // A position over the effect cards; the player owns `owned` (every card when empty).
    Position Fresh(const std::vector<std::string>& owned = {}, std::uint32_t seed = 1) const {
        return Position(cards.Setup(owned), seed);
    }
    const CardDefinition& Def(const std::string& id) const { return cards[id]; }

    // side lays a new hand card of that definition into section during its open turn.
    static BattleCard PlayNew(Position& pos, BattleSide side, const CardDefinition& def, int section, BattleLog& log) {
        const BattleCard card = pos.InHand(side, def);
        pos.Open(side);
        EXPECT_TRUE(Battle::Play(pos.state, side, card.uid, section, &log)) << def.id;
        return card;
    }

    CardBook cards = EffectBook(GetParam());
};

TEST_P(BattleEffects, TheLayoutIsTheOneTheTestsMean) {
    // Side by side, the battle finds the catalogue's cards by their place; scattered, by id.
    EXPECT_EQ(cards.Setup()->traits.IndexesAreIds(), GetParam());
    EXPECT_EQ(cards.Setup()->traits.CatalogueIndex(&Def("five")) >= 0, GetParam());
}

// --- Scoring and slots ---

TEST_P(BattleEffects, PlayedCardScoresItsLineTimesTheMultiplier) {
    const struct {
        const char* id;
        int section;
        bool annulled;
        int mult;
        int points;
    } cases[] = {
        {"plain40", 0, false, 1, 40},
        {"plain40", 3, false, 2, 10},
        {"five", 2, false, 4, 20},
        {"dbl", 1, false, 1, 0},     // its effect line scores nothing
        {"low", 1, false, 1, 0},     // a plain line of 0
        {"plain40", 0, true, 2, 0},  // an annulled side scores nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " into section " + std::to_string(c.section));
        Position pos = Fresh();
        pos.state.total[0] = 100;  // from earlier rounds
        pos.state.annulled[0] = c.annulled;
        pos.state.sectionMult[0][static_cast<size_t>(c.section)] = c.mult;
        const BattleCard keep = pos.InHand(P, Def("five"));
        const BattleCard card = pos.InHand(P, Def(c.id));
        pos.Open(P);
        BattleLog log;

        ASSERT_TRUE(Battle::Play(pos.state, P, card.uid, c.section, &log));

        ASSERT_GE(log.events.size(), 2u);
        EXPECT_EQ(Ev(log.events[0]), Ev(Kind::CardPlayed, P, card));
        EXPECT_EQ(log.events[0].section, c.section);
        EXPECT_EQ(log.events[0].index, 1) << "the hand index it was played from";
        EXPECT_EQ(Ev(log.events[1]), Ev(Kind::CardScored, P, card));
        EXPECT_EQ(log.events[1].points, c.points);
        EXPECT_EQ(pos.state.Hand(P), std::vector<BattleCard>{keep});
        EXPECT_EQ(pos.At(card).points, c.points);
        EXPECT_EQ(pos.At(card).section, c.section);
        EXPECT_EQ(pos.state.LastPlaced(P), &pos.At(card));
        EXPECT_EQ(pos.state.SectionPoints(P, c.section), c.points);
        EXPECT_EQ(pos.state.RoundPoints(P), c.points);
        EXPECT_EQ(pos.state.Total(P), 100 + c.points);
        EXPECT_EQ(pos.state.placedThisTurn, 1);
        EXPECT_EQ(pos.state.RoundPoints(B), 0);
    }
}

TEST_P(BattleEffects, LaidCardCoversTheFirstOpenOpposingCardElseStartsAColumn) {
    Position pos = Fresh();
    BattleLog log;
    // In laying order: slot and whether it lies over a card of the other side.
    const struct {
        BattleSide side;
        int slot;
        bool onTop;
    } lays[] = {
        {B, 0, false},  // an empty section: the first column
        {P, 0, true},   // over the bot's open card
        {P, 1, false},  // that card is covered now: a new column
        {B, 1, true},   // over the player's open card, not the one on top
        {B, 2, false},  // nothing open left
    };
    for (const auto& lay : lays) {
        log.Clear();
        const BattleCard card = PlayNew(pos, lay.side, Def("five"), 2, log);
        ASSERT_FALSE(log.events.empty());
        EXPECT_EQ(pos.At(card).slot, lay.slot) << card.uid;
        EXPECT_EQ(pos.At(card).onTop, lay.onTop) << card.uid;
        EXPECT_EQ(log.events[0].slot, lay.slot) << card.uid;
        EXPECT_EQ(log.events[0].onTop, lay.onTop) << card.uid;
    }
    EXPECT_EQ(pos.state.SectionPoints(P, 2), 10);
    EXPECT_EQ(pos.state.SectionPoints(B, 2), 15);
}

// --- Double ---

TEST_P(BattleEffects, DoubleCardDoublesItsOwnLineOrEveryDoubleLine) {
    const struct {
        const char* id;
        int section;
        int doubled;  // bit s: section s
        std::array<int, 4> mults;
        std::array<int64_t, 4> sections;  // the player's, after the play
    } cases[] = {
        // Into its own "*2" line: that section alone; the card itself scores 0 there.
        {"dbl", 1, 0b0010, {1, 2, 1, 1}, {40, 60, 20, 0}},
        // Beside it: every "*2" section, while the card scores its plain line undoubled.
        {"dbl", 0, 0b0010, {1, 2, 1, 1}, {50, 60, 20, 0}},
        {"dbl2", 2, 0b0011, {2, 2, 1, 1}, {80, 60, 27, 0}},
        {"dbl2", 0, 0b0001, {2, 1, 1, 1}, {80, 30, 20, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " into section " + std::to_string(c.section));
        Position pos = Fresh();
        pos.Placed(P, Def("plain40"), 0, 40);
        pos.Placed(P, Def("plain30"), 1, 30);
        const BattleCard zero = pos.Placed(P, Def("low"), 1, 0);
        pos.Placed(P, Def("plain40"), 2, 20);
        pos.Placed(B, Def("plain30"), 1, 25);
        BattleLog log;

        const BattleCard card = PlayNew(pos, P, Def(c.id), c.section, log);

        ASSERT_EQ(Kinds(log), (std::vector<std::string>{"CardPlayed", "CardScored", "Doubled"}));
        EXPECT_EQ(Ev(log.events[2]), Ev(Kind::Doubled, P, card));
        EXPECT_EQ(log.events[2].section, c.section);
        EXPECT_EQ(log.events[2].value, c.doubled);
        EXPECT_EQ(pos.Mults(P), c.mults);
        EXPECT_EQ(pos.Sections(P), c.sections);
        const int64_t sum = c.sections[0] + c.sections[1] + c.sections[2] + c.sections[3];
        EXPECT_EQ(pos.state.RoundPoints(P), sum);
        EXPECT_EQ(pos.state.Total(P), sum);
        EXPECT_EQ(pos.At(zero).points, 0);
        EXPECT_EQ(pos.Mults(B), (std::array<int, 4>{1, 1, 1, 1}));
        EXPECT_EQ(pos.state.SectionPoints(B, 1), 25) << "the opponent's cards are never doubled";
        EXPECT_EQ(ScoreProblem(pos.state), "");
    }
}

TEST_P(BattleEffects, DoublingTwiceMakesFourForLaterCards) {
    Position pos = Fresh();
    const BattleCard thirty = pos.Placed(P, Def("plain30"), 1, 30);
    const BattleCard zero = pos.Placed(P, Def("low"), 1, 0);
    BattleLog log;

    PlayNew(pos, P, Def("dbl"), 1, log);
    EXPECT_EQ(pos.At(thirty).points, 60);
    PlayNew(pos, P, Def("dbl"), 1, log);
    EXPECT_EQ(pos.At(thirty).points, 120);
    EXPECT_EQ(pos.At(zero).points, 0);
    EXPECT_EQ(pos.state.SectionMult(P, 1), 4);

    const BattleCard five = PlayNew(pos, P, Def("five"), 1, log);
    EXPECT_EQ(pos.At(five).points, 20);
    EXPECT_EQ(Battle::PointsNow(pos.state, P, Def("five"), 1), 20);
    EXPECT_EQ(pos.state.SectionPoints(P, 1), 140);
    EXPECT_EQ(pos.state.RoundPoints(P), 140);
    EXPECT_EQ(pos.state.Total(P), 140);
    EXPECT_EQ(ScoreProblem(pos.state), "");
}

TEST_P(BattleEffects, AnnulledSideStillDoublesItsMultiplierButGainsNothing) {
    Position pos = Fresh();
    pos.state.annulled[0] = true;
    const BattleCard wiped = pos.Placed(P, Def("plain30"), 1, 0);
    BattleLog log;

    const BattleCard dbl = PlayNew(pos, P, Def("dbl"), 1, log);
    EXPECT_EQ(Ev(log.events.back()), Ev(Kind::Doubled, P, dbl));
    EXPECT_EQ(pos.state.SectionMult(P, 1), 2);
    EXPECT_EQ(pos.At(wiped).points, 0);
    EXPECT_EQ(pos.state.RoundPoints(P), 0);

    log.Clear();
    const BattleCard later = PlayNew(pos, P, Def("plain40"), 1, log);
    EXPECT_EQ(pos.At(later).points, 0);
    EXPECT_EQ(First(log, Kind::CardScored).points, 0);
    EXPECT_EQ(pos.state.RoundPoints(P), 0);
    EXPECT_EQ(pos.state.Total(P), 0);
}

// --- Dodge ---

TEST_P(BattleEffects, DodgeWipesTheOpponentsRoundButNotEarlierRounds) {
    Position pos = Fresh();
    pos.state.total[0] = 100;  // from earlier rounds
    const BattleCard a = pos.Placed(P, Def("plain40"), 0, 40);
    const BattleCard b = pos.Placed(P, Def("plain30"), 1, 30);
    pos.Placed(B, Def("plain40"), 3, 5);
    BattleLog log;

    const BattleCard dodge = PlayNew(pos, B, Def("dodge"), 2, log);

    EXPECT_EQ(Brief(log), (std::vector<std::string>{Ev(Kind::CardPlayed, B, dodge), Ev(Kind::CardScored, B, dodge),
                                                     Ev(Kind::Dodged, B, dodge, "battle.fx_dodge")}));
    EXPECT_EQ(log.events[1].points, 0);
    EXPECT_TRUE(pos.state.Annulled(P));
    EXPECT_FALSE(pos.state.Annulled(B));
    EXPECT_EQ(pos.Sections(P), (std::array<int64_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(pos.state.RoundPoints(P), 0);
    EXPECT_EQ(pos.state.Total(P), 100);
    EXPECT_EQ(pos.At(a).points, 0);
    EXPECT_EQ(pos.At(b).points, 0);
    EXPECT_EQ(pos.state.RoundPoints(B), 5);

    // For the rest of the round the annulled side scores nothing; the other side scores on.
    const BattleCard mine = PlayNew(pos, P, Def("plain40"), 0, log);
    EXPECT_EQ(pos.At(mine).points, 0);
    EXPECT_EQ(Battle::PointsNow(pos.state, P, Def("plain40"), 0), 0);
    const BattleCard theirs = PlayNew(pos, B, Def("plain40"), 0, log);
    EXPECT_EQ(pos.At(theirs).points, 40);
    EXPECT_EQ(pos.state.Total(P), 100);
    EXPECT_EQ(pos.state.Total(B), 45);
    EXPECT_EQ(ScoreProblem(pos.state), "");
}

TEST_P(BattleEffects, DodgeAnnulsUnlessTheOpponentIsAnnulledAlready) {
    const struct {
        bool dodgerAnnulled, opponentAnnulled;
        bool dodged;
    } cases[] = {
        {false, false, true},
        {true, false, true},   // a side whose own round is wiped still dodges
        {false, true, false},  // nothing left to wipe: no effect, no message
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dodger annulled " << c.dodgerAnnulled << ", opponent annulled "
                                        << c.opponentAnnulled);
        Position pos = Fresh();
        pos.state.annulled[0] = c.dodgerAnnulled;
        pos.state.annulled[1] = c.opponentAnnulled;
        pos.state.total[1] = 70;
        const BattleCard target = pos.Placed(B, Def("plain40"), 0, c.opponentAnnulled ? 0 : 40);
        BattleLog log;

        PlayNew(pos, P, Def("dodge"), 1, log);

        EXPECT_TRUE(pos.state.Annulled(B));
        EXPECT_EQ(pos.state.Annulled(P), c.dodgerAnnulled);
        EXPECT_EQ(pos.At(target).points, 0);
        EXPECT_EQ(pos.state.RoundPoints(B), 0);
        EXPECT_EQ(pos.state.Total(B), 70);
        EXPECT_EQ(Count(log, Kind::Dodged), c.dodged ? 1 : 0);
    }
}

// --- Grab ---

TEST_P(BattleEffects, GrabTakesARandomCardFromThePileElseFromTheHand) {
    const struct {
        const char* name;
        BattleSide grabber;
        int pile, hand;  // the opponent's
    } cases[] = {
        {"the bot grabs from the pile", B, 3, 2},
        {"the player's pile is empty: a card of their hand goes", B, 0, 3},
        {"the player grabs from the bot's hand", P, 0, 2},
        {"nothing to grab", B, 0, 0},
    };
    const char* ids[] = {"five", "plain30", "tie75", "worst"};
    for (const auto& c : cases) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
            Position pos = Fresh({}, seed);
            const BattleSide opp = UI::Other(c.grabber);
            for (int i = 0; i < c.pile; ++i) pos.OnPile(opp, Def(ids[i]));
            for (int i = 0; i < c.hand; ++i) pos.InHand(opp, Def(ids[i]));
            const bool fromHand = c.pile == 0;
            const std::vector<BattleCard> source = fromHand ? pos.state.Hand(opp) : pos.state.Pile(opp);
            BattleRandom replay = pos.state.rng;
            const int k = source.empty() ? -1 : replay.Next(static_cast<int>(source.size()));
            BattleLog log;

            const BattleCard grab = PlayNew(pos, c.grabber, Def("grab"), 1, log);

            EXPECT_EQ(pos.state.rng, replay) << "one draw, or none with nothing to grab";
            if (k < 0) {
                EXPECT_EQ(Count(log, Kind::Grabbed), 0);
                EXPECT_TRUE(pos.state.Hand(c.grabber).empty());
                continue;
            }
            BattleCard got = source[static_cast<size_t>(k)];
            got.owner = c.grabber;
            ASSERT_EQ(Brief(log), (std::vector<std::string>{Ev(Kind::CardPlayed, c.grabber, grab),
                                                             Ev(Kind::CardScored, c.grabber, grab),
                                                             Ev(Kind::Grabbed, c.grabber, got, "battle.fx_grab")}));
            EXPECT_EQ(log.events[2].fromHand, fromHand);
            EXPECT_EQ(log.events[2].index, k);
            EXPECT_EQ(log.events[2].card.owner, c.grabber);
            ASSERT_EQ(pos.state.Hand(c.grabber).size(), 1u);
            EXPECT_EQ(pos.state.Hand(c.grabber)[0].uid, got.uid);
            EXPECT_EQ(pos.state.Hand(c.grabber)[0].owner, c.grabber);
            std::vector<BattleCard> rest = source;
            rest.erase(rest.begin() + k);
            EXPECT_EQ(Uids(fromHand ? pos.state.Hand(opp) : pos.state.Pile(opp)), Uids(rest));
            EXPECT_EQ(CardPlacesProblem(pos.state), "");
        }
    }
}

// --- Shredder and see ---

TEST_P(BattleEffects, ShredderFetchesTheFirstShredderFromTheTopOfTheOwnPile) {
    Position pos = Fresh();
    const BattleCard five = pos.OnPile(P, Def("five"));
    const BattleCard russian = pos.OnPile(P, Def("bigshred"));  // known by its Russian title
    const BattleCard english = pos.OnPile(P, Def("shredder"));
    const BattleCard forty = pos.OnPile(P, Def("plain40"));
    BattleLog log;

    const BattleCard shred = PlayNew(pos, P, Def("shred"), 1, log);

    EXPECT_EQ(Brief(log).back(), Ev(Kind::ShredderFetched, P, russian, "battle.fx_shredder"));
    EXPECT_EQ(pos.state.Hand(P), std::vector<BattleCard>{russian});
    EXPECT_EQ(Uids(pos.state.Pile(P)), (std::vector<int>{five.uid, english.uid, forty.uid}));
    EXPECT_EQ(pos.At(shred).points, 12);
}

TEST_P(BattleEffects, ShredderWithoutOneInThePileIsToldToThePlayerOnly) {
    for (BattleSide side : {P, B}) {
        SCOPED_TRACE(side == P ? "the player" : "the bot");
        Position pos = Fresh();
        const BattleCard five = pos.OnPile(side, Def("five"));
        pos.OnPile(UI::Other(side), Def("shredder"));  // the other side's does not count
        BattleLog log;

        const BattleCard shred = PlayNew(pos, side, Def("shred"), 1, log);

        EXPECT_EQ(Brief(log).back(), Ev(Kind::NoShredder, side, shred, side == P ? "battle.fx_no_shredder" : ""));
        EXPECT_EQ(Count(log, Kind::ShredderFetched), 0);
        EXPECT_TRUE(pos.state.Hand(side).empty());
        EXPECT_EQ(pos.state.Pile(side), std::vector<BattleCard>{five});
    }
}

TEST_P(BattleEffects, SeeShowsTheBotsHandToThePlayerOnly) {
    Position pos = Fresh();
    BattleLog log;
    PlayNew(pos, B, Def("see"), 1, log);
    EXPECT_EQ(Kinds(log), (std::vector<std::string>{"CardPlayed", "CardScored"}));
    EXPECT_FALSE(pos.state.seeBotHand);

    log.Clear();
    const BattleCard see = PlayNew(pos, P, Def("see"), 1, log);
    EXPECT_EQ(Brief(log).back(), Ev(Kind::BotHandShown, P, see, "battle.fx_see"));
    EXPECT_TRUE(pos.state.seeBotHand);
}

// --- Swap and save, queued ---

TEST_P(BattleEffects, SwapAndSaveWaitForTheRoundsEnd) {
    Position pos = Fresh();
    const BattleCard mine = pos.PlacedLast(P, Def("plain40"), 0, 40);
    BattleLog log;

    const BattleCard card = PlayNew(pos, B, Def("swapsave"), 2, log);

    EXPECT_EQ(Brief(log), (std::vector<std::string>{Ev(Kind::CardPlayed, B, card), Ev(Kind::CardScored, B, card),
                                                     Ev(Kind::SwapQueued, B, card), Ev(Kind::SaveQueued, B, card)}));
    EXPECT_EQ(log.events[1].points, 8);
    EXPECT_TRUE(pos.state.swapPending[1]);
    EXPECT_TRUE(pos.state.savePending[1]);
    EXPECT_FALSE(pos.state.swapPending[0]);
    EXPECT_FALSE(pos.state.savePending[0]);
    EXPECT_EQ(pos.At(mine).section, 0);
    EXPECT_EQ(pos.state.SectionPoints(P, 0), 40);
}

// --- The order of the effects ---

TEST_P(BattleEffects, EffectsRunInTheirFixedOrderWhateverTheLines) {
    for (BattleSide side : {P, B}) {
        SCOPED_TRACE(side == P ? "the player" : "the bot");
        Position pos = Fresh({"mixed", "five", "plain40", "plain30"});
        pos.OnPile(UI::Other(side), Def("tie75"));  // something to grab
        pos.OnPile(side, Def("five"));              // a pile to replace
        BattleLog log;

        PlayNew(pos, side, Def("mixed"), 3, log);  // into its "*2" line

        std::vector<std::string> expected = {"CardPlayed", "CardScored", "Doubled", "Grabbed"};
        if (side == P) expected.emplace_back("BotHandShown");
        expected.emplace_back("PileReplaced");
        EXPECT_EQ(Kinds(log), expected);
    }
}

// --- Round end: swap ---

TEST_P(BattleEffects, SwapSendsTheOpponentsLastCardToItsWorstOtherSection) {
    // "worst" scores 5, 40, 30, 20: sitting in its worst section it goes to the worst of the
    // other three.
    const struct {
        int from, to, points;
    } cases[] = {{0, 3, 20}, {1, 0, 5}, {3, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from section " << c.from);
        Position pos = Fresh();
        const int before = UI::BattleRules::Points(Def("worst"), c.from);
        pos.Placed(B, Def("plain40"), 1, 10);
        const BattleCard last = pos.PlacedLast(B, Def("worst"), c.from, before);
        pos.Placed(B, Def("plain40"), 2, 20);
        pos.Placed(P, Def("five"), 2, 25);
        pos.state.swapPending[0] = true;
        ASSERT_TRUE(Battle::IsLosing(pos.state, P));
        BattleLog log;

        Battle::ResolveRound(pos.state, &log);

        ASSERT_EQ(Kinds(log), (std::vector<std::string>{"SwapResolved", "CardMoved", "CardRescored", "RoundEnded"}));
        EXPECT_EQ(Ev(log.events[0]), Ev(Kind::SwapResolved, P, last, "battle.fx_swap"));
        EXPECT_EQ(Ev(log.events[1]), Ev(Kind::CardMoved, B, last));
        EXPECT_EQ(Ev(log.events[2]), Ev(Kind::CardRescored, B, last));
        EXPECT_EQ(log.events[0].section, c.from);
        EXPECT_EQ(log.events[0].to, c.to);
        EXPECT_EQ(log.events[1].section, c.from);
        EXPECT_EQ(log.events[1].to, c.to);
        EXPECT_EQ(log.events[2].section, c.to);
        EXPECT_EQ(log.events[2].points, c.points);
        EXPECT_EQ(pos.At(last).section, c.to);
        EXPECT_EQ(pos.At(last).points, c.points);
        EXPECT_EQ(ScoreProblem(pos.state), "");
        EXPECT_EQ(pos.state.Total(B), 30 + c.points);
    }
}

TEST_P(BattleEffects, SwapWaitsUntilItsSideIsBehindAndNeedsAnOpposingCardOfTheRound) {
    const struct {
        const char* name;
        bool playerLeads;
        bool botLaidThisRound;
    } cases[] = {
        {"the swapping side leads", true, true},
        {"the other side laid nothing this round", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos = Fresh();
        const BattleCard theirs = c.botLaidThisRound ? pos.PlacedLast(B, Def("worst"), 0, 5)
                                                     : pos.Placed(B, Def("worst"), 0, 5);
        pos.Placed(P, Def("plain40"), 1, c.playerLeads ? 50 : 1);
        pos.state.swapPending[0] = true;
        BattleLog log;

        Battle::ResolveRound(pos.state, &log);

        EXPECT_EQ(Kinds(log), std::vector<std::string>{"RoundEnded"});
        EXPECT_EQ(pos.At(theirs).section, 0);
        EXPECT_EQ(pos.At(theirs).points, 5);
    }
}

TEST_P(BattleEffects, BotsSwapMovesThePlayersLastCardOnceTheBotIsBehind) {
    Position pos = Fresh();
    const BattleCard mine = pos.PlacedLast(P, Def("plain40"), 0, 40);  // best 0, worst of the others 3
    pos.Placed(B, Def("five"), 0, 5);
    pos.state.swapPending[1] = true;
    BattleLog log;

    Battle::ResolveRound(pos.state, &log);

    EXPECT_EQ(Brief(log)[0], Ev(Kind::SwapResolved, B, mine, "battle.fx_swap"));
    EXPECT_EQ(pos.At(mine).section, 3);
    EXPECT_EQ(pos.At(mine).points, 5);
    // Now the bot leads section 0 and the player section 3, 5 points each: a drawn round.
    EXPECT_EQ(log.events.back().kind, Kind::RoundEnded);
    EXPECT_EQ(log.events.back().value, 0);
    EXPECT_EQ(pos.state.RoundsWon(P) + pos.state.RoundsWon(B), 0);
}

TEST_P(BattleEffects, EachSidesSwapLooksAtTheScoreAsItStandsThen) {
    // The player trails and swaps first; the bot's card leaving its section puts the bot behind,
    // so the bot's swap follows on the player's last card.
    Position pos = Fresh();
    const BattleCard theirs = pos.PlacedLast(B, Def("plain40"), 0, 40);  // to section 3: 5
    pos.Placed(B, Def("five"), 1, 5);
    const BattleCard mine = pos.PlacedLast(P, Def("worst"), 2, 30);     // to section 0: 5
    pos.Placed(P, Def("plain30"), 3, 10);
    pos.state.swapPending = {true, true};
    ASSERT_TRUE(Battle::IsLosing(pos.state, P));
    BattleLog log;

    Battle::ResolveRound(pos.state, &log);

    EXPECT_EQ(Kinds(log), (std::vector<std::string>{"SwapResolved", "CardMoved", "CardRescored", "SwapResolved",
                                                    "CardMoved", "CardRescored", "RoundEnded"}));
    EXPECT_EQ(Ev(log.events[0]), Ev(Kind::SwapResolved, P, theirs, "battle.fx_swap"));
    EXPECT_EQ(Ev(log.events[3]), Ev(Kind::SwapResolved, B, mine, "battle.fx_swap"));
    EXPECT_EQ(pos.At(theirs).section, 3);
    EXPECT_EQ(pos.At(mine).section, 0);
    EXPECT_EQ(ScoreProblem(pos.state), "");
}

// --- Round end: the player's save ---

class PlayerSave : public BattleEffects {
protected:
    // The player trails one section to two and may move a card.
    void SetUp() override {
        mine = pos.Placed(P, Def("plain40"), 0, 40);
        other = pos.Placed(P, Def("worst"), 3, 20);
        theirs = pos.Placed(B, Def("plain40"), 0, 50);
        pos.Placed(B, Def("five"), 1, 5);
        pos.Placed(B, Def("five"), 2, 5);
        pos.state.savePending[0] = true;
        Battle::ResolveRound(pos.state, &log);
    }

    Position pos = Fresh();
    BattleCard mine, other, theirs;
    BattleLog log;
};

TEST_P(PlayerSave, RoundEndStopsOnThePlayersChoice) {
    EXPECT_EQ(Brief(log), (std::vector<std::string>{Ev(Kind::SavePhase, P, {}, "battle.fx_save"),
                                                     Ev(Kind::SaveOffered, P, {}, "battle.save_prompt")}));
    EXPECT_EQ(pos.state.choice, BattleChoice::Save);
    EXPECT_EQ(pos.state.phase, BattlePhase::Turns);
    EXPECT_EQ(pos.state.RoundsWon(B), 0);
    // Nothing else goes on while the choice is open.
    log.Clear();
    Battle::ResolveRound(pos.state, &log);
    EXPECT_FALSE(Battle::AnswerTake(pos.state, nullptr, &log));
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(pos.state.choice, BattleChoice::Save);
}

TEST_P(PlayerSave, MovesTheChosenCardEvenToALowerScore) {
    log.Clear();
    ASSERT_TRUE(Battle::AnswerSave(pos.state, Battle::SaveMove{mine.uid, 3}, &log));

    ASSERT_EQ(Kinds(log), (std::vector<std::string>{"CardMoved", "CardRescored", "SaveEnded", "RoundEnded"}));
    EXPECT_EQ(Ev(log.events[0]), Ev(Kind::CardMoved, P, mine));
    EXPECT_EQ(log.events[0].section, 0);
    EXPECT_EQ(log.events[0].to, 3);
    EXPECT_EQ(log.events[1].points, 5);
    EXPECT_EQ(pos.state.choice, BattleChoice::None);
    EXPECT_EQ(pos.At(mine).section, 3);
    EXPECT_EQ(pos.At(mine).points, 5);
    EXPECT_EQ(pos.state.SectionPoints(P, 0), 0);
    EXPECT_EQ(pos.state.SectionPoints(P, 3), 25);
    EXPECT_EQ(pos.state.RoundPoints(P), 25);
    EXPECT_EQ(pos.state.Total(P), 25);
    EXPECT_EQ(pos.At(theirs).section, 0);
    EXPECT_EQ(ScoreProblem(pos.state), "");
    EXPECT_EQ(CardPlacesProblem(pos.state), "");
    EXPECT_EQ(pos.state.RoundsWon(B), 1);
    EXPECT_EQ(pos.state.phase, BattlePhase::RoundEnded);
}

TEST_P(PlayerSave, SkippingEndsTheChoiceWithoutAMove) {
    log.Clear();
    ASSERT_TRUE(Battle::AnswerSave(pos.state, std::nullopt, &log));
    EXPECT_EQ(Kinds(log), (std::vector<std::string>{"SaveEnded", "RoundEnded"}));
    EXPECT_EQ(pos.At(mine).section, 0);
    EXPECT_EQ(pos.state.SectionPoints(P, 0), 40);
    EXPECT_EQ(pos.state.RoundsWon(B), 1);
}

TEST_P(PlayerSave, RefusesAMoveThatIsNotAllowedAndKeepsWaiting) {
    const struct {
        const char* name;
        int uid;
        int to;
    } cases[] = {
        {"where it lies already", mine.uid, 0},
        {"the bot's card", theirs.uid, 1},
        {"no such section", mine.uid, 4},
        {"no section", mine.uid, -1},
        {"no such card", 999, 1},
    };
    const std::string before = Snapshot(pos.state);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_FALSE(Battle::AnswerSave(pos.state, Battle::SaveMove{c.uid, c.to}, &log));
        EXPECT_TRUE(log.events.empty());
        EXPECT_EQ(Snapshot(pos.state), before);
    }
    // A legal answer still goes through afterwards.
    EXPECT_TRUE(Battle::AnswerSave(pos.state, Battle::SaveMove{other.uid, 1}, &log));
    EXPECT_EQ(pos.At(other).points, 40);
}

TEST_P(BattleEffects, PlayersSaveNeedsTheRoundLostAndACardOnTheField) {
    const struct {
        const char* name;
        bool ownCard;
        bool losing;
        std::vector<std::string> kinds;
    } cases[] = {
        {"no card of the player's on the field", false, true, {"SavePhase", "RoundEnded"}},
        {"the player leads", true, false, {"RoundEnded"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos = Fresh();
        if (c.ownCard) pos.Placed(P, Def("plain40"), 0, 40);
        if (c.losing) pos.Placed(B, Def("plain40"), 0, 40);
        pos.state.savePending[0] = true;
        BattleLog log;
        Battle::ResolveRound(pos.state, &log);
        EXPECT_EQ(Kinds(log), c.kinds);
        EXPECT_EQ(pos.state.choice, BattleChoice::None);
        EXPECT_FALSE(Battle::AnswerSave(pos.state, std::nullopt, &log)) << "no choice is open";
    }
}

// --- Round end: the bot's save ---

TEST_P(BattleEffects, BotSaveMovesOnlyForAStrictGain) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, int>> cards;  // bot cards and their sections
        int moved;                                        // index of the card to move, -1 for none
        int to;
    } cases[] = {
        {"already in its best section", {{"plain40", 0}}, -1, 0},
        {"level with its best section", {{"tie75", 2}}, -1, 0},  // 25 there, best (0) also 25
        {"a better section", {{"worst", 0}}, 0, 1},               // 5 → 40
        {"the largest gain of two", {{"plain30", 3}, {"worst", 2}}, 0, 0},  // +20 beats +10
        // Equal gains (+20): the first found, by laying order within a section, then by section.
        {"equal gains, one section", {{"worst", 3}, {"plain30", 3}}, 0, 1},
        {"equal gains, two sections", {{"worst", 3}, {"plain40", 2}}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos = Fresh();
        std::vector<BattleCard> placed;
        for (const auto& [id, section] : c.cards)
            placed.push_back(pos.Placed(B, Def(id), section, UI::BattleRules::Points(Def(id), section)));
        pos.Placed(P, Def("plain40"), 2, 1);  // the player's cards are never the bot's to move

        const std::optional<Battle::SaveMove> move = Battle::BestSaveMove(pos.state, B);
        if (c.moved < 0) {
            EXPECT_FALSE(move.has_value());
            continue;
        }
        ASSERT_TRUE(move.has_value());
        EXPECT_EQ(move->uid, placed[static_cast<size_t>(c.moved)].uid);
        EXPECT_EQ(move->to, c.to);
    }
}

TEST_P(BattleEffects, BotSaveAtRoundEndMovesWithoutAskingAndRescoresAsThePositionStands) {
    const struct {
        const char* name;
        bool annulled;
        int mult;  // the bot's in section 1
        int points;
    } cases[] = {
        {"plain", false, 1, 40},
        {"a doubled section", false, 2, 80},
        {"an annulled round: chosen by plain points, scores nothing", true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos = Fresh();
        pos.Placed(P, Def("plain40"), 0, 40);
        pos.Placed(P, Def("plain40"), 1, 10);
        const BattleCard mine = pos.Placed(B, Def("worst"), 0, c.annulled ? 0 : 5);
        pos.state.annulled[1] = c.annulled;
        pos.state.sectionMult[1][1] = c.mult;
        pos.state.savePending[1] = true;
        BattleLog log;

        Battle::ResolveRound(pos.state, &log);

        ASSERT_EQ(Brief(log).size(), 4u);
        EXPECT_EQ(Brief(log)[0], Ev(Kind::SavePhase, B, {}, "battle.fx_save"));
        EXPECT_EQ(Brief(log)[1], Ev(Kind::CardMoved, B, mine));
        EXPECT_EQ(Brief(log)[2], Ev(Kind::CardRescored, B, mine));
        EXPECT_EQ(log.events[2].points, c.points);
        EXPECT_EQ(log.events[3].kind, Kind::RoundEnded);
        EXPECT_EQ(pos.At(mine).section, 1);
        EXPECT_EQ(pos.At(mine).points, c.points);
        EXPECT_EQ(pos.state.choice, BattleChoice::None);
        EXPECT_EQ(ScoreProblem(pos.state), "");
    }
}

TEST_P(BattleEffects, BotSaveWaitsUntilTheBotIsBehind) {
    const struct {
        const char* name;
        int playerPoints;  // in section 1, against the bot's 5 in section 0
    } cases[] = {{"the bot leads", 0}, {"level", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos = Fresh();
        const BattleCard mine = pos.Placed(B, Def("worst"), 0, 5);  // would gain 35 in section 1
        if (c.playerPoints) pos.Placed(P, Def("five"), 1, c.playerPoints);
        pos.state.savePending[1] = true;
        BattleLog log;
        Battle::ResolveRound(pos.state, &log);
        EXPECT_EQ(Kinds(log), std::vector<std::string>{"RoundEnded"});
        EXPECT_EQ(pos.At(mine).section, 0);
    }
}

TEST_P(BattleEffects, EachSidesSaveLooksAtTheScoreAsItStandsThen) {
    // The player trails 1–2 and moves first; that puts the bot behind, so the bot's save follows.
    Position pos = Fresh();
    const BattleCard mine = pos.Placed(P, Def("worst"), 0, 5);
    const BattleCard theirs = pos.Placed(B, Def("plain40"), 1, 10);
    pos.Placed(B, Def("five"), 2, 5);
    pos.state.savePending[0] = pos.state.savePending[1] = true;
    BattleLog log;

    Battle::ResolveRound(pos.state, &log);
    ASSERT_EQ(pos.state.choice, BattleChoice::Save);
    ASSERT_TRUE(Battle::AnswerSave(pos.state, Battle::SaveMove{mine.uid, 1}, &log));

    EXPECT_EQ(Kinds(log), (std::vector<std::string>{"SavePhase", "SaveOffered", "CardMoved", "CardRescored", "SaveEnded",
                                                    "SavePhase", "CardMoved", "CardRescored", "RoundEnded"}));
    EXPECT_EQ(log.events[5].side, B);
    EXPECT_EQ(pos.At(mine).section, 1);
    EXPECT_EQ(pos.At(theirs).section, 0);
    EXPECT_EQ(pos.At(theirs).points, 40);
    const BattleEvent& ended = log.events.back();
    EXPECT_EQ(ended.value, -1);
    EXPECT_EQ(ended.playerCats, 1);
    EXPECT_EQ(ended.botCats, 2);
    EXPECT_EQ(pos.state.RoundsWon(B), 1);
}

// --- Take ---

TEST_P(BattleEffects, BotTakesItsStrongestPileCardSilently) {
    Position pos = Fresh();
    const BattleCard five = pos.OnPile(B, Def("five"));
    const BattleCard first75 = pos.OnPile(B, Def("tie75"));  // ties with plain40: the one nearer the top
    const BattleCard forty = pos.OnPile(B, Def("plain40"));
    const BattleCard bonus = pos.OnPile(B, Def("bonus"));     // power 40 only
    const BattleRandom before = pos.state.rng;
    BattleLog log;

    PlayNew(pos, B, Def("take"), 0, log);

    EXPECT_EQ(Brief(log).back(), Ev(Kind::CardTaken, B, first75));
    EXPECT_EQ(pos.state.Hand(B), std::vector<BattleCard>{first75});
    EXPECT_EQ(Uids(pos.state.Pile(B)), (std::vector<int>{five.uid, forty.uid, bonus.uid}));
    EXPECT_EQ(pos.state.choice, BattleChoice::None);
    EXPECT_EQ(pos.state.rng, before);
}

class PlayerTake : public BattleEffects {
protected:
    // The player's pile lies in another order than the catalogue's (plain40, plain30, …, bonus).
    void SetUp() override {
        bonus = pos.OnPile(P, Def("bonus"));
        thirty = pos.OnPile(P, Def("plain30"));
        forty = pos.OnPile(P, Def("plain40"));
        keep = pos.InHand(P, Def("five"));
        take = PlayNew(pos, P, Def("take"), 0, log);
    }

    Position pos = Fresh();
    BattleCard bonus, thirty, forty, keep, take;
    BattleLog log;
};

TEST_P(PlayerTake, PlayStopsOnTheChoiceWithThePileInCatalogueOrder) {
    EXPECT_EQ(Brief(log), (std::vector<std::string>{Ev(Kind::CardPlayed, P, take), Ev(Kind::CardScored, P, take),
                                                     Ev(Kind::TakeOffered, P, take, "battle.fx_take")}));
    EXPECT_EQ(pos.state.choice, BattleChoice::Take);
    EXPECT_EQ(pos.state.choiceCard, take.uid);
    EXPECT_EQ(Uids(Battle::PileInCatalogueOrder(pos.state, P)), (std::vector<int>{forty.uid, thirty.uid, bonus.uid}));
    EXPECT_EQ(Uids(pos.state.Pile(P)), (std::vector<int>{bonus.uid, thirty.uid, forty.uid})) << "the draw order stays";

    // Nothing else goes on while the choice is open.
    const std::string before = Snapshot(pos.state);
    log.Clear();
    EXPECT_FALSE(Battle::Play(pos.state, P, keep.uid, 1, &log));
    EXPECT_FALSE(Battle::EndTurn(pos.state, &log));
    EXPECT_FALSE(Battle::AnswerSave(pos.state, std::nullopt, &log));
    Battle::ResolveRound(pos.state, &log);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(Snapshot(pos.state), before);
}

TEST_P(PlayerTake, AnswerTakesTheChosenCardOrNothing) {
    const struct {
        const char* name;
        const char* chosen;  // null: nothing
        bool taken;
    } cases[] = {
        {"a pile card", "plain30", true},
        {"nothing", nullptr, false},
        {"a card that is not in the pile", "worst", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleState s = pos.state;
        BattleLog answer;
        ASSERT_TRUE(Battle::AnswerTake(s, c.chosen ? &Def(c.chosen) : nullptr, &answer));
        EXPECT_EQ(s.choice, BattleChoice::None);
        EXPECT_EQ(s.choiceCard, 0);
        if (c.taken) {
            EXPECT_EQ(Brief(answer), std::vector<std::string>{Ev(Kind::CardTaken, P, thirty)});
            EXPECT_EQ(Uids(s.Hand(P)), (std::vector<int>{keep.uid, thirty.uid}));
            EXPECT_EQ(Uids(s.Pile(P)), (std::vector<int>{bonus.uid, forty.uid}));
        } else {
            EXPECT_EQ(Brief(answer), std::vector<std::string>{Ev(Kind::TakeDeclined, P)});
            EXPECT_EQ(Uids(s.Hand(P)), std::vector<int>{keep.uid});
            EXPECT_EQ(s.Pile(P).size(), 3u);
        }
        // The turn goes on.
        EXPECT_TRUE(Battle::EndTurn(s, &answer));
        EXPECT_FALSE(Battle::AnswerTake(s, nullptr, &answer)) << "no choice is open";
    }
}

TEST_P(BattleEffects, TakeOfADefinitionHeldTwiceTakesTheCopyNearerTheTop) {
    Position pos = Fresh();
    const BattleCard upper = pos.OnPile(P, Def("plain30"));
    pos.OnPile(P, Def("plain40"));
    const BattleCard lower = pos.OnPile(P, Def("plain30"));
    BattleLog log;
    PlayNew(pos, P, Def("take"), 0, log);
    ASSERT_TRUE(Battle::AnswerTake(pos.state, &Def("plain30"), &log));
    EXPECT_EQ(pos.state.Hand(P), std::vector<BattleCard>{upper});
    EXPECT_EQ(pos.state.Pile(P).back(), lower);
}

TEST_P(BattleEffects, AnotherEffectOfATakeCardRunsOnceTheTakeIsAnswered) {
    for (const char* chosen : {"plain30", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(chosen ? "a card taken" : "nothing taken");
        // Owned and not in use: see, shred, dbl and bonus.
        Position pos = Fresh({"takeanother", "five", "plain40", "plain30", "see", "shred", "dbl", "bonus"});
        pos.OnPile(P, Def("five"));
        pos.OnPile(P, Def("plain30"));
        pos.OnPile(P, Def("plain40"));
        BattleLog log;

        const BattleCard card = PlayNew(pos, P, Def("takeanother"), 0, log);
        EXPECT_EQ(Brief(log).back(), Ev(Kind::TakeOffered, P, card, "battle.fx_take"));
        EXPECT_EQ(Count(log, Kind::PileReplaced), 0) << "the rest waits for the answer";
        EXPECT_EQ(pos.state.Pile(P).size(), 3u);

        log.Clear();
        ASSERT_TRUE(Battle::AnswerTake(pos.state, chosen ? &Def(chosen) : nullptr, &log));
        const size_t left = chosen ? 2 : 3;
        ASSERT_EQ(Kinds(log), (std::vector<std::string>{chosen ? "CardTaken" : "TakeDeclined", "PileReplaced"}));
        if (chosen) {
            EXPECT_EQ(log.events[0].card.def->id, chosen);
        }
        EXPECT_EQ(Ev(log.events[1]), Ev(Kind::PileReplaced, P, card, "battle.fx_another"));
        EXPECT_EQ(log.events[1].value, static_cast<int>(left));
        ASSERT_EQ(pos.state.Pile(P).size(), left);
        for (const BattleCard& c : pos.state.Pile(P)) {
            EXPECT_TRUE(std::set<std::string>({"see", "shred", "dbl", "bonus"}).contains(c.def->id)) << c.def->id;
            EXPECT_EQ(c.owner, P);
        }
        EXPECT_EQ(CardPlacesProblem(pos.state), "");
    }
}

TEST_P(BattleEffects, TakeWithAnEmptyPileGivesARandomCollectionCardNotInUse) {
    // Owned: take, plain40, plain30, five and worst; plain40 is in the hand, take on the field.
    // The bot's use of a card does not count against the player.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Position pos = Fresh({"take", "plain40", "plain30", "five", "worst"}, seed);
        pos.InHand(P, Def("plain40"));
        pos.InHand(B, Def("plain30"));
        const std::vector<std::string> free = {"plain30", "five", "worst"};  // catalogue order
        BattleRandom replay = pos.state.rng;
        const std::string expected = free[static_cast<size_t>(replay.Next(3))];
        BattleLog log;

        PlayNew(pos, P, Def("take"), 0, log);

        const BattleEvent& got = log.events.back();
        ASSERT_EQ(got.kind, Kind::RandomCardTaken);
        EXPECT_EQ(got.side, P);
        EXPECT_EQ(got.key, "battle.fx_take_random");
        EXPECT_EQ(got.card.def->id, expected);
        EXPECT_EQ(got.card.owner, P);
        EXPECT_EQ(got.card.uid, pos.state.nextUid) << "a new card of the battle";
        ASSERT_EQ(pos.state.Hand(P).size(), 2u);
        EXPECT_EQ(pos.state.Hand(P).back(), got.card);
        EXPECT_EQ(pos.state.rng, replay);
        EXPECT_EQ(CardPlacesProblem(pos.state), "");
    }
}

TEST_P(BattleEffects, TakeWithAnEmptyPileAndEveryCardInUseGivesNothing) {
    Position pos = Fresh({"take", "plain40"});
    pos.InHand(P, Def("plain40"));
    const BattleRandom before = pos.state.rng;
    BattleLog log;
    PlayNew(pos, P, Def("take"), 0, log);
    EXPECT_EQ(Kinds(log), (std::vector<std::string>{"CardPlayed", "CardScored"}));
    EXPECT_EQ(pos.state.Hand(P).size(), 1u);
    EXPECT_EQ(pos.state.rng, before);
}

TEST_P(BattleEffects, BotsTakeWithAnEmptyPileDrawsOnTheWholeCatalogue) {
    Position pos = Fresh({"take"});
    // The bot holds every card but one, which the player does not own: that one is its only choice.
    for (const CardDefinition* def : cards.All())
        if (def->id != "take" && def->id != "dodge") pos.InHand(B, *def);
    const size_t held = pos.state.Hand(B).size();
    BattleLog log;

    PlayNew(pos, B, Def("take"), 0, log);

    ASSERT_EQ(pos.state.Hand(B).size(), held + 1);
    EXPECT_EQ(pos.state.Hand(B).back().def, &Def("dodge"));
    EXPECT_EQ(Brief(log).back(), Ev(Kind::RandomCardTaken, B, pos.state.Hand(B).back(), "battle.fx_take_random"));
}

TEST_P(BattleEffects, CardsInUseAreToldByTheirIdNotByTheirDefinition) {
    // A definition that shares an id with a catalogue card, from outside the catalogue or inside
    // it (a catalogue may hold two cards of one id): whichever is in use, the other is not free.
    CardBook book(GetParam());
    const CardDefinition& thirty = book.Add("plain30", {{{30, ""}, {30, ""}, {0, ""}, {10, ""}}});
    const CardDefinition& five = book.Add("five", {{{5, ""}, {5, ""}, {5, ""}, {5, ""}}});
    const CardDefinition& take = book.Add("take", {{{15, ""}, {0, "take_card"}, {15, ""}, {0, ""}}});
    const CardDefinition& twin = book.Add("plain30", {{{30, ""}, {30, ""}, {0, ""}, {10, ""}}});
    const CardDefinition outside = thirty;
    const struct {
        const char* name;
        bool twinInCatalogue;
        const CardDefinition* inHand;
        const CardDefinition* owned;
    } cases[] = {
        {"the catalogue's card in use, the outside one owned", false, &thirty, &outside},
        {"the outside card in use, the catalogue's one owned", false, &outside, &thirty},
        {"one of two catalogue cards of one id in use, the other owned", true, &thirty, &twin},
        {"the other way round", true, &twin, &thirty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto setup = std::make_shared<BattleSetup>();
        setup->catalogue = {&thirty, &five, &take};
        if (c.twinInCatalogue) setup->catalogue.push_back(&twin);
        setup->playerCollection = {c.owned, &five, &take};
        setup->Index();
        Position pos(setup);
        pos.InHand(P, *c.inHand);
        BattleLog log;

        PlayNew(pos, P, take, 0, log);

        ASSERT_EQ(log.events.back().kind, Kind::RandomCardTaken);
        EXPECT_EQ(log.events.back().card.def, &five);
    }
}

// --- Another ---

TEST_P(BattleEffects, AnotherReplacesThePileWithAsManyUnusedOwnedCardsAsThereAre) {
    // Owned: the seven cards in use below and three more; the rest of the catalogue is not owned.
    const std::vector<std::string> owned = {"another", "five", "plain40", "plain30", "tie75", "bonus",
                                            "worst",   "see",  "shred",   "dbl"};
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Position pos = Fresh(owned, seed);
        for (const char* id : {"five", "plain40", "plain30", "tie75", "bonus"}) pos.OnPile(P, Def(id));
        pos.InHand(P, Def("worst"));
        pos.OnPile(B, Def("dbl"));  // the bot's cards are not the player's concern
        // The candidates in catalogue order, shuffled with the battle's generator.
        std::vector<const CardDefinition*> candidates = cards.Only({"dbl", "see", "shred"});
        BattleRandom replay = pos.state.rng;
        UI::BattleRules::Shuffle(candidates, replay);
        const int uidBefore = pos.state.nextUid;
        BattleLog log;

        const BattleCard card = PlayNew(pos, P, Def("another"), 1, log);

        EXPECT_EQ(Brief(log).back(), Ev(Kind::PileReplaced, P, card, "battle.fx_another"));
        EXPECT_EQ(log.events.back().value, 3);
        ASSERT_EQ(pos.state.Pile(P).size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(pos.state.Pile(P)[i].def, candidates[i]) << i;
            EXPECT_EQ(pos.state.Pile(P)[i].owner, P);
            EXPECT_GT(pos.state.Pile(P)[i].uid, uidBefore) << "new cards of the battle";
        }
        EXPECT_EQ(pos.state.rng, replay);
        EXPECT_EQ(Ids(pos.state.Hand(P)), std::vector<std::string>{"worst"});
        EXPECT_EQ(CardPlacesProblem(pos.state), "");
    }
}

TEST_P(BattleEffects, AnotherKeepsThePileSizeWhenThereAreMoreCandidates) {
    Position pos = Fresh();
    pos.OnPile(B, Def("five"));
    pos.OnPile(B, Def("plain40"));
    BattleLog log;
    PlayNew(pos, B, Def("another"), 1, log);  // the bot's collection is the whole catalogue
    ASSERT_EQ(pos.state.Pile(B).size(), 2u);
    for (const BattleCard& c : pos.state.Pile(B)) {
        EXPECT_NE(c.def->id, "five");
        EXPECT_NE(c.def->id, "plain40");
        EXPECT_NE(c.def->id, "another");
        EXPECT_EQ(c.owner, B);
    }
    EXPECT_NE(pos.state.Pile(B)[0].def, pos.state.Pile(B)[1].def);
}

TEST_P(BattleEffects, AnotherWithNothingFreeOrNoPileKeepsThePile) {
    const struct {
        const char* name;
        std::vector<std::string> owned;
        std::vector<std::string> pile;
    } cases[] = {
        {"every owned card in use", {"another", "five", "plain40"}, {"five", "plain40"}},
        {"an empty pile", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos = Fresh(c.owned);
        for (const std::string& id : c.pile) pos.OnPile(P, Def(id));
        const std::vector<BattleCard> pile = pos.state.Pile(P);
        const BattleRandom before = pos.state.rng;
        BattleLog log;
        PlayNew(pos, P, Def("another"), 1, log);
        EXPECT_EQ(Uids(pos.state.Pile(P)), Uids(pile));
        EXPECT_EQ(Count(log, Kind::PileReplaced), 0);
        EXPECT_EQ(pos.state.rng, before) << "nothing shuffled";
    }
}

// --- Card sources ---

TEST_P(BattleEffects, UsedCardsAreTheSidesPileHandAndFieldCards) {
    Position pos = Fresh({"see", "five"});
    pos.OnPile(P, Def("five"));
    pos.InHand(P, Def("worst"));
    pos.Placed(P, Def("plain40"), 0, 40);
    pos.Placed(B, Def("plain30"), 0, 30);
    pos.InHand(B, Def("tie75"));
    // The bot grabs the player's only pile card: from now on it is the bot's.
    BattleLog log;
    PlayNew(pos, B, Def("grab"), 1, log);
    ASSERT_EQ(Count(log, Kind::Grabbed), 1);

    EXPECT_EQ(Battle::UsedCardIds(pos.state, P), (std::unordered_set<std::string>{"worst", "plain40"}));
    EXPECT_EQ(Battle::UsedCardIds(pos.state, B), (std::unordered_set<std::string>{"plain30", "tie75", "grab", "five"}));
    EXPECT_EQ(Battle::CollectionCards(pos.state, P), cards.Only({"five", "see"}));
    EXPECT_EQ(Battle::CollectionCards(pos.state, B), cards.All());
}

std::string LayoutName(const testing::TestParamInfo<bool>& info) { return info.param ? "SideBySide" : "Scattered"; }
INSTANTIATE_TEST_SUITE_P(Layouts, BattleEffects, testing::Bool(), LayoutName);
INSTANTIATE_TEST_SUITE_P(Layouts, PlayerSave, testing::Bool(), LayoutName);
INSTANTIATE_TEST_SUITE_P(Layouts, PlayerTake, testing::Bool(), LayoutName);

}  // namespace
}  // namespace Tavolin::Tests
