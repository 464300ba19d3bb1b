// The profile tab follows the profile, the achievements and the language while it is shown.
#include "ui/profile/ProfileSettingsView.hpp"

#include <functional>

#include "audio/AudioManager.hpp"
#include "data/GameConfig.hpp"
#include "data/InvariantText.hpp"
#include "data/RewardDefinition.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/profile/AchievementsPopup.hpp"
#include "ui/profile/CosmeticsPopup.hpp"
#include "ui/profile/NicknamePopup.hpp"
#include "ui/profile/ProfilePreview.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Services::GameServices;

// Connects the tab's controls to popups and services, and keeps the preview and the achievements
// badge current. The control subscriptions are made in Awake, while those to the services are made
// in OnEnable and dropped in OnDisable, so a disabled tab does not follow changes. The service
// events and the language event all end in Refresh, which reads everything anew. Redeeming a code
// is asynchronous and guarded by _busy.
void ProfileSettingsView::Awake() {
    if (avatarButton)
        _controls += avatarButton->Clicked().Subscribe([] {
            if (CosmeticsPopup* popup = Popups::Cosmetics()) popup->Show();
        });
    if (nicknameButton)
        _controls += nicknameButton->Clicked().Subscribe([] {
            if (NicknamePopup* popup = Popups::Nickname()) popup->Show();
        });
    if (achievementsButton)
        _controls += achievementsButton->Clicked().Subscribe([] {
            if (AchievementsPopup* popup = Popups::Achievements()) popup->Show();
        });
    if (cheatCodeButton) _controls += cheatCodeButton->Clicked().Subscribe([this] { RedeemCode(); });
    // Submitting the field takes the same path as the button. The submitted text is ignored
    // because RedeemCode reads the field itself.
    if (cheatCodeInput) _controls += cheatCodeInput->Submitted().Subscribe([this](const std::string&) { RedeemCode(); });
    if (deleteProgressButton) _controls += deleteProgressButton->Clicked().Subscribe([this] { DeleteProgress(); });
}

void ProfileSettingsView::OnEnable() {
    if (!GameServices::IsInitialized()) return;
    if (auto* profile = GameServices::Profile()) _services += profile->ProfileChanged().Subscribe([this] { Refresh(); });
    if (auto* achievements = GameServices::Achievements())
        _services += achievements->AchievementsChanged().Subscribe([this] { Refresh(); });
    _services += Loc::LanguageChanged().Subscribe([this] { Refresh(); });
    // Changes made while the tab was disabled reached no handler, so it catches up here.
    Refresh();
}

// Without this, the next OnEnable would subscribe a second time and every change would refresh
// twice.
void ProfileSettingsView::OnDisable() { _services.Clear(); }

void ProfileSettingsView::Refresh() {
    if (preview) preview->ShowCurrent();
    auto* achievements = GameServices::Achievements();
    // Without the achievements service the count is 0, which hides the badge.
    const int count = achievements ? achievements->ClaimableCount() : 0;
    if (achievementsBadge) achievementsBadge->SetActive(count > 0);
    if (achievementsBadgeLabel) achievementsBadgeLabel->text = std::to_string(count);
}

void ProfileSettingsView::RedeemCode() {
    auto* codes = GameServices::CheatCodes();
    // While a request is running, a second tap or submit is dropped without a message, as is a
    // blank code.
    if (_busy || !codes || !cheatCodeInput || Data::InvariantText::IsBlank(cheatCodeInput->Text())) return;
    _busy = true;
    // The answer may come after the view is destroyed. The weak reference then yields null and the
    // callback ends without sound or message.
    WeakRef<ProfileSettingsView> self(this);
    codes->RedeemAsync(cheatCodeInput->Text())
        .Then([self](const Services::OperationResultOf<std::vector<Data::RewardDefinition>>& result) {
            ProfileSettingsView* view = self.Get();
            if (!view) return;
            // Released before the result is examined, so a refused code can be tried again. The
            // typed text is cleared on success but stays after a refusal, ready for correction.
            view->_busy = false;
            if (!result.Success()) {
                Popups::ShowError(result.ErrorKey());
                return;
            }
            if (view->cheatCodeInput) view->cheatCodeInput->SetText("");
            Audio::AudioManager::Play(Data::Sfx::Reward);
            if (MessagePopup* message = Popups::Message())
                message->Show(Loc::Get("cheat.accepted_title"),
                              Data::RewardDefinition::DescribeAll(result.Value(), GameServices::Config()));
        });
}

namespace {
// One of the two questions before deleting; the progress goes only after both are answered yes.
void AskToDelete(const char* bodyKey, std::function<void()> onConfirm) {
    // If there is no confirm popup, onConfirm is not called and nothing is deleted.
    if (ConfirmPopup* confirm = Popups::Confirm())
        confirm->Show({.titleText = Loc::Get("profile.delete_title"),
                       .bodyText = Loc::Get(bodyKey),
                       .onConfirm = std::move(onConfirm),
                       .confirmText = Loc::Get("profile.delete_confirm")});
}
}  // namespace

void ProfileSettingsView::DeleteProgress() {
    // The second question is asked from the first one's confirmation, so declining either ends the
    // chain. The lambdas capture nothing and therefore do not depend on this view still existing.
    AskToDelete("profile.delete_body", [] {
        AskToDelete("profile.delete_body2", [] {
            // The menu sees the reset profile and goes back to the battle screen and registration.
            if (auto* profile = GameServices::Profile()) profile->DeleteProgressAsync();
        });
    });
}

}  // namespace Tavolin::UI
