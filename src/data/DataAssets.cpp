// The JSON loaders of all authored content types.
#include "data/DataAssets.hpp"

#include "data/GameConfig.hpp"
#include "data/AssetRef.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "localization/Loc.hpp"
#include "localization/LocalizationTable.hpp"

namespace Tavolin::Data {

namespace {
// An asset that is not JSON at all, or not an object, still loads: with its defaults, and a
// log line naming the file, so one broken file never takes the game down.
template <class T>
void RegisterAsset() {
    Engine::Resources::RegisterType<T>({".json"}, [](const Engine::Bytes& data, const std::string& path) {
        auto value = std::make_shared<T>();
        AssetReadScope scope(path);
        nlohmann::json j = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Engine::Log::Error("[Data] " + path + ": файл не является объектом JSON, загружены значения по умолчанию");
            return value;
        }
        from_json(j, *value);
        return value;
    });
}
}  // namespace

void RegisterDataAssetTypes() {
    RegisterAsset<CardDatabase>();
    RegisterAsset<RarityConfig>();
    RegisterAsset<BoosterDefinition>();
    RegisterAsset<ShopConfig>();
    RegisterAsset<AvatarDatabase>();
    RegisterAsset<AchievementDatabase>();
    RegisterAsset<CheatCodeDatabase>();
    RegisterAsset<GameConfig>();
    RegisterAsset<AudioConfig>();
    RegisterAsset<LocalizationTable>();
    // A text lookup without a table of its own falls back to the root configuration's.
    Loc::SetRootTableSource([] {
        std::shared_ptr<const GameConfig> config = GameConfig::Instance();
        return config ? config->localization : nullptr;
    });
}

}  // namespace Tavolin::Data
