// Layout of the CardViewerPopup: the large card between its paging buttons, the owned line,
// the description toggle and the caller's action.
#pragma once

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class CardViewerPopup;

CardViewerPopup* BuildCardViewerPopup(Engine::GameObject* parent);

}  // namespace Tavolin::UI
