// Layout of the BoosterOpeningScreen: builds its objects from the kit and the card template and
// sets its authored fields; no services, no callbacks.
#pragma once

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class BoosterOpeningScreen;

// The full-screen popup under `parent` (the popups' registry), closed until opened. The user
// bar stays in sight above it, so the crystals it earns are seen counting in.
BoosterOpeningScreen* BuildBoosterOpeningScreen(Engine::GameObject* parent);

}  // namespace Tavolin::UI
