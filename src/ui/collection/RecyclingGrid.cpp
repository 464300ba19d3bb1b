// The recycling grid: row arithmetic on the scroll offset, cells made on demand and kept for
// good, and rebinding limited to the cells whose index changed.
#include "ui/collection/RecyclingGrid.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace Tavolin::UI {

using namespace Engine;

// --- Life cycle ---

void RecyclingGrid::OnEnable() {
    // Scrolling asks for an unforced update, which binds only cells whose index changed. The
    // subscription is dropped in OnDisable, so a disabled grid does no work.
    if (scrollRect) _scrolled = scrollRect->ValueChanged().Subscribe([this](Vec2) { UpdateVisible(false); });
}

void RecyclingGrid::OnDisable() { _scrolled.Reset(); }

void RecyclingGrid::LateUpdate() {
    RectTransform* view = Viewport();
    if (!view) return;
    const float width = view->Size().x;
    // The tolerance is relative: at a width of 1000, a difference up to 0.001 counts as unchanged.
    // Layout stores the new width, so one resize leads to one rebuild.
    if (std::fabs(width - _lastWidth) <= 1e-6f * std::max(std::fabs(width), std::fabs(_lastWidth))) return;
    Layout();
    UpdateVisible(true);
}

// --- Operations ---

RectTransform* RecyclingGrid::Content() const { return scrollRect ? scrollRect->content : nullptr; }

RectTransform* RecyclingGrid::Viewport() const { return scrollRect ? scrollRect->ViewRect() : nullptr; }

// Layout comes first, because the scroll position depends on the content height and UpdateVisible
// on the cell size. The update is forced since the same index may now stand for other data. A
// negative count is taken as zero.
void RecyclingGrid::SetCount(int count, bool resetScroll) {
    _count = std::max(0, count);
    Layout();
    if (resetScroll && scrollRect) {
        // Movement is stopped before the jump to the top, or a running fling would carry the list
        // away again.
        scrollRect->StopMovement();
        scrollRect->SetVerticalNormalizedPosition(1);
    }
    UpdateVisible(true);
}

void RecyclingGrid::RefreshVisible() { UpdateVisible(true); }

int RecyclingGrid::BoundIndex(const RectTransform* cell) const {
    for (size_t k = 0; k < _items.size(); ++k)
        if (_items[k] == cell) return _boundIndex[k];
    return -1;
}

RectTransform* RecyclingGrid::CellFor(int index) const {
    // Hidden cells carry -1 in _boundIndex, so without this test a negative index would find one
    // of them.
    if (index < 0) return nullptr;
    for (size_t k = 0; k < _items.size(); ++k)
        if (_boundIndex[k] == index) return _items[k];
    return nullptr;
}

void RecyclingGrid::Layout() {
    RectTransform* view = Viewport();
    RectTransform* content = Content();
    if (!view || !content) return;
    const int perRow = std::max(1, columns);
    const float width = view->Size().x;
    // With a width of 1000, side paddings of 20, spacing 30 and three columns, a cell is (1000 -
    // 40 - 60) / 3 = 300 wide. The floor of 10 keeps the size positive in a very narrow view.
    const float cellWidth =
        std::max(10.f, (width - padding.left - padding.right - spacing.x * static_cast<float>(perRow - 1)) / perRow);
    _cellSize = {cellWidth, cellAspect * cellWidth};
    _lastWidth = width;

    // Rounds up: 10 cells in threes give 12 / 3 = 4 rows. Zero cells give zero rows, and the max
    // below then keeps the spacing term from going negative.
    const int rows = (_count + perRow - 1) / perRow;
    const float height = padding.top + padding.bottom + _cellSize.y * static_cast<float>(rows) +
                         spacing.y * static_cast<float>(std::max(0, rows - 1));
    // Anchored and pivoted at the top, so the content's y is the distance scrolled down.
    // UpdateVisible relies on this.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, height});
}

void RecyclingGrid::UpdateVisible(bool force) {
    RectTransform* view = Viewport();
    RectTransform* content = Content();
    if (!_bind || !itemPrefab || !view || !content) return;
    const float y = content->AnchoredPosition().y;
    const float h = view->Size().y;
    const float step = _cellSize.y + spacing.y;
    // Guards the divisions below, for instance while no Layout has set a cell size yet.
    if (step <= 0) return;
    const int perRow = std::max(1, columns);

    // One row above the viewport and two below stay bound, so a slow scroll never shows a gap.
    const int firstRow = static_cast<int>(std::floor((y - padding.top) / step)) - 1;
    // Example with a step of 480, top padding 20, view height 900, three columns and y = 1000:
    // firstRow is 2 - 1 = 1, so first is 3, and last is 3 * (3 + 2) - 1 = 14. With 10 cells in
    // all, visible is 9 - 3 + 1 = 7.
    const int first = firstRow < 0 ? 0 : perRow * firstRow;
    const int last = perRow * (static_cast<int>(std::floor((y + h - padding.top) / step)) + 2) - 1;
    const int visible = std::max(0, std::min(_count - 1, last) - first + 1);

    while (static_cast<int>(_items.size()) < visible) MakeCell();

    if (force) {
        // Everything is bound again anyway: cell k takes index first + k.
        for (size_t k = 0; k < _items.size(); ++k) {
            const int index = first + static_cast<int>(k);
            if (static_cast<int>(k) < visible && index < _count) Place(k, index, true);
            else Place(k, -1, false);
        }
        return;
    }

    // Cells whose index is still in range keep it; the others take the indices that came into
    // range. A scroll by one row therefore binds exactly one row of cells.
    const int end = first + visible;
    std::vector<bool> shown(static_cast<size_t>(visible), false);
    std::vector<size_t> free;
    for (size_t k = 0; k < _items.size(); ++k) {
        const int index = _boundIndex[k];
        // A hidden cell's -1 fails the first test, as first is never negative. The shown test
        // frees the second of two cells that hold the same index.
        if (index >= first && index < end && !shown[static_cast<size_t>(index - first)])
            shown[static_cast<size_t>(index - first)] = true;
        else
            free.push_back(k);
    }
    // The free list cannot run out: there are at least as many cells as visible places, and each
    // kept cell fills one place. Going from 0-11 to 3-14, the cells of 0-2 take 12-14.
    size_t next = 0;
    for (int offset = 0; offset < visible; ++offset)
        if (!shown[static_cast<size_t>(offset)]) Place(free[next++], first + offset, true);
    for (; next < free.size(); ++next) Place(free[next], -1, false);
}

RectTransform* RecyclingGrid::MakeCell() {
    GameObject* cell = itemPrefab(Content()->GetGameObject());
    cell->SetName("Cell" + std::to_string(_items.size()));
    RectTransform* t = cell->Transform();
    // Anchor and pivot at the top left match the coordinates Place computes. The two vectors grow
    // together, as position k in both means the same cell.
    t->SetAnchors({0, 1}, {0, 1});
    t->SetPivot({0, 1});
    cell->SetActive(true);
    _items.push_back(t);
    _boundIndex.push_back(-1);
    return t;
}

void RecyclingGrid::Place(size_t k, int index, bool bind) {
    RectTransform* cell = _items[k];
    if (index < 0) {
        cell->GetGameObject()->SetActive(false);
        _boundIndex[k] = -1;
        return;
    }
    const int perRow = std::max(1, columns);
    const float step = _cellSize.y + spacing.y;
    cell->GetGameObject()->SetActive(true);
    cell->SetSizeDelta(_cellSize);
    // With cells of 300 by 450, spacing 30 and padding 20, index 7 in three columns is column 1,
    // row 2: x = 20 + 330 = 350 and y = -(2 * 480 + 20) = -980.
    cell->SetAnchoredPosition({padding.left + (_cellSize.x + spacing.x) * static_cast<float>(index % perRow),
                               -(step * static_cast<float>(index / perRow) + padding.top)});
    // Set before the callback runs, so BoundIndex and CellFor already give the right answer inside
    // it.
    _boundIndex[k] = index;
    if (bind) {
        ++_bindCalls;
        _bind(cell, index);
    }
}

}  // namespace Tavolin::UI
