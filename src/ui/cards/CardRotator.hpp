// Lets the player turn a large card by dragging it: yaw with horizontal drags, a little pitch
// with vertical ones, the back past 90 degrees, and a swing back to rest on release.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Tavolin::Engine {
class RectTransform;
}

namespace Tavolin::UI {

class CardView;

class CardRotator final : public Engine::Behaviour,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IDragHandler {
public:
    // --- Authored ---
    Engine::RectTransform* target = nullptr;  // the rect that turns
    CardView* cardView = nullptr;             // whose face follows; may be absent
    float degreesPerPixel = 0.45f;
    float returnSpeed = 6;
    bool returnOnRelease = true;
    float maxPitch = 25;

    bool IsDragging() const { return _dragging; }
    float Yaw() const { return _yaw; }
    float Pitch() const { return _pitch; }
    bool ShowingBack() const { return _showingBack; }
    void ResetRotation();

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;

    // x modulo 360 by floor, in [0, 360).
    static float Repeat360(float x);

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Turns the target and shows the face that points at the viewer.
    void Apply();

    float _yaw = 0, _pitch = 0;
    bool _dragging = false;
    bool _showingBack = false;
};

}  // namespace Tavolin::UI
