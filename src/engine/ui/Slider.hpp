// A left-to-right slider over [0, 1] (volume settings): a tap on the track jumps there,
// dragging follows the finger; the fill stretches to the value and the handle sits on it.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Tavolin::Engine {

class RectTransform;

class Slider final : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    // --- Authored ---
    RectTransform* fillRect = nullptr;    // anchored from 0 to the value along x
    RectTransform* handleRect = nullptr;  // anchored at the value along x
    bool interactable = true;
    Event<float>& ValueChanged() { return _valueChanged; }  // only when the value really changes

    float Value() const { return _value; }
    // Clamps to [0, 1]; notifies when the value changes.
    void SetValue(float value);
    // Clamps and moves the visuals, without raising ValueChanged (loading saved settings).
    void SetValueWithoutNotify(float value);
    // Interactable itself, inside interactable canvas groups, and active.
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    Event<float> _valueChanged;
    void Set(float value, bool notify);
    void UpdateVisuals();
    // The pointer's x across the slider's rect, 0 at its left edge and 1 at its right.
    bool PointerFraction(const PointerEventData& e, float& fraction) const;

    float _value = 0;
    // Where on the handle the finger took it, so grabbing the handle does not make it jump.
    float _grabOffset = 0;
};

}  // namespace Tavolin::Engine
