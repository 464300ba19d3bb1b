// The album on the real main scene: captions, search, the card cells, selling duplicates and
// the lazy rebuild after the collection changed behind the album's back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ui/collection/RecyclingGrid.hpp"
#include "CollectionTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using UI::CollectionCardItem;

// These tests drive the album of the loaded main scene from outside and read the result back from
// labels, grid cells, popups and the game services. OpenCollection comes first in each test: it
// loads the save, enters the collection screen and clears the recorded sounds, so counts from
// Played begin at zero. After that a test taps a widget, sets the search text or changes the
// collection service directly, and steps the host so the scene can react before it is checked. The
// expected numbers depend on the fixture save and the shipped catalogue.
class AlbumTest : public CollectionSceneTest {
protected:
    UI::RecyclingGrid* Grid() { return Album()->grid; }
    // Passes on a null from CellFor. The tests that use the result ask for indices 0 to 5 while
    // the grid stands at its top.
    CollectionCardItem* CellOf(int index) {
        Engine::RectTransform* cell = Grid()->CellFor(index);
        return cell ? cell->GetGameObject()->GetComponent<CollectionCardItem>() : nullptr;
    }
    // Adds to the present offset instead of setting it, then steps once so the grid can follow. A
    // larger y is further down the list.
    void ScrollDown(float units) {
        Engine::RectTransform* content = Grid()->Content();
        content->SetAnchoredPosition({0, content->AnchoredPosition().y + units});
        host.Step();
    }
};

TEST_F(AlbumTest, WholeCatalogueUntilASearchNarrowsItToTheTop) {
    OpenCollection();
    const int total = Services::GameServices::Cards()->Count();
    EXPECT_EQ(TextAt("Canvas//AlbumView//CountLabel/Text"), "ВСЕ КАРТЫ (" + std::to_string(total) + ")");
    EXPECT_EQ(static_cast<int>(Album()->Visible().size()), total);
    EXPECT_EQ(TextAt("Canvas//AlbumView//FilterButton/Label"), "Без фильтров");
    // Counts the copies beyond the first of each card: three of card 1 give two, two of card 3
    // give one.
    EXPECT_EQ(TextAt("Canvas//AlbumView//DuplicatesLabel/Text"), "Повторки: 7");

    // Cells in catalogue order: card 1 owned three times, 2 not at all, 3 twice, 6 once.
    ASSERT_EQ(Album()->Visible()[5]->id, "6");
    EXPECT_EQ(CellOf(0)->countLabel->text, "x3");
    EXPECT_TRUE(CellOf(1)->notOwnedOverlay->ActiveSelf());
    EXPECT_FALSE(CellOf(1)->countBadge->ActiveSelf());
    EXPECT_EQ(CellOf(2)->countLabel->text, "x2");
    // Card 6 is owned once, the case between the two others: no number to show and no veil either.
    EXPECT_FALSE(CellOf(5)->countBadge->ActiveSelf());
    EXPECT_FALSE(CellOf(5)->notOwnedOverlay->ActiveSelf());

    // Leaving the top first gives the zero offset checked after the search its meaning.
    ScrollDown(2000);
    auto* search = FindComponent<Engine::InputField>("Canvas//AlbumView//SearchInput");
    search->SetText("ДРАКОН");
    host.Step();
    EXPECT_EQ(TextAt("Canvas//AlbumView//CountLabel/Text"), "НАЙДЕНО (11)");
    EXPECT_FLOAT_EQ(Grid()->Content()->AnchoredPosition().y, 0);
    EXPECT_EQ(Grid()->Count(), 11);
    EXPECT_FALSE(Active("Canvas//AlbumView//EmptyHint"));
}

TEST_F(AlbumTest, AnySearchTextFiltersWithoutError) {
    OpenCollection();
    auto* search = FindComponent<Engine::InputField>("Canvas//AlbumView//SearchInput");
    // Covers an overlong text, characters outside Cyrillic and Latin, blanks alone, bytes that
    // never occur in valid UTF-8, and Ё, which Unicode keeps apart from the А to Я run.
    const std::string texts[] = {std::string(20000, 'x'), "日本語のテキスト 🐉", "   ", "\xff\xfe broken", "ЁЖИК"};
    for (const std::string& text : texts) {
        search->SetText(text);
        host.Step();
        // Compares the hint with the list itself, so no match count is needed for each text. The
        // message is cut because the first text has 20000 characters.
        EXPECT_EQ(Active("Canvas//AlbumView//EmptyHint"), Album()->Visible().empty()) << text.substr(0, 20);
    }
    // Blanks are no search: the whole catalogue under the "all" caption.
    search->SetText("   ");
    host.Step();
    EXPECT_EQ(static_cast<int>(Album()->Visible().size()), Services::GameServices::Cards()->Count());
    // rfind from position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(TextAt("Canvas//AlbumView//CountLabel/Text").rfind("ВСЕ КАРТЫ", 0), 0u);
}

TEST_F(AlbumTest, SellingDuplicatesKeepsOneCopyWithSoundAndToast) {
    OpenCollection();
    // Balance and price are read before the sale, because the sale changes both.
    const int crystals = Services::GameServices::Wallet()->Crystals();
    const int value = Collection()->DuplicatesSellValue();
    // With a value of zero the balance check further down would pass even if nothing were paid.
    ASSERT_GT(value, 0);
    TapPath("Canvas//AlbumView//SellDuplicatesButton");
    Settle();
    EXPECT_EQ(TextAt("Canvas//ConfirmPopup//Body"),
              "Продать все повторки (карт: 7)?\nВы получите кристаллы: " + std::to_string(value) + ".");
    EXPECT_EQ(TextAt("Canvas//ConfirmPopup//ConfirmButton/Label"), "Продать");
    TapPath("Canvas//ConfirmPopup//ConfirmButton");
    Settle();

    // One sound for the whole batch, not one for each card or copy.
    EXPECT_EQ(Played("Sell"), 1);
    EXPECT_EQ(ToastText(), "Повторки проданы! Кристаллы: +" + std::to_string(value));
    EXPECT_EQ(Services::GameServices::Wallet()->Crystals(), crystals + value);
    for (const std::string& id : OwnedIds) EXPECT_EQ(Collection()->GetCount(id), 1) << id;
    EXPECT_EQ(TextAt("Canvas//AlbumView//DuplicatesLabel/Text"), "Повторки: 0");
    // The button is disabled once nothing is left, so the second attempt below calls
    // SellDuplicates directly.
    EXPECT_FALSE(FindComponent<Engine::Button>("Canvas//AlbumView//SellDuplicatesButton")->Interactable());
    EXPECT_FALSE(CellOf(0)->countBadge->ActiveSelf());

    // Nothing left to sell: the error, and no question.
    Album()->SellDuplicates();
    Settle();
    EXPECT_EQ(ToastText(), "Продавать нечего: повторок нет.");
    EXPECT_EQ(Played("Error"), 1);
    EXPECT_FALSE(UI::Popups::Confirm()->IsOpen());
}

TEST_F(AlbumTest, AChangeWhileShownKeepsTheScrollAndAChangeWhileHiddenResetsIt) {
    OpenCollection();
    ScrollDown(1500);
    (void)Collection()->SellCopiesAsync({{"62", 1}});
    // A single step is enough for the visible album to rebuild, and the player's place in the list
    // survives it.
    host.Step();
    EXPECT_FALSE(Album()->IsDirty());
    EXPECT_NEAR(Grid()->Content()->AnchoredPosition().y, 1500, 1);
    EXPECT_EQ(TextAt("Canvas//AlbumView//DuplicatesLabel/Text"), "Повторки: 6");

    TapPath("Canvas//DeckBuilderViewTab");
    (void)Collection()->SellCopiesAsync({{"1", 2}});
    // Checked without a step: a hidden album is only marked dirty, and the rebuild waits until its
    // tab is opened again.
    EXPECT_TRUE(Album()->IsDirty());
    TapPath("Canvas//AlbumViewTab");
    EXPECT_FALSE(Album()->IsDirty());
    EXPECT_FLOAT_EQ(Grid()->Content()->AnchoredPosition().y, 0);
    EXPECT_FALSE(CellOf(0)->countBadge->ActiveSelf());
    // The sale of card 62 left 6, and two copies of card 1 bring that to 4. Card 1 drops from
    // three to one and so loses its badge.
    EXPECT_EQ(TextAt("Canvas//AlbumView//DuplicatesLabel/Text"), "Повторки: 4");
}

TEST_F(AlbumTest, TheMenuOpensTheDeckBuilderAndTheScreenTheAlbum) {
    OpenCollection();
    UI::MainMenuController* menu = UI::MainMenuController::Instance();
    // Leaves the collection first, so that OpenDeckBuilder has to change both the screen and the
    // view inside it. Sounds are cleared after this move to keep it out of the count.
    menu->ShowScreen(UI::MainMenuController::BattleIndex);
    host.Step();
    Engine::Audio::Null()->ClearPlays();
    menu->OpenDeckBuilder();
    host.Step();
    EXPECT_EQ(menu->CurrentScreen(), UI::MainMenuController::CollectionIndex);
    EXPECT_TRUE(Active("Canvas//DeckBuilderView"));
    EXPECT_FALSE(Active("Canvas//AlbumView"));
    // Changing the screen and the inner view together plays the tab sound once.
    EXPECT_EQ(Played("Tab"), 1);
    FindComponent<UI::CollectionScreen>("Canvas//CollectionScreen")->OpenAlbum();
    host.Step();
    EXPECT_TRUE(Active("Canvas//AlbumView"));
    EXPECT_EQ(Played("Tab"), 2);
}

}  // namespace
}  // namespace Tavolin::Tests
