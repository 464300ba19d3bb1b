// The root configuration: references to every other content asset and the numbers of the economy
// and the profile. Shipped at resource path "GameConfig" and cached weakly once loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/AchievementDatabase.hpp"
#include "data/AssetRef.hpp"
#include "data/AudioConfig.hpp"
#include "data/AvatarDatabase.hpp"
#include "data/BoosterDefinition.hpp"
#include "data/CardDatabase.hpp"
#include "data/CheatCodeDatabase.hpp"
#include "data/RarityConfig.hpp"
#include "data/ShopConfig.hpp"
#include "engine/render/Sprite.hpp"
#include "localization/LocalizationTable.hpp"
#include "localization/LocalizedString.hpp"

namespace Tavolin::Data {

struct CategoryIcon {
    CardCategory category = CardCategory::Hero;
    AssetPtr<Engine::Sprite> icon;
    float offsetX = 0;  // shift of the category icon and caption on the card, pixels; negative = left
};

struct SocialLink {
    std::string id;
    LocalizedString label;
    std::string url;  // empty: the button is shown inactive
    AssetPtr<Engine::Sprite> icon;
};

class GameConfig {
public:
    static constexpr const char* ResourcePath = "GameConfig";

    AssetPtr<CardDatabase> cards;  // required
    AssetPtr<RarityConfig> rarity;
    AssetPtr<ShopConfig> shop;
    AssetPtr<AvatarDatabase> avatars;
    AssetPtr<AchievementDatabase> achievements;
    AssetPtr<CheatCodeDatabase> cheatCodes;
    AssetPtr<LocalizationTable> localization;
    AssetPtr<AudioConfig> audio;
    std::vector<CategoryIcon> categoryIcons;
    int categoryLayoutRevision = 0;  // authoring bookkeeping only
    AssetPtr<Engine::Sprite> cardBack;
    int startingCrystals = 100;
    AssetPtr<BoosterDefinition> welcomeBooster;
    int welcomeBoosterCount = 2;
    int nicknameChangeCost = 100;
    int nicknameMinLength = 3;
    int nicknameMaxLength = 16;
    int deckMaxSize = 16;
    int botWinReward = 150;
    int botDrawReward = 50;
    std::string versionSuffix = "beta";
    std::vector<SocialLink> socialLinks;

    // The loaded configuration, loading it when nothing holds one any more; null while the asset
    // does not exist (the next call tries again). Its asset types must be registered first.
    static std::shared_ptr<const GameConfig> Instance();

    // "ver. 1.0 beta": the application's version, then the suffix when there is one.
    std::string VersionLabel() const;
    // From the first categoryIcons entry of that category; 0 / null when there is none.
    float GetCategoryOffset(CardCategory category) const;
    AssetPtr<Engine::Sprite> GetCategoryIcon(CardCategory category) const;

private:
    const CategoryIcon* FindCategory(CardCategory category) const;

    // Weak, so that unloading the asset (and letting go of it) makes the next Instance() load afresh.
    static inline std::weak_ptr<const GameConfig> _instance;
};

void from_json(const nlohmann::json& j, CategoryIcon& icon);
void from_json(const nlohmann::json& j, SocialLink& link);
void from_json(const nlohmann::json& j, GameConfig& config);

}  // namespace Tavolin::Data
