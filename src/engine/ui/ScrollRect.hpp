// A scroll view: the content moves inside the viewport by drags and the wheel, with rubber-band
// edges, inertia after a fling and a normalised position (vertical 1 = top, horizontal 0 = left).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Tavolin::Engine {

class RectTransform;
class Scrollbar;

class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // --- Authored ---
    RectTransform* content = nullptr;   // moved by its anchored position
    RectTransform* viewport = nullptr;  // null: this object's own rect
    Scrollbar* verticalScrollbar = nullptr;  // follows the vertical position and the share in view
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // seconds the spring back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    float scrollSensitivity = 60;    // canvas units per wheel line
    Event<Vec2>& ValueChanged() { return _valueChanged; }  // the normalised position, once a frame when anything moved

    // --- Position ---
    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    // Canvas units per second, as the content coasts after a fling.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }
    RectTransform* ViewRect() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Event<Vec2> _valueChanged;
    // An axis-aligned box in the viewport's own space.
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    Bounds ViewBounds() const;
    // The content's box, grown to the viewport's size when smaller so it rests at the top-left.
    Bounds ContentBounds() const;
    // How far the content, moved by delta, must move back to stay within the viewport.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    void SetNormalizedAlong(int axis, float value);
    float NormalizedAlong(int axis) const;
    bool AxisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }
    void RememberState();

    Vec2 _velocity;
    bool _dragging = false;
    int _dragPointerId = 0;
    Vec2 _pointerStartLocal;
    Vec2 _contentStartPosition;

    // What the last frame saw, to raise ValueChanged only when something moved.
    Vec2 _prevPosition;
    Bounds _prevView, _prevContent;
};

}  // namespace Tavolin::Engine
