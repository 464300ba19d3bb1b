// The gallery's objects, top to bottom: language switch, stage card with its info button and
// caption, then the grid in a masked scroll view.
#include "ui/cards/CardGalleryLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "ui/cards/CardGallery.hpp"
#include "ui/cards/CardRotator.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/CardViewLayout.hpp"
#include "ui/cards/RarityGlow.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using Engine::GameObject;
using Engine::Vec2;
using namespace Kit;

namespace {

// The design size at 0.884, with room above: a card turned in perspective grows towards the eye.
constexpr Vec2 StageCard{548, 778};
// Stage, caption and grid are all placed from this value: the stage spans 80 to 858 from the top,
// the caption band 870 to 926, and the grid view starts at 942. The 12 and 84 used below are
// offsets from the stage's bottom edge, so a taller caption band needs a larger 84.
constexpr float StageTop = 80;

// Creates what sits above the grid and stores the parts CardGallery drives in its authored fields.
// The card view comes before the glow, the rotator's links and the info button, since each of them
// is given that view.
void BuildStage(CardGallery& gallery, GameObject* root) {
    // The stage's button and rotator share its object. It catches the drags that turn the card
    // and the taps that show its description; the card itself turns edge-on, the stage stays put.
    auto* stage = Box("Stage", root, {0.5f, 1}, {0, -StageTop}, StageCard, {0.5f, 1});
    auto* catcher = stage->AddComponent<Engine::Image>();
    // Fully transparent, so the catching area covers the stage without showing.
    catcher->color = Color::Clear();
    gallery.stageButton = stage->AddComponent<Engine::Button>();
    gallery.stageCard = BuildFittedCardView(stage);
    gallery.stageGlow = BuildRarityGlow(gallery.stageCard);
    gallery.stageRotator = stage->AddComponent<CardRotator>();
    gallery.stageRotator->target = gallery.stageCard->Rect();
    gallery.stageRotator->cardView = gallery.stageCard;

    auto* info = Box("Info", root, {1, 1}, {-Space::Margin, -Space::Margin}, {Space::Touch, Space::Touch}, {1, 1});
    BuildCardInfoButton(info, gallery.stageCard, Space::Touch);

    ButtonParts language = MakeButton(root, "LanguageButton", ButtonStyle::Quiet);
    Place(language.object, {0, 1}, {Space::Margin, -Space::Margin}, {Space::Touch, Space::Touch}, {0, 1});
    gallery.languageButton = language.button;
    // Kept because ShowLanguage rewrites this text whenever the language changes.
    gallery.languageLabel = language.label;
    language.label->GetGameObject()->SetName("LanguageLabel");

    auto* band = Box("CaptionBand", root, {0.5f, 1}, {0, -StageTop - StageCard.y - 12}, {StageCard.x, 56}, {0.5f, 1});
    gallery.caption = Label(band, "Caption", TextRole::Caption);
    gallery.caption->alignment = Engine::TextAnchor::MiddleCenter;
}

// Copies cell size, spacing, column count and top padding from the gallery into the layout group.
// BindVisibleCells computes rows from the same gallery fields, so the two must stay equal:
// changing a field after this has run would move the bound rows away from the ones on screen.
void BuildGrid(CardGallery& gallery, GameObject* root) {
    const float top = StageTop + StageCard.y + 84;
    auto* view = Fill("Scroll", root, Space::Margin, Space::Margin, Space::Margin, top);
    MakePanel(view);
    view->AddComponent<Engine::RectMask>();
    auto* content = GameObject::Create("Grid", view);
    Engine::RectTransform* ct = content->Transform();
    ct->SetAnchors({0, 1}, {1, 1});
    // Anchored and pivoted at the top edge, the content grows downwards as rows are added and its
    // anchored y is 0 when unscrolled, which is what BindVisibleCells reads as the scrolled
    // distance.
    ct->SetPivot({0.5f, 1});
    ct->SetSizeDelta({0, 0});
    auto* layout = content->AddComponent<Engine::GridLayoutGroup>();
    layout->cellSize = gallery.cellSize;
    layout->spacing = gallery.spacing;
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = gallery.columns;
    layout->childAlignment = Engine::TextAnchor::UpperCenter;
    layout->padding = {0, 0, gallery.paddingTop, gallery.paddingTop};
    // Gives the content its height, which starts at 0. Seven cards in three columns make three
    // rows: 24 + 3 * 426 + 2 * 24 + 24 = 1374.
    content->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    gallery.scroll = view->AddComponent<Engine::ScrollRect>();
    gallery.scroll->content = ct;
    gallery.scroll->horizontal = false;
    gallery.grid = ct;
}

}  // namespace

CardGallery* BuildCardGallery(GameObject* parent) {
    auto* root = Fill("CardGallery", parent);
    // Kept inactive until every field is set. OnEnable subscribes only to buttons that are already
    // there, and Start builds cells only if grid and cellTemplate exist, so running either earlier
    // would leave the gallery without taps or cells.
    root->SetActive(false);
    auto* gallery = root->AddComponent<CardGallery>();
    BuildStage(*gallery, root);
    BuildGrid(*gallery, root);
    gallery->cellTemplate = BuildCardGalleryCell;
    root->SetActive(true);
    return gallery;
}

// Start calls this once per card through cellTemplate, with the grid's object as parent, then
// renames the root after the card's id. No size is set here because the parent's layout group
// applies cellSize. The view is left without a card until Bind gives it one.
CardGalleryCell BuildCardGalleryCell(GameObject* parent) {
    CardGalleryCell cell;
    cell.root = GameObject::Create("GalleryCard", parent);
    cell.button = cell.root->AddComponent<Engine::Button>();
    cell.view = BuildFittedCardView(cell.root);
    cell.glow = BuildRarityGlow(cell.view);
    return cell;
}

}  // namespace Tavolin::UI
