// The message popup: texts in, the callback once when dismissed.
#include "ui/base/MessagePopup.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "localization/TextFix.hpp"

namespace Tavolin::UI {

// Puts the texts into the authored widgets and keeps one callback from Show until the message is
// dismissed. The buttons and the back button all lead to OnOk, which closes the popup before
// running it.
void MessagePopup::Awake() {
    if (okButton) _buttons += okButton->Clicked().Subscribe([this] { OnOk(); });
    if (closeButton) _buttons += closeButton->Clicked().Subscribe([this] { OnOk(); });
}

void MessagePopup::Show(const std::string& titleText, const std::string& bodyText, const std::string& buttonText,
                        std::function<void()> onClose) {
    if (title) title->text = titleText;
    if (body) body->text = TextFix::NoYo(bodyText);
    if (okLabel) okLabel->text = buttonText.empty() ? Loc::Get("common.ok") : buttonText;
    _onClose = std::move(onClose);
    Open();
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

bool MessagePopup::Back() {
    OnOk();
    return true;
}

void MessagePopup::OnOk() {
    // Moved out and emptied before the call, so a second tap during the closing fade runs nothing.
    // A callback that calls Show on this popup reopens it, and its new callback is kept.
    auto onClose = std::move(_onClose);
    _onClose = nullptr;
    Close();
    if (onClose) onClose();
}

}  // namespace Tavolin::UI
