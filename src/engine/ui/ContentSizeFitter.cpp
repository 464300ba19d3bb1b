// ContentSizeFitter: the size goes through the current anchors, so a top-anchored content rect
// keeps its top edge and grows downwards when its pivot is at the top.
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/ui/LayoutUtility.hpp"

namespace Tavolin::Engine {

void ContentSizeFitter::Fit(Axis axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = *Transform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace Tavolin::Engine
