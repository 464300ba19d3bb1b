// The deck builder on the real main scene: slots and count for a part deck, removing from a
// slot, the in-deck marks following every change, the forced ownership, the worth of cards and
// sections, and the clear, random and best buttons.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(DeckBuilderTest, HeaderAndCellsShowWhatTheCardsScore) {
    ASSERT_TRUE(Decks()->SetDeck(First(2)).Success());  // cards 1 (4 3 2 3) and 3 (4 6 5 5)
    host.Step();
    for (int section = 0; section < 4; ++section)
        EXPECT_EQ(TextAt("Canvas//DeckBuilderView//SectionWorth" + std::to_string(section) + "/Value/Text"),
                  section == 0 ? "4" : section == 1 ? "6" : "0")
            << section;
    EXPECT_EQ(TextAt("Canvas//DeckBuilderView//WorthLabel/Text"), Loc::Format("deck.worth", 10, 0));
    // A slot and a grid cell each show the card's best line; an empty place shows nothing.
    EXPECT_TRUE(Builder()->Slots()[1]->worthBadge->ActiveSelf());
    EXPECT_EQ(Builder()->Slots()[1]->worthLabel->text, "6");
    EXPECT_FALSE(Builder()->Slots()[2]->worthBadge->ActiveSelf());
    EXPECT_EQ(OwnedCell(0)->worthLabel->text, "4");
    // An effect card's number is marked: card 14 saves a card and scores 9 at best.
    const auto found = std::find(OwnedIds.begin(), OwnedIds.end(), "14");
    ASSERT_NE(found, OwnedIds.end());
    EXPECT_EQ(OwnedCell(static_cast<int>(found - OwnedIds.begin()))->worthLabel->text, Loc::Format("deck.card_worth_effect", 9));

    TapPath("Canvas//DeckBuilderView//WorthButton");
    Settle();
    EXPECT_TRUE(UI::Popups::Message()->IsOpen());
    EXPECT_EQ(TextAt("Canvas//MessagePopup//Title"), Loc::Get("deck.worth_title"));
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

TEST_F(DeckBuilderTest, RandomFillsOnlyTheEmptyPlacesAndBestPutsTheStrongestFirst) {
    ASSERT_TRUE(Decks()->SetDeck({"62", "1"}).Success());
    host.Step();
    TapPath("Canvas//DeckBuilderView//RandomButton");
    std::vector<std::string> deck = Deck();
    ASSERT_EQ(deck.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(deck.begin(), deck.begin() + 2), (std::vector<std::string>{"62", "1"}));

    TapPath("Canvas//DeckBuilderView//BestButton");
    EXPECT_EQ(Played("CardFlip"), 2);
    deck = Deck();
    ASSERT_EQ(deck.size(), 16u);
    // The silver warden scores 13, the colossus 12, the queen 11; the two commons of 4 come last.
    EXPECT_EQ(std::vector<std::string>(deck.begin(), deck.begin() + 3), (std::vector<std::string>{"S1", "37", "56"}));
    EXPECT_EQ(std::vector<std::string>(deck.end() - 2, deck.end()), (std::vector<std::string>{"1", "27"}));
}

// The worth lines, the three buttons, the cells' worth and the explanation fit in both languages at
// the small and the large phone size.
TEST_F(DeckBuilderTest, NoLabelSpillsOutOfTheBuilderOrTheWorthExplanation) {
    ASSERT_TRUE(Decks()->SetDeck(OwnedIds).Success());
    for (auto [width, height] : {std::pair{720, 1280}, std::pair{1080, 1920}}) {
        for (auto language : {Data::GameLanguage::Russian, Data::GameLanguage::English}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (language == Data::GameLanguage::Russian ? " ru" : " en"));
            host.SetScreenSize(width, height);
            Loc::SetLanguage(language);
            // Back to the tab, as after a change of language in the settings.
            TapPath("Canvas//AlbumViewTab");
            TapPath("Canvas//DeckBuilderViewTab");
            host.StepSeconds(0.3);
            // The message's body scrolls, so only its frame has to fit.
            auto spilled = [](std::string_view root) {
                std::vector<std::string> found;
                for (auto* label : Find(root)->GetComponentsInChildren<Engine::Text>())
                    if (label->Overflows() && label->GetGameObject()->Path().find("/Scroll/Content/") == std::string::npos)
                        found.push_back(label->GetGameObject()->Path() + " \"" + label->text + "\"");
                return found;
            };
            EXPECT_EQ(spilled("Canvas//DeckBuilderView"), std::vector<std::string>{});
            TapPath("Canvas//DeckBuilderView//WorthButton");
            Settle();
            EXPECT_EQ(spilled("Canvas//MessagePopup"), std::vector<std::string>{});
            UI::Popups::Message()->Close();
            Settle();
        }
    }
}

}  // namespace
}  // namespace Tavolin::Tests
