// A yes/no question over the screen. Each answer runs its callback once, after the popup has
// begun to close, so a callback may ask the next question with the same popup.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.hpp"
#include "ui/base/PopupBase.hpp"

namespace Tavolin::Engine {
class Button;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class ConfirmPopup : public PopupBase {
public:
    // Every field may stay empty: the captions then read "yes" and "cancel".
    struct Options {
        std::string titleText;
        std::string bodyText;
        std::function<void()> onConfirm;
        std::function<void()> onCancel;
        std::string confirmText;
        std::string cancelText;
        // A confirm tap sooner than this after Show is ignored and the question stays: for a
        // question whose confirm button appears under a finger that may still be tapping.
        double confirmDelaySeconds = 0;
    };

    // --- Authored ---
    Engine::Text* title = nullptr;
    Engine::Text* body = nullptr;
    Engine::Button* confirmButton = nullptr;
    Engine::Text* confirmLabel = nullptr;
    Engine::Button* cancelButton = nullptr;
    Engine::Text* cancelLabel = nullptr;

    // Stops a development build whose layout left one of the fields above empty.
    void CheckAuthored() const;

    virtual void Show(Options options);
    bool Back() override;

protected:
    void Awake() override;

private:
    void Finish(bool confirmed);
    void OnConfirmTapped();

    std::function<void()> _onConfirm, _onCancel;
    double _confirmArmedAt = 0;  // unscaled time from which a confirm tap counts
    Engine::SubscriptionSet _buttons;
};

}  // namespace Tavolin::UI
