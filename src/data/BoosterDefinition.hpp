// One kind of booster: its shop look, price, series and the draw slots its cards come from.
// Each booster is an authored asset of its own, referenced by the shop, the configuration and achievements.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/AssetRef.hpp"
#include "data/CardDatabase.hpp"
#include "engine/render/Sprite.hpp"
#include "localization/LocalizedString.hpp"

namespace Tavolin::Data {

enum class BoosterContentMode : int32_t {
    RandomSlots = 0,       // cards are drawn per slot
    AllCardsOfSeries = 1,  // the booster holds every card of its series
};

struct RarityWeight {
    CardRarity rarity = CardRarity::Common;
    float weight = 1;  // relative; below 0 counts as 0
};

struct BoosterSlot {
    std::string label = "Slot";  // for the authors only
    int count = 1;               // draws this slot makes
    float chance = 1;            // probability that one draw yields a card
    std::vector<RarityWeight> rarityWeights;  // empty means Common
};

class BoosterDefinition {
public:
    std::string id;  // stored in saves: never change it once published
    LocalizedString displayName;
    AssetPtr<Engine::Sprite> packSprite;
    int price = 30;
    bool oneTimePurchase = false;
    std::vector<std::string> seriesIds;  // empty means all series
    BoosterContentMode contentMode = BoosterContentMode::RandomSlots;
    std::vector<BoosterSlot> slots;

    // The most cards one booster can hold in RandomSlots mode: the draws of all slots.
    int MaxCards() const;
};

void from_json(const nlohmann::json& j, RarityWeight& weight);
void from_json(const nlohmann::json& j, BoosterSlot& slot);
void from_json(const nlohmann::json& j, BoosterDefinition& booster);

}  // namespace Tavolin::Data
