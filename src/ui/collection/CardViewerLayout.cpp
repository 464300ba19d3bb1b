// The viewer's window: the counter as its title with the info button and the cross beside
// it, the stage with the turning card and its glow between the previous and next buttons,
// then the owned line, the description toggle and the action button.
#include "ui/collection/CardViewerLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/cards/CardRotator.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/CardViewLayout.hpp"
#include "ui/collection/CardViewerPopup.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr Vec2 WindowSize{1040, 1720};
constexpr Vec2 StageSize{680, 965};  // the card's own aspect
constexpr float PageButton = Space::Touch;

void BuildStage(CardViewerPopup& viewer, GameObject* area) {
    auto* stage = Box("Stage", area, {0.5f, 1}, {0, 0}, StageSize, {0.5f, 1});
    // The stage stays put while the card turns edge-on, so it is what catches the drags.
    auto* catcher = stage->AddComponent<Image>();
    catcher->color = Color::Clear();
    viewer.cardView = BuildFittedCardView(stage);
    viewer.glow = BuildRarityGlow(viewer.cardView);
    viewer.rotator = stage->AddComponent<CardRotator>();
    viewer.rotator->target = viewer.cardView->Rect();
    viewer.rotator->cardView = viewer.cardView;

    // Over the card, so it turns with it.
    auto* veil = Fill("NotOwnedOverlay", viewer.cardView->GetGameObject(), 8, 8, 8, 8);
    auto* dim = veil->AddComponent<Image>();
    dim->sprite = Theme::Rounded();
    dim->type = ImageType::Sliced;
    dim->pixelsPerUnitMultiplier = 0.6f;
    dim->color = Palette::Night.WithAlpha(0.55f);
    dim->raycastTarget = false;
    veil->SetActive(false);
    viewer.notOwnedOverlay = veil;

    const float pageY = -StageSize.y / 2;
    ButtonParts prev = MakeIconButton(area, "PrevButton", "Sprites/Nav/Back", PageButton, Palette::Panel);
    Place(prev.object, {0, 1}, {0, pageY}, {PageButton, PageButton}, {0, 0.5f});
    viewer.prevButton = prev.button;
    ButtonParts next = MakeIconButton(area, "NextButton", "Sprites/Nav/Back", PageButton, Palette::Panel);
    Place(next.object, {1, 1}, {0, pageY}, {PageButton, PageButton}, {1, 0.5f});
    // The same arrow, pointing the other way.
    next.object->FindChild("Icon")->Transform()->SetLocalScale({-1, 1, 1});
    viewer.nextButton = next.button;
}

}  // namespace

CardViewerPopup* BuildCardViewerPopup(GameObject* parent) {
    PopupParts parts = MakePopupWindow(parent, "CardViewerPopup", WindowSize);
    parts.root->SetActive(false);
    auto* viewer = parts.root->AddComponent<CardViewerPopup>();
    viewer->window = parts.window->Transform();
    viewer->counterLabel = parts.title;
    viewer->closeButton = parts.close.button;
    BuildStage(*viewer, parts.body);

    auto* info = Box("Info", parts.window, {0, 1}, {20, -24}, {Space::Touch, Space::Touch}, {0, 1});
    BuildCardInfoButton(info, viewer->cardView, Space::Touch);

    float y = -(StageSize.y + Space::Gap);
    auto* owned = TopBand("OwnedLabel", parts.body, y, 60);
    viewer->ownedLabel = Label(owned, "Text", TextRole::Heading);
    viewer->ownedLabel->alignment = TextAnchor::MiddleCenter;
    viewer->ownedLabel->fontSize = viewer->ownedLabel->maxSize = Type::Body;
    y -= 60 + Space::Gap;

    ButtonParts toggle = MakeButton(parts.body, "ToggleOverlayButton", ButtonStyle::Quiet);
    Place(toggle.object, {0.5f, 1}, {0, y}, {600, Space::Touch}, {0.5f, 1});
    toggle.label->fontSize = toggle.label->maxSize = Type::Body;
    viewer->toggleOverlayButton = toggle.button;
    viewer->toggleOverlayLabel = toggle.label;

    ButtonParts action = MakeButton(parts.body, "ActionButton", ButtonStyle::Primary);
    Place(action.object, {0.5f, 0}, {0, 0}, {600, Space::ButtonHeight}, {0.5f, 0});
    action.object->SetActive(false);
    viewer->actionButton = action.button;
    viewer->actionLabel = action.label;
    parts.root->SetActive(true);
    return viewer;
}

}  // namespace Tavolin::UI
