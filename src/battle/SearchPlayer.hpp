// A player that looks ahead on the battle's model: at each decision it deals out, many times over,
// a battle that agrees with everything its side's view shows (the other side's hidden cards drawn
// as they could have been dealt, both piles in a random order), plays each candidate on it and
// then the rest of the battle (the bot by its own rules, the player's side greedily), and keeps the
// candidate with the best mean outcome. It sees the battle only through a BattleSideView and
// thinks with a generator of its own, so it can neither read what its side may not see nor move
// the battle's own draws. The simulator's searching player and the Hard bot are this player.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/Battle.hpp"
#include "battle/BattleBot.hpp"
#include "battle/BattleRandom.hpp"
#include "battle/BattleState.hpp"

namespace Tavolin::UI {

// One decision of an open turn: lay a hand card into a section, or end the turn.
struct TurnAction {
    bool endTurn = false;
    int handIndex = 0;
    int section = 0;
};

class SearchPlayer {
public:
    // Playouts per decision: a battle of about twenty decisions takes a few tenths of a second.
    static constexpr int DefaultBudget = 400;

    explicit SearchPlayer(uint32_t seed = 1, int budget = DefaultBudget) : SearchPlayer(BattleRandom(seed), budget) {}
    SearchPlayer(BattleRandom rng, int budget) : _rng(rng), _budget(budget > 0 ? budget : 1) {}

    int Budget() const { return _budget; }
    const BattleRandom& Random() const { return _rng; }

    // The next move of the view's side in its open turn (the hand is not empty). The player may
    // end once EndTurn allows it, the bot once it has laid a card this turn.
    TurnAction DecideTurn(const BattleSideView& view);
    // The pile card to take at the player's take choice; null when the pile is empty.
    const Data::CardDefinition* PickTake(const BattleSideView& view);
    // The move at the player's save choice, or nullopt to skip.
    std::optional<Battle::SaveMove> PickSave(const BattleSideView& view);

    // One battle consistent with the view: the side's own cards as they are (its pile shuffled),
    // the other side's known cards where they are, the rest of its hand and its pile drawn. The
    // bot's deck is drawn by the bot deck builder's own rule around the player's deck power, with
    // the bot cards shown so far held in it; the player's unseen cards come from the player's
    // collection. The battle's generator is left at its default: the caller seeds each playout.
    static BattleState Deal(const BattleSideView& view, BattleRandom& rng);

    // Plays `state` on from wherever it stands (an open turn, a take or save choice, a round
    // end) to the end of the battle: the bot by BotStep, the player's side greedily.
    static void PlayOut(BattleState& state);

private:
    // Successive halving: every candidate gets playouts on the same dealt battles, and the worse
    // half is dropped round by round until one is left or the budget is spent. `apply` plays a
    // candidate on a dealt battle. Returns the index of the best candidate.
    template <class Candidate, class Apply>
    size_t Choose(const BattleSideView& view, const std::vector<Candidate>& candidates, Apply apply);

    BattleRandom _rng;
    int _budget;
};

}  // namespace Tavolin::UI
