// The battle's operations on a BattleState: setting up the decks, starting a round, opening and
// ending turns, playing a card with all its effects, the bot's plays, resolving a round and the
// player's take and save answers. Each one changes the state at once and writes what happened to
// the log (which may be null); none waits, draws or looks anything up. The order of the random
// draws is part of the rules: one seed replays the same battle.
//
// A battle runs: NewBattle; then for each of four rounds StartRound, BeginTurn(first) with its
// plays and EndTurn (or the bot's BotStep until it ends), the same for the other side, and
// ResolveRound; after the fourth, the phase is Over. A play or a round end may stop on a choice
// (state.choice): answer it with AnswerTake or AnswerSave before anything else.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/BattleEvents.hpp"
#include "battle/BattleState.hpp"

namespace Tavolin::UI::Battle {

// A field card to move and the section it goes to.
struct SaveMove {
    int uid = 0;
    int to = -1;
};

// --- Setting up ---
// The player's deck in order (null entries skipped), the bot's deck of matching power built from
// the catalogue, both piles shuffled, with `rng` as the battle's generator.
BattleState NewBattle(std::shared_ptr<const BattleSetup> setup, std::span<const Data::CardDefinition* const> playerDeck,
                      BattleRandom rng);

// --- Rounds and turns ---
// Clears the field and the round's points, sets who opens, then four draws for each side.
void StartRound(BattleState& state, BattleLog* log);
// Opens side's turn; false (and the turn passes) when the side holds no card. The bot's turn
// fixes its plan here.
bool BeginTurn(BattleState& state, BattleSide side, BattleLog* log);
// The player may end the turn: a card was played this turn, or the hand is empty.
bool CanEndTurn(const BattleState& state);
// Ends the player's open turn; false when it may not end yet.
bool EndTurn(BattleState& state, BattleLog* log);
// One step of the bot's open turn: it plays a card (true) or ends its turn (false).
bool BotStep(BattleState& state, BattleLog* log);

// --- Playing ---
// side plays its hand card `uid` into `section` during its open turn: lays it, scores it and runs
// its effects. False, and nothing changes, when the play is not allowed.
bool Play(BattleState& state, BattleSide side, int uid, int section, BattleLog* log);
// The player's answer to a take: the first pile card of that definition goes to the hand
// (null: nothing is taken); the played card's remaining effects follow.
bool AnswerTake(BattleState& state, const Data::CardDefinition* chosen, BattleLog* log);

// --- Round end ---
// Swaps, saves and the round's winner; may stop on the player's save choice.
void ResolveRound(BattleState& state, BattleLog* log);
// The player's save answer: a move of one of their field cards to another section, or nullopt
// to skip. False, and the choice stays open, for a move that is not allowed.
bool AnswerSave(BattleState& state, std::optional<SaveMove> move, BattleLog* log);

// --- Reading the position ---
// +1 the player leads the round, -1 the bot, 0 level: sections led first, then round points.
int RoundOutcome(const BattleState& state, int& playerCats, int& botCats);
int RoundOutcome(const BattleState& state);
bool IsLosing(const BattleState& state, BattleSide side);
// +1 the player won more rounds, -1 the bot, 0 a draw.
int BattleOutcome(const BattleState& state);
// What `card` would score for side in that section now: its points times the side's multiplier
// there, 0 once the side's round is annulled.
int PointsNow(const BattleState& state, BattleSide side, const Data::CardDefinition& card, int section);
// The side's pile in catalogue order, so what is shown never gives the draw order away.
std::vector<BattleCard> PileInCatalogueOrder(const BattleState& state, BattleSide side);
// The side's field card that gains most by moving to its best section (strictly more points,
// multipliers aside); nullopt when no move gains.
std::optional<SaveMove> BestSaveMove(const BattleState& state, BattleSide side);

// --- Card sources for take and another ---
std::unordered_set<std::string> UsedCardIds(const BattleState& state, BattleSide side);
const std::vector<const Data::CardDefinition*>& CollectionCards(const BattleState& state, BattleSide side);

}  // namespace Tavolin::UI::Battle
