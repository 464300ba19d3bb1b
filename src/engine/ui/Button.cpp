// Button: state from the pointer and interactability, tint fades, press scale, click.
#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace Tavolin::Engine {

// --- Life cycle ---

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshBaseColor();
}

void Button::OnEnable() {
    _wasInteractable = IsInteractable();
    // A screen that appears shows its buttons in their state at once, without a fade in.
    Refresh(true);
}

void Button::OnDisable() {
    _pointerInside = false;
    _pointerDown = false;
    _state = State::Normal;
    _fading = false;
    ApplyTint(colors.normalColor);
    ApplyScale();
}

void Button::Update() {
    // Canvas groups do not announce changes; a group turning non-interactable greys us here.
    bool nowInteractable = IsInteractable();
    if (nowInteractable != _wasInteractable) {
        _wasInteractable = nowInteractable;
        Refresh(false);
    }
    if (!_fading) return;
    _fadeElapsed += Time::UnscaledDeltaTime();
    float t = colors.fadeDuration > 0 ? Clamp01(_fadeElapsed / colors.fadeDuration) : 1;
    ApplyTint(Color::Lerp(_fadeFrom, _fadeTo, t));
    if (t >= 1) _fading = false;
}

// --- Interactability ---

void Button::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    _wasInteractable = IsInteractable();
    Refresh(false);
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetGameObject());
}

void Button::RefreshBaseColor() {
    _tinted = targetGraphic;
    _tintedTarget = targetGraphic;
    if (targetGraphic) _baseColor = targetGraphic->color;
}

// --- Pointer ---

void Button::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    Refresh(false);
}

void Button::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    Refresh(false);
}

void Button::OnPointerDown(PointerEventData&) {
    // A touch may go down without a hover first.
    _pointerInside = true;
    _pointerDown = true;
    Refresh(false);
}

void Button::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    Refresh(false);
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    _clicked.Raise();
}

// --- State and transitions ---

Button::State Button::EvaluateState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pointerDown && _pointerInside) return State::Pressed;
    if (_pointerInside) return State::Highlighted;
    return State::Normal;
}

const Color& Button::TintFor(State state) const {
    switch (state) {
        case State::Highlighted: return colors.highlightedColor;
        case State::Pressed: return colors.pressedColor;
        case State::Disabled: return colors.disabledColor;
        case State::Normal: break;
    }
    return colors.normalColor;
}

void Button::Refresh(bool instant) {
    State next = EvaluateState();
    bool changed = next != _state;
    _state = next;
    ApplyScale();
    if (!changed && !instant) return;
    const Color& target = TintFor(next);
    if (instant || colors.fadeDuration <= 0) {
        _fading = false;
        ApplyTint(target);
        return;
    }
    _fadeFrom = _tint;
    _fadeTo = target;
    _fadeElapsed = 0;
    _fading = true;
}

void Button::ApplyTint(Color tint) {
    _tint = tint;
    if (targetGraphic != _tintedTarget) {
        // Retargeted from code: give the old graphic its own colour back.
        if (Graphic* old = _tinted.Get()) old->color = _baseColor;
        RefreshBaseColor();
    }
    // The graphic may have been destroyed before the button (a label rebuilt under it).
    if (Graphic* g = _tinted.Get()) g->color = _baseColor * tint;
}

void Button::ApplyScale() {
    RectTransform* t = Transform();
    if (!t) return;
    bool want = _state == State::Pressed && pressedScale != 1;
    if (want == _scaled) return;
    if (want) {
        _restScale = t->LocalScale();
        t->SetLocalScale(Vec3{_restScale.x * pressedScale, _restScale.y * pressedScale, _restScale.z});
    } else {
        t->SetLocalScale(_restScale);
    }
    _scaled = want;
}

}  // namespace Tavolin::Engine
