// The SettingsScreen's frame: its title over the panel its views fill, on its own tint.
#include "ui/profile/SettingsLayout.hpp"

#include "ui/profile/SettingsScreen.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/menu/UIStyle.hpp"

namespace Tavolin::UI {

SettingsScreen* BuildSettingsScreen(Engine::GameObject* parent) {
    Kit::ScreenParts frame = Kit::MakeScreenFrame(parent, "SettingsScreen", "settings.title");
    auto* screen = frame.root->AddComponent<SettingsScreen>();
    screen->backgroundTint = UIStyle::SettingsPanel;
    return screen;
}

}  // namespace Tavolin::UI
