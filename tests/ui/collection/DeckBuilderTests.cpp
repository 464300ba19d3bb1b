// The deck builder on the real main scene: slots and count for a part deck, removing from a
// slot, the in-deck marks following every change, the forced ownership, power sums, and the
// clear and random buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ui/collection/RecyclingGrid.hpp"
#include "CollectionTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using UI::CollectionCardItem;

class DeckBuilderTest : public CollectionSceneTest {
protected:
    void SetUp() override {
        CollectionSceneTest::SetUp();
        OpenDeckBuilder();
    }
    CollectionCardItem* OwnedCell(int index) {
        Engine::RectTransform* cell = Builder()->ownedGrid->CellFor(index);
        return cell ? cell->GetGameObject()->GetComponent<CollectionCardItem>() : nullptr;
    }
    std::vector<std::string> Deck() { return Decks()->ActiveDeck(); }
    static std::vector<std::string> First(size_t n) { return {OwnedIds.begin(), OwnedIds.begin() + static_cast<long>(n)}; }
};

TEST_F(DeckBuilderTest, APartDeckShowsItsCardsThenEmptyPlaces) {
    ASSERT_TRUE(Decks()->SetDeck(First(10)).Success());
    host.Step();
    ASSERT_EQ(Builder()->Slots().size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        CollectionCardItem* slot = Builder()->Slots()[i];
        EXPECT_EQ(slot->GetGameObject()->Name(), "Slot" + std::to_string(i));
        EXPECT_EQ(slot->View()->GetGameObject()->ActiveSelf(), i < 10) << i;
        EXPECT_EQ(slot->Card(), i < 10 ? Card(OwnedIds[i]) : nullptr) << i;
    }
    EXPECT_EQ(TextAt("Canvas//DeckBuilderView//DeckCountLabel/Text"), "Колода: 10 / 16");
    EXPECT_FALSE(Active("Canvas//DeckBuilderView//CopyCodeButton"));
    ASSERT_TRUE(Decks()->SetDeck(OwnedIds).Success());
    host.Step();
    EXPECT_TRUE(Active("Canvas//DeckBuilderView//CopyCodeButton"));
}

TEST_F(DeckBuilderTest, TappingASlotRemovesItsCardAndTheSlotsCloseUp) {
    ASSERT_TRUE(Decks()->SetDeck(First(4)).Success());
    host.Step();
    TapPath("Canvas//DeckBuilderView//Slot1");
    EXPECT_EQ(Deck(), (std::vector<std::string>{"1", "6", "10"}));
    EXPECT_EQ(Builder()->Slots()[1]->Card(), Card("6"));
    EXPECT_FALSE(Builder()->Slots()[3]->View()->GetGameObject()->ActiveSelf());
    // An empty place does nothing.
    TapPath("Canvas//DeckBuilderView//Slot5");
    EXPECT_EQ(Deck().size(), 3u);
}

TEST_F(DeckBuilderTest, InDeckMarksFollowEveryChangeAtOnce) {
    ASSERT_EQ(Builder()->Owned().size(), OwnedIds.size());
    EXPECT_FALSE(OwnedCell(0)->markBadge->ActiveSelf());
    TapPath("Canvas//DeckBuilderView//Cell0");  // card 1 in
    EXPECT_EQ(Deck(), std::vector<std::string>{"1"});
    EXPECT_EQ(Played("CardFlip"), 1);
    EXPECT_TRUE(OwnedCell(0)->markBadge->ActiveSelf());
    EXPECT_EQ(OwnedCell(0)->markLabel->text, "В колоде");
    EXPECT_EQ(Builder()->Slots()[0]->Card(), Card("1"));

    TapPath("Canvas//DeckBuilderView//Cell0");  // and out again
    EXPECT_TRUE(Deck().empty());
    EXPECT_FALSE(OwnedCell(0)->markBadge->ActiveSelf());

    // A change from elsewhere marks and unmarks the visible cells too.
    ASSERT_TRUE(Decks()->SetDeck(OwnedIds).Success());
    host.Step();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(OwnedCell(i)->markBadge->ActiveSelf()) << i;
    Decks()->Remove("3");
    host.Step();
    EXPECT_TRUE(OwnedCell(0)->markBadge->ActiveSelf());
    EXPECT_FALSE(OwnedCell(1)->markBadge->ActiveSelf());
}

TEST_F(DeckBuilderTest, TheOwnedGridNeverShowsMissingCardsWhateverTheFilter) {
    TapPath("Canvas//DeckBuilderView//FilterButton");
    Settle();
    EXPECT_FALSE(Active("Canvas//FilterPopup//OwnershipRow"));
    EXPECT_FALSE(Active("Canvas//FilterPopup//OwnershipHeader"));
    TapPath("Canvas//FilterPopup//RarityRow/Chip.rare");
    TapPath("Canvas//FilterPopup//ApplyButton");
    Settle();
    EXPECT_EQ(Builder()->Filter().ownership, Data::OwnershipFilter::Owned);
    EXPECT_EQ(TextAt("Canvas//DeckBuilderView//FilterButton/Label"), "Фильтры: 1");
    ASSERT_FALSE(Builder()->Owned().empty());
    for (const Data::CardDefinition* card : Builder()->Owned()) {
        EXPECT_GT(Collection()->GetCount(card->id), 0) << card->id;
        EXPECT_EQ(card->rarity, Data::CardRarity::Rare) << card->id;
    }
    // Reset in the popup leaves only the forced ownership, which is no filter to the player.
    TapPath("Canvas//DeckBuilderView//FilterButton");
    Settle();
    TapPath("Canvas//FilterPopup//ResetButton");
    TapPath("Canvas//FilterPopup//ApplyButton");
    Settle();
    EXPECT_EQ(TextAt("Canvas//DeckBuilderView//FilterButton/Label"), "Без фильтров");
    EXPECT_EQ(Builder()->Owned().size(), OwnedIds.size());
}

TEST_F(DeckBuilderTest, PowerSumsTheStoredValuesOfEveryLine) {
    Data::CardDatabase catalogue;
    Data::CardDefinition a, b;
    a.id = "1";
    a.stats = {{4, ""}, {0, ""}, {2, "double"}, {7, ""}};  // an effect's line still counts its value
    b.id = "2";
    b.stats = {{1, ""}, {3, "=5"}, {0, ""}, {0, ""}};
    catalogue.cards = {a, b};
    catalogue.RebuildIndex();
    const std::vector<std::string> deck = {"1", "2", "unknown"};
    EXPECT_EQ(UI::DeckBuilderView::Power(deck, &catalogue), (std::vector<int64_t>{5, 3, 2, 7}));

    ASSERT_TRUE(Decks()->SetDeck(First(2)).Success());  // cards 1 (4 3 2 3) and 3
    host.Step();
    EXPECT_EQ(TextAt("Canvas//DeckBuilderView//PowerNames/Text"), "Сила:\nЛовкость:\nМастерство:\nИнтеллект:");
    const std::vector<int64_t> sums = UI::DeckBuilderView::Power(Deck(), Services::GameServices::Cards());
    EXPECT_EQ(TextAt("Canvas//DeckBuilderView//PowerValues/Text"), std::to_string(sums[0]) + "\n" + std::to_string(sums[1]) +
                                                                        "\n" + std::to_string(sums[2]) + "\n" +
                                                                        std::to_string(sums[3]));
}

TEST_F(DeckBuilderTest, ClearAsksFirstAndRandomFillsFromTheOwnedCards) {
    TapPath("Canvas//DeckBuilderView//ClearButton");  // an empty deck: no question
    Settle();
    EXPECT_FALSE(UI::Popups::Confirm()->IsOpen());

    TapPath("Canvas//DeckBuilderView//RandomButton");
    EXPECT_EQ(Deck().size(), 16u);
    EXPECT_EQ(Played("CardFlip"), 1);
    TapPath("Canvas//DeckBuilderView//ClearButton");
    Settle();
    EXPECT_EQ(TextAt("Canvas//ConfirmPopup//Title"), "Очистить колоду");
    TapPath("Canvas//ConfirmPopup//CancelButton");
    Settle();
    EXPECT_EQ(Deck().size(), 16u);
    TapPath("Canvas//DeckBuilderView//ClearButton");
    Settle();
    TapPath("Canvas//ConfirmPopup//ConfirmButton");
    Settle();
    EXPECT_TRUE(Deck().empty());
    EXPECT_EQ(TextAt("Canvas//DeckBuilderView//DeckCountLabel/Text"), "Колода: 0 / 16");
}

}  // namespace
}  // namespace Tavolin::Tests
