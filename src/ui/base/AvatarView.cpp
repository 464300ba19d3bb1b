// Avatar pictures from the cosmetics catalogue.
#include "ui/base/AvatarView.hpp"

#include "data/GameConfig.hpp"
#include "engine/ui/Image.hpp"
#include "services/GameServices.hpp"

namespace Tavolin::UI {

using namespace Engine;

void AvatarView::Set(std::shared_ptr<const Sprite> sprite, bool round) {
    _round = round;
    if (image) {
        // Has to come before the move below, which leaves `sprite` null; tested afterwards, it
        // would hide every picture.
        image->SetEnabled(sprite != nullptr);
        image->sprite = std::move(sprite);
        image->type = round ? ImageType::Round : ImageType::Simple;
    }
    if (maskImage) maskImage->SetEnabled(round);
}

void AvatarView::SetAvatar(const std::string& avatarId) {
    const Data::GameConfig* config = Services::GameServices::Config();
    // A missing config, avatar list or entry all end as a null avatar, so the picture is hidden
    // and the ring switched off.
    const Data::AvatarDefinition* avatar = config && config->avatars ? config->avatars->GetAvatar(avatarId) : nullptr;
    if (avatar)
        Set(avatar->sprite, avatar->roundMask);
    else
        Set(nullptr, false);
}

}  // namespace Tavolin::UI
