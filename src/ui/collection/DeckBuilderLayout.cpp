// The deck builder, top to bottom: the count and worth, the points per section and the best,
// random and clear buttons; two rows of eight deck slots; search, filter and the two code
// buttons; then the four-column grid of the cards the player owns.
#include "ui/collection/DeckBuilderLayout.hpp"

#include <array>
#include <string>

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/PressFeedback.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ui/collection/CollectionCardItemLayout.hpp"
#include "ui/collection/DeckBuilderView.hpp"
#include "ui/collection/RecyclingGrid.hpp"
#include "ui/collection/RecyclingGridLayout.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

// These heights are also the offsets of the bands below: the slots, the tool row and the grid each
// add up what stands above them, so changing one value moves everything under it.
constexpr float HeaderHeight = 136;
constexpr float SlotGap = 10;
// Eight slots and the seven gaps between them take 8 * 114 + 7 * 10 = 982 units of width.
constexpr Vec2 SlotSize{114, 162};  // eight across the panel, the card's own aspect
// Two rows with one gap between them: 162 * 2 + 10 = 334.
constexpr float SlotsHeight = SlotSize.y * 2 + SlotGap;
constexpr float RowHeight = Space::Touch;
constexpr float Gap = 12;

// The builder's buttons are narrow: a caption-sized label with less margin than a full button's,
// so "ОЧИСТИТЬ" and "КОПИРОВАТЬ" fit.
void Tighten(ButtonParts& button) {
    button.label->fontSize = button.label->maxSize = Type::Caption;
    button.label->GetGameObject()->Transform()->Stretch(12, 8, 12, 12);
}

// The deck's count over its worth, one button that explains the worth; the points per section
// two by two, each by its lane's icon; then best, random and clear.
void BuildHeader(DeckBuilderView& view, GameObject* root) {
    auto* header = TopBand("Header", root, 0, HeaderHeight);
    constexpr float SummaryWidth = 270, SectionWidth = 96;

    auto* summary = Box("WorthButton", header, {0, 0.5f}, {0, 0}, {SummaryWidth, HeaderHeight}, {0, 0.5f});
    // The clear image draws nothing itself; it gives the button a target graphic that spans both
    // the count and the worth label.
    auto* catcher = summary->AddComponent<Image>();
    catcher->color = Color::Clear();
    view.worthButton = summary->AddComponent<Button>();
    view.worthButton->targetGraphic = catcher;
    summary->AddComponent<PressFeedback>();
    auto* count = Box("DeckCountLabel", summary, {0, 1}, {8, 0}, {SummaryWidth - 8, 78}, {0, 1});
    view.deckCountLabel = Label(count, "Text", TextRole::Heading);
    auto* worth = Box("WorthLabel", summary, {0, 0}, {8, 4}, {SummaryWidth - 8, 54}, {0, 0});
    view.worthLabel = Label(worth, "Text", TextRole::Caption);
    view.worthLabel->wrap = false;
    view.worthLabel->alignment = TextAnchor::MiddleLeft;
    view.worthLabel->color = UIStyle::Gold;

    // The order is a contract: icon i stands beside sectionLabels[i], which the view fills from
    // section i of the deck's worth.
    constexpr std::array<const char*, 4> Icons = {"Sprites/Icons/StatStrength", "Sprites/Icons/StatAgility",
                                                  "Sprites/Icons/StatMastery", "Sprites/Icons/StatIntelligence"};
    for (size_t i = 0; i < Icons.size(); ++i) {
        // The remainder picks the column and the whole-number division the row. The cells start at
        // 270 + 12 = 282, so index 3 lands at x = 282 + 96 = 378 and y = -68, in the second column
        // of the second row.
        const float x = SummaryWidth + Gap + SectionWidth * static_cast<float>(i % 2);
        const float y = -HeaderHeight / 2 * static_cast<float>(i / 2);
        auto* cell = Box("SectionWorth" + std::to_string(i), header, {0, 1}, {x, y}, {SectionWidth, HeaderHeight / 2}, {0, 1});
        auto* icon = Box("Icon", cell, {0, 0.5f}, {0, 0}, {44, 44}, {0, 0.5f})->AddComponent<Image>();
        icon->sprite = Theme::Picture(Icons[i]);
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        auto* value = Box("Value", cell, {0, 0.5f}, {50, 0}, {SectionWidth - 50, HeaderHeight / 2}, {0, 0.5f});
        view.sectionLabels[i] = Label(value, "Text", TextRole::Number);
        view.sectionLabels[i]->fontSize = view.sectionLabels[i]->maxSize = Type::Caption;
        view.sectionLabels[i]->alignment = TextAnchor::MiddleLeft;
        view.sectionLabels[i]->color = UIStyle::Gold;
    }

    // From the right; each as wide as its longest caption needs.
    float right = 0;
    // Each call places its button left of the earlier ones and moves `right` on by the width and a
    // gap, so the order of the calls is the order on screen from the right edge: clear at 0,
    // random at 176 + 12 = 188, best at 188 + 164 + 12 = 364.
    const auto button = [&](const char* name, ButtonStyle style, const char* key, float width) {
        ButtonParts parts = MakeButton(header, name, style, key);
        Place(parts.object, {1, 0.5f}, {-right, 0}, {width, RowHeight}, {1, 0.5f});
        right += width + Gap;
        Tighten(parts);
        return parts.button;
    };
    view.clearButton = button("ClearButton", ButtonStyle::Danger, "deck.clear", 176);
    view.randomButton = button("RandomButton", ButtonStyle::Secondary, "deck.random", 164);
    view.bestButton = button("BestButton", ButtonStyle::Primary, "deck.best", 130);
}

void BuildSlots(DeckBuilderView& view, GameObject* root) {
    auto* slots = TopBand("DeckSlots", root, -(HeaderHeight + Gap), SlotsHeight);
    auto* rows = slots->AddComponent<GridLayoutGroup>();
    rows->cellSize = SlotSize;
    rows->spacing = {SlotGap, SlotGap};
    rows->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    rows->constraintCount = 8;
    rows->childAlignment = TextAnchor::UpperCenter;
    view.deckSlotsRoot = slots;
    // Only the builder function is handed over here. The slots themselves are made in RebuildDeck,
    // once the deck service can say how many places a deck has.
    view.deckSlotTemplate = BuildDeckSlot;
}

void BuildTools(DeckBuilderView& view, GameObject* root) {
    // The row starts 136 + 334 + 2 * 12 = 494 below the top of the view.
    auto* tools = TopBand("ToolRow", root, -(HeaderHeight + SlotsHeight + 2 * Gap), RowHeight);
    constexpr float CodeWidth = 196, FilterWidth = 196;
    InputParts search = MakeInput(tools, "SearchInput", "album.search");
    // The field gives up 2 * 196 + 196 + 3 * 12 = 624 on the right, room for three buttons and a
    // gap before each of them. A change to a button's width has to go through these constants or
    // the field and the buttons overlap.
    search.object->Transform()->Stretch(0, 0, 2 * CodeWidth + FilterWidth + 3 * Gap, 0);
    view.searchInput = search.field;

    // Made without a caption key because RebuildOwned writes this label itself, with the number of
    // filters in use.
    ButtonParts filter = MakeButton(tools, "FilterButton", ButtonStyle::Secondary);
    // Counted from the right edge, paste takes 0 to 196, copy 208 to 404 and filter 416 to 612,
    // which leaves one gap before the search field at 624.
    Place(filter.object, {1, 0.5f}, {-(2 * CodeWidth + 2 * Gap), 0}, {FilterWidth, RowHeight}, {1, 0.5f});
    Tighten(filter);
    view.filterButton = filter.button;
    view.filterLabel = filter.label;

    ButtonParts copy = MakeButton(tools, "CopyCodeButton", ButtonStyle::Secondary, "deck.copy_code");
    Place(copy.object, {1, 0.5f}, {-(CodeWidth + Gap), 0}, {CodeWidth, RowHeight}, {1, 0.5f});
    Tighten(copy);
    view.copyCodeButton = copy.button;
    ButtonParts paste = MakeButton(tools, "PasteCodeButton", ButtonStyle::Primary, "deck.paste_code");
    Place(paste.object, {1, 0.5f}, {0, 0}, {CodeWidth, RowHeight}, {1, 0.5f});
    Tighten(paste);
    view.pasteCodeButton = paste.button;
}

}  // namespace

CollectionCardItem* BuildDeckSlot(GameObject* parent) {
    CollectionCardItem* slot = BuildCollectionCardItem(parent);
    // The empty place shows when the slot's card is hidden.
    auto* place = Fill("Place", slot->GetGameObject(), 2, 2, 2, 2);
    // The outline is added after the cell's own children, so it has to move to the front of the
    // list to lie under the card instead of over it.
    place->SetAsFirstSibling();
    auto* outline = place->AddComponent<Image>();
    outline->sprite = Theme::SkinSprite(Skin::Input);
    outline->type = ImageType::Sliced;
    outline->pixelsPerUnitMultiplier = 2;
    outline->color = Color::White().WithAlpha(0.55f);
    // The outline is decoration and must not take the taps meant for the slot.
    outline->raycastTarget = false;
    return slot;
}

DeckBuilderView* BuildDeckBuilderView(GameObject* parent) {
    auto* root = Fill("DeckBuilderView", parent);
    // Kept inactive until each field is set, since Awake runs once on activation and subscribes
    // only to the widgets it finds then. A button assigned after that would stay dead.
    root->SetActive(false);
    auto* view = root->AddComponent<DeckBuilderView>();
    BuildHeader(*view, root);
    BuildSlots(*view, root);
    BuildTools(*view, root);
    // The grid begins below all three bands and the three gaps that follow them, and shows four
    // cards to a row.
    view->ownedGrid = BuildCardGrid(root, HeaderHeight + SlotsHeight + RowHeight + 3 * Gap, 4);
    // The hint hangs under the grid's object, so the grid has to be built first.
    view->emptyHint = BuildEmptyHint(view->ownedGrid->GetGameObject(), "deck.empty_owned");
    root->SetActive(true);
    return view;
}

}  // namespace Tavolin::UI
