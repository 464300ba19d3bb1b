// Authored asset files as an author's editor (or a damaged install) may leave them: every JSON
// asset loader of the game, and the audio clip loader, read the same bytes through the resource
// loader as the game does, and the loaded object answers its lookups. (Pictures have their own
// target, CardArtFuzzer.)
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.hpp"
#include "data/AchievementDatabase.hpp"
#include "data/AudioConfig.hpp"
#include "data/AvatarDatabase.hpp"
#include "data/BoosterDefinition.hpp"
#include "data/CardDatabase.hpp"
#include "data/CheatCodeDatabase.hpp"
#include "data/DataAssets.hpp"
#include "data/GameConfig.hpp"
#include "data/RarityConfig.hpp"
#include "data/ShopConfig.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioResources.hpp"
#include "engine/platform/Resources.hpp"
#include "localization/LocalizationTable.hpp"

using namespace Tavolin;
using Engine::Resources;

namespace {

constexpr const char* AssetPath = "Asset";

template <class T>
std::shared_ptr<const T> LoadAs() {
    return Resources::Load<T>(AssetPath);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Resources::SetRoot(Fuzz::ScratchFolder());
    Data::RegisterDataAssetTypes();
    Engine::RegisterAudioResourceTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog quiet;
    // References inside resolve against this same file (under each referenced type), or to nothing.
    Fuzz::WriteScratch(Fuzz::ScratchFolder() / (std::string(AssetPath) + ".json"), Fuzz::Text(data, size));
    Fuzz::WriteScratch(Fuzz::ScratchFolder() / (std::string(AssetPath) + ".wav"), Fuzz::Text(data, size));

    if (auto cards = LoadAs<Data::CardDatabase>()) {
        cards->RebuildIndex();
        for (const auto& card : cards->cards) {
            if (cards->GetCard(card.id) == nullptr && !card.id.empty()) Fuzz::Broken("every catalogued card is found");
            (void)card.ShortNumber();
            (void)cards->GetSeriesName(card.seriesId, Data::GameLanguage::English);
        }
    }
    if (auto rarity = LoadAs<Data::RarityConfig>()) (void)rarity->Get(Data::CardRarity::Silver);
    if (auto booster = LoadAs<Data::BoosterDefinition>()) (void)booster->MaxCards();
    if (auto shop = LoadAs<Data::ShopConfig>()) (void)shop->sections.size();
    if (auto avatars = LoadAs<Data::AvatarDatabase>()) {
        for (Data::CosmeticKind kind : {Data::CosmeticKind::Avatar, Data::CosmeticKind::Frame, Data::CosmeticKind::Title,
                                        Data::CosmeticKind::UserbarBackground})
            for (const Data::CosmeticEntry& entry : avatars->GetEntries(kind)) (void)avatars->IsDefault(kind, entry.id);
    }
    (void)LoadAs<Data::AchievementDatabase>();
    if (auto codes = LoadAs<Data::CheatCodeDatabase>()) {
        for (const auto& code : codes->codes) (void)codes->Find(code.code);
    }
    (void)LoadAs<Data::AudioConfig>();
    if (auto table = LoadAs<Data::LocalizationTable>()) {
        std::string text;
        for (const auto& entry : table->entries) (void)table->TryGet(entry.key, Data::GameLanguage::English, text);
    }
    if (auto config = LoadAs<Data::GameConfig>()) (void)config->VersionLabel();
    if (auto clip = LoadAs<Engine::AudioClip>()) (void)clip->LengthSeconds();

    Resources::UnloadAll();
    return 0;
}
