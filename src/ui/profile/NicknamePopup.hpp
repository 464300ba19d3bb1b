// Changing the nickname for crystals: the current name, the price, the new name, and why a
// name was refused. The popup stays open until a change goes through or the player closes it.
#pragma once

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

class NicknamePopup final : public PopupBase {
public:
    // --- Authored ---
    Engine::Text* currentNickname = nullptr;
    Engine::InputField* newNicknameInput = nullptr;
    Engine::Text* errorLabel = nullptr;
    Engine::Button* changeButton = nullptr;
    Engine::Text* costLabel = nullptr;
    Engine::Button* closeButton = nullptr;

    // Stops a development build whose layout left one of the fields above empty.
    void CheckAuthored() const;

    void Show();
    // Asks to confirm the trimmed name and its price, then asks the service.
    void ChangeNickname();
    bool IsBusy() const { return _busy; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Send(const std::string& nickname);
    void Finish(const Services::OperationResult& result);

    bool _busy = false;
    NicknameErrorLabel _error;
    Engine::SubscriptionSet _controls;
};

}  // namespace Tavolin::UI
