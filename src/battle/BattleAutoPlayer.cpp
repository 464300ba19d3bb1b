// Automatic player: chooses plays, ends turns and answers the take and save choices for the
// player's side, one decision a frame, through the controller's input entry points.
#include "battle/BattleAutoPlayer.hpp"

#include <algorithm>
#include <limits>

#include "battle/BattleRules.hpp"

namespace Tavolin::UI {

namespace Rules = BattleRules;

// Each frame Update checks that the battle can take input, then makes at most one decision: a save
// choice first, otherwise a play or the end of the turn. PlayTurn branches by style, and the plays
// it submits are counted once the controller accepts them. The viewer below stands in for the card
// popup: it picks through its player and runs the callbacks inside Show, action before close, so a
// waiting take is over when Show returns. With no action callback or no cards, it only reports
// closing.
void BattleAutoPlayer::Viewer::Show(Options options) {
    BattleAutoPlayer* owner = player.Get();
    const Data::CardDefinition* chosen = owner && options.onAction ? owner->Pick(options.cards) : nullptr;
    if (chosen) options.onAction(*chosen);
    if (options.onClosed) options.onClosed();
}

// A tie in power keeps the earlier card, since only a strictly stronger one replaces it. Null
// comes back for an empty list, which also keeps a draw from an empty range away from the
// generator.
const Data::CardDefinition* BattleAutoPlayer::Pick(const std::vector<const Data::CardDefinition*>& cards) {
    if (cards.empty()) return nullptr;
    if (style == Style::Random) return cards[static_cast<size_t>(_rng.Next(static_cast<int>(cards.size())))];
    const Data::CardDefinition* best = cards.front();
    for (const Data::CardDefinition* c : cards)
        if (Rules::Power(*c) > Rules::Power(*best)) best = c;
    return best;
}

void BattleAutoPlayer::Update() {
    BattleController* battle = controller.Get();
    if (!battle || !battle->IsRunning()) return;
    // This reset stands before the busy check, so the end of a turn is noticed even in frames
    // where no decision can be made.
    if (!battle->PlayerTurnActive()) _turnBegun = false;
    if (battle->Busy() || battle->View().pauseShown) return;
    if (battle->SaveSelecting()) ChooseSave(*battle);
    else if (battle->PlayerTurnActive()) PlayTurn(*battle);
}

void BattleAutoPlayer::PlayTurn(BattleController& battle) {
    const auto& hand = battle.Hand(BattleSide::Player);
    if (hand.empty()) return;  // the turn ends by itself
    if (style == Style::Mirror) return PlayLikeTheBot(battle);

    if (style == Style::Random) {
        // Every (card, section) pair, plus ending the turn once that is allowed.
        const int plays = static_cast<int>(hand.size()) * Rules::Sections;
        // With 3 cards and 4 sections there are 12 pairs, numbered 0 to 11, and 12 means ending
        // the turn. Number 7 is card 7 / 4 = 1 in section 7 % 4 = 3.
        const int choices = plays + (battle.CanEndTurn() ? 1 : 0);
        const int k = _rng.Next(choices);
        if (k == plays) {
            battle.OnEndTurnPressed();
            return;
        }
        if (battle.DropHandCard(hand[static_cast<size_t>(k / Rules::Sections)], k % Rules::Sections)) ++_plays;
        return;
    }

    // Moving second it plays until it leads the round; moving first it spreads its cards over
    // the rounds left, since the bot answers whatever it lays. The last round takes everything.
    if (battle.PlacedThisTurn() == 0) _turnQuota = Quota(battle);
    const bool responding = battle.First() == BattleSide::Bot;
    // A tied round counts as not yet leading, so the responding side lays another card.
    const bool keepGoing = battle.PlacedThisTurn() == 0 || battle.Round() >= Rules::Rounds ||
                           (responding ? battle.RoundOutcome() <= 0 : battle.PlacedThisTurn() < _turnQuota);
    if (!keepGoing) {
        battle.OnEndTurnPressed();
        return;
    }
    BattleCardPtr best;
    int bestSection = 0;
    // Starting below zero lets a play worth 0 points be chosen, so a hand that scores nothing
    // still yields a card.
    int64_t bestScore = -1;
    for (const BattleCardPtr& card : hand) {
        for (int section = 0; section < Rules::Sections; ++section) {
            const int64_t score = battle.PointsNow(BattleSide::Player, *card->def, section);
            if (score > bestScore) {
                best = card;
                bestSection = section;
                bestScore = score;
            }
        }
    }
    if (battle.DropHandCard(best, bestSection)) ++_plays;
}

void BattleAutoPlayer::PlayLikeTheBot(BattleController& battle) {
    // The plan is drawn once per turn. Drawing it again at each decision would move the target
    // while cards are being counted against it.
    if (!_turnBegun) {
        _turnBegun = true;
        _responding = battle.First() == BattleSide::Bot;
        _target = battle.Round() >= Rules::Rounds ? 99 : _rng.Next(2, 5);
    }
    const auto& hand = battle.Hand(BattleSide::Player);
    double best = std::numeric_limits<double>::lowest();
    BattleCardPtr card;
    int section = 0;
    for (const BattleCardPtr& c : hand) {
        for (int sec = 0; sec < Rules::Sections; ++sec) {
            const double v = battle.AppraisePlay(BattleSide::Player, *c->def, sec, _responding, _rng);
            if (v > best) {
                best = v;
                card = c;
                section = sec;
            }
        }
    }
    if (battle.PlacedThisTurn() >= 1 && battle.Round() < Rules::Rounds) {
        // The chance is drawn again at each decision while leading: two decisions in the lead both
        // go on with probability 0.4 × 0.4 = 0.16. When not leading, no number is drawn.
        const bool stop = _responding ? battle.RoundOutcome() > 0 && _rng.NextDouble() < 0.6 : battle.PlacedThisTurn() >= _target;
        if (stop) {
            battle.OnEndTurnPressed();
            return;
        }
    }
    if (battle.DropHandCard(card, section)) ++_plays;
}

int BattleAutoPlayer::Quota(const BattleController& battle) {
    const int roundsLeft = std::max(1, Rules::Rounds - battle.Round() + 1);
    const int cards = static_cast<int>(battle.Hand(BattleSide::Player).size());
    // Division rounded up: 7 cards with 3 rounds left give (7 + 2) / 3 = 3, leaving 4 cards for
    // the last two rounds.
    return (cards + roundsLeft - 1) / roundsLeft;
}

void BattleAutoPlayer::ChooseSave(BattleController& battle) {
    if (style == Style::Random) {
        battle.OnPromptSkip();
        return;
    }
    int bestSection = -1;
    const BattleController::PlacementPtr best = battle.BestSaveMove(BattleSide::Player, bestSection);
    if (!best) {
        battle.OnPromptSkip();
        return;
    }
    // The card must be clicked before the section, because a section click without a chosen card
    // is ignored.
    battle.OnPlacementClicked(best);
    battle.OnSectionClicked(bestSection);
}

}  // namespace Tavolin::UI
