// The profile tab, top to bottom: the preview card, the look and nickname buttons, the
// achievements button with its badge, code redemption, and progress deletion set apart below.
#include "ui/profile/ProfileLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/profile/ProfilePreview.hpp"
#include "ui/profile/ProfileSettingsView.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

// Builds the profile tab as bands measured down from the root's top edge and hands the finished
// controls to the view. Each band's offset is worked out from the ones above it, so changing a
// height means changing the offsets that follow. The view's Awake skips controls that are null, so
// the fields have to be filled before it runs.
ProfileSettingsView* BuildProfileSettingsView(GameObject* parent) {
    auto* root = Fill("ProfileSettingsView", parent);
    auto* view = root->AddComponent<ProfileSettingsView>();

    view->preview = BuildProfilePreview(TopBand("PreviewBox", root, 0, 240));

    // The preview ends at 240, so starting at 264 leaves 24 between them. The height holds two
    // rows of buttons with one gap.
    auto* buttons = TopBand("Buttons", root, -264, 2 * Space::ButtonHeight + Space::Gap);
    ButtonParts look = MakeButton(buttons, "AvatarButton", ButtonStyle::Secondary, "profile.cosmetics");
    look.object->Transform()->SetAnchors({0, 1}, {0.5f, 1});
    look.object->Transform()->SetPivot({0, 1});
    look.object->Transform()->SetAnchoredPosition({0, 0});
    // The anchors span the left half and the size is relative to that span: in a row 1000 wide the
    // button gets 500 less half a gap. The nickname button mirrors this from the right edge, which
    // leaves one whole gap in the middle.
    look.object->Transform()->SetSizeDelta({-Space::Gap / 2, Space::ButtonHeight});
    ButtonParts nick = MakeButton(buttons, "NicknameButton", ButtonStyle::Secondary, "profile.nickname");
    nick.object->Transform()->SetAnchors({0.5f, 1}, {1, 1});
    nick.object->Transform()->SetPivot({1, 1});
    nick.object->Transform()->SetAnchoredPosition({0, 0});
    nick.object->Transform()->SetSizeDelta({-Space::Gap / 2, Space::ButtonHeight});
    ButtonParts achievements = MakeButton(buttons, "AchievementsButton", ButtonStyle::Secondary, "profile.achievements");
    // Stretched along the band's bottom edge, so the band's height alone decides the gap to the
    // row above.
    achievements.object->Transform()->SetAnchors({0, 0}, {1, 0});
    achievements.object->Transform()->SetPivot({0.5f, 0});
    achievements.object->Transform()->SetAnchoredPosition({0, 0});
    achievements.object->Transform()->SetSizeDelta({0, Space::ButtonHeight});
    Text* badge = MakeBadge(achievements.object, "AchievementsBadge", Palette::NewBadge, 76);
    Place(badge->GetGameObject()->Parent(), {1, 0.5f}, {-40, 4}, {76, 76}, {1, 0.5f});
    view->avatarButton = look.button;
    view->nicknameButton = nick.button;
    view->achievementsButton = achievements.button;
    // The badge's label sits inside its plate, and the view switches the plate, so that both
    // disappear together.
    view->achievementsBadge = badge->GetGameObject()->Parent();
    view->achievementsBadgeLabel = badge;

    // The top repeats the buttons band, its offset of 264 plus its height, and adds 48 of space.
    // Keep it in step with that band.
    const float codeTop = 264 + 2 * Space::ButtonHeight + Space::Gap + 48, codeHeight = 56 + 8 + Space::Touch;
    auto* code = TopBand("Code", root, -codeTop, codeHeight);
    SectionCaption(code, "Caption", 0, "profile.code_caption");
    const float redeemWidth = 320;
    InputParts input = MakeInput(code, "CheatCodeInput", "profile.code_placeholder");
    RectTransform* it = input.object->Transform();
    it->SetAnchors({0, 0}, {1, 0});
    it->SetPivot({0, 0});
    it->SetAnchoredPosition({0, 0});
    // The field stretches with the band but gives up the redeem button's 320 and a gap. The left
    // pivot makes that come off the right end, where the button stands.
    it->SetSizeDelta({-redeemWidth - Space::Gap, Space::Touch});
    ButtonParts redeem = MakeButton(code, "CheatCodeButton", ButtonStyle::Primary, "profile.code_redeem");
    Place(redeem.object, {1, 0}, {0, 0}, {redeemWidth, Space::Touch}, {1, 0});
    view->cheatCodeInput = input.field;
    view->cheatCodeButton = redeem.button;

    ButtonParts remove = MakeButton(root, "DeleteProgressButton", ButtonStyle::Danger, "profile.delete_button");
    // Apart from the rest, and clear of where toasts appear.
    Place(remove.object, {0.5f, 1}, {0, -(codeTop + codeHeight + 72)}, {640, Space::ButtonHeight}, {0.5f, 1});
    view->deleteProgressButton = remove.button;
    return view;
}

}  // namespace Tavolin::UI
