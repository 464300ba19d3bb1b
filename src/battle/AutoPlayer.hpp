// An automatic player for the player's side of a battle: the simulator, benchmarks and tests play
// whole battles with it. It decides from what the player may see (a side view), one decision at
// a time, with a generator of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/Battle.hpp"
#include "battle/BattleBot.hpp"
#include "battle/SearchPlayer.hpp"

namespace Tavolin::UI {

class AutoPlayer {
public:
    enum class Style {
        // The hand card and section that score most now; responding it plays until it leads
        // the round, moving first its share of the hand for the rounds left, and everything in
        // the last round; it takes the strongest pile card and saves the card that gains most.
        Greedy,
        // Any legal play, ending the turn as one of the choices; random picks, no saves.
        Random,
        // The bot's own way of playing, from the player's side: the same appraisal of each play
        // and the same stop rules, so the two sides differ only in their decks.
        Mirror,
        // Looks ahead on the model from the player's view (SearchPlayer), `budget` playouts a
        // decision; a take offered without the view (on the table) takes the strongest card.
        Search,
    };

    // One decision of an open turn: lay a hand card, or end the turn.
    using Action = TurnAction;

    explicit AutoPlayer(Style style = Style::Greedy, uint32_t seed = 1, int budget = SearchPlayer::DefaultBudget)
        : _style(style), _rng(seed), _search(seed, budget) {}

    Style GetStyle() const { return _style; }
    // A new turn of the player's begins: the mirrored player fixes its plan at its first decision.
    void NewTurn() { _turnBegun = false; }
    // The next decision of the player's open turn (the hand is not empty).
    Action Decide(const BattleSideView& view);
    // The card to take from the offered pile cards (catalogue order); null takes none.
    const Data::CardDefinition* PickTake(const std::vector<const Data::CardDefinition*>& options);
    // The field card to move at a save, or nullopt to skip.
    std::optional<Battle::SaveMove> PickSave(const BattleSideView& view);

    // Plays the player's side of `state` until the battle waits for the bot or the round's end:
    // the open turn's plays, its take answers and its end; or the save answer. Returns false
    // when there was nothing for the player to do.
    bool Act(BattleState& state, BattleLog* log);

private:
    Action DecideGreedy(const BattleSideView& view);
    Action DecideRandom(const BattleSideView& view);
    Action DecideMirror(const BattleSideView& view);

    Style _style;
    BattleRandom _rng;
    SearchPlayer _search;
    int _turnQuota = 1;
    bool _turnBegun = false;
    Bot::TurnPlan _plan;
};

}  // namespace Tavolin::UI
