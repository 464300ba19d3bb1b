// The card cell: what a binding shows for each owned count, the mark, clearing, and the tap.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/cards/RarityGlow.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ui/collection/CollectionCardItemLayout.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/cards/CardTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using UI::CollectionCardItem;

// A single card cell is built on a bare canvas and bound to catalogue cards, then its overlay,
// badges, glow and tap handler are checked. Bind sets everything that depends on the card, SetMark
// and ShowGlow add to it afterwards, and a new Bind or ClearBinding takes those additions away.
// That order matters because one cell is bound to different cards in turn, and nothing of the
// previous card may remain.
class CollectionCardItemTest : public CardTest {
protected:
    CollectionCardItem* Make() { return UI::BuildCollectionCardItem(Canvas()); }
    // Returns a reference into the catalogue, not a copy, so its address can be compared with the
    // cell's Card().
    const Data::CardDefinition& First() { return Catalogue().cards.front(); }
};

TEST_F(CollectionCardItemTest, OwnedCountDecidesTheVeilAndTheBadge) {
    struct Case {
        int owned;
        bool showCount;
        bool veil;
        bool badge;
        const char* label;
    };
    // The badge needs at least two copies and showCount; a count of 3 with showCount off leaves
    // the label empty. A negative count is treated like zero and raises the veil.
    const Case cases[] = {
        {0, true, true, false, ""},   {1, true, false, false, ""}, {3, true, false, true, "x3"},
        {12, true, false, true, "x12"}, {3, false, false, false, ""}, {-2, true, true, false, ""},
    };
    // One cell goes through all the cases, so a label such as "x12" has to be emptied by the next
    // binding.
    CollectionCardItem* item = Make();
    for (const Case& c : cases) {
        item->Bind(First(), c.owned, {}, c.showCount);
        EXPECT_EQ(item->Card(), &First());
        EXPECT_EQ(item->notOwnedOverlay->ActiveSelf(), c.veil) << c.owned;
        EXPECT_EQ(item->countBadge->ActiveSelf(), c.badge) << c.owned << " " << c.showCount;
        EXPECT_EQ(item->countLabel->text, c.label) << c.owned;
    }
}

TEST_F(CollectionCardItemTest, BindingAgainClearsTheMarkAndTheGlow) {
    CollectionCardItem* item = Make();
    item->Bind(First(), 1, {}, true);
    item->SetMark("В колоде", UI::UIStyle::Green);
    item->ShowGlow(Data::CardRarity::UltraRare);
    EXPECT_TRUE(item->markBadge->ActiveSelf());
    EXPECT_EQ(item->markLabel->text, "В колоде");
    EXPECT_EQ(item->markBadge->GetComponent<Engine::Image>()->color, UI::UIStyle::Green);
    EXPECT_TRUE(item->glow->glow->GetGameObject()->ActiveSelf());

    item->Bind(Catalogue().cards[1], 1, {}, true);
    EXPECT_FALSE(item->markBadge->ActiveSelf());
    EXPECT_EQ(item->markLabel->text, "");
    EXPECT_FALSE(item->glow->glow->GetGameObject()->ActiveSelf());
    // A mark without a colour keeps the one the badge had.
    item->SetMark("x");
    // Bind hides the mark but leaves its colour, so the green set for the previous card is still
    // there.
    EXPECT_EQ(item->markBadge->GetComponent<Engine::Image>()->color, UI::UIStyle::Green);
}

TEST_F(CollectionCardItemTest, TapCallsTheBoundHandlerWithTheCellUntilCleared) {
    CollectionCardItem* item = Make();
    host.Step(1);
    int taps = 0;
    CollectionCardItem* tapped = nullptr;
    // The index is set apart from the binding, and Bind leaves it alone: it is still 7 after the
    // tap.
    item->SetIndex(7);
    item->Bind(First(), 2, [&](CollectionCardItem& cell) { ++taps, tapped = &cell; }, true);
    host.Tap(item->GetGameObject());
    host.Step(1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tapped, item);
    EXPECT_EQ(item->Index(), 7);

    // Drops the handler along with the card, so the second tap leaves the count at 1.
    item->ClearBinding();
    host.Tap(item->GetGameObject());
    host.Step(1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(item->Card(), nullptr);
    EXPECT_TRUE(item->View()->ArtPath().empty());
    // A cleared cell is not the same as a card with no copies: the veil is down too.
    EXPECT_FALSE(item->notOwnedOverlay->ActiveSelf());
    EXPECT_FALSE(item->countBadge->ActiveSelf());
    EXPECT_FALSE(item->markBadge->ActiveSelf());
}

}  // namespace
}  // namespace Tavolin::Tests
