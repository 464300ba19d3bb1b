// Loading and caching the root configuration, its small lookups, and reading it from JSON.
#include "data/GameConfig.hpp"

#include <nlohmann/json.hpp>

#include "engine/platform/Application.hpp"
#include "engine/platform/Resources.hpp"

namespace Tavolin::Data {

// The cache does not keep the configuration alive; callers hold the returned pointer for as long
// as they use it or anything inside it.
std::shared_ptr<const GameConfig> GameConfig::Instance() {
    if (auto cached = _instance.lock()) return cached;
    auto loaded = Engine::Resources::Load<GameConfig>(ResourcePath);
    // A null result leaves the weak pointer empty, so a failed load is not remembered.
    _instance = loaded;
    return loaded;
}

std::string GameConfig::VersionLabel() const {
    std::string label = "ver. " + Engine::Application::Version();
    if (!versionSuffix.empty()) label += " " + versionSuffix;
    return label;
}

// The result points into categoryIcons, so it is good only while this object lives and the vector
// is unchanged. When a category is listed twice, the later entry has no effect.
const CategoryIcon* GameConfig::FindCategory(CardCategory category) const {
    for (const CategoryIcon& entry : categoryIcons)
        if (entry.category == category) return &entry;
    return nullptr;
}

float GameConfig::GetCategoryOffset(CardCategory category) const {
    const CategoryIcon* entry = FindCategory(category);
    return entry ? entry->offsetX : 0.f;
}

AssetPtr<Engine::Sprite> GameConfig::GetCategoryIcon(CardCategory category) const {
    const CategoryIcon* entry = FindCategory(category);
    return entry ? entry->icon : nullptr;
}

// nlohmann::json finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of their types.
void from_json(const nlohmann::json& j, CategoryIcon& c) {
    ReadField(j, "category", c.category);
    ReadRef(j, "icon", c.icon);
    ReadField(j, "offsetX", c.offsetX);
}

void from_json(const nlohmann::json& j, SocialLink& l) {
    ReadField(j, "id", l.id);
    ReadField(j, "label", l.label);
    ReadField(j, "url", l.url);
    ReadRef(j, "icon", l.icon);
}

// RegisterAsset calls this on a freshly built GameConfig, after checking that the root is a JSON
// object. The keys repeat the member names; a new member needs its own line here, or it keeps the
// default from the header whatever the file says.
void from_json(const nlohmann::json& j, GameConfig& c) {
    ReadRef(j, "cards", c.cards);
    ReadRef(j, "rarity", c.rarity);
    ReadRef(j, "shop", c.shop);
    ReadRef(j, "avatars", c.avatars);
    ReadRef(j, "achievements", c.achievements);
    ReadRef(j, "cheatCodes", c.cheatCodes);
    ReadRef(j, "localization", c.localization);
    ReadRef(j, "audio", c.audio);
    ReadField(j, "categoryIcons", c.categoryIcons);
    ReadField(j, "categoryLayoutRevision", c.categoryLayoutRevision);
    ReadRef(j, "cardBack", c.cardBack);
    ReadField(j, "startingCrystals", c.startingCrystals);
    ReadRef(j, "welcomeBooster", c.welcomeBooster);
    ReadField(j, "welcomeBoosterCount", c.welcomeBoosterCount);
    ReadField(j, "nicknameChangeCost", c.nicknameChangeCost);
    ReadField(j, "nicknameMinLength", c.nicknameMinLength);
    ReadField(j, "nicknameMaxLength", c.nicknameMaxLength);
    ReadField(j, "deckMaxSize", c.deckMaxSize);
    ReadField(j, "botWinReward", c.botWinReward);
    ReadField(j, "botDrawReward", c.botDrawReward);
    ReadField(j, "versionSuffix", c.versionSuffix);
    ReadField(j, "socialLinks", c.socialLinks);
}

}  // namespace Tavolin::Data
