// The common base of every popup: opening and closing with a short fade and scale on real time
// (popups animate while a battle is paused), and blocking touches only while opening or open.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace Tavolin::Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class PopupBase : public Engine::Behaviour {
public:
    static constexpr float AnimationSeconds = 0.15f;

    // --- Authored ---
    Engine::RectTransform* window = nullptr;  // scaled while the popup opens and closes; optional

    // Open from the first frame of opening to the last frame of closing.
    bool IsOpen() const;
    virtual void Close();
    // The phone's back button (Escape): dismisses the popup the way its own cross or cancel
    // button would. False when the popup cannot be dismissed that way.
    virtual bool Back();

protected:
    void Open();
    Engine::CanvasGroup* Group();

private:
    Engine::Routine Animate(bool show);

    Engine::CanvasGroup* _group = nullptr;  // on this popup's object
    Engine::RoutineHandle _anim;
};

}  // namespace Tavolin::UI
