// A scroll view's position indicator: a handle whose length shows how much of the content is
// in view and whose place shows where. Phones scroll by the content, so it takes no input.
#pragma once

#include "engine/core/Component.hpp"

namespace Tavolin::Engine {

class RectTransform;

class Scrollbar final : public Behaviour {
public:
    RectTransform* handleRect = nullptr;  // anchored along the bar's height

    // Share of the bar the handle covers, 0..1.
    float Size() const { return _size; }
    void SetSize(float size);
    // Where the handle sits: 1 at the top, 0 at the bottom.
    float Value() const { return _value; }
    void SetValue(float value);

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    void UpdateVisuals();

    float _size = 0.2f;
    float _value = 1;
};

}  // namespace Tavolin::Engine
