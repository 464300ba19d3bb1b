// The user bar follows the profile, the language and the balance.
#include "ui/shell/UserbarView.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/GameConfig.hpp"
#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/AvatarView.hpp"
#include "ui/base/INavigation.hpp"
#include "ui/base/ProfileLook.hpp"
#include "ui/base/UserbarBackgroundView.hpp"

namespace Tavolin::UI {

using Services::GameServices;

// Keeps the bar in step with the profile, the language and the wallet. A new balance only moves
// the target, and Update walks the shown number towards it frame by frame. Service subscriptions
// are taken when the bar is enabled, while the avatar tap is wired once and looks up the
// navigation at the moment of the tap.
void UserbarView::Awake() {
    if (avatarButton)
        _avatarTap = avatarButton->Clicked().Subscribe([] {
            if (INavigation* navigation = INavigation::Current()) navigation->OpenProfileSettings();
        });
}

void UserbarView::OnEnable() {
    // Without services nothing is subscribed or drawn, and only the next enabling tries again.
    if (!GameServices::IsInitialized()) return;
    if (auto* profile = GameServices::Profile()) _services += profile->ProfileChanged().Subscribe([this] { RefreshProfile(); });
    if (auto* wallet = GameServices::Wallet()) _services += wallet->CrystalsChanged().Subscribe([this](int v) { OnCrystals(v); });
    _services += Loc::LanguageChanged().Subscribe([this] { RefreshProfile(); });
    RefreshProfile();
    auto* wallet = GameServices::Wallet();
    // Both start equal, so enabling the bar shows the balance at once instead of counting up to
    // it.
    _shownCrystals = _targetCrystals = wallet ? wallet->Crystals() : 0;
    WriteCrystals();
}

void UserbarView::OnDisable() {
    if (GameServices::IsInitialized()) _services.Clear();
}

void UserbarView::Update() {
    if (_shownCrystals == _targetCrystals) return;
    int diff = _targetCrystals - _shownCrystals;
    // An eighth of the distance, at least 1, so the count slows near its end and cannot overshoot:
    // from 100 to 180 it goes to 110, then 118, and the last 15 go one by one.
    int step = std::max(1, std::abs(diff) / 8);
    _shownCrystals += std::clamp(diff, -step, step);
    WriteCrystals();
}

void UserbarView::WriteCrystals() {
    if (crystals) crystals->text = std::to_string(_shownCrystals);
}

void UserbarView::RefreshProfile() {
    auto* profile = GameServices::Profile();
    if (!profile) return;
    if (nickname) {
        std::string name = profile->Nickname();
        // An empty nickname shows the placeholder.
        nickname->text = name.empty() ? "USERNAME" : Data::InvariantText::ToUpper(name);
    }
    if (avatar) avatar->SetAvatar(profile->AvatarId());

    const Data::GameConfig* config = GameServices::Config();
    ShowProfileLook(config ? config->avatars.get() : nullptr, profile->FrameId(), profile->UserbarBackgroundId(),
                    profile->TitleId(), frame, background, title);
}

}  // namespace Tavolin::UI
