// The handle spans [value × (1 − size), value × (1 − size) + size] of the bar's height.
#include "engine/ui/Scrollbar.hpp"

#include "engine/core/RectTransform.hpp"

namespace Tavolin::Engine {

void Scrollbar::SetSize(float size) {
    size = Clamp01(size);
    if (size == _size) return;
    _size = size;
    UpdateVisuals();
}

void Scrollbar::SetValue(float value) {
    value = Clamp01(value);
    if (value == _value) return;
    _value = value;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    float start = _value * (1 - _size);
    handleRect->SetAnchors({0, start}, {1, start + _size});
    handleRect->SetOffsetMin({0, 0});
    handleRect->SetOffsetMax({0, 0});
}

}  // namespace Tavolin::Engine
