// Layout of the ShopScreen and the templates of its items: builds their objects from the kit
// and sets their authored fields; no services, no callbacks.
#pragma once

#include "engine/core/GameObject.hpp"

namespace Tavolin::Engine {
class Text;
}

namespace Tavolin::UI {

class BoosterShopItem;
class CrystalPackItem;
class FreeOfferItem;
class ShopScreen;

ShopScreen* BuildShopScreen(Engine::GameObject* parent);

// The templates the shop copies, one call a copy; each returns its copy inactive, so the shop
// names and activates it.
Engine::Text* BuildShopSectionTitle(Engine::GameObject* parent);
Engine::GameObject* BuildBoosterGrid(Engine::GameObject* parent);
BoosterShopItem* BuildBoosterShopItem(Engine::GameObject* parent);
CrystalPackItem* BuildCrystalPackItem(Engine::GameObject* parent);
FreeOfferItem* BuildFreeOfferItem(Engine::GameObject* parent);

}  // namespace Tavolin::UI
