// The nickname change: confirmation first, then the service decides (and takes the price).
#include "ui/profile/NicknamePopup.hpp"

#include "audio/AudioManager.hpp"
#include "data/GameConfig.hpp"
#include "data/InvariantText.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/Authored.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"
#include "ui/profile/ProfileText.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Audio::AudioManager;
using Services::GameServices;

namespace {
// Takes a new nickname from the field through confirmation to the profile service. ChangeNickname
// trims the name and asks, Send makes the request, and Finish either closes the popup or shows the
// refusal. _busy is set only while a request is under way, not while the question is open. The
// price here is for display, in the label and in the question, and is 100 when there is no
// configuration.
int Cost() {
    const Data::GameConfig* config = GameServices::Config();
    return config ? config->nicknameChangeCost : 100;
}
}  // namespace

void NicknamePopup::Awake() {
    if (changeButton) _controls += changeButton->Clicked().Subscribe([this] { ChangeNickname(); });
    if (closeButton) _controls += closeButton->Clicked().Subscribe([this] { Close(); });
    // The error label is bound to the input as well, so typing clears the refusal. Both fields
    // must be filled in before this runs.
    _error.Bind(errorLabel, newNicknameInput);
}

void NicknamePopup::OnEnable() { _error.Enable(); }

void NicknamePopup::OnDisable() { _error.Disable(); }

void NicknamePopup::Show() {
    if (newNicknameInput) {
        // The limit is set again at each showing, before the field is emptied for a new name.
        newNicknameInput->characterLimit = ProfileText::NicknameMaxLength();
        newNicknameInput->SetText("");
    }
    auto* profile = GameServices::Profile();
    if (currentNickname) currentNickname->text = ProfileText::ShownNickname(profile ? profile->Nickname() : std::string());
    if (costLabel) costLabel->text = std::to_string(Cost());
    // Drops a refusal left from an earlier attempt, which would otherwise still be there when the
    // popup opens again.
    _error.Clear();
    Open();
}

void NicknamePopup::ChangeNickname() {
    if (_busy) return;
    // The trimmed name gets a string of its own: the text passed to Trim may be a temporary that
    // ends with this statement, and the confirmation needs the name later.
    const std::string nickname(Data::InvariantText::Trim(newNicknameInput ? newNicknameInput->Text() : std::string()));
    ConfirmPopup* confirm = Popups::Confirm();
    // Without a confirmation popup nothing is sent, so the price is not charged unasked.
    if (!confirm) return;
    WeakRef<NicknamePopup> self(this);
    confirm->Show({.titleText = Loc::Get("profile.change_nick_title"),
                   .bodyText = Loc::Format("profile.change_nick_body", nickname, Cost()),
                   .onConfirm = [self, nickname] {
                       // The popup may be gone by the time the player answers; the weak reference
                       // then turns the answer into nothing.
                       if (NicknamePopup* popup = self.Get()) popup->Send(nickname);
                   }});
}

void NicknamePopup::Send(const std::string& nickname) {
    auto* profile = GameServices::Profile();
    // _busy is checked again because ChangeNickname looked at it before the question was shown,
    // and a request may have started since.
    if (_busy || !profile) return;
    // Set before the request, so that if the result arrives at once, Finish clears the flag and it
    // is not set again afterwards.
    _busy = true;
    WeakRef<NicknamePopup> self(this);
    profile->ChangeNicknameAsync(nickname).Then([self](const Services::OperationResult& result) {
        if (NicknamePopup* popup = self.Get()) popup->Finish(result);
    });
}

void NicknamePopup::Finish(const Services::OperationResult& result) {
    // Cleared for both outcomes, so a refused name can be corrected and sent again.
    _busy = false;
    if (result.Success()) {
        AudioManager::Play(Data::Sfx::Purchase);
        Toast::Show(Loc::Get("profile.nick_changed"));
        Close();
        return;
    }
    // Stay open, so the player can correct the name.
    AudioManager::Play(Data::Sfx::Error);
    // Passes on the key, not finished text, so the label can redraw the message in another
    // language.
    _error.Show(result.ErrorKey());
}

void NicknamePopup::CheckAuthored() const {
    RequireAuthored(this, currentNickname, "currentNickname");
    RequireAuthored(this, newNicknameInput, "newNicknameInput");
    RequireAuthored(this, errorLabel, "errorLabel");
    RequireAuthored(this, changeButton, "changeButton");
    RequireAuthored(this, costLabel, "costLabel");
    RequireAuthored(this, closeButton, "closeButton");
}

}  // namespace Tavolin::UI
