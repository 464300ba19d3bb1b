// The SettingsScreen: its title over the panel, the profile and general tabs at the top of the
// panel and their views below them, on the screen's own tint.
#include "ui/profile/SettingsLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/TabGroup.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/profile/GeneralSettingsView.hpp"
#include "ui/profile/ProfileLayout.hpp"
#include "ui/profile/ProfileSettingsView.hpp"
#include "ui/profile/SettingsScreen.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

// A tab button: a chip whose lit face (the tab's marker) shows while its tab is current.
TabGroup::Tab BuildTab(GameObject* parent, std::string name, std::string_view key, float x, float width) {
    LitChip tab = BuildLitChip(parent, std::move(name), key);
    Place(tab.chip.object, {0, 0.5f}, {x, 0}, {width, Space::Touch}, {0, 0.5f});
    return {tab.chip.button, nullptr, tab.chip.label, tab.lit};
}

}  // namespace

SettingsScreen* BuildSettingsScreen(GameObject* parent) {
    ScreenParts frame = MakeScreenFrame(parent, "SettingsScreen", "settings.title");
    auto* screen = frame.root->AddComponent<SettingsScreen>();
    screen->backgroundTint = UIStyle::SettingsPanel;

    auto* row = TopBand("Tabs", frame.body, -Space::Gap, Space::Touch, Space::Gap);
    auto* tabs = row->AddComponent<TabGroup>();
    const float width = (1080 - 2 * Space::Margin - 3 * Space::Gap) / 2;
    tabs->tabs.push_back(BuildTab(row, "ProfileSettingsViewTab", "settings.tab_profile", 0, width));
    tabs->tabs.push_back(BuildTab(row, "GeneralSettingsViewTab", "settings.tab_general", width + Space::Gap, width));
    tabs->activeLabelColor = Palette::TextLight;
    tabs->inactiveLabelColor = Palette::TextMuted;

    auto* area = Fill("Views", frame.body, Space::Gap, Space::Gap, Space::Gap, Space::Touch + 2 * Space::Gap + 8);
    tabs->tabs[SettingsScreen::ProfileTab].content = BuildProfileSettingsView(area)->GetGameObject();
    tabs->tabs[SettingsScreen::GeneralTab].content = BuildGeneralSettingsView(area)->GetGameObject();
    screen->tabs = tabs;
    screen->CheckAuthored();
    return screen;
}

}  // namespace Tavolin::UI
