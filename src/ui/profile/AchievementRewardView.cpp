// Pictures come from the catalogues the reward points into; the line from its description.
#include "ui/profile/AchievementRewardView.hpp"

#include "data/GameConfig.hpp"
#include "data/ShopConfig.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/AvatarView.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Data::RewardType;
using Services::GameServices;

namespace {

// Turns a reward into a picture and a line of text. Bind uses the view's own icon for crystals and
// leaves other types to PictureOf, which looks the reward up in the config's catalogues and
// reports through `round` the mask setting of an avatar. A missing config, catalogue or entry
// yields a null sprite, and Bind then hides the picture.
std::shared_ptr<const Sprite> PictureOf(const Data::RewardDefinition& reward, const Data::GameConfig* config, bool& round) {
    round = false;
    if (!config) return nullptr;
    switch (reward.type) {
        case RewardType::Avatar:
            if (const Data::AvatarDefinition* avatar = config->avatars ? config->avatars->FindAvatar(reward.id) : nullptr) {
                round = avatar->roundMask;
                return avatar->sprite;
            }
            return nullptr;
        case RewardType::Frame:
        case RewardType::UserbarBackground: {
            Data::CosmeticKind kind = Data::CosmeticKind::Frame;
            // Called for `kind` alone, its result being ignored, so one lookup serves both frames
            // and backgrounds.
            Data::RewardDefinition::IsCosmetic(reward.type, kind);
            const Data::CosmeticDefinition* def = config->avatars ? config->avatars->Find(kind, reward.id) : nullptr;
            return def ? def->sprite : nullptr;
        }
        case RewardType::Booster:
            if (Data::AssetPtr<Data::BoosterDefinition> booster = config->shop ? config->shop->FindBooster(reward.id) : nullptr)
                return booster->packSprite;
            return nullptr;
        // The same card back stands for any series; the reward's id plays no part.
        case RewardType::SeriesCards: return config->cardBack;
        default: return nullptr;
    }
}

}  // namespace

void AchievementRewardView::Bind(const Data::RewardDefinition& reward) {
    const Data::GameConfig* config = GameServices::Config();
    if (picture) {
        bool round = false;
        std::shared_ptr<const Sprite> sprite =
            reward.type == RewardType::Crystals ? crystalIcon : PictureOf(reward, config, round);
        // A title is a text: it has no picture and reads in its own colour.
        picture->GetGameObject()->SetActive(sprite != nullptr);
        // The sprite is moved from here, so the null test that decides visibility has to come
        // first.
        picture->Set(std::move(sprite), round);
    }
    if (label) {
        // An amount of 50 crystals reads "50". Other rewards describe themselves, and `config` may
        // be null in that call.
        label->text = reward.type == RewardType::Crystals ? std::to_string(reward.amount) : reward.Describe(config);
        // White is restored on each bind, since a reused view would otherwise keep the colour of
        // an earlier title.
        label->color = Color::White();
        if (reward.type == RewardType::Title && config && config->avatars)
            if (const Data::CosmeticDefinition* title = config->avatars->Find(Data::CosmeticKind::Title, reward.id))
                label->color = title->color;
    }
}

}  // namespace Tavolin::UI
