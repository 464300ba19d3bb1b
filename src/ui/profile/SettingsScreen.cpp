// The settings screen's tabs.
#include "ui/profile/SettingsScreen.hpp"

#include "ui/base/TabGroup.hpp"

namespace Tavolin::UI {

void SettingsScreen::OpenProfileTab() {
    if (tabs) tabs->Select(ProfileTab);
}

}  // namespace Tavolin::UI
