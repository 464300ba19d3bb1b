// The collection screen: the album of cards and the deck builder, on two tabs.
#pragma once

#include "ui/base/UIScreen.hpp"

namespace Tavolin::UI {

class TabGroup;

class CollectionScreen final : public UIScreen {
public:
    static constexpr int AlbumTab = 0;
    static constexpr int DeckBuilderTab = 1;

    // --- Authored ---
    TabGroup* tabs = nullptr;  // album, deck builder

    // Stops a development build whose layout left one of the fields above empty.
    void CheckAuthored() const;

    // Shows the album's tab, with the tab sound.
    void OpenAlbum();
    // Shows the deck builder's tab, with the tab sound.
    void OpenDeckBuilder();
};

}  // namespace Tavolin::UI
