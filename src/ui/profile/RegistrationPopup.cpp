// Registration: the service checks and trims the nickname; the popup shows why it refused.
#include "ui/profile/RegistrationPopup.hpp"

#include "audio/AudioManager.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "services/GameServices.hpp"
#include "ui/base/Authored.hpp"
#include "ui/profile/CosmeticPicker.hpp"
#include "ui/profile/ProfileText.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Services::GameServices;

// Runs registration from an empty form to the caller's callback. Show stores the callback and
// resets the form, Confirm sends the request, and Finish either closes the popup and runs the
// callback or shows the error and leaves the form open. Two flags keep a second request out: _busy
// while one is running, _registered after one has succeeded.
void RegistrationPopup::Awake() {
    if (confirmButton) _controls += confirmButton->Clicked().Subscribe([this] { Confirm(); });
    if (nicknameInput) nicknameInput->characterLimit = ProfileText::NicknameMaxLength();
    _error.Bind(errorLabel, nicknameInput);
}

void RegistrationPopup::OnEnable() { _error.Enable(); }

void RegistrationPopup::OnDisable() { _error.Disable(); }

void RegistrationPopup::Show(std::function<void()> onDone) {
    _onDone = std::move(onDone);
    // The popup can be shown again after the progress is deleted, and the flag from the previous
    // registration would block Confirm.
    _registered = false;
    if (nicknameInput) nicknameInput->SetText("");
    _error.Clear();
    Open();
    if (avatarPicker) avatarPicker->Init(Data::CosmeticKind::Avatar, {}, false);
}

void RegistrationPopup::Confirm() {
    if (_busy || _registered) return;
    auto* profile = GameServices::Profile();
    if (!profile) return;
    _busy = true;
    if (confirmButton) confirmButton->SetInteractable(false);
    const std::string nickname = nicknameInput ? nicknameInput->Text() : std::string();
    const std::string avatarId = avatarPicker ? avatarPicker->SelectedId() : std::string();
    // The popup may be gone when the answer arrives, and the result is then dropped.
    WeakRef<RegistrationPopup> self(this);
    profile->RegisterAsync(nickname, avatarId).Then([self](const Services::OperationResult& result) {
        if (RegistrationPopup* popup = self.Get()) popup->Finish(result);
    });
}

void RegistrationPopup::Finish(const Services::OperationResult& result) {
    // The flag and the button are released for both outcomes, so a refused nickname can be
    // corrected and sent again.
    _busy = false;
    if (confirmButton) confirmButton->SetInteractable(true);
    if (result.Success()) {
        _registered = true;
        Close();
        // Moved out and cleared before the call, because the callback may call Show again and
        // store a new _onDone, which must not be overwritten or wiped.
        auto onDone = std::move(_onDone);
        _onDone = nullptr;
        if (onDone) onDone();
        return;
    }
    // _onDone is still held here, so a later successful attempt reports to the same caller.
    _error.Show(result.ErrorKey());
    Audio::AudioManager::Play(Data::Sfx::Error);
}

void RegistrationPopup::CheckAuthored() const {
    RequireAuthored(this, nicknameInput, "nicknameInput");
    RequireAuthored(this, avatarPicker, "avatarPicker");
    RequireAuthored(this, confirmButton, "confirmButton");
    RequireAuthored(this, errorLabel, "errorLabel");
}

}  // namespace Tavolin::UI
