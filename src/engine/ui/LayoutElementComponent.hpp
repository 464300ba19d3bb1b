// LayoutElement, the component that states an object's layout sizes by hand, overriding (at
// priority 1) what its text or image would say, or taking the object out of its group's layout.
#pragma once

#include "engine/ui/LayoutElement.hpp"

namespace Tavolin::Engine {

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    // -1 leaves the value to the object's other elements.
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    bool ignoreLayout = false;
    int layoutPriority = 1;

    // Setters ask for a new layout when the value changes; after writing the fields directly,
    // call SetDirty().
    void SetMinWidth(float v) { Assign(minWidth, v); }
    void SetMinHeight(float v) { Assign(minHeight, v); }
    void SetPreferredWidth(float v) { Assign(preferredWidth, v); }
    void SetPreferredHeight(float v) { Assign(preferredHeight, v); }
    void SetFlexibleWidth(float v) { Assign(flexibleWidth, v); }
    void SetFlexibleHeight(float v) { Assign(flexibleHeight, v); }
    void SetIgnoreLayout(bool v) { Assign(ignoreLayout, v); }
    void SetLayoutPriority(int v) { Assign(layoutPriority, v); }
    void SetDirty();

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    template <class T>
    void Assign(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
};

}  // namespace Tavolin::Engine
