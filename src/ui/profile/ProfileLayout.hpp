// Layouts of the profile and settings folder: the popups the registry holds, the two tabs of
// the settings screen and the templates their lists copy. Each builds its objects from the
// kit, sets the authored fields and returns the component; no services, no callbacks.
#pragma once

#include <string_view>

#include "engine/core/GameObject.hpp"

namespace Tavolin::UI::Kit {
struct PopupParts;
}

namespace Tavolin::UI {

class AchievementItem;
class AchievementRewardView;
class AchievementsPopup;
class CommunityPopup;
class CosmeticItem;
class CosmeticPicker;
class CosmeticsPopup;
class GeneralSettingsView;
class NicknamePopup;
class ProfilePreview;
class ProfileSettingsView;
class RegistrationPopup;

// --- Popups, in the registry's order ---
CommunityPopup* BuildCommunityPopup(Engine::GameObject* parent);
RegistrationPopup* BuildRegistrationPopup(Engine::GameObject* parent);
CosmeticsPopup* BuildCosmeticsPopup(Engine::GameObject* parent);
NicknamePopup* BuildNicknamePopup(Engine::GameObject* parent);
AchievementsPopup* BuildAchievementsPopup(Engine::GameObject* parent);

// --- The settings screen's tabs ---
ProfileSettingsView* BuildProfileSettingsView(Engine::GameObject* parent);
GeneralSettingsView* BuildGeneralSettingsView(Engine::GameObject* parent);

// --- Parts and templates ---
// Gives a popup window's title its localization key, in capitals like every title.
void SetPopupTitle(const Kit::PopupParts& parts, std::string_view key);
// The player's card: user-bar art behind the avatar in its frame, nickname and title.
ProfilePreview* BuildProfilePreview(Engine::GameObject* parent);
// The grid of four rows of wide cells, the page row and the gap between them.
inline constexpr float CosmeticGridHeight = 4 * 96 + 3 * 24;
inline constexpr float CosmeticPickerHeight = CosmeticGridHeight + 16 + 120;
// A paged grid as wide as `width`: four square cells a row, or two wide ones, and the page row.
CosmeticPicker* BuildCosmeticPicker(Engine::GameObject* parent, float width);
CosmeticItem* BuildCosmeticItem(Engine::GameObject* parent);
AchievementItem* BuildAchievementItem(Engine::GameObject* parent);
AchievementRewardView* BuildAchievementReward(Engine::GameObject* parent);

}  // namespace Tavolin::UI
