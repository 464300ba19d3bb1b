// Press feedback: scale while held, click sound on release over an interactable widget.
#include "ui/base/PressFeedback.hpp"

#include "audio/AudioManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"

namespace Tavolin::UI {

using namespace Engine;

void PressFeedback::Awake() {
    _baseScale = Transform()->LocalScale();
    if (auto* button = GetComponent<Button>())
        _selectable = button;
    else if (auto* slider = GetComponent<Slider>())
        _selectable = slider;
}

bool PressFeedback::Interactable() const {
    if (!_selectable) return true;
    if (auto* button = dynamic_cast<const Button*>(_selectable)) return button->IsInteractable();
    if (auto* slider = dynamic_cast<const Slider*>(_selectable)) return slider->IsInteractable();
    return true;
}

void PressFeedback::OnPointerDown(PointerEventData&) {
    if (!Interactable()) return;
    _pressed = true;
    Transform()->SetLocalScale(_baseScale * pressedScale);
}

void PressFeedback::OnPointerUp(PointerEventData& e) {
    if (!_pressed) return;
    Restore();
    // A press that turned into a drag (a list scrolled from a card) was no tap: no click.
    if (playClick && Interactable() && e.eligibleForClick) Audio::AudioManager::Play(sound);
}

void PressFeedback::OnPointerExit(PointerEventData&) {
    if (_pressed) Restore();
}

void PressFeedback::OnDisable() { Restore(); }

void PressFeedback::Restore() {
    _pressed = false;
    Transform()->SetLocalScale(_baseScale);
}

}  // namespace Tavolin::UI
