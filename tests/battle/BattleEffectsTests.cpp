// Playing a card and what its lines do: scoring and float texts, doubling, dodging, grabbing,
// the shredder, seeing, taking, a fresh pile, and the end-of-round moves (save and swap).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "battle/BattleRules.hpp"
#include "battle/BattleTestSupport.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Tests {
namespace {

using Placement = BattleController::PlacementPtr;
constexpr BattleSide P = BattleSide::Player;
constexpr BattleSide B = BattleSide::Bot;

std::vector<TestCard> EffectCards() {
    std::vector<TestCard> cards = {
        Card("plain40", {{{40, ""}, {10, ""}, {20, ""}, {5, ""}}}),  // power 75
        Card("plain30", {{{30, ""}, {30, ""}, {0, ""}, {10, ""}}}),  // power 70
        Card("tie75", {{{25, ""}, {25, ""}, {25, ""}, {0, ""}}}),    // power 75
        Card("five", {{{5, ""}, {5, ""}, {5, ""}, {5, ""}}}),        // power 20
        Card("low", {{{5, ""}, {0, ""}, {0, ""}, {0, ""}}}),         // worth 0 outside section 0
        Card("worst", {{{5, ""}, {40, ""}, {30, ""}, {20, ""}}}),
    };
    for (TestCard c : OneOfEachEffect()) cards.push_back(c);
    cards.push_back(Card("dbl2", {{{0, "*2"}, {0, "*2"}, {7, ""}, {0, ""}}}));
    return cards;
}

class BattleEffects : public BattleTest {
protected:
    // Services over the effect catalogue; the player owns `owned` (every card when empty).
    void Begin(std::vector<std::string> owned = {}) {
        if (owned.empty()) owned = Ids(EffectCards());
        WriteBattleGame(EffectCards(), owned, {});
        CreateActiveBattle();
        probe->Round() = 1;
    }

    std::array<int64_t, 4> Sections(BattleSide side) const {
        return {battle->SectionPoints(side, 0), battle->SectionPoints(side, 1), battle->SectionPoints(side, 2),
                battle->SectionPoints(side, 3)};
    }
    std::array<int, 4> Mults(BattleSide side) const {
        return {battle->SectionMult(side, 0), battle->SectionMult(side, 1), battle->SectionMult(side, 2),
                battle->SectionMult(side, 3)};
    }
    static bool Holds(const std::vector<BattleCardPtr>& list, const BattleCardPtr& card) {
        return std::find(list.begin(), list.end(), card) != list.end();
    }
};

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
        probe->Total(P) = 100;
        probe->RoundPoints(P) = 0;
        probe->Annulled(P) = c.annulled;
        probe->SectionMult(P, c.section) = c.mult;
        probe->PlacedThisTurn() = 0;
        floats.clear();
        const BattleCardPtr card = InHand(P, c.id);

        ASSERT_TRUE(Play(P, card, c.section));

        EXPECT_FALSE(Holds(battle->Hand(P), card));
        ASSERT_FALSE(battle->Field(c.section).empty());
        const Placement& placed = battle->Field(c.section).back();
        EXPECT_EQ(placed->card, card);
        EXPECT_EQ(placed->points, c.points);
        EXPECT_EQ(battle->LastPlaced(P), placed);
        EXPECT_EQ(battle->RoundPoints(P), c.points);
        EXPECT_EQ(battle->Total(P), 100 + c.points);
        EXPECT_EQ(battle->PlacedThisTurn(), 1);
        EXPECT_FALSE(battle->Busy());
        ASSERT_FALSE(floats.empty());
        EXPECT_EQ(floats.front(), std::make_pair(P, std::string(c.floatText)));

        for (int s = 0; s < 4; ++s) {
            probe->Field(s).clear();
            probe->SectionPoints(P, s) = 0;
            probe->SectionMult(P, s) = 1;
        }
    }
}

TEST_F(BattleEffects, PlaysAndMovesTakeTheirTimeWithoutAScreen) {
    Begin();
    const struct {
        const char* name;
        std::function<Engine::Routine()> start;
        double runningAt, doneBy;  // seconds of game time
    } cases[] = {
        {"a plain play slides 0.22 s", [&] { return battle->PlayCard(P, InHand(P, "plain40"), 0, nullptr); }, 0.2, 0.27},
        {"a double waits 0.4 s more", [&] { return battle->PlayCard(P, InHand(P, "dbl"), 1, nullptr); }, 0.6, 0.67},
        {"a dodge adds its banner (0.8 + 0.35 s)", [&] { return battle->PlayCard(B, InHand(B, "dodge"), 1, nullptr); },
         1.35, 1.42},
        {"a move slides 0.3 s and rests 0.3 s", [&] { return probe->MovePlacement(Placed(P, "worst", 0, 5), 1); }, 0.58,
         0.65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::RoutineHandle handle = battle->StartRoutine(c.start());
        host.StepSeconds(c.runningAt);
        EXPECT_TRUE(battle->IsRoutineRunning(handle));
        host.StepSeconds(c.doneBy - c.runningAt);
        EXPECT_FALSE(battle->IsRoutineRunning(handle));
    }
}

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
        Placed(P, "plain40", 0, 40);
        Placed(P, "plain30", 1, 30);
        const Placement zero = Placed(P, "low", 1, 0);
        Placed(P, "plain40", 2, 20);
        Placed(B, "plain30", 1, 25);
        floats.clear();

        ASSERT_TRUE(Play(P, InHand(P, c.id), c.section));

        EXPECT_EQ(Mults(P), c.mults);
        EXPECT_EQ(Sections(P), c.sections);
        EXPECT_EQ(zero->points, 0);
        EXPECT_EQ(Mults(B), (std::array<int, 4>{1, 1, 1, 1}));
        EXPECT_EQ(battle->SectionPoints(B, 1), 25) << "the opponent's cards are never doubled";
        EXPECT_EQ(ScoreProblem(), "");
        EXPECT_EQ(FloatTexts(P).back(), "x2");

        for (int s = 0; s < 4; ++s) {
            probe->Field(s).clear();
            probe->SectionPoints(P, s) = probe->SectionPoints(B, s) = 0;
            probe->SectionMult(P, s) = 1;
        }
        probe->RoundPoints(P) = probe->RoundPoints(B) = 0;
    }
}

TEST_F(BattleEffects, DoublingTwiceMakesFourForLaterCards) {
    Begin();
    const Placement thirty = Placed(P, "plain30", 1, 30);
    const Placement zero = Placed(P, "low", 1, 0);

    ASSERT_TRUE(Play(P, InHand(P, "dbl"), 1));
    EXPECT_EQ(thirty->points, 60);
    ASSERT_TRUE(Play(P, InHand(P, "dbl"), 1));
    EXPECT_EQ(thirty->points, 120);
    EXPECT_EQ(zero->points, 0);
    EXPECT_EQ(battle->SectionMult(P, 1), 4);

    ASSERT_TRUE(Play(P, InHand(P, "five"), 1));
    EXPECT_EQ(battle->Field(1).back()->points, 20);
    EXPECT_EQ(battle->SectionPoints(P, 1), 140);
    EXPECT_EQ(battle->RoundPoints(P), 140);
    EXPECT_EQ(battle->Total(P), 140);
    EXPECT_EQ(ScoreProblem(), "");
}

TEST_F(BattleEffects, AnnulledSideStillDoublesItsMultiplierButGainsNothing) {
    Begin();
    probe->Annulled(P) = true;
    const Placement wiped = Placed(P, "plain30", 1, 0);

    ASSERT_TRUE(Play(P, InHand(P, "dbl"), 1));
    EXPECT_EQ(battle->SectionMult(P, 1), 2);
    EXPECT_EQ(wiped->points, 0);
    EXPECT_EQ(battle->RoundPoints(P), 0);

    ASSERT_TRUE(Play(P, InHand(P, "plain40"), 1));
    EXPECT_EQ(battle->Field(1).back()->points, 0);
    EXPECT_EQ(battle->RoundPoints(P), 0);
    EXPECT_EQ(FloatTexts(P).back(), "0");
}

TEST_F(BattleEffects, DodgeWipesTheOpponentsRoundButNotEarlierRounds) {
    Begin();
    probe->Total(P) = 100;  // from earlier rounds
    const Placement a = Placed(P, "plain40", 0, 40);
    const Placement b = Placed(P, "plain30", 1, 30);
    Placed(B, "plain40", 3, 5);

    ASSERT_TRUE(Play(B, InHand(B, "dodge"), 2));

    EXPECT_TRUE(battle->Annulled(P));
    EXPECT_FALSE(battle->Annulled(B));
    EXPECT_EQ(Sections(P), (std::array<int64_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(battle->RoundPoints(P), 0);
    EXPECT_EQ(battle->Total(P), 100);
    EXPECT_EQ(a->points, 0);
    EXPECT_EQ(b->points, 0);
    EXPECT_EQ(battle->RoundPoints(B), 5);
    EXPECT_EQ(FloatTexts(B), (std::vector<std::string>{"0"}));
    EXPECT_TRUE(SawBanner("Dodged!"));

    // For the rest of the round the annulled side scores nothing; the other side scores on.
    ASSERT_TRUE(Play(P, InHand(P, "plain40"), 0));
    EXPECT_EQ(battle->Field(0).back()->points, 0);
    ASSERT_TRUE(Play(B, InHand(B, "plain40"), 0));
    EXPECT_EQ(battle->Field(0).back()->points, 40);
    EXPECT_EQ(battle->Total(P), 100);
    EXPECT_EQ(ScoreProblem(), "");
}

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
        probe->Annulled(P) = c.dodgerAnnulled;
        probe->Annulled(B) = c.opponentAnnulled;
        const Placement target = Placed(B, "plain40", 0, c.opponentAnnulled ? 0 : 40);

        ASSERT_TRUE(Play(P, InHand(P, "dodge"), 1));

        EXPECT_TRUE(battle->Annulled(B));
        EXPECT_EQ(battle->Annulled(P), c.dodgerAnnulled);
        EXPECT_EQ(target->points, 0);
        EXPECT_EQ(battle->RoundPoints(B), 0);
        EXPECT_EQ(SawBanner("Dodged!"), c.banner);
        for (int s = 0; s < 4; ++s) probe->Field(s).clear();
    }
}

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
        probe->Pile(P).clear();
        probe->Hand(P).clear();
        probe->Hand(B).clear();
        for (int i = 0; i < c.pile; ++i) OnPile(P, "five");
        for (int i = 0; i < c.hand; ++i) InHand(P, "plain30");
        const std::vector<BattleCardPtr> pile = battle->Pile(P), hand = battle->Hand(P);

        ASSERT_TRUE(Play(B, InHand(B, "grab"), 1));

        const size_t taken = c.pile + c.hand > 0 ? 1 : 0;
        ASSERT_EQ(battle->Hand(B).size(), taken);
        EXPECT_EQ(battle->Pile(P).size() + battle->Hand(P).size(), pile.size() + hand.size() - taken);
        if (taken) {
            const BattleCardPtr got = battle->Hand(B).front();
            EXPECT_TRUE(Holds(c.fromHand ? hand : pile, got));
            EXPECT_EQ(got->owner, B);
            EXPECT_EQ(battle->Pile(P).size(), pile.size() - (c.fromHand ? 0 : 1));
        }
        EXPECT_EQ(SawBanner("Grabbed!"), c.banner);
        EXPECT_EQ(CardPlacesProblem(), "");
        for (int s = 0; s < 4; ++s) probe->Field(s).clear();
    }
}

TEST_F(BattleEffects, ShredderComesFromTheOwnPileOrThePlayerHearsThereIsNone) {
    Begin();
    OnPile(P, "five");
    const BattleCardPtr shredder = OnPile(P, "shredder");
    OnPile(P, "plain40");
    ASSERT_TRUE(Play(P, InHand(P, "shred"), 1));
    EXPECT_EQ(battle->Hand(P), std::vector<BattleCardPtr>{shredder});
    EXPECT_EQ(battle->Pile(P).size(), 2u);
    EXPECT_FALSE(Holds(battle->Pile(P), shredder));
    EXPECT_TRUE(SawBanner("Shredder on the way!"));

    for (BattleSide side : {P, B}) {
        SCOPED_TRACE(side == P ? "player without a shredder" : "bot without a shredder");
        banners.clear();
        probe->Pile(side).clear();
        probe->Hand(side).clear();
        OnPile(side, "five");
        Engine::LogCapture log;
        ASSERT_TRUE(Play(side, InHand(side, "shred"), 1));
        EXPECT_TRUE(battle->Hand(side).empty());
        EXPECT_EQ(battle->Pile(side).size(), 1u);
        EXPECT_FALSE(SawBanner("Shredder on the way!"));
        EXPECT_EQ(log.Contains("[Toast] No shredders in your pile"), side == P);
    }
}

TEST_F(BattleEffects, SeeShowsTheBotsHandToThePlayerOnly) {
    Begin();
    {
        Engine::LogCapture log;
        ASSERT_TRUE(Play(B, InHand(B, "see"), 1));
        EXPECT_FALSE(battle->SeeBotHand());
        EXPECT_FALSE(log.Contains("[Toast]"));
    }
    Engine::LogCapture log;
    ASSERT_TRUE(Play(P, InHand(P, "see"), 1));
    EXPECT_TRUE(battle->SeeBotHand());
    EXPECT_TRUE(log.Contains("[Toast] Opponent's hand revealed"));
}

TEST_F(BattleEffects, SwapAndSaveWaitForTheRoundsEnd) {
    Begin();
    const Placement mine = Placed(P, "plain40", 0, 40);
    ASSERT_TRUE(Play(B, InHand(B, "swapsave"), 2));
    EXPECT_TRUE(probe->SwapPending(B));
    EXPECT_TRUE(probe->SavePending(B));
    EXPECT_FALSE(probe->SwapPending(P));
    EXPECT_EQ(mine->section, 0);
    EXPECT_EQ(battle->SectionPoints(P, 0), 40);
    EXPECT_EQ(battle->Field(2).back()->points, 8);
}

TEST_F(BattleEffects, TakeOffersThePileInCatalogueOrderAndTakesThePick) {
    Begin();
    TestCardViewer* viewer = AddTestViewer();
    InstallPopups(viewer, nullptr);
    // Pile order differs from catalogue order (plain40, plain30, ..., bonus).
    const BattleCardPtr bonus = OnPile(P, "bonus");
    const BattleCardPtr thirty = OnPile(P, "plain30");
    const BattleCardPtr forty = OnPile(P, "plain40");

    const Engine::RoutineHandle play = battle->StartRoutine(battle->PlayCard(P, InHand(P, "take"), 0, nullptr));
    ASSERT_TRUE(StepUntil([&] { return !viewer->calls.empty(); }, 10));
    EXPECT_TRUE(SawBanner("Pick a card from your pile"));
    const TestCardViewer::Call& call = viewer->calls.front();
    EXPECT_EQ(call.cards, (std::vector<const Data::CardDefinition*>{&Def("plain40"), &Def("plain30"), &Def("bonus")}));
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
    EXPECT_EQ(battle->Hand(P), std::vector<BattleCardPtr>{thirty});
    EXPECT_EQ(battle->Pile(P), (std::vector<BattleCardPtr>{bonus, forty}));
    EXPECT_EQ(viewer->calls.size(), 1u);
}

TEST_F(BattleEffects, TakeFromAOneCardPileOffersExactlyThatCard) {
    Begin();
    TestCardViewer* viewer = AddTestViewer();
    InstallPopups(viewer, nullptr);
    const BattleCardPtr only = OnPile(P, "worst");

    const Engine::RoutineHandle play = battle->StartRoutine(battle->PlayCard(P, InHand(P, "take"), 2, nullptr));
    ASSERT_TRUE(StepUntil([&] { return !viewer->calls.empty(); }, 10));
    EXPECT_EQ(viewer->calls.front().cards, std::vector<const Data::CardDefinition*>{&Def("worst")});
    viewer->Choose(Def("worst"));
    ASSERT_TRUE(StepUntil([&] { return !battle->IsRoutineRunning(play); }, 5));
    EXPECT_EQ(battle->Hand(P), std::vector<BattleCardPtr>{only});
    EXPECT_TRUE(battle->Pile(P).empty());
}

TEST_F(BattleEffects, ClosingTheViewerTakesNothing) {
    Begin();
    TestCardViewer* viewer = AddTestViewer();
    InstallPopups(viewer, nullptr);
    OnPile(P, "worst");
    OnPile(P, "five");

    const Engine::RoutineHandle play = battle->StartRoutine(battle->PlayCard(P, InHand(P, "take"), 2, nullptr));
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
        TestCardViewer* viewer = AddTestViewer();
        InstallPopups(viewer, nullptr);
        OnPile(P, "worst");
        OnPile(P, "five");
        const Engine::RoutineHandle play = battle->StartRoutine(battle->PlayCard(P, InHand(P, "take"), 2, nullptr));
        ASSERT_TRUE(StepUntil([&] { return !viewer->calls.empty(); }, 10));
        probe->Pile(P).erase(probe->Pile(P).begin());
        viewer->Choose(Def("worst"));
        ASSERT_TRUE(StepUntil([&] { return !battle->IsRoutineRunning(play); }, 5));
        EXPECT_TRUE(battle->Hand(P).empty());
        EXPECT_EQ(battle->Pile(P).size(), 1u);
    }
    {
        SCOPED_TRACE("no card viewer in the scene");
        InstallPopups(nullptr, nullptr);
        ASSERT_TRUE(Play(P, InHand(P, "take"), 2));
        EXPECT_TRUE(battle->Hand(P).empty());
        EXPECT_EQ(battle->Pile(P).size(), 1u);
    }
}

TEST_F(BattleEffects, BotTakesItsStrongestPileCardSilently) {
    Begin();
    OnPile(B, "five");
    const BattleCardPtr first75 = OnPile(B, "tie75");  // ties with plain40: the one nearer the top
    OnPile(B, "plain40");
    OnPile(B, "bonus");

    ASSERT_TRUE(Play(B, InHand(B, "take"), 0));
    EXPECT_EQ(battle->Hand(B), std::vector<BattleCardPtr>{first75});
    EXPECT_EQ(battle->Pile(B).size(), 3u);
    EXPECT_TRUE(banners.empty());
}

TEST_F(BattleEffects, TakeWithAnEmptyPileGivesAnUnusedCollectionCard) {
    Begin({"take", "plain40", "plain30"});
    InHand(P, "plain40");

    // plain30 is the only owned card not in use.
    ASSERT_TRUE(Play(P, InHand(P, "take"), 0));
    EXPECT_TRUE(SawBanner("Pile's empty: here's a random card!"));
    ASSERT_EQ(battle->Hand(P).size(), 2u);
    EXPECT_EQ(battle->Hand(P).back()->def, &Def("plain30"));
    EXPECT_EQ(battle->Hand(P).back()->owner, P);

    // Now every owned card is in use: the next take finds nothing.
    banners.clear();
    ASSERT_TRUE(Play(P, InHand(P, "take"), 0));
    EXPECT_FALSE(SawBanner("Pile's empty: here's a random card!"));
    EXPECT_EQ(battle->Hand(P).size(), 2u);
    EXPECT_TRUE(battle->Pile(P).empty());
}

TEST_F(BattleEffects, BotsTakeWithAnEmptyPileDrawsOnTheWholeCatalogue) {
    Begin({"take"});
    // The bot holds every card but one, which the player does not own: that one is its only choice.
    for (const TestCard& c : EffectCards())
        if (c.id != "take" && c.id != "dodge") InHand(B, c.id);
    const size_t held = battle->Hand(B).size();

    ASSERT_TRUE(Play(B, InHand(B, "take"), 0));
    ASSERT_EQ(battle->Hand(B).size(), held + 1);
    EXPECT_EQ(battle->Hand(B).back()->def, &Def("dodge"));
    EXPECT_EQ(battle->Hand(B).back()->owner, B);
    EXPECT_TRUE(SawBanner("Pile's empty: here's a random card!"));
}

TEST_F(BattleEffects, AnotherReplacesThePileWithAsManyUnusedOwnedCardsAsThereAre) {
    // Owned: the seven cards in use below and three more; the rest of the catalogue is not owned.
    Begin({"another", "five", "plain40", "plain30", "tie75", "bonus", "worst", "see", "shred", "dbl"});
    for (const char* id : {"five", "plain40", "plain30", "tie75", "bonus"}) OnPile(P, id);
    InHand(P, "worst");

    ASSERT_TRUE(Play(P, InHand(P, "another"), 1));

    std::set<std::string> pileIds;
    for (const BattleCardPtr& card : battle->Pile(P)) {
        pileIds.insert(card->def->id);
        EXPECT_EQ(card->owner, P);
    }
    EXPECT_EQ(battle->Pile(P).size(), 3u);
    EXPECT_EQ(pileIds, (std::set<std::string>{"see", "shred", "dbl"}));
    EXPECT_TRUE(SawBanner("Fresh pile!"));
}

TEST_F(BattleEffects, AnotherWithNothingFreeKeepsThePile) {
    Begin({"another", "five", "plain40"});
    OnPile(P, "five");
    OnPile(P, "plain40");
    const std::vector<BattleCardPtr> pile = battle->Pile(P);

    ASSERT_TRUE(Play(P, InHand(P, "another"), 1));
    EXPECT_EQ(battle->Pile(P), pile);
    EXPECT_FALSE(SawBanner("Fresh pile!"));
}

TEST_F(BattleEffects, PlayerSaveMovesTheChosenCardEvenToALowerScore) {
    Begin();
    const Placement mine = Placed(P, "plain40", 0, 40);
    const Placement other = Placed(P, "plain30", 1, 30);
    const Placement theirs = Placed(B, "plain40", 0, 40);
    floats.clear();

    const Engine::RoutineHandle save = battle->StartRoutine(probe->PlayerSaveCard());
    host.Step();
    EXPECT_TRUE(battle->SaveSelecting());
    EXPECT_TRUE(battle->View().promptShown);
    EXPECT_EQ(battle->View().promptText, "Pick one of your cards to move");

    battle->OnPlacementClicked(theirs);  // the bot's card cannot be chosen
    EXPECT_EQ(battle->SaveChosen(), nullptr);
    battle->OnPlacementClicked(other);
    battle->OnPlacementClicked(mine);  // a later tap replaces the choice
    EXPECT_EQ(battle->SaveChosen(), mine);
    EXPECT_EQ(battle->View().promptText, "Now pick a section for it");
    battle->OnSectionClicked(0);  // where it lies already
    EXPECT_TRUE(battle->SaveSelecting());

    battle->OnSectionClicked(3);
    ASSERT_TRUE(StepUntil([&] { return !battle->IsRoutineRunning(save); }, 5));
    EXPECT_EQ(mine->section, 3);
    EXPECT_EQ(mine->points, 5);
    EXPECT_EQ(battle->SectionPoints(P, 0), 0);
    EXPECT_EQ(battle->SectionPoints(P, 3), 5);
    EXPECT_EQ(battle->RoundPoints(P), 35);
    EXPECT_EQ(battle->Total(P), 35);
    EXPECT_EQ(theirs->section, 0);
    EXPECT_EQ(FloatTexts(P), std::vector<std::string>{"+5"});
    EXPECT_FALSE(battle->SaveSelecting());
    EXPECT_FALSE(battle->View().promptShown);
    EXPECT_EQ(ScoreProblem(), "");
    EXPECT_EQ(CardPlacesProblem(), "");
}

TEST_F(BattleEffects, PlayerSaveEndsWithoutAMoveWhenSkippedOrWithoutOwnCards) {
    Begin();
    // No card of the player's on the field: the choice does not even open.
    Placed(B, "plain40", 0, 40);
    const Engine::RoutineHandle none = battle->StartRoutine(probe->PlayerSaveCard());
    EXPECT_FALSE(battle->IsRoutineRunning(none));
    EXPECT_FALSE(battle->SaveSelecting());
    EXPECT_FALSE(battle->View().promptShown);

    const Placement mine = Placed(P, "plain40", 0, 40);
    const Engine::RoutineHandle save = battle->StartRoutine(probe->PlayerSaveCard());
    host.Step();
    battle->OnPlacementClicked(mine);
    battle->OnPromptSkip();
    ASSERT_TRUE(StepUntil([&] { return !battle->IsRoutineRunning(save); }, 2));
    EXPECT_EQ(mine->section, 0);
    EXPECT_EQ(battle->SectionPoints(P, 0), 40);
    EXPECT_FALSE(battle->View().promptShown);
    EXPECT_EQ(battle->SaveChosen(), nullptr);
}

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
        std::vector<Placement> placed;
        for (const auto& [id, section] : c.cards)
            placed.push_back(Placed(B, id, section, UI::BattleRules::Points(Def(id), section)));
        std::vector<int> before;
        for (const Placement& p : placed) before.push_back(p->section);
        probe->Annulled(B) = false;

        ASSERT_TRUE(RunToEnd(probe->BotSaveCard()));

        for (size_t i = 0; i < placed.size(); ++i)
            EXPECT_EQ(placed[i]->section, static_cast<int>(i) == c.moved ? c.to : before[i]) << "card " << i;
        EXPECT_EQ(ScoreProblem(), "");
        for (int s = 0; s < 4; ++s) {
            probe->Field(s).clear();
            probe->SectionPoints(B, s) = 0;
        }
        probe->RoundPoints(B) = 0;
    }
}

TEST_F(BattleEffects, SwapSendsTheOpponentsLastCardToItsWorstOtherSection) {
    Begin();
    // The bot's last card sits in its worst section already: it goes to the worst of the others.
    Placed(B, "plain40", 1, 10);
    const Placement last = Placed(B, "worst", 0, 5);
    probe->LastPlaced(B) = last;
    Placed(P, "five", 2, 5);
    probe->SwapPending(P) = true;
    ASSERT_TRUE(battle->IsLosing(P));

    ASSERT_TRUE(RunToEnd(probe->ResolveRound()));

    EXPECT_EQ(last->section, 3);
    EXPECT_EQ(last->points, 20);
    EXPECT_EQ(battle->SectionPoints(B, 0), 0);
    EXPECT_EQ(battle->SectionPoints(B, 3), 20);
    ASSERT_GE(banners.size(), 2u);
    EXPECT_EQ(banners.front(), "Swap!");
    EXPECT_EQ(ScoreProblem(), "");
}

TEST_F(BattleEffects, SwapWithoutAnOpposingCardThisRoundDoesNothing) {
    Begin();
    Placed(B, "plain40", 0, 40);  // laid by hand: the bot has no last card this round
    probe->SwapPending(P) = true;
    ASSERT_TRUE(battle->IsLosing(P));
    ASSERT_TRUE(RunToEnd(probe->ResolveRound()));
    EXPECT_FALSE(SawBanner("Swap!"));
    EXPECT_EQ(battle->SectionPoints(B, 0), 40);
}

TEST_F(BattleEffects, EachSidesSaveLooksAtTheScoreAsItStandsThen) {
    Begin();
    // The player trails 1–2 and rescues first; that puts the bot behind, so the bot's rescue follows.
    const Placement mine = Placed(P, "worst", 0, 5);
    const Placement theirs = Placed(B, "plain40", 1, 10);
    Placed(B, "five", 2, 5);
    probe->SavePending(P) = probe->SavePending(B) = true;

    const Engine::RoutineHandle resolve = battle->StartRoutine(probe->ResolveRound());
    ASSERT_TRUE(StepUntil([&] { return battle->SaveSelecting(); }, 5));
    battle->OnPlacementClicked(mine);
    battle->OnSectionClicked(1);
    ASSERT_TRUE(StepUntil([&] { return !battle->IsRoutineRunning(resolve); }, 20));

    EXPECT_EQ(mine->section, 1);
    EXPECT_EQ(theirs->section, 0);
    EXPECT_EQ(theirs->points, 40);
    EXPECT_EQ(banners, (std::vector<std::string>{"Rescue!", "Rescue!", "Your opponent takes the round\nSections: 1 – 2"}));
    EXPECT_EQ(battle->RoundsWon(B), 1);
    EXPECT_EQ(ScoreProblem(), "");
}

TEST_F(BattleEffects, RoundEndMovesWaitUntilTheirSideIsBehind) {
    Begin();
    // The player leads: the player's swap and save are not used.
    Placed(P, "plain40", 0, 40);
    const Placement last = Placed(B, "worst", 0, 5);
    probe->LastPlaced(B) = last;
    probe->SwapPending(P) = probe->SavePending(P) = true;

    ASSERT_TRUE(RunToEnd(probe->ResolveRound()));
    EXPECT_EQ(last->section, 0);
    EXPECT_FALSE(SawBanner("Swap!"));
    EXPECT_FALSE(SawBanner("Rescue!"));
    EXPECT_EQ(battle->RoundsWon(P), 1);
}

TEST_F(BattleEffects, BotSaveAtRoundEndWhenBehind) {
    Begin();
    Placed(P, "plain40", 0, 40);
    Placed(P, "plain40", 1, 10);
    const Placement mine = Placed(B, "worst", 0, 5);
    probe->SavePending(B) = true;

    ASSERT_TRUE(RunToEnd(probe->ResolveRound()));
    EXPECT_TRUE(SawBanner("Rescue!"));
    EXPECT_EQ(mine->section, 1);
    EXPECT_EQ(mine->points, 40);
    // Now the bot has section 1 (40 to 10) and the player section 0: level, points decide.
    EXPECT_EQ(banners.back(), "You win the round!\nSections: 1 – 1\nPoints: 50 – 40");
    EXPECT_EQ(battle->RoundsWon(P), 1);
    EXPECT_EQ(battle->RoundsWon(B), 0);
}

}  // namespace
}  // namespace Tavolin::Tests
