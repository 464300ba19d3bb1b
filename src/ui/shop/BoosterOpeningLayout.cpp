// The opening screen below the user bar, top to bottom: the booster's name; the pack stage or
// the reveal (the card with its badge and arrows, or the grid of all cards); the row of view
// buttons; the summary and the footer's buttons. The white flash covers everything.
#include "ui/shop/BoosterOpeningLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/render/ProceduralSprites.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/cards/CardRotator.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/CardViewLayout.hpp"
#include "ui/collection/CollectionCardItemLayout.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/shop/BoosterOpeningScreen.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

// Builds the booster opening screen as two stages in one content area: the pack to tap, and the
// reveal with a single-card view, a grid of all cards and a footer. The constants stack the rows
// upwards from the bottom edge, and what is left below the title goes to the card. Each helper
// fills its share of BoosterOpeningScreen's fields, so the screen component is added before they
// run. The pack stage is left visible and the reveal hidden, ready for the screen to switch them.
constexpr float Height = 1920 - Space::UserBar;  // the screen's own height
constexpr float TitleHeight = 110;
// An inset from the top edge, whereas StageBottom is one from the bottom; together they frame the
// card area.
constexpr float StageTop = Space::Margin + TitleHeight + Space::Gap;
// From the bottom: done, then sell and next, then the summary, then the view buttons.
constexpr float DoneY = Space::Margin;
// Each row starts where the one below it ends plus a gap, so changing one height moves every row
// above it and shrinks the stage.
constexpr float SellY = DoneY + Space::ButtonHeight + Space::Gap;
constexpr float SummaryY = SellY + Space::ButtonHeight + Space::Gap;
constexpr float SummaryHeight = 96;
constexpr float ControlsY = SummaryY + SummaryHeight + 16;
constexpr float StageBottom = ControlsY + Space::Touch + Space::Gap;
constexpr Vec2 CardSize{600, 852};  // the design size at 0.97
// The card's top lands at -20 + 426 = 406 above the middle. The badge, centred 22 higher and 76
// high, spans 390 to 466 and so overlaps the card by 16.
constexpr float CardStageY = -20;   // below the area's middle, leaving room for the badge

// Adds a decorative image that keeps its proportions and lets touches through. The sprite may be
// null when the picture is only known later, as for the pack.
Image* Picture(GameObject* object, std::shared_ptr<const Sprite> sprite, Color color = Color::White()) {
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->preserveAspect = true;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// The anchor is also the pivot, so the position is the distance from the parent's edge to the
// button's same edge: anchor {1, 0} with x at -Margin ends the button on the right margin.
ButtonParts PlacedButton(GameObject* parent, const char* name, ButtonStyle style, Vec2 anchor, Vec2 position, float width,
                   float height = Space::ButtonHeight) {
    ButtonParts button = MakeButton(parent, name, style);
    Place(button.object, anchor, position, {width, height}, anchor);
    return button;
}

// A square arrow button; the next arrow is the back arrow turned round.
ButtonParts Arrow(GameObject* parent, const char* name, float x, bool forward) {
    ButtonParts button = MakeButton(parent, name, ButtonStyle::Secondary);
    Place(button.object, {0.5f, 0.5f}, {x, 0}, {Space::Touch, Space::Touch});
    auto* icon = Fill("Icon", button.object, 26, 26, 26, 26);
    Picture(icon, Theme::Picture("Sprites/Nav/Back"));
    if (forward) icon->Transform()->SetLocalEulerAngles({0, 0, 180});
    return button;
}

// The stage reaches Touch lower than the card area, into the row of the view buttons. Those belong
// to the reveal, so the hint can use their place while the reveal is hidden.
void BuildPackStage(BoosterOpeningScreen& screen, GameObject* content) {
    auto* stage = Fill("PackStage", content, 0, StageBottom - Space::Touch, 0, StageTop);
    screen.packStage = stage;
    Picture(Box("Halo", stage, {0.5f, 0.5f}, {0, 0}, {1200, 1200}), Theme::SoftGlow(), UIStyle::Gold.WithAlpha(0.7f));
    // Raised by 40 to leave room for the hint at the stage's bottom.
    auto* pack = Box("PackRect", stage, {0.5f, 0.5f}, {0, 40}, {560, 784});
    screen.packRect = pack->Transform();
    screen.packImage = Picture(Fill("PackImage", pack), nullptr);
    // The whole pack is the button, and it swells and shakes with the picture.
    auto* button = Fill("PackButton", pack);
    button->AddComponent<Image>()->color = Color::Clear();
    screen.packButton = button->AddComponent<Engine::Button>();
    auto* hint = Box("PackHint", stage, {0.5f, 0}, {0, 0}, {1000, 80}, {0.5f, 0});
    screen.packHint = Label(hint, "Text", TextRole::Heading);
    screen.packHint->alignment = TextAnchor::MiddleCenter;
    screen.packHint->color = UIStyle::Gold;
}

void BuildSingleView(BoosterOpeningScreen& screen, GameObject* reveal) {
    auto* single = Fill("SingleView", reveal);
    screen.singleView = single;
    auto* area = Fill("CardArea", single, 0, StageBottom, 0, StageTop);
    // The stage catches the drags that turn the card; it stays put while the card turns.
    auto* stage = Box("CardStage", area, {0.5f, 0.5f}, {0, CardStageY}, CardSize);
    stage->AddComponent<Image>()->color = Color::Clear();
    auto* root = Fill("CardRoot", stage);
    screen.cardRoot = root->Transform();
    screen.cardView = BuildFittedCardView(root);
    // Takes the finished card view, so it has to follow the line above.
    screen.glow = BuildRarityGlow(screen.cardView);
    screen.rotator = stage->AddComponent<CardRotator>();
    // The rotator sits on the still stage but turns the card, so the surface that is dragged does
    // not move under the finger.
    screen.rotator->target = screen.cardView->Rect();
    screen.rotator->cardView = screen.cardView;

    // The mark sits on the card's top edge, clear of the title plate's texts.
    auto* badge = Box("Badge", area, {0.5f, 0.5f}, {0, CardStageY + CardSize.y / 2 + 22}, {340, 76});
    auto* pill = badge->AddComponent<Image>();
    pill->sprite = Theme::Rounded();
    pill->type = ImageType::Sliced;
    pill->pixelsPerUnitMultiplier = 1.2f;
    pill->raycastTarget = false;
    screen.badge = badge;
    screen.badgeLabel = Label(badge, "Label", TextRole::Button);
    screen.badgeLabel->GetGameObject()->Transform()->Stretch(16, 4, 16, 6);

    // Half the card, a gap and half a button: the arrow's near edge stands exactly one gap from
    // the card. Its far edge is at 300 + Gap + Touch, which has to stay within 540, half the
    // canvas.
    const float arrowX = CardSize.x / 2 + Space::Gap + Space::Touch / 2;
    screen.prevButton = Arrow(area, "PrevButton", -arrowX, false).button;
    screen.nextButton = Arrow(area, "NextButton", arrowX, true).button;

    // A child of the single view, so it disappears with it, while the buttons on either side stay
    // for the grid too.
    auto* counter = Box("Counter", single, {0.5f, 0}, {0, ControlsY}, {240, Space::Touch}, {0.5f, 0});
    screen.counterLabel = Label(counter, "Text", TextRole::Number);
    screen.counterLabel->alignment = TextAnchor::MiddleCenter;
}

void BuildAllView(BoosterOpeningScreen& screen, GameObject* reveal) {
    ScrollParts scroll = MakeScrollList(reveal, "AllView");
    // The same top and bottom insets as the card area, so the grid takes the card's place exactly.
    scroll.object->Transform()->Stretch(Space::Margin, StageBottom, Space::Margin, StageTop);
    screen.allView = scroll.object;
    auto* grid = GameObject::Create("AllGrid", scroll.content);
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    // Half of CardSize each way, which keeps the card's proportions. Three columns take 900 plus
    // two gaps, and that has to fit between the side margins.
    layout->cellSize = {300, 426};
    layout->spacing = {Space::Gap, Space::Gap};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->childAlignment = TextAnchor::UpperCenter;
    screen.allGrid = grid;
    // The builder function itself is stored, not a built item.
    screen.allItemTemplate = BuildCollectionCardItem;
    // The single view stays active, so the reveal starts out with one card.
    scroll.object->SetActive(false);
}

void BuildFooter(BoosterOpeningScreen& screen, GameObject* reveal) {
    const float rowWidth = 1080 - 2 * Space::Margin;
    // The counter between these buttons spans 420 to 660, and the left one ends at Margin + 380,
    // so they stay apart while the margin is below 40.
    const float viewButton = 380;
    ButtonParts overlay =
        PlacedButton(reveal, "ToggleOverlayButton", ButtonStyle::Quiet, {0, 0}, {Space::Margin, ControlsY}, viewButton, Space::Touch);
    screen.toggleOverlayButton = overlay.button;
    screen.toggleOverlayLabel = overlay.label;
    ButtonParts all =
        PlacedButton(reveal, "ShowAllButton", ButtonStyle::Quiet, {1, 0}, {-Space::Margin, ControlsY}, viewButton, Space::Touch);
    screen.showAllButton = all.button;
    screen.showAllLabel = all.label;

    auto* summary = BottomBand("Summary", reveal, SummaryY, SummaryHeight, Space::Margin);
    screen.summaryLabel = Label(summary, "Text", TextRole::Body);
    screen.summaryLabel->alignment = TextAnchor::MiddleCenter;
    screen.summaryLabel->color = Palette::TextMuted;

    // Sell and next share a row and centre whichever of them shows.
    auto* row = BottomBand("FooterRow", reveal, SellY, Space::ButtonHeight, Space::Margin);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = Space::Gap;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // Without this the buttons would be given the row's spare width; a lone one now keeps its own
    // width in the middle.
    layout->childForceExpandWidth = false;
    // Sell gets 58% of the row after the gap, and next gets the rest. With a row of 1000 and a gap
    // of 20 that is 568.4 and 411.6, which with the gap fill the row exactly.
    const float sellWidth = (rowWidth - Space::Gap) * 0.58f;
    ButtonParts sell = MakeButton(row, "SellButton", ButtonStyle::Secondary);
    sell.object->AddComponent<LayoutElement>()->preferredWidth = sellWidth;
    screen.sellButton = sell.button;
    screen.sellLabel = sell.label;
    ButtonParts next = MakeButton(row, "NextBoosterButton", ButtonStyle::Secondary);
    next.object->AddComponent<LayoutElement>()->preferredWidth = rowWidth - Space::Gap - sellWidth;
    screen.nextBoosterButton = next.button;
    screen.nextBoosterLabel = next.label;
    ButtonParts done = MakeButton(reveal, "DoneButton", ButtonStyle::Primary, "opening.done");
    Place(done.object, {0.5f, 0}, {0, DoneY}, {560, Space::ButtonHeight}, {0.5f, 0});
    screen.doneButton = done.button;
}

}  // namespace

// Stacks the layers from back to front: the bar shield, the backdrop, the content, and the flash
// last so that it lies over all of them.
BoosterOpeningScreen* BuildBoosterOpeningScreen(GameObject* parent) {
    auto* root = Fill("BoosterOpeningScreen", parent);
    root->AddComponent<CanvasGroup>();
    // Over the user bar the screen only catches touches, so its balance stays in sight.
    auto* shield = TopBand("BarShield", root, 0, Space::UserBar);
    shield->AddComponent<Image>()->color = Color::Clear();
    // Opaque: nothing of the menu shows through the moment of opening.
    auto* backdrop = Fill("Backdrop", root, 0, 0, 0, Space::UserBar)->AddComponent<Image>();
    static const auto night = ProceduralSprites::VerticalGradient(4, 128, Palette::Night, Color::Lerp(Palette::Night, Palette::Dusk, 0.55f));
    backdrop->sprite = night;

    auto* content = Fill("Content", root, 0, 0, 0, Space::UserBar);
    auto* screen = root->AddComponent<BoosterOpeningScreen>();
    // Only the content counts as the window; the shield, the backdrop and the flash stay outside
    // it.
    screen->window = content->Transform();
    // The negative offset moves the band down from the top by one margin, as StageTop assumes.
    auto* title = TopBand("Title", content, -Space::Margin, TitleHeight, Space::Margin);
    screen->titleLabel = Label(title, "Text", TextRole::Display);

    BuildPackStage(*screen, content);
    auto* reveal = Fill("RevealStage", content);
    screen->revealStage = reveal;
    BuildSingleView(*screen, reveal);
    BuildAllView(*screen, reveal);
    BuildFooter(*screen, reveal);
    // Hidden as a whole only after its views and footer are built, so one switch brings them all
    // in.
    reveal->SetActive(false);

    auto* flash = Fill("Flash", root);
    screen->flash = flash->AddComponent<Image>();
    // The flash is only for the eye and never takes a touch, even while it covers the screen.
    screen->flash->raycastTarget = false;
    flash->SetActive(false);
    // Checked at compile time, but only for a height above zero: a card of 852 needs far more, so
    // look at the stage after changing any row.
    static_assert(Height > StageBottom + StageTop, "the card stage must keep some height");
    return screen;
}

}  // namespace Tavolin::UI
