// Base of the components that set rect sizes and positions in the layout pass: layout groups
// (their children) and fitters (their own rect). Registered with LayoutRebuilder while enabled.
#pragma once

#include <cstddef>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Engine {

class LayoutController : public Behaviour {
public:
    ~LayoutController() override;

    // Asks for this rect's layout (and that of the groups it sits in) in the next layout pass.
    void SetDirty();

protected:
    friend class LayoutRebuilder;

    // Called top-down, the horizontal pass for the whole tree before the vertical one, so
    // heights can depend on the widths just set (wrapped text).
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters size their own rect, so they run before the group on the same object arranges
    // the children inside it.
    virtual bool ControlsOwnRect() const { return false; }
    // Polled every pass: whether something this controller depends on changed without anyone
    // marking it (its own size here; groups add their children). Must be cheap.
    virtual bool ChangedSinceLayout() const;
    // Records what ChangedSinceLayout compares against, after each rebuild that included it.
    virtual void RememberLayout();

    // Derived classes that override these must call them.
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    // For setters of authored fields: assigns and asks for layout only on a real change.
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    Vec2 _laidOutSize{-1, -1};
    size_t _registryIndex = static_cast<size_t>(-1);
};

}  // namespace Tavolin::Engine
