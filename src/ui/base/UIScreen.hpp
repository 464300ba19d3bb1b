// Base of the four main screens: shown and hidden by the menu, each with the tint the menu's
// background fades to while it is shown.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::UI {

class UIScreen : public Engine::Behaviour {
public:
    // --- Authored ---
    Engine::Color backgroundTint{0.1f, 0.65f, 0.46f, 1};

    Engine::Color BackgroundTint() const { return backgroundTint; }
    // The screen's own active flag, whatever its parents'.
    bool IsShown() const;
    virtual void Show();
    virtual void Hide();

protected:
    virtual void OnShown() {}
};

}  // namespace Tavolin::UI
