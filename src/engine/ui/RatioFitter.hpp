// Keeps its rect at a width-to-height ratio: one side follows the other, or the rect fits
// inside (or covers) its parent, centred, such as a card picture in a frame of any shape.
#pragma once

#include "engine/ui/LayoutController.hpp"

namespace Tavolin::Engine {

class AspectRatioFitter final : public LayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;  // width / height; kept within [0.001, 1000]

    void SetAspectMode(AspectMode v) { Assign(aspectMode, v); }
    void SetAspectRatio(float v) { Assign(aspectRatio, v); }

protected:
    bool ControlsOwnRect() const override { return true; }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    float Ratio() const;
    Vec2 ParentSize() const;
};

}  // namespace Tavolin::Engine
