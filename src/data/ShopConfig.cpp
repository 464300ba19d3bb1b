// Finding a booster in the shop and reading the shop asset.
#include "data/ShopConfig.hpp"

#include <nlohmann/json.hpp>

namespace Tavolin::Data {

AssetPtr<BoosterDefinition> ShopConfig::FindBooster(const std::string& id) const {
    // The null test must come before the id is read: a broken reference stays in its section as a
    // null entry.
    for (const ShopSection& section : sections)
        for (const AssetPtr<BoosterDefinition>& booster : section.boosters)
            if (booster && booster->id == id) return booster;
    // RewardDefinition::Describe relies on this null to fall back to the id.
    return nullptr;
}

void from_json(const nlohmann::json& j, ShopSection& s) {
    ReadField(j, "id", s.id);
    ReadField(j, "title", s.title);
    ReadRefList(j, "boosters", s.boosters);
}

void from_json(const nlohmann::json& j, CrystalPackDefinition& p) {
    // Claims in the save file are keyed by this id, so changing it in the asset separates the pack
    // from claims already made.
    ReadField(j, "id", p.id);
    ReadField(j, "displayName", p.displayName);
    ReadField(j, "crystals", p.crystals);
    ReadField(j, "priceLabel", p.priceLabel);
    ReadField(j, "storeProductId", p.storeProductId);
    ReadRef(j, "icon", p.icon);
}

void from_json(const nlohmann::json& j, FreeOfferDefinition& o) {
    ReadField(j, "id", o.id);
    ReadField(j, "displayName", o.displayName);
    ReadField(j, "subtitle", o.subtitle);
    ReadField(j, "crystals", o.crystals);
    ReadRef(j, "icon", o.icon);
}

// The JSON library finds the from_json of sections, packs and offers by argument-dependent lookup,
// so those overloads must stay in the namespace of their types.
void from_json(const nlohmann::json& j, ShopConfig& shop) {
    ReadField(j, "sections", shop.sections);
    ReadField(j, "crystalPacksTitle", shop.crystalPacksTitle);
    ReadField(j, "crystalPacks", shop.crystalPacks);
    ReadField(j, "freeOffersTitle", shop.freeOffersTitle);
    ReadField(j, "freeOffers", shop.freeOffers);
    ReadField(j, "grantCrystalPacksInDevelopment", shop.grantCrystalPacksInDevelopment);
    ReadField(j, "freeCrystalPacks", shop.freeCrystalPacks);
    ReadField(j, "freePackDailyLimit", shop.freePackDailyLimit);
}

}  // namespace Tavolin::Data
