// The CollectionScreen's frame: its title over the panel its views fill, on its own tint.
#include "ui/collection/CollectionLayout.hpp"

#include "ui/collection/CollectionScreen.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/menu/UIStyle.hpp"

namespace Tavolin::UI {

CollectionScreen* BuildCollectionScreen(Engine::GameObject* parent) {
    Kit::ScreenParts frame = Kit::MakeScreenFrame(parent, "CollectionScreen", "collection.title");
    auto* screen = frame.root->AddComponent<CollectionScreen>();
    screen->backgroundTint = UIStyle::CollectionPanel;
    return screen;
}

}  // namespace Tavolin::UI
