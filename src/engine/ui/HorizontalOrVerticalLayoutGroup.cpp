// Row and column layout. Along the main axis the children share the space: below the total
// preferred size they shrink from preferred towards min together, above it the surplus goes to
// them by flexible size. Across it each child fills the inner size within its own limits.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>

namespace Tavolin::Engine {

namespace {

// Lower bound first, as authors expect when a child's min exceeds the room there is.
float ClampMinFirst(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(Axis::Horizontal);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalculateAlongAxis(Axis::Vertical); }

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(Axis::Horizontal); }

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(Axis::Vertical); }

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(Axis axis) {
    bool horizontal = axis == Axis::Horizontal;
    float combinedPadding = PaddingOnAxis(axis);
    bool controlSize = horizontal ? childControlWidth : childControlHeight;
    bool forceExpand = horizontal ? childForceExpandWidth : childForceExpandHeight;
    bool acrossAxis = _vertical == horizontal;

    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    std::vector<LayoutSizes>& sizes = _childSizes[Index(axis)];
    sizes.clear();
    for (RectTransform* child : RectChildren()) {
        LayoutSizes s;
        if (controlSize) {
            s = LayoutUtility::GetSizes(*child, axis);
        } else {
            // The group leaves the size alone, so the child's own size is all it needs.
            float own = On(child->Size(), axis);
            s = {own, own, 0};
        }
        if (forceExpand) s.flexible = std::max(s.flexible, 1.f);
        sizes.push_back(s);
        if (acrossAxis) {
            totalMin = std::max(totalMin, s.min + combinedPadding);
            totalPreferred = std::max(totalPreferred, s.preferred + combinedPadding);
            totalFlexible = std::max(totalFlexible, s.flexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    if (!acrossAxis && !sizes.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis) {
    bool horizontal = axis == Axis::Horizontal;
    const std::vector<RectTransform*>& children = RectChildren();
    const std::vector<LayoutSizes>& sizes = _childSizes[Index(axis)];
    float size = On(Transform()->Size(), axis);
    bool controlSize = horizontal ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    bool acrossAxis = _vertical == horizontal;

    if (acrossAxis) {
        float inner = size - PaddingOnAxis(axis);
        for (size_t i = 0; i < children.size(); ++i) {
            const LayoutSizes& s = sizes[i];
            float required = ClampMinFirst(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*children[i], axis, start, required);
            } else {
                float offsetInCell = (required - s.preferred) * alignment;
                SetChildAlongAxis(*children[i], axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = horizontal ? padding.left : padding.top;
    float perFlexible = 0;
    float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0) {
        if (TotalFlexibleSize(axis) == 0) pos = StartOffset(axis, TotalPreferredSize(axis) - PaddingOnAxis(axis));
        else perFlexible = surplus / TotalFlexibleSize(axis);
    }
    // Short of room, every child gives up the same share of what it has above its min.
    float minToPreferred = 0;
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minToPreferred = Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));

    for (size_t k = 0; k < children.size(); ++k) {
        size_t i = reverseArrangement ? children.size() - 1 - k : k;
        const LayoutSizes& s = sizes[i];
        float childSize = Lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
        if (controlSize) {
            SetChildAlongAxis(*children[i], axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - s.preferred) * alignment;
            SetChildAlongAxis(*children[i], axis, pos + offsetInCell);
        }
        pos += childSize + spacing;
    }
}

}  // namespace Tavolin::Engine
