// The registration popup: a nickname field with room for its error under it, the avatar grid
// of the avatars on offer, and the one way out, the confirm button. No close cross.
#include "ui/profile/ProfileLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/profile/CosmeticPicker.hpp"
#include "ui/profile/RegistrationPopup.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {
constexpr float Width = Space::PopupWidth - 96;
}  // namespace

RegistrationPopup* BuildRegistrationPopup(GameObject* parent) {
    PopupParts parts = MakePopupWindow(parent, "RegistrationPopup", {Space::PopupWidth, 1300}, false);
    auto* popup = parts.root->AddComponent<RegistrationPopup>();
    popup->window = parts.window->Transform();
    SetPopupTitle(parts, "registration.title");

    NicknameFieldParts nickname = BuildNicknameField(parts.body, "NicknameInput", 0, "registration.nickname",
                                                     "registration.nickname_placeholder");
    popup->nicknameInput = nickname.input;
    popup->errorLabel = nickname.error;
    SectionCaption(parts.body, "AvatarCaption", NicknameFieldHeight + 12, "registration.avatar");
    popup->avatarPicker = BuildCosmeticPicker(parts.body, Width);
    popup->avatarPicker->GetGameObject()->SetName("AvatarPicker");
    Place(popup->avatarPicker->GetGameObject(), {0.5f, 1}, {0, -(NicknameFieldHeight + 80)}, {Width, CosmeticPickerHeight}, {0.5f, 1});

    ButtonParts confirm = MakeButton(parts.body, "ConfirmButton", ButtonStyle::Primary, "registration.confirm");
    Place(confirm.object, {0.5f, 0}, {0, 0}, {600, Space::ButtonHeight}, {0.5f, 0});
    popup->confirmButton = confirm.button;
    popup->CheckAuthored();
    return popup;
}

}  // namespace Tavolin::UI
