// Layout of the DeckCodePopup: the own code with its copy button, the friend's field with its
// paste button, the error line and the apply button.
#pragma once

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class DeckCodePopup;

DeckCodePopup* BuildDeckCodePopup(Engine::GameObject* parent);

}  // namespace Tavolin::UI
