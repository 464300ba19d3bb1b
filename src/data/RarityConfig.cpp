// Rarity entry lookup with its fallback, and reading the rarity asset.
#include "data/RarityConfig.hpp"

#include <nlohmann/json.hpp>

#include "data/AssetRef.hpp"
#include "data/JsonColor.hpp"

namespace Tavolin::Data {

RarityConfig::Entry RarityConfig::Get(CardRarity rarity) const {
    for (const Entry& entry : entries)
        if (entry.rarity == rarity) return entry;
    // Members not set below keep their defaults, so a rarity missing from the asset still sells
    // for 1 and glows white with 20 particles.
    Entry fallback;
    fallback.rarity = rarity;
    fallback.shortName = LocalizedString(ToString(rarity), ToString(rarity));
    return fallback;
}

void from_json(const nlohmann::json& j, RarityConfig::Entry& e) {
    ReadField(j, "rarity", e.rarity);
    ReadField(j, "shortName", e.shortName);
    ReadField(j, "fullName", e.fullName);
    // A missing or malformed colour leaves glowColor as it was, which is white for a freshly built
    // entry.
    ReadColor(j, "glowColor", e.glowColor);
    ReadField(j, "sellPrice", e.sellPrice);
    ReadField(j, "particleCount", e.particleCount);
    ReadField(j, "glowIntensity", e.glowIntensity);
}

void from_json(const nlohmann::json& j, RarityConfig& config) { ReadField(j, "entries", config.entries); }

}  // namespace Tavolin::Data
