// LayoutElement: changes reach the layout through the enclosing group's rebuild.
#include "engine/ui/LayoutElementComponent.hpp"

#include "engine/ui/LayoutRebuilder.hpp"

namespace Tavolin::Engine {

void LayoutElement::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(Transform()); }

}  // namespace Tavolin::Engine
