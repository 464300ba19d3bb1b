// Layouts of the profile and settings folder: the popups the registry holds, the two tabs of
// the settings screen and the templates their lists copy. Each builds its objects from the
// kit, sets the authored fields and returns the component; no services, no callbacks.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::Engine {
class Image;
class InputField;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class AchievementItem;
class AchievementRewardView;
class AchievementsPopup;
class AvatarView;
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
// A caption over a section of a popup or tab, `top` below the parent's top edge.
Engine::Text* SectionCaption(Engine::GameObject* parent, std::string name, float top, std::string_view key);
// A chip with a lit face under its caption, shown only while what the chip stands for is on
// (the settings tabs, the language); the caller places the chip.
struct LitChip {
    Kit::ButtonParts chip;
    Engine::GameObject* lit = nullptr;
};
LitChip BuildLitChip(Engine::GameObject* parent, std::string name, std::string_view key);
// A nickname field with its caption above and the room for its error below, from `top` down.
struct NicknameFieldParts {
    Engine::InputField* input = nullptr;
    Engine::Text* error = nullptr;
};
inline constexpr float NicknameFieldHeight = 60 + 120 + 8 + 88;
NicknameFieldParts BuildNicknameField(Engine::GameObject* parent, std::string inputName, float top, std::string_view captionKey,
                                      std::string_view placeholderKey);
// A picture that may be cut round, over the dark disc that rings a round one.
AvatarView* BuildAvatarPicture(Engine::GameObject* parent, std::string name, float inset);
// A rounded bar or plate of one colour on the object (progress tracks, marks, title plates).
Engine::Image* AddRoundedImage(Engine::GameObject* object, Engine::Color color, float pixelsPerUnit);
// The player's card: user-bar art behind the avatar in its frame, nickname and title.
ProfilePreview* BuildProfilePreview(Engine::GameObject* parent);
// The picker's height: four rows of wide cells, the gap and the page row.
inline constexpr float CosmeticGridHeight = 4 * 96 + 3 * 24;
inline constexpr float CosmeticPickerHeight = CosmeticGridHeight + 16 + 120;
// A paged grid as wide as `width`: four square cells a row, or two wide ones, and the page row.
CosmeticPicker* BuildCosmeticPicker(Engine::GameObject* parent, float width);
CosmeticItem* BuildCosmeticItem(Engine::GameObject* parent);
AchievementItem* BuildAchievementItem(Engine::GameObject* parent);
AchievementRewardView* BuildAchievementReward(Engine::GameObject* parent);

}  // namespace Tavolin::UI
