// Swaps skin and caption colour when the button's interactable state flips.
#include "ui/kit/DisabledLook.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tavolin::UI::Kit {

void DisabledLook::Apply(bool force) {
    if (!button) return;
    bool disabled = !button->IsInteractable();
    if (!force && disabled == _disabled) return;
    _disabled = disabled;
    if (skin) {
        const auto& wanted = disabled ? disabledSkin : enabledSkin;
        if (wanted) skin->sprite = wanted;
    }
    if (label) label->color = disabled ? disabledLabel : enabledLabel;
}

}  // namespace Tavolin::UI::Kit
