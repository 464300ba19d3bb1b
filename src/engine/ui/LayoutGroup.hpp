// Base of the layout groups: padding, child alignment, the children that take part, and the
// group's own min/preferred/flexible sizes (so groups nest and feed a ContentSizeFitter).
// Children are pinned to the group's top-left corner and placed by position and size.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/RectTransform.hpp"
#include "engine/render/TextSettings.hpp"
#include "engine/ui/LayoutController.hpp"
#include "engine/ui/LayoutElement.hpp"

namespace Tavolin::Engine {

// Insets from the group's edges, in canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    RectOffset padding;
    // Where children sit when they do not fill the group (TextAnchor's nine positions).
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetPadding(RectOffset v) { Assign(padding, v); }
    void SetChildAlignment(TextAnchor v) { Assign(childAlignment, v); }

    // What the group needs, as of the last layout pass; priority 0, so a LayoutElement on the
    // same object overrides it.
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }
    int LayoutPriority() const override { return 0; }

protected:
    friend class LayoutRebuilder;

    // Called bottom-up before the matching SetLayout pass. The horizontal one also gathers the
    // children that take part, so overrides call it first.
    virtual void CalculateLayoutInputHorizontal();
    virtual void CalculateLayoutInputVertical() = 0;

    bool ChangedSinceLayout() const override;
    void RememberLayout() override;

    // Active children, not being destroyed and not ignoring layout, in sibling order.
    // Valid during a rebuild only.
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, Axis axis);
    float TotalMinSize(Axis axis) const { return _totalMin[Index(axis)]; }
    float TotalPreferredSize(Axis axis) const { return _totalPreferred[Index(axis)]; }
    float TotalFlexibleSize(Axis axis) const { return _totalFlexible[Index(axis)]; }
    float PaddingOnAxis(Axis axis) const { return axis == Axis::Horizontal ? padding.Horizontal() : padding.Vertical(); }
    // 0 at the left or top, 0.5 in the middle, 1 at the right or bottom.
    float AlignmentOnAxis(Axis axis) const;
    // Distance from the left or top edge at which content this large (padding excluded)
    // starts, given the alignment.
    float StartOffset(Axis axis, float requiredSpaceWithoutPadding) const;

    // Places a child `pos` from the group's left (horizontal) or top (vertical) edge; the size
    // version also sets its size on that axis.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);

    static int Index(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }
    static float On(Vec2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }

private:
    uint64_t ChildrenSignature() const;

    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
    uint64_t _childrenSignature = 0;
};

}  // namespace Tavolin::Engine
