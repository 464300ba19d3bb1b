// The popups of the main menu and the toast. Popups sit below the registry in its order; each
// covers the canvas with the dimming backdrop and centres its window.
#include "ui/shell/MenuLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"
#include "ui/collection/CardViewerLayout.hpp"
#include "ui/collection/CardViewerPopup.hpp"
#include "ui/collection/DeckCodePopup.hpp"
#include "ui/collection/DeckCodePopupLayout.hpp"
#include "ui/collection/FilterPopup.hpp"
#include "ui/collection/FilterPopupLayout.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/profile/AchievementsPopup.hpp"
#include "ui/profile/CommunityPopup.hpp"
#include "ui/profile/CosmeticsPopup.hpp"
#include "ui/profile/NicknamePopup.hpp"
#include "ui/profile/ProfileLayout.hpp"
#include "ui/profile/RegistrationPopup.hpp"
#include "ui/shop/BoosterOpeningLayout.hpp"
#include "ui/shop/BoosterOpeningScreen.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

// Assembles the menu's popups under one registry object, and the toast as a separate object. The
// message and confirmation windows are put together here from kit parts, while the other popups
// come from their own layout builders and are only stored in the registry. Both local builders
// follow one pattern: make the window, add the popup component to its root, then hand it the texts
// and buttons it will drive.
MessagePopup* BuildMessagePopup(GameObject* parent) {
    PopupParts parts = MakePopupWindow(parent, "MessagePopup", {Space::PopupWidth, 760});
    auto* popup = parts.root->AddComponent<MessagePopup>();
    // The component sits on the root with the backdrop, and this field points it at the inner
    // window alone.
    popup->window = parts.window->Transform();
    popup->title = parts.title;
    popup->closeButton = parts.close.button;

    ScrollParts scroll = MakeScrollList(parts.body, "Scroll", 0);
    // The bottom inset keeps the list clear of the OK button: the button's height plus two gaps.
    scroll.object->Transform()->Stretch(0, Space::ButtonHeight + Space::Gap * 2, 0, 0);
    popup->scroll = scroll.scroll;
    // The text lives in the scroll content, so a long message scrolls at full size instead of
    // shrinking.
    popup->body = Label(scroll.content, "Body", TextRole::Body);
    popup->body->alignment = TextAnchor::UpperCenter;
    popup->body->lineSpacing = 1.15f;

    ButtonParts ok = MakeButton(parts.body, "OkButton", ButtonStyle::Primary);
    Place(ok.object, {0.5f, 0}, {0, 0}, {480, Space::ButtonHeight}, {0.5f, 0});
    popup->okButton = ok.button;
    popup->okLabel = ok.label;
    return popup;
}

ConfirmPopup* BuildConfirmPopup(GameObject* parent) {
    // No close button is handed to this popup; the answers are the cancel and confirm buttons.
    PopupParts parts = MakePopupWindow(parent, "ConfirmPopup", {Space::PopupWidth, 820}, false);
    auto* popup = parts.root->AddComponent<ConfirmPopup>();
    popup->window = parts.window->Transform();
    popup->title = parts.title;

    popup->body = Label(parts.body, "Body", TextRole::Body);
    popup->body->GetGameObject()->Transform()->Stretch(0, Space::ButtonHeight + Space::Gap * 2, 0, 0);
    popup->body->alignment = TextAnchor::MiddleCenter;
    popup->body->lineSpacing = 1.15f;
    // There is no scrolling here, so a long question shrinks from the Body size, down to Small at
    // the least.
    popup->body->bestFit = true;
    popup->body->maxSize = Type::Body;
    popup->body->minSize = Type::Small;

    // Two equal buttons and one gap fill the popup's width less 96. With a width of 900 and a gap
    // of 24, each would get (900 - 96 - 24) / 2 = 390.
    const float width = (Space::PopupWidth - 96 - Space::Gap) / 2;
    ButtonParts cancel = MakeButton(parts.body, "CancelButton", ButtonStyle::Secondary);
    Place(cancel.object, {0, 0}, {0, 0}, {width, Space::ButtonHeight}, {0, 0});
    ButtonParts confirm = MakeButton(parts.body, "ConfirmButton", ButtonStyle::Primary);
    Place(confirm.object, {1, 0}, {0, 0}, {width, Space::ButtonHeight}, {1, 0});
    popup->cancelButton = cancel.button;
    popup->cancelLabel = cancel.label;
    popup->confirmButton = confirm.button;
    popup->confirmLabel = confirm.label;
    // Comes last, once every field above has been assigned.
    popup->CheckAuthored();
    return popup;
}

}  // namespace

// The order of these calls is the order of the children under the root, and it has to stay the
// registry's order that the header promises.
Popups* BuildPopups(GameObject* parent) {
    auto* root = Fill("Popups", parent);
    auto* popups = root->AddComponent<Popups>();
    popups->message = BuildMessagePopup(root);
    popups->confirm = BuildConfirmPopup(root);
    popups->filter = BuildFilterPopup(root);
    popups->community = BuildCommunityPopup(root);
    popups->cardViewer = BuildCardViewerPopup(root);
    popups->registration = BuildRegistrationPopup(root);
    popups->boosterOpening = BuildBoosterOpeningScreen(root);
    popups->cosmetics = BuildCosmeticsPopup(root);
    popups->nickname = BuildNicknamePopup(root);
    popups->achievements = BuildAchievementsPopup(root);
    popups->deckCode = BuildDeckCodePopup(root);
    return popups;
}

Toast* BuildToast(GameObject* parent) {
    // Above the navigation bar, clear of the screens' main buttons.
    auto* root = Box("Toast", parent, {0.5f, 0}, {0, Space::NavBar + 48}, {920, 128}, {0.5f, 0});
    // On the root, so one alpha covers the panel and the label together.
    auto* group = root->AddComponent<CanvasGroup>();
    MakePanel(root, PanelStyle::Light, Color::White().WithAlpha(0.96f));
    auto* toast = root->AddComponent<Toast>();
    toast->group = group;
    toast->label = Label(root, "Label", TextRole::Body);
    // Leaves the label 840 × 104 of the toast's 920 × 128; longer texts shrink to fit as in the
    // confirmation popup.
    toast->label->GetGameObject()->Transform()->Stretch(40, 12, 40, 12);
    toast->label->alignment = TextAnchor::MiddleCenter;
    toast->label->bestFit = true;
    toast->label->maxSize = Type::Body;
    toast->label->minSize = Type::Small;
    toast->CheckAuthored();
    return toast;
}

}  // namespace Tavolin::UI
