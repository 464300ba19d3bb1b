// What the shop offers: booster sections, crystal packs and free daily offers, with their headings.
// One authored asset, referenced by the root configuration; purchases and claims live in the backend.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/AssetRef.hpp"
#include "data/BoosterDefinition.hpp"
#include "engine/render/Sprite.hpp"
#include "localization/LocalizedString.hpp"

namespace Tavolin::Data {

struct ShopSection {
    std::string id;
    LocalizedString title;
    std::vector<AssetPtr<BoosterDefinition>> boosters;  // an entry may be null (a broken reference)
};

struct CrystalPackDefinition {
    std::string id;  // key of the pack's claims in the save file
    LocalizedString displayName;
    int crystals = 0;
    std::string priceLabel = "150 Р";  // only shown: there are no real payments
    std::string storeProductId;        // not used by any operation
    AssetPtr<Engine::Sprite> icon;
};

struct FreeOfferDefinition {
    std::string id;  // key of the offer's claims in the save file
    LocalizedString displayName;
    LocalizedString subtitle;
    int crystals = 100;  // given once per day
    AssetPtr<Engine::Sprite> icon;
};

class ShopConfig {
public:
    std::vector<ShopSection> sections;
    LocalizedString crystalPacksTitle{"Наборы кристаллов", "Crystal packs"};
    std::vector<CrystalPackDefinition> crystalPacks;
    LocalizedString freeOffersTitle{"Бесплатные предложения", "Free offers"};
    std::vector<FreeOfferDefinition> freeOffers;
    // Development builds (and the authoring tool) grant packs free without limit, unless packs
    // are free for everybody anyway.
    bool grantCrystalPacksInDevelopment = true;
    bool freeCrystalPacks = true;  // free for everybody, within a daily limit per pack
    int freePackDailyLimit = 1;

    // The first booster with exactly this id, walking the sections and their boosters in order;
    // null when no section lists it (even if such a booster exists elsewhere).
    AssetPtr<BoosterDefinition> FindBooster(const std::string& id) const;
};

void from_json(const nlohmann::json& j, ShopSection& section);
void from_json(const nlohmann::json& j, CrystalPackDefinition& pack);
void from_json(const nlohmann::json& j, FreeOfferDefinition& offer);
void from_json(const nlohmann::json& j, ShopConfig& shop);

}  // namespace Tavolin::Data
