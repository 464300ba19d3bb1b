// Card rotator: drag to angles, angles to the target's rotation and the face shown, and the
// return along the shorter way round.
#include "ui/cards/CardRotator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "ui/cards/CardView.hpp"

namespace Tavolin::UI {

using Engine::Vec3;

float CardRotator::Repeat360(float x) {
    const float r = x - std::floor(x / 360.f) * 360.f;
    // Rounding can land a tiny negative x on 360 itself, which is 0 again.
    return r >= 360.f || r < 0.f ? 0.f : r;
}

void CardRotator::OnPointerDown(Engine::PointerEventData&) { _dragging = true; }

void CardRotator::OnPointerUp(Engine::PointerEventData&) { _dragging = false; }

void CardRotator::OnDrag(Engine::PointerEventData& e) {
    const Engine::Canvas* canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>();
    const float factor = canvas ? canvas->ScaleFactor() : 1.f;
    const float s = factor > 0 ? factor : 1.f;
    _yaw -= e.delta.x / s * degreesPerPixel;
    _pitch += degreesPerPixel * (e.delta.y / s) * 0.5f;
    _yaw = Repeat360(_yaw + 180.f) - 180.f;
    _pitch = std::clamp(_pitch, -maxPitch, maxPitch);
    Apply();
}

void CardRotator::Apply() {
    if (!target) return;
    const Vec3 euler{_pitch, _yaw, 0};
    target->SetLocalEulerAngles(euler);
    // The card's face points along +z; turned away from the viewer, its back shows.
    const bool showingBack = Engine::Mat4::RotateEuler(euler).m[2][2] < 0;
    if (showingBack == _showingBack) return;
    _showingBack = showingBack;
    if (cardView) cardView->ShowBack(showingBack);
}

void CardRotator::Update() {
    if (_dragging || !returnOnRelease) return;
    if (std::abs(_yaw) < 0.05f && std::abs(_pitch) < 0.05f) {
        if (_yaw == 0 && _pitch == 0) return;
        _yaw = _pitch = 0;
        Apply();
        return;
    }
    const float k = std::clamp(1.f - std::exp(-returnSpeed * Engine::Time::UnscaledDeltaTime()), 0.f, 1.f);
    const auto towardZero = [](float angle) {
        float d = Repeat360(-angle);
        return d > 180.f ? d - 360.f : d;
    };
    _yaw += towardZero(_yaw) * k;
    _pitch += towardZero(_pitch) * k;
    Apply();
}

void CardRotator::ResetRotation() {
    _yaw = _pitch = 0;
    Apply();
}

void CardRotator::OnDisable() {
    _dragging = false;
    ResetRotation();
}

}  // namespace Tavolin::UI
