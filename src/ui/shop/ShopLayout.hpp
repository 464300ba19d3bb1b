// Layout of the ShopScreen: builds its objects from the kit and sets its authored fields.
#pragma once

#include "engine/core/GameObject.hpp"

namespace Tavolin::UI {

class ShopScreen;

ShopScreen* BuildShopScreen(Engine::GameObject* parent);

}  // namespace Tavolin::UI
