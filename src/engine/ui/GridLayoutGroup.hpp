// Lays children out in cells of one size, row by row or column by column from a chosen corner;
// the number of columns or rows is fixed or follows from the group's size.
#pragma once

#include "engine/ui/LayoutGroup.hpp"

namespace Tavolin::Engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    // The first child's cell.
    Corner startCorner = Corner::UpperLeft;
    // Horizontal: fill a row, then the next; vertical: fill a column, then the next.
    StartAxis startAxis = StartAxis::Horizontal;
    // Flexible: as many columns as fit the width (and rows as fit the height).
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns or rows when fixed; below 1 counts as 1

    void SetCellSize(Vec2 v) { Assign(cellSize, v); }
    void SetSpacing(Vec2 v) { Assign(spacing, v); }
    void SetStartCorner(Corner v) { Assign(startCorner, v); }
    void SetStartAxis(StartAxis v) { Assign(startAxis, v); }
    void SetConstraint(Constraint v) { Assign(constraint, v); }
    void SetConstraintCount(int v) { Assign(constraintCount, v); }

protected:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    int FixedCount() const { return constraintCount < 1 ? 1 : constraintCount; }
    // How many cells of one axis fit into the group's size on that axis (at least 1).
    int CellsThatFit(Axis axis) const;
    void ArrangeCells(bool bothAxes);
};

}  // namespace Tavolin::Engine
