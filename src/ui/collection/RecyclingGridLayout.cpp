// The card grid: a bare scroll view whose content the recycling grid fills with card cells.
#include "ui/collection/RecyclingGridLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ui/collection/CollectionCardItemLayout.hpp"
#include "ui/collection/RecyclingGrid.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

// Builds the scroll view that a recycling grid fills with cards, and a hint to centre over it. The
// grid is added while its object is inactive, and the object is switched on only once scroll rect,
// columns, padding and cell factory are set. The caller still has to call Setup and SetCount: the
// grid returned has no bind callback and a count of zero.
RecyclingGrid* BuildCardGrid(GameObject* parent, float top, int columns) {
    ScrollParts scroll = MakeScrollView(parent, "Grid");
    scroll.object->Transform()->Stretch(0, 0, 0, top);
    scroll.object->SetActive(false);
    auto* grid = scroll.object->AddComponent<RecyclingGrid>();
    grid->scrollRect = scroll.scroll;
    grid->columns = columns;
    grid->padding = {12, 12, 12, 24};
    grid->itemPrefab = [](GameObject* content) { return BuildCollectionCardItem(content)->GetGameObject(); };
    scroll.object->SetActive(true);
    return grid;
}

GameObject* BuildEmptyHint(GameObject* grid, const char* key) {
    auto* hint = Box("EmptyHint", grid, {0.5f, 0.5f}, {0, 0}, {760, 200});
    Text* text = Label(hint, "Text", TextRole::Body, key);
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Palette::TextMuted;
    hint->SetActive(false);
    return hint;
}

}  // namespace Tavolin::UI
