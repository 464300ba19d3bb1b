// The collection screen's tabs.
#include "ui/collection/CollectionScreen.hpp"

#include "ui/base/Authored.hpp"
#include "ui/base/TabGroup.hpp"

namespace Tavolin::UI {

// AlbumTab and DeckBuilderTab are positions in the list BuildCollectionScreen fills as album,
// deck; reorder that list alone and the wrong view opens.
void CollectionScreen::OpenAlbum() {
    if (tabs) tabs->Select(AlbumTab, true);
}

void CollectionScreen::OpenDeckBuilder() {
    if (tabs) tabs->Select(DeckBuilderTab, true);
}

void CollectionScreen::CheckAuthored() const {
    RequireAuthored(this, tabs, "tabs");
}

}  // namespace Tavolin::UI
