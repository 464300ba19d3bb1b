// Layout of the AlbumView: the search row, the caption row and the card grid.
#pragma once

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class AlbumView;

// The album filling `parent`, on an object named "AlbumView".
AlbumView* BuildAlbumView(Engine::GameObject* parent);

}  // namespace Tavolin::UI
