// The nickname popup: the current name, the new one with room for its error, the price with
// the crystal, and the change button; the cross closes it.
#include "ui/profile/ProfileLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/profile/NicknamePopup.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

// Builds the nickname popup and hands its controls to the NicknamePopup component. The name rows
// are measured down from the top of the body, while the price and the button are measured up from
// its bottom, so a change in window height alters only the space between the two groups. The
// current name takes 0 to 108, and the field for the new one starts at 136. CheckAuthored runs
// last, once the component's fields are filled.
NicknamePopup* BuildNicknamePopup(GameObject* parent) {
    constexpr float width = Space::PopupWidth - 96;
    PopupParts parts = MakePopupWindow(parent, "NicknamePopup", {Space::PopupWidth, 940});
    auto* popup = parts.root->AddComponent<NicknamePopup>();
    popup->window = parts.window->Transform();
    popup->closeButton = parts.close.button;
    SetPopupTitle(parts, "profile.change_nick_title");

    Label(TopBand("CurrentCaption", parts.body, 0, 44), "Text", TextRole::Caption, "profile.current_nick");
    popup->currentNickname = Label(TopBand("Current", parts.body, -44, 64), "CurrentNickname", TextRole::Heading);

    NicknameFieldParts nickname = BuildNicknameField(parts.body, "NewNicknameInput", 136, "profile.new_nick",
                                                     "profile.new_nick_placeholder");
    popup->newNicknameInput = nickname.input;
    popup->errorLabel = nickname.error;

    // The price: a caption, the crystal and the amount, centred over the button.
    auto* cost = Box("Cost", parts.body, {0.5f, 0}, {0, Space::ButtonHeight + Space::Gap}, {width, 96}, {0.5f, 0});
    Text* costCaption = Label(cost, "Caption", TextRole::Heading, "profile.change_cost");
    // The right inset of half the width plus 16 ends the caption 16 units left of the centre;
    // right alignment keeps its text next to the crystal whatever the translation's length.
    costCaption->GetGameObject()->Transform()->Stretch(0, 0, width / 2 + 16, 0);
    costCaption->alignment = TextAnchor::MiddleRight;
    costCaption->fontSize = costCaption->maxSize = Type::Body;
    // Centred 44 to the right of the middle and 72 wide, so it covers 8 to 80: 24 after the
    // caption's edge and 12 before the amount, which starts at 92. Resizing the icon means
    // adjusting both insets.
    auto* icon = Box("CrystalIcon", cost, {0.5f, 0.5f}, {44, 0}, {72, 72})->AddComponent<Image>();
    icon->sprite = Theme::Picture("Sprites/Icons/Crystal");
    icon->preserveAspect = true;
    // The picture is only decoration and should not catch pointer input.
    icon->raycastTarget = false;
    popup->costLabel = Label(cost, "CostLabel", TextRole::Number);
    popup->costLabel->GetGameObject()->Transform()->Stretch(width / 2 + 92, 0, 0, 0);
    popup->costLabel->alignment = TextAnchor::MiddleLeft;
    popup->costLabel->color = UIStyle::Crystal;

    ButtonParts change = MakeButton(parts.body, "ChangeButton", ButtonStyle::Primary, "profile.change");
    // Anchored to the bottom edge of the body; the price box above is raised by the button's
    // height plus one gap to clear it.
    Place(change.object, {0.5f, 0}, {0, 0}, {600, Space::ButtonHeight}, {0.5f, 0});
    popup->changeButton = change.button;
    popup->CheckAuthored();
    return popup;
}

}  // namespace Tavolin::UI
