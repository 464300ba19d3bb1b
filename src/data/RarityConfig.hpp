// Per-rarity look of a card (names, glow, particles) and the price of one sold duplicate.
// One authored asset; a rarity without an entry falls back to a default entry.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/CardDatabase.hpp"
#include "engine/core/Math.hpp"
#include "localization/LocalizedString.hpp"

namespace Tavolin::Data {

class RarityConfig {
public:
    struct Entry {
        CardRarity rarity = CardRarity::Common;
        LocalizedString shortName;  // one or two letters printed on the card
        LocalizedString fullName;
        Engine::Color glowColor = Engine::Color::White();
        int sellPrice = 1;
        int particleCount = 20;
        float glowIntensity = 1;
    };

    std::vector<Entry> entries;

    // The first entry of that rarity; otherwise a fresh default entry (not stored) that carries
    // the rarity and has the enumerator's name ("SuperRare") as its short name in both languages.
    Entry Get(CardRarity rarity) const;
    int GetSellPrice(CardRarity rarity) const { return Get(rarity).sellPrice; }
};

void from_json(const nlohmann::json& j, RarityConfig::Entry& entry);
void from_json(const nlohmann::json& j, RarityConfig& config);

}  // namespace Tavolin::Data
