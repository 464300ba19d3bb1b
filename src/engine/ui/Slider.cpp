// Slider: value, visuals from anchors, pointer to value in the slider's own rect.
#include "engine/ui/Slider.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Tavolin::Engine {

// --- Life cycle ---

void Slider::OnEnable() { UpdateVisuals(); }
// Builders set fillRect and handleRect after the component is added; show the value by the first frame.
void Slider::Start() { UpdateVisuals(); }

// --- Value ---

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    value = Clamp01(value);
    bool changed = value != _value;
    _value = value;
    UpdateVisuals();
    if (changed && notify) _valueChanged.Raise(_value);
}

bool Slider::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetGameObject());
}

void Slider::UpdateVisuals() {
    // Setters invalidate whole subtrees, so only touch anchors that actually move.
    if (fillRect) {
        Vec2 min{0, fillRect->AnchorMin().y}, max{_value, fillRect->AnchorMax().y};
        if (fillRect->AnchorMin() != min || fillRect->AnchorMax() != max) fillRect->SetAnchors(min, max);
    }
    if (handleRect) {
        Vec2 min{_value, handleRect->AnchorMin().y}, max{_value, handleRect->AnchorMax().y};
        if (handleRect->AnchorMin() != min || handleRect->AnchorMax() != max) handleRect->SetAnchors(min, max);
    }
}

// --- Pointer ---

bool Slider::PointerFraction(const PointerEventData& e, float& fraction) const {
    Vec2 local;
    Rect r = Transform()->GetRect();
    if (r.width <= 0 || !e.LocalPosition(*Transform(), local)) return false;
    fraction = (local.x - r.x) / r.width;
    return true;
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    _grabOffset = 0;
    float at = 0;
    if (!PointerFraction(e, at)) return;
    if (handleRect && handleRect->ContainsScreenPoint(e.position)) {
        // Keep the handle where it is under the finger; only movement changes the value.
        _grabOffset = at - _value;
        return;
    }
    SetValue(at);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    float at = 0;
    if (PointerFraction(e, at)) SetValue(at - _grabOffset);
}

}  // namespace Tavolin::Engine
