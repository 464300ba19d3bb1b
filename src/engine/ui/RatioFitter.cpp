// AspectRatioFitter: width-driven height waits for the vertical pass, so a width set by a
// parent group earlier in the same pass is the one it follows. The fit and envelope modes
// stretch over the parent, so a parent resize shows up as a change of the fitter's own size.
#include "engine/ui/RatioFitter.hpp"

#include <algorithm>

#include "engine/core/RectTransform.hpp"

namespace Tavolin::Engine {

float AspectRatioFitter::Ratio() const { return std::clamp(aspectRatio, 0.001f, 1000.f); }

Vec2 AspectRatioFitter::ParentSize() const {
    RectTransform* parent = Transform()->ParentRect();
    return parent ? parent->Size() : Vec2{float(Screen::Width()), float(Screen::Height())};
}

void AspectRatioFitter::SetLayoutHorizontal() {
    RectTransform& rect = *Transform();
    float ratio = Ratio();
    switch (aspectMode) {
        case AspectMode::HeightControlsWidth:
            rect.SetSizeWithCurrentAnchors(Axis::Horizontal, rect.Size().y * ratio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // Stretched over the parent, centred by the pivot; the size delta trims (fit) or
            // extends (envelope) the one axis that breaks the ratio.
            Vec2 parent = ParentSize();
            bool parentWiderThanRatio = parent.y * ratio < parent.x;
            bool fit = aspectMode == AspectMode::FitInParent;
            Vec2 sizeDelta{0, 0};
            if (parentWiderThanRatio != fit) sizeDelta.y = parent.x / ratio - parent.y;
            else sizeDelta.x = parent.y * ratio - parent.x;
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetAnchoredPosition({0, 0});
            rect.SetSizeDelta(sizeDelta);
            break;
        }
        case AspectMode::None:
        case AspectMode::WidthControlsHeight:
            break;
    }
}

void AspectRatioFitter::SetLayoutVertical() {
    if (aspectMode != AspectMode::WidthControlsHeight) return;
    RectTransform& rect = *Transform();
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, rect.Size().x / Ratio());
}

}  // namespace Tavolin::Engine
