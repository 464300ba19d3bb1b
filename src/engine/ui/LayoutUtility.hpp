// Reads what an object's layout elements say about its size: the highest-priority opinion wins.
// Layout groups and fitters ask through here, never the elements directly.
#pragma once

#include "engine/core/RectTransform.hpp"

namespace Tavolin::Engine {

// One axis of an object's layout sizes; preferred is never below min.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

namespace LayoutUtility {

// Over the enabled ILayoutElement components of the object: among those with an opinion (not -1)
// the highest LayoutPriority wins, and between equal priorities the larger value; 0 when none has one.
float GetMinSize(const RectTransform& rect, Axis axis);
// At least the min size.
float GetPreferredSize(const RectTransform& rect, Axis axis);
float GetFlexibleSize(const RectTransform& rect, Axis axis);
// All three at once, in one look over the components (what groups use per child).
LayoutSizes GetSizes(const RectTransform& rect, Axis axis);

// An enabled LayoutElement on the object asks its parent's group to leave it alone.
bool IgnoresLayout(const RectTransform& rect);

}  // namespace LayoutUtility

}  // namespace Tavolin::Engine
