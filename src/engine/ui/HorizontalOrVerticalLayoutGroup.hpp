// What horizontal and vertical layout groups share: children in a row (or column) with spacing,
// sized from their min/preferred/flexible sizes when the group controls them, and spread over
// spare room by flexible size or force-expand.
#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutUtility.hpp"

namespace Tavolin::Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Expand: every child counts as flexible (at least 1), so spare room goes to all of them.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // Control: the group sets the children's sizes; otherwise it only moves them.
    bool childControlWidth = true;
    bool childControlHeight = true;
    // The last child first.
    bool reverseArrangement = false;

    void SetSpacing(float v) { Assign(spacing, v); }
    void SetChildForceExpandWidth(bool v) { Assign(childForceExpandWidth, v); }
    void SetChildForceExpandHeight(bool v) { Assign(childForceExpandHeight, v); }
    void SetChildControlWidth(bool v) { Assign(childControlWidth, v); }
    void SetChildControlHeight(bool v) { Assign(childControlHeight, v); }
    void SetReverseArrangement(bool v) { Assign(reverseArrangement, v); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void CalculateAlongAxis(Axis axis);
    void SetChildrenAlongAxis(Axis axis);

    bool _vertical;
    // Per child, the sizes the input step worked with, reused to place them.
    std::vector<LayoutSizes> _childSizes[2];
};

}  // namespace Tavolin::Engine
