// The album, top to bottom: the search field with the filter button, the count caption with
// the duplicates and their sale, then the three-column grid of card cells.
#include "ui/collection/AlbumLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "ui/collection/AlbumView.hpp"
#include "ui/collection/RecyclingGrid.hpp"
#include "ui/collection/RecyclingGridLayout.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {
// Both rows and the grid's offset are derived from this height, so changing it moves everything
// below along with it.
constexpr float RowHeight = Space::Touch;
constexpr float FilterWidth = 300;
constexpr float SellWidth = 250;
}  // namespace

AlbumView* BuildAlbumView(GameObject* parent) {
    auto* root = Fill("AlbumView", parent);
    // Stays inactive until every field is set: AlbumView::Awake subscribes only to the widgets it
    // finds, so one assigned later would not respond.
    root->SetActive(false);
    auto* album = root->AddComponent<AlbumView>();

    auto* searchRow = TopBand("SearchRow", root, 0, RowHeight);
    InputParts search = MakeInput(searchRow, "SearchInput", "album.search");
    search.object->Transform()->SetAnchors({0, 0}, {1, 1});
    // The inset on the right reserves the filter button's width and a gap, so the field takes
    // whatever width is left.
    search.object->Transform()->Stretch(0, 0, FilterWidth + Space::Gap, 0);
    album->searchInput = search.field;
    ButtonParts filter = MakeButton(searchRow, "FilterButton", ButtonStyle::Secondary);
    Place(filter.object, {1, 0.5f}, {0, 0}, {FilterWidth, RowHeight}, {1, 0.5f});
    filter.label->fontSize = filter.label->maxSize = Type::Caption;
    album->filterButton = filter.button;
    album->filterLabel = filter.label;

    auto* infoRow = TopBand("InfoRow", root, -(RowHeight + Space::Gap), RowHeight);
    // Ends at 8 + 430 = 438, just short of the 450 where the duplicates label begins; a wider
    // count needs both numbers changed.
    auto* count = Box("CountLabel", infoRow, {0, 0.5f}, {8, 0}, {430, RowHeight}, {0, 0.5f});
    album->countLabel = Label(count, "Text", TextRole::Heading);
    auto* duplicates = Fill("DuplicatesLabel", infoRow, 450, 0, SellWidth + Space::Gap, 0);
    album->duplicatesLabel = Label(duplicates, "Text", TextRole::Caption);
    album->duplicatesLabel->alignment = TextAnchor::MiddleRight;
    album->duplicatesLabel->color = Palette::TextLight;
    // The confirmation popup in AlbumView uses the same text key for its button, so a new wording
    // changes both.
    ButtonParts sell = MakeButton(infoRow, "SellDuplicatesButton", ButtonStyle::Primary, "album.sell_confirm");
    Place(sell.object, {1, 0.5f}, {0, 0}, {SellWidth, RowHeight}, {1, 0.5f});
    album->sellDuplicatesButton = sell.button;

    // The grid starts below two rows, each with its gap; a third row would need this factor
    // raised.
    album->grid = BuildCardGrid(root, 2 * (RowHeight + Space::Gap), 3);
    // Sits on the grid's object, and AlbumView shows it whenever the list comes out empty.
    album->emptyHint = BuildEmptyHint(album->grid->GetGameObject(), "album.empty");
    root->SetActive(true);
    return album;
}

}  // namespace Tavolin::UI
