// The collection screen's tabs.
#include "ui/collection/CollectionScreen.hpp"

#include "ui/menu/TabGroup.hpp"

namespace Tavolin::UI {

void CollectionScreen::OpenDeckBuilder() {
    if (tabs) tabs->Select(DeckBuilderTab);
}

}  // namespace Tavolin::UI
