// The preview reads the cosmetics catalogue the same way the user bar does.
#include "ui/profile/ProfilePreview.hpp"

#include "data/GameConfig.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/AvatarView.hpp"
#include "ui/base/ProfileLook.hpp"
#include "ui/base/UserbarBackgroundView.hpp"
#include "ui/profile/ProfileText.hpp"

namespace Tavolin::UI {

using Data::CosmeticKind;
using Services::GameServices;

// Fills the player's card from four cosmetic ids. ShowCurrent reads the equipped ids from the
// cosmetics service and passes them to Show, which can equally be called with ids the player is
// still trying out. Show resolves the frame, background and title through the avatar database in
// the configuration.
void ProfilePreview::ShowCurrent() {
    auto* cosmetics = GameServices::Cosmetics();
    if (!cosmetics) return;
    Show(cosmetics->GetEquipped(CosmeticKind::Avatar), cosmetics->GetEquipped(CosmeticKind::Frame),
         cosmetics->GetEquipped(CosmeticKind::Title), cosmetics->GetEquipped(CosmeticKind::UserbarBackground));
}

void ProfilePreview::Show(const std::string& avatarId, const std::string& frameId, const std::string& titleId,
                          const std::string& backgroundId) {
    if (avatar) avatar->SetAvatar(avatarId);
    const Data::GameConfig* config = GameServices::Config();
    const Data::AvatarDatabase* db = config ? config->avatars.get() : nullptr;
    // Without the database the avatar has already been set, while nickname, frame, background and
    // title keep what they showed before.
    if (!db) return;

    if (nickname) {
        auto* profile = GameServices::Profile();
        nickname->text = ProfileText::ShownNickname(profile ? profile->Nickname() : std::string());
    }
    // The background id goes before the title id here, the reverse of Show's own order. Both are
    // strings, so a swap would compile.
    ShowProfileLook(db, frameId, backgroundId, titleId, frame, background, title);
}

}  // namespace Tavolin::UI
