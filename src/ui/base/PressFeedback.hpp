// Press feedback for anything tappable: the widget shrinks a little while held and clicks when
// released over it; a finger that slides off restores the size and stays silent.
#pragma once

#include "data/Sfx.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Tavolin::UI {

class PressFeedback final : public Engine::Behaviour,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IPointerExitHandler {
public:
    float pressedScale = 0.94f;
    bool playClick = true;
    Data::Sfx sound = Data::Sfx::Click;

    // True without an interactive widget on the object, else whether that widget can be used.
    bool Interactable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Restore();

    Engine::Vec3 _baseScale{1, 1, 1};
    bool _pressed = false;
    // The button or slider on the same object, if any; both live and die with this object.
    Engine::Behaviour* _selectable = nullptr;
};

}  // namespace Tavolin::UI
