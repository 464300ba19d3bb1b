// The bot's turn: it ranks every pair of hand card and section, plays the best one, and stops by
// its rules (a target count when it moves first, a chance once it leads when it responds).
#include <limits>

#include "battle/BattleController.hpp"
#include "battle/BattleRules.hpp"

namespace Tavolin::UI {

using Engine::Routine;
using Engine::WaitForSeconds;
namespace Rules = BattleRules;

Routine BattleController::BotTurn() {
    co_await WaitForSeconds(0.5);
    const bool responding = _first == BattleSide::Player;
    const int target = _round == 4 ? 99 : _rng.Next(2, 5);
    const std::vector<BattleCardPtr>& hand = _hand[Index(BattleSide::Bot)];

    while (!hand.empty()) {
        // Every pair is valued, so each choice draws hand size × 4 jitters in a fixed order;
        // on a tie the earlier card and then the lower section stay.
        double best = std::numeric_limits<double>::lowest();
        BattleCardPtr card;
        size_t cardIndex = 0;
        int section = 0;
        for (size_t i = 0; i < hand.size(); ++i) {
            for (int sec = 0; sec < SectionCount; ++sec) {
                const double v = BotValue(*hand[i]->def, sec, responding);
                if (v > best) {
                    best = v;
                    card = hand[i];
                    cardIndex = i;
                    section = sec;
                }
            }
        }

        // The first card of a turn is always played, and in the last round the whole hand.
        if (_placedThisTurn >= 1 && _round != 4) {
            if (!responding) {
                if (_placedThisTurn >= target) co_return;
            } else if (RoundOutcome() < 0 && _rng.NextDouble() < 0.6) {
                co_return;
            }
        }

        co_await PlayCard(BattleSide::Bot, card, section, BotBackAt(cardIndex));
        co_await WaitForSeconds(0.55);
    }
}

double BattleController::BotValue(const Data::CardDefinition& c, int sec, bool responding) {
    return AppraisePlay(BattleSide::Bot, c, sec, responding, _rng);
}

double BattleController::AppraisePlay(BattleSide side, const Data::CardDefinition& c, int sec, bool responding,
                                      Engine::Random& rng) const {
    const int own = Index(side);
    const int other = Index(Other(side));
    const double base = static_cast<double>(Rules::Points(c, sec)) * _sectionMult[own][sec];
    const double ownPts = static_cast<double>(_sectionPoints[own][sec]);
    const double otherPts = static_cast<double>(_sectionPoints[other][sec]);

    double v = base;
    if (responding) {
        if (ownPts > otherPts) v = base * 0.35;             // already won there
        else if (base + ownPts > otherPts) v = base + 6000;  // this card wins it
        if (Rules::IsDodge(c)) v = static_cast<double>(_roundPoints[other]);
    } else {
        if (ownPts > 0) v = base * 0.6;  // already scoring there
        if (Rules::IsDodge(c)) v = 1500;
    }

    if (Rules::HasTag(c, Rules::TagDouble)) {
        if (Rules::StatTag(c, sec) == Rules::TagDouble) {
            v += static_cast<double>(_sectionPoints[own][sec]) + 1500;
        } else {
            for (int s = 0; s < SectionCount; ++s)
                if (Rules::StatTag(c, s) == Rules::TagDouble) v += static_cast<double>(_sectionPoints[own][s]) + 1500;
        }
    }
    if (Rules::HasTag(c, Rules::TagGrab) || Rules::HasTag(c, Rules::TagShredder) || Rules::HasTag(c, Rules::TagTake) ||
        Rules::HasTag(c, Rules::TagAnother))
        v += 2500;
    if (Rules::HasTag(c, Rules::TagSwap) || Rules::HasTag(c, Rules::TagSave)) v += 1500;
    if (Rules::HasTag(c, Rules::TagSee)) v += 300;
    return v + rng.NextDouble() * 10;
}

}  // namespace Tavolin::UI
