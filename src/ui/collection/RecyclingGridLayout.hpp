// Layout of a RecyclingGrid of card cells in a bare scroll view, as the album and the deck
// builder use it, and the hint shown over it when nothing passes the filter.
#pragma once

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class RecyclingGrid;

// A grid named "Grid" filling `parent` below `top`, its cells CollectionCardItems.
RecyclingGrid* BuildCardGrid(Engine::GameObject* parent, float top, int columns);
// A short centred text with the key's words over the grid, hidden at first.
Engine::GameObject* BuildEmptyHint(Engine::GameObject* grid, const char* key);

}  // namespace Tavolin::UI
