// Sizes its own rect to what its layout elements ask for (its group's children, its text), on
// each axis separately: a scroll view's content that grows with what is put in it.
#pragma once

#include "engine/core/RectTransform.hpp"
#include "engine/ui/LayoutController.hpp"

namespace Tavolin::Engine {

class ContentSizeFitter final : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetHorizontalFit(FitMode v) { Assign(horizontalFit, v); }
    void SetVerticalFit(FitMode v) { Assign(verticalFit, v); }

protected:
    bool ControlsOwnRect() const override { return true; }
    void SetLayoutHorizontal() override { Fit(Axis::Horizontal, horizontalFit); }
    void SetLayoutVertical() override { Fit(Axis::Vertical, verticalFit); }

private:
    void Fit(Axis axis, FitMode mode);
};

}  // namespace Tavolin::Engine
