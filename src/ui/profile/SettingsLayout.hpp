// Layout of the SettingsScreen: builds its objects from the kit and sets its authored fields.
#pragma once

#include "engine/core/GameObject.hpp"

namespace Tavolin::UI {

class SettingsScreen;

SettingsScreen* BuildSettingsScreen(Engine::GameObject* parent);

}  // namespace Tavolin::UI
