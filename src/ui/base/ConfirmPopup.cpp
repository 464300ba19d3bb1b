// The confirmation: texts in, one answer out.
#include "ui/base/ConfirmPopup.hpp"

#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "localization/TextFix.hpp"
#include "ui/base/Authored.hpp"

namespace Tavolin::UI {

void ConfirmPopup::Awake() {
    if (confirmButton) _buttons += confirmButton->Clicked().Subscribe([this] { OnConfirmTapped(); });
    if (cancelButton) _buttons += cancelButton->Clicked().Subscribe([this] { Finish(false); });
}

// Showing again before an answer replaces the earlier question's callbacks without running either
// of them.
void ConfirmPopup::Show(Options options) {
    if (title) title->text = options.titleText;
    if (body) body->text = TextFix::NoYo(options.bodyText);
    if (confirmLabel) confirmLabel->text = options.confirmText.empty() ? Loc::Get("common.yes") : options.confirmText;
    if (cancelLabel) cancelLabel->text = options.cancelText.empty() ? Loc::Get("common.cancel") : options.cancelText;
    _onConfirm = std::move(options.onConfirm);
    _onCancel = std::move(options.onCancel);
    // Shown at 10.0 with a delay of 0.5, confirm taps count from 10.5. Unscaled time keeps this
    // working while the game's time scale is zero.
    _confirmArmedAt = Engine::Time::UnscaledTime() + options.confirmDelaySeconds;
    Open();
}

// Going back counts as a cancel, so the cancel callback runs.
bool ConfirmPopup::Back() {
    Finish(false);
    return true;
}

void ConfirmPopup::OnConfirmTapped() {
    // Only confirming waits for the delay; cancel and back answer at once.
    if (Engine::Time::UnscaledTime() < _confirmArmedAt) return;
    Finish(true);
}

void ConfirmPopup::Finish(bool confirmed) {
    // The callbacks move to locals and the fields are emptied before anything runs. A callback may
    // then call Show, and the new question's callbacks are not wiped when this one returns. A
    // second Finish finds nothing to run.
    auto onConfirm = std::move(_onConfirm);
    auto onCancel = std::move(_onCancel);
    _onConfirm = nullptr;
    _onCancel = nullptr;
    Close();
    if (confirmed && onConfirm) onConfirm();
    if (!confirmed && onCancel) onCancel();
}

void ConfirmPopup::CheckAuthored() const {
    RequireAuthored(this, title, "title");
    RequireAuthored(this, body, "body");
    RequireAuthored(this, confirmButton, "confirmButton");
    RequireAuthored(this, confirmLabel, "confirmLabel");
    RequireAuthored(this, cancelButton, "cancelButton");
    RequireAuthored(this, cancelLabel, "cancelLabel");
}

}  // namespace Tavolin::UI
