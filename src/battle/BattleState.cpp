// Looking cards up on the field of a battle state.
#include "battle/BattleState.hpp"

namespace Tavolin::UI {

// Finds cards by walking the state's own vectors, where a card is known by its uid; traits come
// from the setup's table, or are worked out afresh when the state has no setup.
CardTraits BattleState::Traits(const Data::CardDefinition& card) const {
    return setup ? setup->traits.Get(card) : CardTraits::Of(card);
}

const BattlePlacement* BattleState::FindPlacement(int uid) const {
    // MakeCard numbers from 1, so 0 stands for no card, as in lastPlaced.
    if (uid == 0) return nullptr;
    for (const auto& section : field)
        for (const BattlePlacement& p : section)
            if (p.card.uid == uid) return &p;
    return nullptr;
}

BattlePlacement* BattleState::FindPlacement(int uid) {
    // Dropping const is allowed here because this overload runs on a non-const state.
    return const_cast<BattlePlacement*>(static_cast<const BattleState&>(*this).FindPlacement(uid));
}

bool BattleState::HasCardOnField(BattleSide side) const {
    for (const auto& section : field)
        for (const BattlePlacement& p : section)
            if (p.card.owner == side) return true;
    return false;
}

bool BattleState::WasShown(int uid) const {
    for (const BattleCard& card : shown)
        if (card.uid == uid) return true;
    return false;
}

}  // namespace Tavolin::UI
