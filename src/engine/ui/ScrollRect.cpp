// ScrollRect: bounds in the viewport's space, dragging with rubber-band edges, the wheel,
// and the once-a-frame movement (spring back, inertia, change notification) in LateUpdate.
#include "engine/ui/ScrollRect.hpp"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace Tavolin::Engine {

namespace {
// Speeds below this (units per second) count as standing still.
constexpr float RestSpeed = 1;
// The spring ends here rather than creeping towards the edge for ever.
constexpr float SnapDistance = 0.05f;

// Picks x or y by axis number, so the code below can treat both directions in one loop; this
// overload also lets the caller write the component.
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Past an edge the content follows the finger less and less: the further out, the stiffer.
float RubberDelta(float overStretch, float viewSize) {
    // The result keeps the sign of overStretch and stays below viewSize: in a view of 1000, a pull
    // of 100 gives about 52. An empty view returns early, as it would divide by zero.
    if (viewSize <= 0) return 0;
    float magnitude = (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -magnitude : magnitude;
}

// A critically damped spring towards target that carries the current speed (the flick's).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) without calling it. With a smoothTime of 0.1 and a 1/60 s frame, x is
    // 0.33 and decay 0.717, so content at rest 100 units out is about 95.6 out after one step.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const { return viewport ? viewport : Transform(); }

// --- Life cycle ---

void ScrollRect::Start() { RememberState(); }

// OnBeginDrag refuses to start while _dragging is set, so a flag left over from a drag cut short
// here could block later ones.
void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

// Runs in a fixed order: move the content, measure the drag speed, raise the change event, update
// the bar. The speed needs last frame's _prevPosition, so it must be taken before RememberState
// overwrites it.
void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    // While a finger drags, OnDrag alone places the content; spring and inertia wait for the
    // release.
    if (!_dragging && dt > 0 && (offset != Vec2{} || _velocity != Vec2{})) {
        Vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Along(_velocity, axis);
            float& p = Along(position, axis);
            float off = Along(offset, axis);
            // Elastic content past an edge is pulled back by the spring, which takes over the
            // coasting speed. Inside the edges it coasts freely, so a fling may run over the edge
            // and be caught on the next frame.
            if (movementType == MovementType::Elastic && off != 0) {
                float target = p + off;
                p = SmoothDamp(p, target, speed, elasticity, dt);
                if (std::fabs(target - p) < SnapDistance) {
                    p = target;
                    speed = 0;
                }
                if (std::fabs(speed) < RestSpeed) speed = 0;
            } else if (inertia) {
                // Raising to the power dt makes the slowdown independent of the frame rate: at
                // 0.135 a 1/60 s frame keeps about 96.7% of the speed, and 60 of them keep 13.5%.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < RestSpeed) speed = 0;
                p += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The new position is not applied yet, so it is passed as a move from the current one.
            Vec2 clamp = CalculateOffset(position - content->AnchoredPosition());
            position += clamp;
            // Coasting into a hard edge stops there.
            if (clamp.x != 0) _velocity.x = 0;
            if (clamp.y != 0) _velocity.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0) {
        // Smoothed over a few frames so one jittery sample does not decide the fling.
        Vec2 frameVelocity = (content->AnchoredPosition() - _prevPosition) / dt;
        // At 60 frames a second each sample counts for a sixth; the cap stops a frame longer than
        // 0.1 s from extrapolating.
        _velocity = Vec2::Lerp(_velocity, frameVelocity, std::min(1.f, dt * 10));
    }
    Bounds view = ViewBounds(), bounds = ContentBounds();
    if (content->AnchoredPosition() != _prevPosition || !(view == _prevView) || !(bounds == _prevContent)) {
        // State is remembered after the handlers have run, so content they move themselves does
        // not raise the event again next frame.
        _valueChanged.Raise(NormalizedPosition());
        RememberState();
    }
    if (verticalScrollbar) {
        // The bar shows only when there is something to scroll to.
        float contentHeight = content->GetRect().height, viewHeight = view.Size().y;
        // Uses the content's real height, since ContentBounds is grown to the view and would hide
        // that it fits. The half unit of slack keeps rounding from making the bar flicker.
        verticalScrollbar->GetGameObject()->SetActive(contentHeight > viewHeight + 0.5f);
        verticalScrollbar->SetSize(contentHeight > 0 ? viewHeight / contentHeight : 1);
        verticalScrollbar->SetValue(VerticalNormalizedPosition());
    }
}

void ScrollRect::RememberState() {
    if (!content) return;
    _prevPosition = content->AnchoredPosition();
    _prevView = ViewBounds();
    _prevContent = ContentBounds();
}

// --- Bounds ---

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = ViewRect()->GetRect();
    return {r.Min(), r.Max()};
}

// Corners travel through screen space into the view's own space, so scale or rotation between the
// two is accounted for. If a corner cannot be converted the view's box is returned, which reads as
// nothing to scroll.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    Bounds view = ViewBounds();
    if (!content) return view;
    RectTransform* viewRect = ViewRect();
    constexpr float inf = std::numeric_limits<float>::infinity();
    Bounds b{{inf, inf}, {-inf, -inf}};
    for (const Vec2& corner : content->GetScreenCorners()) {
        Vec2 p;
        if (!viewRect->ScreenPointToLocalPoint(corner, p)) return view;
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    Vec2 viewSize = view.Size();
    // The left and top edges stay fixed while the box grows: content 300 high with its top at 200
    // in a view 400 high gets its bottom moved from -100 to -200.
    if (b.Size().x < viewSize.x) b.max.x = b.min.x + viewSize.x;
    if (b.Size().y < viewSize.y) b.min.y = b.max.y - viewSize.y;
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (!content || movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), b = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisEnabled(axis)) continue;
        float min = Along(b.min, axis) + Along(delta, axis);
        float max = Along(b.max, axis) + Along(delta, axis);
        // A gap at the low edge gives a negative offset: a view from 0 and content from 50 yield
        // -50. Grown content is at least as large as the view, so one side at most needs
        // correcting.
        if (min > Along(view.min, axis)) Along(offset, axis) = Along(view.min, axis) - min;
        else if (max < Along(view.max, axis)) Along(offset, axis) = Along(view.max, axis) - max;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    Vec2 current = content->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    content->SetAnchoredPosition(position);
}

// --- Normalised position ---

float ScrollRect::NormalizedAlong(int axis) const {
    if (!content) return axis == 0 ? 0.f : 1.f;
    Bounds view = ViewBounds(), b = ContentBounds();
    float hidden = Along(b.Size(), axis) - Along(view.Size(), axis);
    // Content that fits has nowhere to go: it rests at the top-left.
    if (hidden <= 0) return axis == 0 ? 0.f : 1.f;
    // For a view of 0 to 400, content from -600 to 400 gives 600 / 600 = 1, and content from 0 to
    // 1000 gives 0. Content pulled past an edge gives values outside 0..1.
    return (Along(view.min, axis) - Along(b.min, axis)) / hidden;
}

// The inverse of NormalizedAlong: with 600 hidden, 0.5 puts the content's low edge 300 below the
// view's. It writes the position directly, so it also moves an axis closed to dragging, and it
// stops that axis from coasting.
void ScrollRect::SetNormalizedAlong(int axis, float value) {
    if (!content || std::isnan(value)) return;
    value = Clamp01(value);
    Bounds view = ViewBounds(), b = ContentBounds();
    float hidden = Along(b.Size(), axis) - Along(view.Size(), axis);
    float wantedMin = Along(view.min, axis) - value * std::max(0.f, hidden);
    Vec2 position = content->AnchoredPosition();
    Along(position, axis) += wantedMin - Along(b.min, axis);
    content->SetAnchoredPosition(position);
    Along(_velocity, axis) = 0;
}

float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedAlong(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

// --- Pointer ---

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A finger landing on a coasting list catches it.
    _velocity = {};
}

// Only one pointer drags at a time. Its start is kept in the view's space, which stays still while
// the content moves.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content || _dragging || !IsActiveAndEnabled()) return;
    if (!e.LocalPosition(*ViewRect(), _pointerStartLocal)) return;
    _dragPointerId = e.pointerId;
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || e.pointerId != _dragPointerId || !content) return;
    Vec2 local;
    if (!e.LocalPosition(*ViewRect(), local)) return;
    // Works from the total travel since the start, not from the last step, so the edge resistance
    // is not applied on top of itself.
    Vec2 position = _contentStartPosition + (local - _pointerStartLocal);
    Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    // Puts the content back on the edge; elastic content is then let out again by the damped
    // amount, 52 instead of 100 in a view of 1000.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vec2 viewSize = ViewBounds().Size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    // The speed is kept, so LateUpdate carries the content on as a fling.
    if (e.pointerId == _dragPointerId) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content || !IsActiveAndEnabled()) return;
    // Lines up (y > 0) bring what lies above into view, so the content moves down.
    Vec2 position = content->AnchoredPosition() - e.scrollDelta * scrollSensitivity;
    // Elastic content may be wheeled past the edge; the spring brings it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

}  // namespace Tavolin::Engine
