// The settings screen's tabs.
#include "ui/profile/SettingsScreen.hpp"

#include "ui/base/Authored.hpp"
#include "ui/base/TabGroup.hpp"

namespace Tavolin::UI {

// Selects the profile tab by its index in the tab group and checks that the layout supplied that
// group.
void SettingsScreen::OpenProfileTab() {
    if (tabs) tabs->Select(ProfileTab);
}

void SettingsScreen::CheckAuthored() const {
    RequireAuthored(this, tabs, "tabs");
}

}  // namespace Tavolin::UI
