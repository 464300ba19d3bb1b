// The real card viewer of the main scene: paging round both ends, the single card, the
// description toggle, ownership, and which callback each way out calls.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.hpp"
#include "ui/cards/CardRotator.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ui/collection/RecyclingGrid.hpp"
#include "CollectionTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

// These tests open the viewer through Show, which takes a list of cards, a start index and
// optional settings and callbacks, then page with the buttons or Step and leave by one of the ways
// out. The fixture opens the collection before each test, so the scene, the save and the album are
// ready and the sound record is empty. Settle runs between an opening or closing and whatever
// depends on the animation being over, while paging is checked straight after the tap.
class CardViewerTest : public CollectionSceneTest {
protected:
    void SetUp() override {
        CollectionSceneTest::SetUp();
        OpenCollection();
    }
    // Keeps the order of the ids, so an index passed to Show matches the position in the call. The
    // pointers come from the card service, which lets tests compare cards by address.
    std::vector<const Data::CardDefinition*> Cards(std::initializer_list<const char*> ids) {
        std::vector<const Data::CardDefinition*> cards;
        for (const char* id : ids) cards.push_back(Card(id));
        return cards;
    }
};

TEST_F(CardViewerTest, PagingWrapsRoundBothEnds) {
    Viewer()->Show({.cards = Cards({"1", "2", "3"}), .index = 0});
    Settle();
    // The title counts from one, while the index given to Show counts from zero.
    EXPECT_EQ(TextAt("Canvas//CardViewerPopup//Title"), "1 / 3");
    // Back from index 0 wraps to index 2, the last of three.
    TapPath("Canvas//CardViewerPopup//PrevButton");
    EXPECT_EQ(Viewer()->Shown()->id, "3");
    EXPECT_EQ(TextAt("Canvas//CardViewerPopup//Title"), "3 / 3");
    EXPECT_EQ(Viewer()->cardView->Card(), Card("3"));
    TapPath("Canvas//CardViewerPopup//NextButton");
    EXPECT_EQ(Viewer()->Shown()->id, "1");
    // One sound for each of the two page turns; opening the viewer added none.
    EXPECT_EQ(Played("CardFlip"), 2);

    // A turned card comes back face on with the next one.
    Viewer()->rotator->SetEnabled(false);
    // A step longer than the list wraps as well: from index 0, five steps over three cards end at
    // 5 mod 3 = 2, which is card 3.
    Viewer()->Step(+5);
    EXPECT_EQ(Viewer()->Shown()->id, "3");
    EXPECT_EQ(Viewer()->rotator->Yaw(), 0);
}

TEST_F(CardViewerTest, OneCardHidesThePagingAndAnIndexOutsideIsClamped) {
    Viewer()->Show({.cards = Cards({"1"}), .index = 0});
    Settle();
    EXPECT_FALSE(Active("Canvas//CardViewerPopup//PrevButton"));
    EXPECT_FALSE(Active("Canvas//CardViewerPopup//NextButton"));
    // Show on a viewer that is already open replaces its list. Index 9 is pulled back to 1, the
    // last of two, and the paging buttons return.
    Viewer()->Show({.cards = Cards({"1", "2"}), .index = 9});
    EXPECT_EQ(Viewer()->Index(), 1);
    EXPECT_TRUE(Active("Canvas//CardViewerPopup//NextButton"));
}

TEST_F(CardViewerTest, OwnershipShowsCopiesOrTheVeilUnlessTheCallerHidesIt) {
    // With no index and no showOwnership given, the viewer starts at the first card and shows
    // ownership.
    Viewer()->Show({.cards = Cards({"1", "2"})});
    Settle();
    EXPECT_EQ(TextAt("Canvas//CardViewerPopup//OwnedLabel/Text"), "В коллекции: 3");
    EXPECT_FALSE(Active("Canvas//CardViewerPopup//NotOwnedOverlay"));
    Viewer()->Step(+1);
    // For a card with no copies the label changes its wording instead of showing a zero.
    EXPECT_EQ(TextAt("Canvas//CardViewerPopup//OwnedLabel/Text"), "Пока не найдена");
    EXPECT_TRUE(Active("Canvas//CardViewerPopup//NotOwnedOverlay"));

    // Card 2 is not owned, so the veil would be up here if showOwnership were left at its default.
    Viewer()->Show({.cards = Cards({"2"}), .showOwnership = false});
    EXPECT_FALSE(Active("Canvas//CardViewerPopup//OwnedLabel/Text"));
    EXPECT_FALSE(Active("Canvas//CardViewerPopup//NotOwnedOverlay"));
}

TEST_F(CardViewerTest, OverlayToggleFlipsAndTheNextOpeningShowsItAgain) {
    Viewer()->Show({.cards = Cards({"1", "2"})});
    Settle();
    EXPECT_EQ(TextAt("Canvas//CardViewerPopup//ToggleOverlayButton/Label"), "Скрыть описание");
    TapPath("Canvas//CardViewerPopup//ToggleOverlayButton");
    EXPECT_FALSE(Viewer()->cardView->OverlayVisible());
    EXPECT_EQ(TextAt("Canvas//CardViewerPopup//ToggleOverlayButton/Label"), "Показать описание");
    Viewer()->Step(+1);  // paging keeps the choice
    EXPECT_FALSE(Viewer()->cardView->OverlayVisible());
    TapPath("Canvas//CardViewerPopup//CloseButton");
    Settle();
    // The hidden description lasts for one opening only: Show brings it back after a close,
    // whereas Step leaves it hidden.
    Viewer()->Show({.cards = Cards({"1"})});
    EXPECT_TRUE(Viewer()->cardView->OverlayVisible());
}

TEST_F(CardViewerTest, EachWayOutCallsOnlyItsOwnCallback) {
    struct Way {
        const char* name;
        const char* button;  // none: the phone's back button
        // How often each callback must have run. Every row adds up to one, so an action does not
        // also count as a close.
        int actions, closes;
    };
    const Way ways[] = {{"cross", "Canvas//CardViewerPopup//CloseButton", 0, 1},
                        {"back", nullptr, 0, 1},
                        {"action", "Canvas//CardViewerPopup//ActionButton", 1, 0}};
    for (const Way& way : ways) {
        // The callbacks hold these locals by reference, so the viewer has to be closed before the
        // iteration ends.
        int actions = 0, closes = 0;
        std::string taken;
        // Starting at index 1 makes the action report card 3, which tells the shown card from the
        // first in the list.
        Viewer()->Show({.cards = Cards({"1", "3"}),
                        .index = 1,
                        .actionText = "Взять",
                        .onAction = [&](const Data::CardDefinition& card) { ++actions, taken = card.id; },
                        .onClosed = [&] { ++closes; }});
        Settle();
        EXPECT_EQ(TextAt("Canvas//CardViewerPopup//ActionButton/Label"), "Взять");
        if (way.button) {
            TapPath(way.button);
        } else {
            // The back button reaches the game as the Escape key.
            host.PressKey(Engine::Key::Escape);
            host.Step(2);
        }
        Settle();
        EXPECT_FALSE(Viewer()->IsOpen()) << way.name;
        EXPECT_EQ(actions, way.actions) << way.name;
        EXPECT_EQ(closes, way.closes) << way.name;
        EXPECT_EQ(taken, way.actions ? "3" : "") << way.name;
        // Nothing more when the viewer is closed again later.
        Viewer()->Close();
        // The sum catches a late second call of either callback, whichever way the viewer was
        // left.
        EXPECT_EQ(actions + closes, 1) << way.name;
    }
}

TEST_F(CardViewerTest, AnEmptyListIsDoneAtOnceWithoutOpening) {
    int closes = 0;
    // onClosed runs inside Show itself, as no step follows before the check. A caller waiting for
    // the viewer to finish is therefore released even with nothing to show.
    Viewer()->Show({.cards = {}, .onAction = [](const Data::CardDefinition&) {}, .onClosed = [&] { ++closes; }});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Viewer()->IsOpen());
}

TEST_F(CardViewerTest, TappingAnAlbumCardOpensItOnTheAlbumsList) {
    TapPath("Canvas//AlbumView//Cell4");
    Settle();
    ASSERT_TRUE(Viewer()->IsOpen());
    // The viewer receives the album's whole visible list, not just the tapped card, so paging
    // follows the album's order and search.
    EXPECT_EQ(Viewer()->Cards(), Album()->Visible());
    EXPECT_EQ(Viewer()->Shown(), Album()->Visible()[4]);
    EXPECT_FALSE(Viewer()->HasAction());
}

}  // namespace
}  // namespace Tavolin::Tests
