// The deck builder, top to bottom: the count, the four power lines and the clear and random
// buttons; two rows of eight deck slots; search, filter and the two code buttons; then the
// four-column grid of the cards the player owns.
#include "ui/collection/DeckBuilderLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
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

constexpr float HeaderHeight = 136;
constexpr float SlotGap = 10;
constexpr Vec2 SlotSize{114, 162};  // eight across the panel, the card's own aspect
constexpr float SlotsHeight = SlotSize.y * 2 + SlotGap;
constexpr float RowHeight = Space::Touch;
constexpr float Gap = 12;

void BuildHeader(DeckBuilderView& view, GameObject* root) {
    auto* header = TopBand("Header", root, 0, HeaderHeight);
    auto* count = Box("DeckCountLabel", header, {0, 0.5f}, {8, 0}, {320, HeaderHeight}, {0, 0.5f});
    view.deckCountLabel = Label(count, "Text", TextRole::Heading);

    // Names and sums in two columns, one stat a line.
    auto* names = Box("PowerNames", header, {0, 0.5f}, {344, 0}, {200, HeaderHeight}, {0, 0.5f});
    view.powerNames = Label(names, "Text", TextRole::Caption);
    view.powerNames->fontSize = Type::Small;
    view.powerNames->bestFit = false;
    view.powerNames->wrap = false;
    view.powerNames->lineSpacing = 0.98f;
    view.powerNames->alignment = TextAnchor::MiddleLeft;
    auto* values = Box("PowerValues", header, {0, 0.5f}, {544, 0}, {72, HeaderHeight}, {0, 0.5f});
    view.powerValues = Label(values, "Text", TextRole::Number);
    view.powerValues->fontSize = Type::Small;
    view.powerValues->bestFit = false;
    view.powerValues->lineSpacing = 0.98f;
    view.powerValues->color = UIStyle::Gold;

    ButtonParts random = MakeButton(header, "RandomButton", ButtonStyle::Secondary, "deck.random");
    Place(random.object, {1, 0.5f}, {0, 0}, {170, RowHeight}, {1, 0.5f});
    random.label->fontSize = random.label->maxSize = Type::Caption;
    view.randomButton = random.button;
    ButtonParts clear = MakeButton(header, "ClearButton", ButtonStyle::Danger, "deck.clear");
    Place(clear.object, {1, 0.5f}, {-(170 + Gap), 0}, {170, RowHeight}, {1, 0.5f});
    clear.label->fontSize = clear.label->maxSize = Type::Caption;
    view.clearButton = clear.button;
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
    view.deckSlotTemplate = BuildDeckSlot;
}

void BuildTools(DeckBuilderView& view, GameObject* root) {
    auto* tools = TopBand("ToolRow", root, -(HeaderHeight + SlotsHeight + 2 * Gap), RowHeight);
    constexpr float CodeWidth = 196, FilterWidth = 196;
    InputParts search = MakeInput(tools, "SearchInput", "album.search");
    search.object->Transform()->Stretch(0, 0, 2 * CodeWidth + FilterWidth + 3 * Gap, 0);
    view.searchInput = search.field;

    ButtonParts filter = MakeButton(tools, "FilterButton", ButtonStyle::Secondary);
    Place(filter.object, {1, 0.5f}, {-(2 * CodeWidth + 2 * Gap), 0}, {FilterWidth, RowHeight}, {1, 0.5f});
    filter.label->fontSize = filter.label->maxSize = Type::Caption;
    view.filterButton = filter.button;
    view.filterLabel = filter.label;

    ButtonParts copy = MakeButton(tools, "CopyCodeButton", ButtonStyle::Secondary, "deck.copy_code");
    Place(copy.object, {1, 0.5f}, {-(CodeWidth + Gap), 0}, {CodeWidth, RowHeight}, {1, 0.5f});
    copy.label->fontSize = copy.label->maxSize = Type::Caption;
    view.copyCodeButton = copy.button;
    ButtonParts paste = MakeButton(tools, "PasteCodeButton", ButtonStyle::Primary, "deck.paste_code");
    Place(paste.object, {1, 0.5f}, {0, 0}, {CodeWidth, RowHeight}, {1, 0.5f});
    paste.label->fontSize = paste.label->maxSize = Type::Caption;
    view.pasteCodeButton = paste.button;
}

}  // namespace

CollectionCardItem* BuildDeckSlot(GameObject* parent) {
    CollectionCardItem* slot = BuildCollectionCardItem(parent);
    // The empty place shows when the slot's card is hidden.
    auto* place = Fill("Place", slot->GetGameObject(), 2, 2, 2, 2);
    place->SetAsFirstSibling();
    auto* outline = place->AddComponent<Image>();
    outline->sprite = Theme::SkinSprite(Skin::Input);
    outline->type = ImageType::Sliced;
    outline->pixelsPerUnitMultiplier = 2;
    outline->color = Color::White().WithAlpha(0.55f);
    outline->raycastTarget = false;
    return slot;
}

DeckBuilderView* BuildDeckBuilderView(GameObject* parent) {
    auto* root = Fill("DeckBuilderView", parent);
    root->SetActive(false);
    auto* view = root->AddComponent<DeckBuilderView>();
    BuildHeader(*view, root);
    BuildSlots(*view, root);
    BuildTools(*view, root);
    view->ownedGrid = BuildCardGrid(root, HeaderHeight + SlotsHeight + RowHeight + 3 * Gap, 4);
    view->emptyHint = BuildEmptyHint(view->ownedGrid->GetGameObject(), "deck.empty_owned");
    root->SetActive(true);
    return view;
}

}  // namespace Tavolin::UI
