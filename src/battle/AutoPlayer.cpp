// Automatic player: chooses plays, ends turns and answers the take and save choices for the
// player's side.
#include "battle/AutoPlayer.hpp"

#include <algorithm>

#include "battle/BattleRules.hpp"

namespace Tavolin::UI {

namespace Rules = BattleRules;

// Picks one step, a card to lay or the end of the turn, by the current style. Greedy leaves the
// switch and shares the final return, so a value outside the listed cases plays greedily too.
AutoPlayer::Action AutoPlayer::Decide(const BattleSideView& view) {
    switch (_style) {
    case Style::Random: return DecideRandom(view);
    case Style::Mirror: return DecideMirror(view);
    case Style::Search: return _search.DecideTurn(view);
    case Style::Greedy: break;
    }
    return DecideGreedy(view);
}

// Draws one number over all choices and unpacks it. Were Sections 3, two cards would give 6 plays:
// k = 4 is card 1 in section 1, and k = 6, possible only when ending is allowed, ends the turn. An
// empty hand with no right to end would leave nothing to draw from; Act ends such a turn before
// asking.
AutoPlayer::Action AutoPlayer::DecideRandom(const BattleSideView& view) {
    // Every (card, section) pair, plus ending the turn once that is allowed.
    const int plays = static_cast<int>(view.Hand().size()) * Rules::Sections;
    const int choices = plays + (view.CanEndTurn() ? 1 : 0);
    const int k = _rng.Next(choices);
    if (k == plays) return {.endTurn = true};
    return {.handIndex = k / Rules::Sections, .section = k % Rules::Sections};
}

AutoPlayer::Action AutoPlayer::DecideGreedy(const BattleSideView& view) {
    // Moving second it plays until it leads the round; moving first it spreads its cards over
    // the rounds left, since the bot answers whatever it lays. The last round takes everything.
    const std::vector<BattleCard>& hand = view.Hand();
    // The quota is set before the first card and then kept, because the hand shrinks with each
    // play. It rounds up: 7 cards over 3 rounds give (7 + 2) / 3 = 3. The floor of 1 keeps the
    // divisor above zero past the last round.
    if (view.PlacedThisTurn() == 0) {
        const int roundsLeft = std::max(1, Rules::Rounds - view.Round() + 1);
        _turnQuota = (static_cast<int>(hand.size()) + roundsLeft - 1) / roundsLeft;
    }
    const bool responding = view.First() == BattleSide::Bot;
    // At least one card is laid every turn. When responding, a tied round (outcome 0) still calls
    // for another card.
    const bool keepGoing = view.PlacedThisTurn() == 0 || view.Round() >= Rules::Rounds ||
                           (responding ? view.RoundOutcome() <= 0 : view.PlacedThisTurn() < _turnQuota);
    if (!keepGoing) return {.endTurn = true};
    Action best;
    // Starting below zero lets a play worth 0 points be chosen. Equal scores keep the earliest
    // card, then the lowest section.
    int64_t bestScore = -1;
    for (size_t i = 0; i < hand.size(); ++i) {
        for (int section = 0; section < Rules::Sections; ++section) {
            const int64_t score = view.PointsNow(*hand[i].def, section);
            if (score > bestScore) {
                best = {.handIndex = static_cast<int>(i), .section = section};
                bestScore = score;
            }
        }
    }
    return best;
}

AutoPlayer::Action AutoPlayer::DecideMirror(const BattleSideView& view) {
    // The plan is made once and reused while the flag stays set, so later plays follow the same
    // plan instead of a newly drawn one.
    if (!_turnBegun) {
        _turnBegun = true;
        _plan = Bot::PlanTurn(view, _rng);
    }
    const std::optional<Bot::ChosenPlay> play = Bot::ChoosePlay(view, _plan, _rng);
    if (!play) return {.endTurn = true};
    return {.handIndex = play->handIndex, .section = play->section};
}

// Null when there is nothing to take. Outside Random the strongest card wins, and a tie goes to
// the earliest option, so the order of the list matters.
const Data::CardDefinition* AutoPlayer::PickTake(const std::vector<const Data::CardDefinition*>& options) {
    if (options.empty()) return nullptr;
    if (_style == Style::Random) return options[static_cast<size_t>(_rng.Next(static_cast<int>(options.size())))];
    const Data::CardDefinition* best = options.front();
    for (const Data::CardDefinition* c : options)
        if (Rules::Power(*c) > Rules::Power(*best)) best = c;
    return best;
}

std::optional<Battle::SaveMove> AutoPlayer::PickSave(const BattleSideView& view) {
    if (_style == Style::Random) return std::nullopt;
    if (_style == Style::Search) return _search.PickSave(view);
    return view.BestSaveMove();
}

// Returns false when the player has nothing to answer or play. A pending save is checked before
// whose turn it is, and answering it is all that call does.
bool AutoPlayer::Act(BattleState& state, BattleLog* log) {
    if (state.choice == BattleChoice::Save) {
        Battle::AnswerSave(state, PickSave(BattleSideView(state, BattleSide::Player)), log);
        return true;
    }
    if (!state.turnOpen || state.turn != BattleSide::Player) return false;
    NewTurn();
    while (state.turnOpen) {
        // A pending take is settled before another card is laid; continue then checks again that
        // the turn is still open.
        if (state.choice == BattleChoice::Take) {
            if (_style == Style::Search) {
                Battle::AnswerTake(state, _search.PickTake(BattleSideView(state, BattleSide::Player)), log);
                continue;
            }
            std::vector<const Data::CardDefinition*> options;
            for (const BattleCard& card : Battle::PileInCatalogueOrder(state, BattleSide::Player)) options.push_back(card.def);
            Battle::AnswerTake(state, PickTake(options), log);
            continue;
        }
        // The turn ends by itself once the hand is empty.
        const std::vector<BattleCard>& hand = state.Hand(BattleSide::Player);
        if (hand.empty()) {
            Battle::EndTurn(state, log);
            break;
        }
        // The view is built anew for each step, so every decision sees the result of the previous
        // play.
        const Action action = Decide(BattleSideView(state, BattleSide::Player));
        if (action.endTurn) Battle::EndTurn(state, log);
        else Battle::Play(state, BattleSide::Player, hand[static_cast<size_t>(action.handIndex)].uid, action.section, log);
    }
    return true;
}

}  // namespace Tavolin::UI
