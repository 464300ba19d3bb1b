// One card in play and the two sides of a battle. Cards are told apart by their number within
// the battle, never by definition: two cards of the same definition are different cards.
#pragma once

#include "data/CardDatabase.hpp"

namespace Tavolin::UI {

// Every per-side array of the battle is indexed by it.
enum class BattleSide : int { Player = 0, Bot = 1 };

constexpr BattleSide Other(BattleSide side) { return side == BattleSide::Player ? BattleSide::Bot : BattleSide::Player; }
constexpr int Index(BattleSide side) { return static_cast<int>(side); }

// A plain value, so that a battle's state copies cheaply: the number is handed out by the battle
// that made the card (the first card of a battle gets 1); 0 means "no card".
struct BattleCard {
    int uid = 0;
    const Data::CardDefinition* def = nullptr;
    BattleSide owner = BattleSide::Player;  // changes when the opponent grabs the card
    BattleSide from = BattleSide::Player;   // whose deck or collection it came from; never changes

    explicit operator bool() const { return uid != 0; }
    bool operator==(const BattleCard& other) const { return uid == other.uid; }
};

}  // namespace Tavolin::UI
