// The filter popup's window: rarity, series, category, ownership and sort rows of chips, three
// or four to a line, in a column that scrolls should a translation run long; the sort direction beside the sort caption; reset and
// apply under the column.
#include "ui/collection/FilterPopupLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "localization/LocalizedText.hpp"
#include "ui/collection/FilterPopup.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr Vec2 WindowSize{1000, 1800};
constexpr float ChipGap = 16;
constexpr float CaptionHeight = 56;

// A section caption; returns its object so a row can hide it with its chips.
GameObject* Caption(GameObject* column, const char* name, const char* key) {
    auto* object = GameObject::Create(name, column);
    object->AddComponent<LayoutElement>()->preferredHeight = CaptionHeight;
    Text* label = Label(object, "Text", TextRole::Heading, key);
    label->fontSize = label->maxSize = Type::Body;
    label->color = Palette::TextMuted;
    return object;
}

// A row of chips `columns` to a line; its height follows the number of chips.
GameObject* Row(GameObject* column, const char* name, float width, int columns = 3) {
    auto* row = GameObject::Create(name, column);
    auto* grid = row->AddComponent<GridLayoutGroup>();
    const float gaps = ChipGap * static_cast<float>(columns - 1);
    grid->cellSize = {(width - gaps) / static_cast<float>(columns), Space::Touch};
    grid->spacing = {ChipGap, ChipGap};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return row;
}

FilterPopup::Chip MakeFilterChip(GameObject* parent) {
    ButtonParts parts = MakeChip(parent, "Chip");
    // Long names ("Серебряная коллекция") take two lines rather than spill.
    parts.label->wrap = true;
    parts.label->lineSpacing = 0.9f;
    parts.label->minSize = Type::Small;
    parts.object->SetActive(false);
    return {parts.object, parts.button, parts.skin, parts.label};
}

}  // namespace

FilterPopup* BuildFilterPopup(GameObject* parent) {
    PopupParts parts = MakePopupWindow(parent, "FilterPopup", WindowSize);
    auto* popup = parts.root->AddComponent<FilterPopup>();
    popup->window = parts.window->Transform();
    auto* title = parts.title->GetGameObject()->AddComponent<LocalizedText>();
    title->upperCase = true;
    title->SetKey("filter.title");
    popup->closeButton = parts.close.button;

    // The window's area, less the column's room for its scrollbar.
    const float width = WindowSize.x - 96 - 24;
    ScrollParts scroll = MakeScrollList(parts.body, "Rows", 8);
    scroll.object->Transform()->Stretch(0, Space::ButtonHeight + Space::Gap, 0, 0);
    GameObject* column = scroll.content;
    Caption(column, "RarityHeader", "filter.rarity");
    popup->rarityRow = Row(column, "RarityRow", width);
    Caption(column, "SeriesHeader", "filter.series");
    popup->seriesRow = Row(column, "SeriesRow", width);
    Caption(column, "CategoryHeader", "filter.category");
    popup->categoryRow = Row(column, "CategoryRow", width);
    popup->ownershipHeader = Caption(column, "OwnershipHeader", "filter.ownership");
    popup->ownershipRow = Row(column, "OwnershipRow", width);
    GameObject* sortHeader = Caption(column, "SortHeader", "filter.sort");
    sortHeader->GetComponent<LayoutElement>()->preferredHeight = Space::Touch - 8;
    ButtonParts direction = MakeButton(sortHeader, "DirectionButton", ButtonStyle::Quiet);
    Place(direction.object, {1, 0.5f}, {0, 0}, {(width - 2 * ChipGap) / 3 * 1.5f, Space::Touch - 8}, {1, 0.5f});
    direction.label->fontSize = direction.label->maxSize = Type::Caption;
    popup->directionButton = direction.button;
    popup->directionLabel = direction.label;
    popup->sortRow = Row(column, "SortRow", width, 4);

    popup->chipTemplate = MakeFilterChip;
    popup->chipOn = popup->chipOff = Color::White();  // the skins carry the look
    popup->chipOnSkin = Theme::SkinSprite(Skin::ChipSelected);
    popup->chipOffSkin = Theme::SkinSprite(Skin::Chip);
    popup->captionOn = Palette::TextLight;
    popup->captionOff = Palette::TextMuted;

    const float half = (width - Space::Gap) / 2;
    ButtonParts reset = MakeButton(parts.body, "ResetButton", ButtonStyle::Secondary, "filter.reset");
    Place(reset.object, {0, 0}, {0, 0}, {half, Space::ButtonHeight}, {0, 0});
    popup->resetButton = reset.button;
    ButtonParts apply = MakeButton(parts.body, "ApplyButton", ButtonStyle::Primary, "filter.apply");
    Place(apply.object, {1, 0}, {0, 0}, {half, Space::ButtonHeight}, {1, 0});
    popup->applyButton = apply.button;
    return popup;
}

}  // namespace Tavolin::UI
