// Which layout roles a component plays (element, LayoutElement, controller, group), worked out
// once per component type. A dynamic_cast costs more than the rest of laying out one row, and
// a rebuild of a long list asks these questions several times for every row.
#pragma once

namespace Tavolin::Engine {

class Component;
struct ILayoutElement;
class LayoutController;
class LayoutElement;
class LayoutGroup;

namespace LayoutRoles {

// Each is what dynamic_cast would give (null when the component does not play the role).
const ILayoutElement* AsElement(const Component* c);
LayoutElement* AsLayoutElement(Component* c);
LayoutController* AsController(Component* c);
LayoutGroup* AsGroup(Component* c);

}  // namespace LayoutRoles

}  // namespace Tavolin::Engine
