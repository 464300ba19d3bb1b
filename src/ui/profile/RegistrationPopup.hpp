// The first-launch registration: a nickname and an avatar. The menu opens it while the
// player is not registered and carries on with the welcome bonus once it reports success.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.hpp"
#include "ui/profile/NicknameErrorLabel.hpp"
#include "ui/base/PopupBase.hpp"

namespace Tavolin::Engine {
class Button;
class InputField;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::Services {
class OperationResult;
}

namespace Tavolin::UI {

class CosmeticPicker;

class RegistrationPopup : public PopupBase {
public:
    static constexpr int DefaultNicknameMaxLength = 16;

    // --- Authored ---
    Engine::InputField* nicknameInput = nullptr;
    CosmeticPicker* avatarPicker = nullptr;
    Engine::Button* confirmButton = nullptr;
    Engine::Text* errorLabel = nullptr;

    // Stops a development build whose layout left one of the fields above empty.
    void CheckAuthored() const;

    // onDone runs once, after a successful registration.
    virtual void Show(std::function<void()> onDone);
    // There is no way past registration but registering.
    bool Back() override { return false; }
    // Sends the typed nickname and the chosen avatar; one request at a time.
    void Confirm();
    bool IsBusy() const { return _busy; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Finish(const Services::OperationResult& result);

    std::function<void()> _onDone;
    bool _busy = false;
    bool _registered = false;  // until the next Show: a late second tap must not register again
    NicknameErrorLabel _error;
    Engine::SubscriptionSet _controls;
};

}  // namespace Tavolin::UI
