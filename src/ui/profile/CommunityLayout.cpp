// The community popup: a scrolling column of link buttons, each with its icon at the left.
#include "ui/profile/ProfileLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/Text.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/profile/CommunityPopup.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

// Builds the community popup's window with a scrolling list, and supplies the function that makes
// one link button. No link button is made while the popup is being built: the builder stores that
// function as linkTemplate, and the popup calls it later for each configured link it has no button
// for.
CommunityPopup::LinkButton BuildCommunityLink(GameObject* parent) {
    ButtonParts parts = MakeButton(parent, "CommunityLink", ButtonStyle::Secondary);
    parts.object->AddComponent<LayoutElement>()->preferredHeight = Space::ButtonHeight;
    auto* icon = Box("Icon", parts.object, {0, 0.5f}, {28, 0}, {88, 88}, {0, 0.5f})->AddComponent<Image>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    // The icon starts at 28 and is 88 wide, so it ends at 116; an inset of 140 leaves 24 between
    // it and the caption.
    parts.label->GetGameObject()->Transform()->Stretch(140, 8, 40, 12);
    parts.label->alignment = TextAnchor::MiddleLeft;
    return {parts.object, parts.button, icon, parts.label};
}

}  // namespace

CommunityPopup* BuildCommunityPopup(GameObject* parent) {
    PopupParts parts = MakePopupWindow(parent, "CommunityPopup", {Space::PopupWidth, 720});
    auto* popup = parts.root->AddComponent<CommunityPopup>();
    popup->window = parts.window->Transform();
    popup->closeButton = parts.close.button;
    SetPopupTitle(parts, "community.title");

    ScrollParts scroll = MakeScrollList(parts.body, "List");
    scroll.object->Transform()->Stretch();
    popup->list = scroll.content;
    popup->linkTemplate = BuildCommunityLink;
    // Comes last because it checks list, linkTemplate and closeButton, which are all assigned
    // above.
    popup->CheckAuthored();
    return popup;
}

}  // namespace Tavolin::UI
