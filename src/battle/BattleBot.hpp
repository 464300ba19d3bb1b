// The bot: how it values a play and when it stops, as functions of what one side may see. A
// side's view shows the field, both sides' points, its own hand and pile (as a set, not in the
// order it is drawn), the cards of the other side that have been shown, and of the other side's
// hand and pile only how many cards they hold; nothing here can read the other side's hidden
// cards or either draw order. The automatic and searching players play through the same view.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "battle/Battle.hpp"
#include "battle/BattleState.hpp"

namespace Tavolin::UI {

class BattleSideView {
public:
    BattleSideView(const BattleState& state, BattleSide side) : _s(state), _side(side) {}

    BattleSide Side() const { return _side; }
    const std::vector<BattleCard>& Hand() const { return _s.Hand(_side); }
    // The own pile in catalogue order: what the side knows of it, not the order it is drawn in.
    std::vector<BattleCard> Pile() const { return Battle::PileInCatalogueOrder(_s, _side); }
    size_t PileCount(BattleSide side) const { return _s.Pile(side).size(); }
    size_t HandCount(BattleSide side) const { return _s.Hand(side).size(); }

    const std::vector<BattlePlacement>& Field(int section) const { return _s.Field(section); }
    int64_t SectionPoints(BattleSide side, int section) const { return _s.SectionPoints(side, section); }
    int SectionMult(BattleSide side, int section) const { return _s.SectionMult(side, section); }
    int64_t RoundPoints(BattleSide side) const { return _s.RoundPoints(side); }
    bool Annulled(BattleSide side) const { return _s.Annulled(side); }
    int Round() const { return _s.round; }
    BattleSide First() const { return _s.first; }
    int PlacedThisTurn() const { return _s.placedThisTurn; }
    bool CanEndTurn() const { return Battle::CanEndTurn(_s); }
    int RoundOutcome() const { return Battle::RoundOutcome(_s); }
    int PointsNow(const Data::CardDefinition& card, int section) const { return Battle::PointsNow(_s, _side, card, section); }
    CardTraits Traits(const Data::CardDefinition& card) const { return _s.Traits(card); }
    std::optional<Battle::SaveMove> BestSaveMove() const { return Battle::BestSaveMove(_s, _side); }

    // What the side knows besides the table: its own deck's power as dealt, the cards shown so
    // far, and how many cards were dealt into the two decks.
    int64_t DeckPower() const { return _s.deckPower[static_cast<size_t>(Index(_side))]; }
    const std::vector<BattleCard>& Shown() const { return _s.shown; }
    int Dealt() const { return _s.dealt; }
    // The cards of that side's hand this side knows: all of its own; of the other's those that
    // were shown (a see card this round shows the player all of the bot's hand).
    std::vector<BattleCard> KnownHand(BattleSide side) const;
    // The battle as this side knows it: the other side's hand holds only its known cards and
    // its pile nothing, the own pile lies in catalogue order, and neither the battle's generator
    // nor the bot's plan nor the other's deck power is kept. HandCount and PileCount still tell
    // how many cards are missing.
    BattleState PublicState() const;

private:
    const BattleState& _s;
    BattleSide _side;
};

namespace Bot {

// Fixed when a turn begins: whether the side answers the other's turn, and how many cards it
// means to lay when it opens (2 … 4, drawn; 99 in the last round, which it plays out).
struct TurnPlan {
    bool responding = false;
    int target = 0;
    bool playsOutLastRound = true;
};
// The Normal bot's plan. The Easy bot plans as if it always opened and counts its cards in the
// last round too (a target of 2 … 4 there as well); either draws one number.
TurnPlan PlanTurn(const BattleSideView& view, BattleRandom& rng);
TurnPlan PlanTurn(const BattleSideView& view, BattleRandom& rng, BotLevel level);

// The bot's appraisal of laying c into sec for the view's side as the position stands, with its
// jitter drawn from rng (one draw).
double AppraisePlay(const BattleSideView& view, const Data::CardDefinition& c, int sec, bool responding, BattleRandom& rng);
double AppraisePlay(const BattleSideView& view, const CardTraits& c, int sec, bool responding, BattleRandom& rng);

struct ChosenPlay {
    int handIndex = 0;
    int section = 0;
};
// The best pair of hand card and section (hand size × 4 appraisals, in hand and section order),
// then the stop rule; nullopt when the side stops here (or holds no card).
std::optional<ChosenPlay> ChoosePlay(const BattleSideView& view, const TurnPlan& plan, BattleRandom& rng);

}  // namespace Bot

}  // namespace Tavolin::UI
