// The settings screen: the player's profile and the general settings, on two tabs.
#pragma once

#include "ui/base/UIScreen.hpp"

namespace Tavolin::UI {

class TabGroup;

class SettingsScreen final : public UIScreen {
public:
    static constexpr int ProfileTab = 0;
    static constexpr int GeneralTab = 1;

    // --- Authored ---
    TabGroup* tabs = nullptr;  // profile, general

    // Stops a development build whose layout left one of the fields above empty.
    void CheckAuthored() const;

    // Shows the profile tab.
    void OpenProfileTab();
};

}  // namespace Tavolin::UI
