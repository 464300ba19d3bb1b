// Layout of the card gallery: the stage with the large turning card, its info button and the
// language switch, and the scrolling grid with its cell template.
#pragma once

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class CardGallery;
struct CardGalleryCell;

// The whole gallery filling `parent` (a reference canvas of 1080 × 1920).
CardGallery* BuildCardGallery(Engine::GameObject* parent);
// One grid cell: an album-sized card with its glow, tappable.
CardGalleryCell BuildCardGalleryCell(Engine::GameObject* parent);

}  // namespace Tavolin::UI
