// Grid layout. The horizontal pass places columns; the vertical pass, when the group's height
// is final, places every cell on both axes (flexible column-first grids need the height).
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Tavolin::Engine {

namespace {

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Length of `count` cells with spacing between them.
float Span(int count, float cell, float spacing) { return count > 0 ? count * cell + (count - 1) * spacing : 0; }

}  // namespace

int GridLayoutGroup::CellsThatFit(Axis axis) const {
    float step = On(cellSize, axis) + On(spacing, axis);
    if (step <= 0) return INT_MAX;
    float room = On(Transform()->Size(), axis) - PaddingOnAxis(axis) + On(spacing, axis);
    // The small allowance keeps an exact fit from losing a cell to rounding.
    return std::max(1, static_cast<int>(std::floor((room + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = FixedCount();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, FixedCount());
    } else {
        // Squarish by preference; one column is enough at a pinch.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = padding.Horizontal();
    SetLayoutInputForAxis(pad + Span(minColumns, cellSize.x, spacing.x),
                          pad + Span(preferredColumns, cellSize.x, spacing.x), 0, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(RectChildren().size());
    int rows;
    if (constraint == Constraint::FixedColumnCount) rows = CeilDiv(count, FixedCount());
    else if (constraint == Constraint::FixedRowCount) rows = FixedCount();
    else rows = CeilDiv(count, std::min(CellsThatFit(Axis::Horizontal), std::max(count, 1)));
    float size = padding.Vertical() + Span(rows, cellSize.y, spacing.y);
    SetLayoutInputForAxis(size, size, 0, Axis::Vertical);
}

void GridLayoutGroup::SetLayoutHorizontal() { ArrangeCells(false); }

void GridLayoutGroup::SetLayoutVertical() { ArrangeCells(true); }

void GridLayoutGroup::ArrangeCells(bool bothAxes) {
    const std::vector<RectTransform*>& children = RectChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;

    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = FixedCount();
        rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = FixedCount();
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(Axis::Horizontal);
        rows = CellsThatFit(Axis::Vertical);
    }

    // The cells actually used, which the alignment centres or pushes to a side. A flexible grid
    // that runs out of room keeps going on the second axis (out of its rect, for a fitter to grow).
    int perLine, usedColumns, usedRows;
    if (startAxis == StartAxis::Horizontal) {
        perLine = std::min(columns, count);
        usedColumns = perLine;
        usedRows = CeilDiv(count, perLine);
    } else {
        perLine = std::min(rows, count);
        usedRows = perLine;
        usedColumns = CeilDiv(count, perLine);
    }
    float startX = StartOffset(Axis::Horizontal, Span(usedColumns, cellSize.x, spacing.x));
    float startY = StartOffset(Axis::Vertical, Span(usedRows, cellSize.y, spacing.y));
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = startAxis == StartAxis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis == StartAxis::Horizontal ? i / perLine : i % perLine;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform& child = *children[i];
        SetChildAlongAxis(child, Axis::Horizontal, startX + (cellSize.x + spacing.x) * column, cellSize.x);
        if (bothAxes) SetChildAlongAxis(child, Axis::Vertical, startY + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

}  // namespace Tavolin::Engine
