// What layout groups and fitters ask of a child: its minimum, preferred and flexible sizes.
// Graphics that know their natural size (text, images) implement ILayoutElement; the
// LayoutElement component overrides any of the values by hand (-1 leaves one alone).
#pragma once

#include "engine/core/Component.hpp"

namespace Tavolin::Engine {

struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    // -1 means "no opinion": another element on the same object (or 0) decides.
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // Among an object's elements the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Tavolin::Engine
