// The ShopScreen's frame: its title over the panel its views fill, on its own tint.
#include "ui/shop/ShopLayout.hpp"

#include "ui/shop/ShopScreen.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/menu/UIStyle.hpp"

namespace Tavolin::UI {

ShopScreen* BuildShopScreen(Engine::GameObject* parent) {
    Kit::ScreenParts frame = Kit::MakeScreenFrame(parent, "ShopScreen", "shop.title");
    auto* screen = frame.root->AddComponent<ShopScreen>();
    screen->backgroundTint = UIStyle::ShopPanel;
    return screen;
}

}  // namespace Tavolin::UI
