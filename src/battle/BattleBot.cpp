// The bot's appraisal of a play and its stop rules (a target count when it opens the round, a
// chance once it leads when it answers), for whichever side's view it is given.
#include "battle/BattleBot.hpp"

#include <limits>

#include "battle/BattleRules.hpp"

namespace Tavolin::UI {

namespace Rules = BattleRules;

std::vector<BattleCard> BattleSideView::KnownHand(BattleSide side) const {
    const std::vector<BattleCard>& hand = _s.Hand(side);
    if (side == _side || (_side == BattleSide::Player && _s.seeBotHand)) return hand;
    std::vector<BattleCard> known;
    for (const BattleCard& card : hand)
        if (_s.WasShown(card.uid)) known.push_back(card);
    return known;
}

BattleState BattleSideView::PublicState() const {
    const BattleSide other = Other(_side);
    BattleState s = _s;
    s.Pile(_side) = Pile();
    s.Hand(other) = KnownHand(other);
    s.Pile(other).clear();
    s.deckPower[static_cast<size_t>(Index(other))] = 0;
    s.rng = BattleRandom();
    s.botRng = BattleRandom();
    if (_side == BattleSide::Player) {
        s.botResponding = false;
        s.botTarget = 0;
    }
    return s;
}

namespace Bot {

TurnPlan PlanTurn(const BattleSideView& view, BattleRandom& rng) {
    TurnPlan plan;
    plan.responding = view.First() != view.Side();
    plan.target = view.Round() >= Rules::Rounds ? 99 : rng.Next(2, 5);
    return plan;
}

TurnPlan PlanTurn(const BattleSideView& view, BattleRandom& rng, BotLevel level) {
    if (level != BotLevel::Easy) return PlanTurn(view, rng);
    return {.responding = false, .target = rng.Next(2, 5), .playsOutLastRound = false};
}

double AppraisePlay(const BattleSideView& view, const Data::CardDefinition& c, int sec, bool responding, BattleRandom& rng) {
    return AppraisePlay(view, view.Traits(c), sec, responding, rng);
}

double AppraisePlay(const BattleSideView& view, const CardTraits& c, int sec, bool responding, BattleRandom& rng) {
    const BattleSide own = view.Side();
    const BattleSide other = Other(own);
    const auto at = static_cast<size_t>(sec);
    const double base = static_cast<double>(c.points[at]) * view.SectionMult(own, sec);
    const double ownPts = static_cast<double>(view.SectionPoints(own, sec));
    const double otherPts = static_cast<double>(view.SectionPoints(other, sec));

    double v = base;
    if (responding) {
        if (ownPts > otherPts) v = base * 0.35;              // already won there
        else if (base + ownPts > otherPts) v = base + 6000;  // this card wins it
        if (c.dodge) v = static_cast<double>(view.RoundPoints(other));
    } else {
        if (ownPts > 0) v = base * 0.6;  // already scoring there
        if (c.dodge) v = 1500;
    }

    if (c.Has(CardTag::Double)) {
        if (c.line[at] == CardTag::Double) {
            v += static_cast<double>(view.SectionPoints(own, sec)) + 1500;
        } else {
            for (int s = 0; s < Rules::Sections; ++s)
                if (c.line[static_cast<size_t>(s)] == CardTag::Double) v += static_cast<double>(view.SectionPoints(own, s)) + 1500;
        }
    }
    if (c.Has(CardTag::Grab) || c.Has(CardTag::Shredder) || c.Has(CardTag::Take) || c.Has(CardTag::Another)) v += 2500;
    if (c.Has(CardTag::Swap) || c.Has(CardTag::Save)) v += 1500;
    if (c.Has(CardTag::See)) v += 300;
    return v + rng.NextDouble() * 10;
}

std::optional<ChosenPlay> ChoosePlay(const BattleSideView& view, const TurnPlan& plan, BattleRandom& rng) {
    const std::vector<BattleCard>& hand = view.Hand();
    if (hand.empty()) return std::nullopt;
    // Every pair is valued, so each choice draws hand size × 4 jitters in a fixed order; on a
    // tie the earlier card and then the lower section stay.
    double best = std::numeric_limits<double>::lowest();
    ChosenPlay chosen;
    for (size_t i = 0; i < hand.size(); ++i) {
        const CardTraits traits = view.Traits(*hand[i].def);
        for (int sec = 0; sec < Rules::Sections; ++sec) {
            const double v = AppraisePlay(view, traits, sec, plan.responding, rng);
            if (v > best) {
                best = v;
                chosen = {static_cast<int>(i), sec};
            }
        }
    }
    // The first card of a turn is always played, and in the last round the whole hand.
    if (view.PlacedThisTurn() >= 1 && (view.Round() != Rules::Rounds || !plan.playsOutLastRound)) {
        if (!plan.responding) {
            if (view.PlacedThisTurn() >= plan.target) return std::nullopt;
        } else {
            const int outcome = view.RoundOutcome();
            const bool leads = view.Side() == BattleSide::Player ? outcome > 0 : outcome < 0;
            if (leads && rng.NextDouble() < 0.6) return std::nullopt;
        }
    }
    return chosen;
}

}  // namespace Bot

}  // namespace Tavolin::UI
