// A message with one button (an explanation, a card's effects); a long body scrolls.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.hpp"
#include "ui/base/PopupBase.hpp"

namespace Tavolin::Engine {
class Button;
class ScrollRect;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class MessagePopup : public PopupBase {
public:
    // --- Authored ---
    Engine::Text* title = nullptr;
    Engine::Text* body = nullptr;
    Engine::Button* okButton = nullptr;
    Engine::Text* okLabel = nullptr;
    Engine::Button* closeButton = nullptr;  // a second way to dismiss (the cross); optional
    Engine::ScrollRect* scroll = nullptr;   // around a long body; optional

    // An empty button text reads "OK"; onClose runs once, however the message is dismissed.
    void Show(const std::string& titleText, const std::string& bodyText, const std::string& buttonText = {},
              std::function<void()> onClose = {});
    bool Back() override;

protected:
    void Awake() override;

private:
    void OnOk();

    std::function<void()> _onClose;
    Engine::SubscriptionSet _buttons;
};

}  // namespace Tavolin::UI
