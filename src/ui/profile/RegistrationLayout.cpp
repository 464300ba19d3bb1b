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

    Text* nickCaption = Label(TopBand("NicknameCaption", parts.body, 0, 52), "Text", TextRole::Heading,
                              "registration.nickname");
    nickCaption->fontSize = nickCaption->maxSize = Type::Body;
    InputParts input = MakeInput(parts.body, "NicknameInput", "registration.nickname_placeholder");
    Place(input.object, {0.5f, 1}, {0, -60}, {Width, Space::Touch}, {0.5f, 1});
    popup->nicknameInput = input.field;
    popup->errorLabel = Label(TopBand("Error", parts.body, -188, 88), "ErrorLabel", TextRole::Caption);
    popup->errorLabel->color = Palette::ErrorText;

    Text* avatarCaption = Label(TopBand("AvatarCaption", parts.body, -288, 52), "Text", TextRole::Heading,
                                "registration.avatar");
    avatarCaption->fontSize = avatarCaption->maxSize = Type::Body;
    popup->avatarPicker = BuildCosmeticPicker(parts.body, Width);
    popup->avatarPicker->GetGameObject()->SetName("AvatarPicker");
    Place(popup->avatarPicker->GetGameObject(), {0.5f, 1}, {0, -356}, {Width, CosmeticPickerHeight}, {0.5f, 1});

    ButtonParts confirm = MakeButton(parts.body, "ConfirmButton", ButtonStyle::Primary, "registration.confirm");
    Place(confirm.object, {0.5f, 0}, {0, 0}, {600, Space::ButtonHeight}, {0.5f, 0});
    popup->confirmButton = confirm.button;
    return popup;
}

}  // namespace Tavolin::UI
