// A tappable button: raises Clicked, tints its target graphic by state (fading on real time,
// so paused menus still respond) and may shrink a little while held down.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Tavolin::Engine {

class Graphic;

// Tints per state; each multiplies the target graphic's own colour.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  // real seconds from one tint to the next
};

class Button final : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    // --- Authored ---
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // null: the graphic on this object, if any
    ColorBlock colors;
    float pressedScale = 1;  // the game's buttons use 0.94 for press feedback
    Event<>& Clicked() { return _clicked; }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable itself, inside interactable canvas groups, and active.
    bool IsInteractable() const;
    State CurrentState() const { return _state; }
    // The multiplier on the target graphic right now (between two tints while fading).
    Color CurrentTint() const { return _tint; }
    // Takes the target graphic's present colour as the one tints multiply; call it after
    // recolouring the graphic from code, or the next tint brings the old colour back.
    void RefreshBaseColor();

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    State EvaluateState() const;
    // Moves to the state the flags call for; instant skips the fade.
    void Refresh(bool instant);
    void ApplyTint(Color tint);
    void ApplyScale();
    const Color& TintFor(State state) const;

    bool _pointerInside = false;
    bool _pointerDown = false;
    State _state = State::Normal;
    bool _wasInteractable = true;

    WeakRef<Graphic> _tinted;          // the graphic whose base colour we hold, while it lives
    Graphic* _tintedTarget = nullptr;  // what targetGraphic was then, to notice retargeting
    Color _baseColor;
    Color _tint = Color::White();
    Color _fadeFrom = Color::White();
    Color _fadeTo = Color::White();
    float _fadeElapsed = 0;
    bool _fading = false;

    Event<> _clicked;

    bool _scaled = false;
    Vec3 _restScale{1, 1, 1};
};

}  // namespace Tavolin::Engine
