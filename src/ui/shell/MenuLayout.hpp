// Layout of the main menu's frame: the background, the user bar, the navigation bar, the
// popups with the toast, and the battle screen. Each function builds the objects from the kit,
// sets the authored fields and returns the component; no services, no callbacks.
#pragma once

#include "engine/core/GameObject.hpp"

namespace Tavolin::Engine {
class Image;
}

namespace Tavolin::UI {

class BattleController;
class BattleScreen;
class NavBar;
class Popups;
class Toast;
class UserbarView;

// The tinted sky behind every screen; returns the image whose colour follows the screen.
Engine::Image* BuildMenuBackground(Engine::GameObject* parent);
UserbarView* BuildUserbar(Engine::GameObject* parent);
NavBar* BuildNavBar(Engine::GameObject* parent);
// The registry with the message and confirmation popups below it, in the registry's order.
Popups* BuildPopups(Engine::GameObject* parent);
Toast* BuildToast(Engine::GameObject* parent);
BattleScreen* BuildBattleScreen(Engine::GameObject* parent, BattleController* arena);

}  // namespace Tavolin::UI
