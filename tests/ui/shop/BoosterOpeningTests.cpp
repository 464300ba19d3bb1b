// The booster opening on the real main scene: the welcome's "open", the pack's breathing, shake
// and flash with the first card's picture ready, paging and the counter, the grid, the new and
// duplicate marks, selling only this booster's duplicates, the next booster, and the failures.
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UIRenderer.hpp"
#include "localization/Loc.hpp"
#include "services/ErrorKeys.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ShopTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using UI::BoosterOpeningScreen;

class BoosterOpeningTest : public ShopSceneTest {
protected:
    // The welcome question's "open", on a profile that still has its welcome booster of eighteen cards.
    void OpenWelcomeBooster() {
        LoadShop("needs-welcome");
        AnswerConfirm(true);
        ASSERT_TRUE(Opening()->IsOpen());
        Engine::Audio::Null()->ClearPlays();
    }
    // Three first-series boosters bought on "shop-ready", where each of their cards is a duplicate.
    void OpenSeries1Booster() {
        LoadShop();
        ASSERT_TRUE(Bought("series1", 3));
        Opening()->Open(Booster("series1"));
        host.Step(2);
        Engine::Audio::Null()->ClearPlays();
    }
    static int CardCount() { return static_cast<int>(Opening()->Result()->cards.size()); }
};

TEST_F(BoosterOpeningTest, TheWelcomeOpenOpensTheWelcomeBoosterItself) {
    OpenWelcomeBooster();
    // The configuration's own asset, so the backend counts it as a welcome booster.
    EXPECT_EQ(Opening()->Booster(), Config().welcomeBooster);
    EXPECT_EQ(Boosters()->GetUnopenedCount("welcome"), 0);  // the only one, drawn as the screen opens
    EXPECT_EQ(Opening()->titleLabel->text, "ПОПУТНЫЙ ВЕТЕР");
    EXPECT_TRUE(Opening()->packStage->ActiveSelf());
    EXPECT_FALSE(Opening()->revealStage->ActiveSelf());
    EXPECT_EQ(Opening()->packImage->sprite, Config().welcomeBooster->packSprite);
    EXPECT_EQ(Opening()->packHint->text, "Нажмите, чтобы открыть");
}

TEST_F(BoosterOpeningTest, ThePackBreathesUntilTappedThenShakesFlashesAndShowsTheFirstCardWithItsPicture) {
    OpenWelcomeBooster();
    Engine::RectTransform* pack = Opening()->packRect;
    float low = 2, high = 0;
    for (int i = 0; i < 150; ++i) {
        host.Step();
        low = std::min(low, pack->LocalScale().x);
        high = std::max(high, pack->LocalScale().x);
    }
    EXPECT_NEAR(low, 0.97f, 0.005f);
    EXPECT_NEAR(high, 1.03f, 0.005f);
    EXPECT_TRUE(Opening()->packStage->ActiveSelf());

    TapAt("Canvas//BoosterOpeningScreen//PackButton");
    EXPECT_EQ(Played("PackOpen"), 1);
    host.StepSeconds(0.4);  // the shake swells the pack and tilts it
    EXPECT_GT(pack->LocalScale().x, 1.08f);
    EXPECT_LT(pack->LocalScale().x, 1.15f);
    host.StepSeconds(0.25);
    ASSERT_TRUE(Opening()->flash->GetGameObject()->ActiveSelf());
    EXPECT_GT(Opening()->flash->color.a, 0.5f);
    EXPECT_TRUE(Opening()->IsBusy());
    // Frame by frame to the first card: it shows with its picture already there.
    int frames = 0;
    while (!Opening()->revealStage->ActiveSelf() && frames++ < 120) host.Step();
    ASSERT_TRUE(Opening()->revealStage->ActiveSelf());
    EXPECT_FALSE(Opening()->flash->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Opening()->IsBusy());
    EXPECT_NE(Opening()->cardView->art.Get()->texture, nullptr);
    EXPECT_EQ(Opening()->Index(), 0);
    EXPECT_EQ(Opening()->counterLabel->text, "1 / 18");
    EXPECT_LT(Opening()->cardRoot->LocalScale().x, 1.f);  // popping in
    host.StepSeconds(0.25);
    EXPECT_EQ(Opening()->cardRoot->LocalScale().x, 1.f);
    EXPECT_EQ(Played("CardFlip") + Played("RareReveal"), 1);
}

TEST_F(BoosterOpeningTest, PagingStopsAtBothEndsAndTheCounterReadsPositionOfCount) {
    OpenWelcomeBooster();
    TapPackAndReveal();
    BoosterOpeningScreen* screen = Opening();
    EXPECT_FALSE(screen->prevButton->Interactable());
    EXPECT_TRUE(screen->nextButton->Interactable());
    TapAt("Canvas//BoosterOpeningScreen//NextButton");
    TapAt("Canvas//BoosterOpeningScreen//NextButton");
    EXPECT_EQ(screen->counterLabel->text, "3 / 18");
    EXPECT_EQ(screen->cardView->Card(), screen->Result()->cards[2].card);
    screen->ShowSingle(99, false);
    EXPECT_EQ(screen->counterLabel->text, "18 / 18");
    EXPECT_FALSE(screen->nextButton->Interactable());
    EXPECT_TRUE(screen->prevButton->Interactable());
    // Every card of a fresh collection is new, and the badge says so in its colour.
    EXPECT_EQ(screen->badgeLabel->text, "НОВАЯ!");
    EXPECT_EQ(screen->badge->GetComponent<Engine::Image>()->color, screen->newColor);
    // All new: nothing to sell.
    EXPECT_FALSE(screen->sellButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(screen->summaryLabel->text, "Карт в наборе: 18\nНовых: 18 · Повторок: 0");
}

TEST_F(BoosterOpeningTest, AGridCellOpensItsCardOneByOneWithThePopInAndTheSound) {
    OpenWelcomeBooster();
    TapPackAndReveal();
    BoosterOpeningScreen* screen = Opening();
    TapAt("Canvas//BoosterOpeningScreen//ShowAllButton");
    ASSERT_TRUE(screen->allView->ActiveSelf());
    EXPECT_FALSE(screen->singleView->ActiveSelf());
    EXPECT_FALSE(screen->toggleOverlayButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(screen->showAllLabel->text, "ПО ОДНОЙ");
    ASSERT_EQ(screen->AllItems().size(), 18u);
    UI::CollectionCardItem* third = screen->AllItems()[2];
    EXPECT_EQ(third->Card(), screen->Result()->cards[2].card);
    EXPECT_EQ(third->markLabel->text, "НОВАЯ!");
    EXPECT_FALSE(third->notOwnedOverlay->ActiveSelf());
    host.StepSeconds(0.3);
    Engine::Audio::Null()->ClearPlays();
    TapAt("Canvas//AllGrid/Cell2");
    EXPECT_TRUE(screen->singleView->ActiveSelf());
    EXPECT_EQ(screen->Index(), 2);
    EXPECT_LT(screen->cardRoot->LocalScale().x, 1.f);
    EXPECT_EQ(Played("CardFlip") + Played("RareReveal"), 1);
    EXPECT_EQ(screen->showAllLabel->text, "ПОКАЗАТЬ ВСЕ");
}

TEST_F(BoosterOpeningTest, SellingTakesOnlyThisBoostersDuplicatesOnce) {
    OpenSeries1Booster();
    TapPackAndReveal();
    BoosterOpeningScreen* screen = Opening();
    const auto& result = *screen->Result();
    ASSERT_EQ(result.DuplicateCount(), CardCount());
    EXPECT_EQ(screen->badgeLabel->text, "ПОВТОРКА");
    EXPECT_EQ(screen->badge->GetComponent<Engine::Image>()->color, screen->duplicateColor);
    const auto* rarities = Config().rarity.get();
    int value = 0;
    for (const auto& opened : result.cards) value += rarities->GetSellPrice(opened.card->rarity);
    EXPECT_EQ(screen->DuplicateSellValue(), value);
    EXPECT_EQ(screen->sellLabel->text, "ПРОДАТЬ ПОВТОРКИ: +" + std::to_string(value));
    EXPECT_TRUE(screen->sellButton->Interactable());

    const int before = Crystals();
    TapAt("Canvas//BoosterOpeningScreen//SellButton");
    ASSERT_TRUE(Confirm()->IsOpen());
    EXPECT_EQ(Confirm()->title->text, "Продать повторки");
    AnswerConfirm(true);
    EXPECT_TRUE(screen->IsSold());
    EXPECT_EQ(Crystals(), before + value);
    EXPECT_EQ(Played("Sell"), 1);
    EXPECT_EQ(ToastText(), "Повторки проданы! Кристаллы: +" + std::to_string(value));
    EXPECT_EQ(screen->sellLabel->text, "ПРОДАНО");
    EXPECT_FALSE(screen->sellButton->Interactable());
    // The copies owned before the booster stay.
    for (const auto& opened : result.cards) EXPECT_EQ(Services::GameServices::Collection()->GetCount(opened.card->id), 1);
    // A second sale asks nothing and pays nothing.
    screen->SellDuplicates();
    EXPECT_FALSE(Confirm()->IsOpen());
    EXPECT_EQ(Crystals(), before + value);
}

TEST_F(BoosterOpeningTest, NextBoosterCountsWhatIsLeftDoesNothingWhileOpeningAndGoesAtTheLast) {
    OpenSeries1Booster();
    BoosterOpeningScreen* screen = Opening();
    // While the pack waits, the next booster is refused: one opening at a time.
    EXPECT_TRUE(screen->IsBusy());
    screen->nextBoosterButton->Clicked().Raise();
    screen->Open(Booster("series1"));
    host.Step(2);
    EXPECT_EQ(Boosters()->GetUnopenedCount("series1"), 2);
    TapPackAndReveal();
    EXPECT_EQ(screen->nextBoosterLabel->text, "СЛЕДУЮЩИЙ (2)");
    TapAt("Canvas//BoosterOpeningScreen//NextBoosterButton");
    EXPECT_TRUE(screen->packStage->ActiveSelf());
    EXPECT_EQ(Boosters()->GetUnopenedCount("series1"), 1);
    TapPackAndReveal();
    EXPECT_EQ(screen->nextBoosterLabel->text, "СЛЕДУЮЩИЙ (1)");
    // A new booster starts unsold, on its first card.
    EXPECT_FALSE(screen->IsSold());
    EXPECT_EQ(screen->Index(), 0);
    TapAt("Canvas//BoosterOpeningScreen//NextBoosterButton");
    TapPackAndReveal();
    EXPECT_FALSE(screen->nextBoosterButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Boosters()->GetUnopenedCount("series1"), 0);
}

TEST_F(BoosterOpeningTest, AFailedOpeningShowsItsErrorAndClosesWithNothingLost) {
    LoadShop();
    const int cards = Services::GameServices::Collection()->UniqueOwnedCount();
    Opening()->Open(Booster("series2"));  // none held
    host.Step(2);
    EXPECT_EQ(ToastText(), Loc::Get(Services::ErrorKeys::NoBoosters));
    EXPECT_EQ(Played("Error"), 1);
    EXPECT_FALSE(Opening()->IsBusy());
    host.StepSeconds(0.3);
    EXPECT_FALSE(Opening()->IsOpen());
    EXPECT_EQ(Crystals(), 3000);
    EXPECT_EQ(Services::GameServices::Collection()->UniqueOwnedCount(), cards);
}

TEST_F(BoosterOpeningTest, ClosingAtThePackKeepsTheOpenedCards) {
    OpenSeries1Booster();
    const auto result = *Opening()->Result();
    Opening()->Close();
    EXPECT_FALSE(Opening()->IsBusy());
    host.StepSeconds(0.3);
    EXPECT_FALSE(Opening()->IsOpen());
    EXPECT_EQ(Boosters()->GetUnopenedCount("series1"), 2);
    for (const auto& opened : result.cards) EXPECT_EQ(Services::GameServices::Collection()->GetCount(opened.card->id), 2);
    // And the screen opens the next one as if nothing had happened.
    Opening()->Open(Booster("series1"));
    host.Step(2);
    EXPECT_TRUE(Opening()->packStage->ActiveSelf());
    EXPECT_EQ(Boosters()->GetUnopenedCount("series1"), 1);
}

TEST_F(BoosterOpeningTest, TheMenuBeneathIsNotDrawnWhileTheOpeningCoversIt) {
    LoadShop();
    ShowShop();
    ASSERT_TRUE(Bought("series1", 1));
    // Graphics drawn this frame below the menu's screens and navigation bar.
    auto menuDrawn = [] {
        int drawn = 0;
        Engine::UIRenderer::ForEachGraphic(Engine::UIRenderer::Purpose::Drawing,
                                           [&](Engine::Graphic& g, float alpha, const std::optional<Engine::Rect>&) {
                                               const std::string path = g.GetGameObject()->Path();
                                               if (alpha > 0 && (path.starts_with("Canvas/Screens") || path.starts_with("Canvas/NavBar")))
                                                   ++drawn;
                                           });
        return drawn;
    };
    ASSERT_GT(menuDrawn(), 0);
    Opening()->Open(Booster("series1"));
    host.Step();
    EXPECT_GT(menuDrawn(), 0);  // fading in: the menu still shows through
    host.StepSeconds(0.3);
    EXPECT_EQ(menuDrawn(), 0);
    // A question over the opening leaves it covering.
    TapPackAndReveal();
    TapAt("Canvas//BoosterOpeningScreen//SellButton");
    EXPECT_EQ(menuDrawn(), 0);
    AnswerConfirm(false);
    TapAt("Canvas//BoosterOpeningScreen//DoneButton");
    EXPECT_GT(menuDrawn(), 0);  // from the first frame of closing
    host.StepSeconds(0.3);
    EXPECT_FALSE(Opening()->IsOpen());
    EXPECT_GT(menuDrawn(), 0);
}

}  // namespace
}  // namespace Tavolin::Tests
