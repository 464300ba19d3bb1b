// One card in play and the two sides of a battle. Cards are told apart by identity: two cards
// of the same definition are different cards.
#pragma once

#include <memory>

#include "data/CardDatabase.hpp"

namespace Tavolin::UI {

// Every per-side array of the battle is indexed by it.
enum class BattleSide : int { Player = 0, Bot = 1 };

constexpr BattleSide Other(BattleSide side) { return side == BattleSide::Player ? BattleSide::Bot : BattleSide::Player; }
constexpr int Index(BattleSide side) { return static_cast<int>(side); }

class BattleCard {
public:
    BattleCard(const Data::CardDefinition* definition, BattleSide holder) : uid(++_nextId), def(definition), owner(holder) {}

    const int uid;  // unique within the launch; the first card ever made gets 1
    const Data::CardDefinition* def;
    BattleSide owner;  // changes when the opponent grabs the card

private:
    static inline int _nextId = 0;
};

using BattleCardPtr = std::shared_ptr<BattleCard>;

}  // namespace Tavolin::UI
