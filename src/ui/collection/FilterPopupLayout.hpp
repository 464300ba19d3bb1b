// Layout of the FilterPopup: a scrolling column of captioned chip rows, reset and apply.
#pragma once

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class FilterPopup;

FilterPopup* BuildFilterPopup(Engine::GameObject* parent);

}  // namespace Tavolin::UI
