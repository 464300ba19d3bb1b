// Layout of a CollectionCardItem: the card cell the album, the deck builder and the booster
// reveal copy. The cell stretches to whatever size its list gives it.
#pragma once

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class CollectionCardItem;

// A cell under `parent`, named "CollectionCardItem", its card fitted inside, with a glow.
CollectionCardItem* BuildCollectionCardItem(Engine::GameObject* parent);

}  // namespace Tavolin::UI
