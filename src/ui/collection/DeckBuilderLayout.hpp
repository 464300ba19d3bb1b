// Layout of the DeckBuilderView: the deck's header and slots, the tool row and the owned grid.
#pragma once

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class CollectionCardItem;
class DeckBuilderView;

// The deck builder filling `parent`, on an object named "DeckBuilderView".
DeckBuilderView* BuildDeckBuilderView(Engine::GameObject* parent);
// One deck slot: a small card cell over the dim outline of an empty place.
CollectionCardItem* BuildDeckSlot(Engine::GameObject* parent);

}  // namespace Tavolin::UI
