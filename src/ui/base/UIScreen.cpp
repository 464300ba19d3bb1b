// Showing a screen activates its object; hiding deactivates it.
#include "ui/base/UIScreen.hpp"

#include "engine/core/GameObject.hpp"

namespace Tavolin::UI {

bool UIScreen::IsShown() const { return GetGameObject()->ActiveSelf(); }

void UIScreen::Show() {
    GetGameObject()->SetActive(true);
    OnShown();
}

void UIScreen::Hide() { GetGameObject()->SetActive(false); }

}  // namespace Tavolin::UI
