// The booster's card capacity and reading a booster asset.
#include "data/BoosterDefinition.hpp"

#include <nlohmann/json.hpp>

namespace Tavolin::Data {

// Adds up the draws of every slot and ignores chance, so the sum is an upper bound: slots with
// counts 3 and 2 give 5 even if the second has a chance of 0.5. No slots give 0. contentMode is
// not looked at, so the sum means nothing for AllCardsOfSeries.
int BoosterDefinition::MaxCards() const {
    int total = 0;
    for (const BoosterSlot& slot : slots) total += slot.count;
    return total;
}

void from_json(const nlohmann::json& j, RarityWeight& w) {
    ReadField(j, "rarity", w.rarity);
    ReadField(j, "weight", w.weight);
}

void from_json(const nlohmann::json& j, BoosterSlot& s) {
    ReadField(j, "label", s.label);
    ReadField(j, "count", s.count);
    ReadField(j, "chance", s.chance);
    ReadField(j, "rarityWeights", s.rarityWeights);
}

void from_json(const nlohmann::json& j, BoosterDefinition& b) {
    ReadField(j, "id", b.id);
    ReadField(j, "displayName", b.displayName);
    // The sprite is a reference to another asset, so it is read with ReadRef, unlike the fields
    // around it.
    ReadRef(j, "packSprite", b.packSprite);
    ReadField(j, "price", b.price);
    ReadField(j, "oneTimePurchase", b.oneTimePurchase);
    ReadField(j, "seriesIds", b.seriesIds);
    ReadField(j, "contentMode", b.contentMode);
    ReadField(j, "slots", b.slots);
}

}  // namespace Tavolin::Data
