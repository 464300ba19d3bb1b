// Card view: the art's crop and its one acquisition at a time, binding and clearing, the stat
// plates' stacking and language, texts following the language, and text rasterised once.
#include <SDL2/SDL.h>

#include <cmath>
#include <memory>

#include "engine/render/TextCache.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/cards/CardRotator.hpp"
#include "ui/cards/CardStatPlate.hpp"
#include "ui/cards/RarityGlow.hpp"
#include "ui/cards/CardTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using UI::CardArtCache;
using UI::CardStatPlate;
using UI::CardView;

// A texture of the given size with no picture in it: the crop depends only on width and height.
std::shared_ptr<Engine::Texture> Blank(int w, int h) {
    return Engine::Texture::FromSurface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
}

// A path the cache has no entry for counts as 0, so the tests need not care whether an entry is
// dropped or kept once its last user lets go.
int Refs(const std::string& path) {
    const CardArtCache::Entry* entry = CardArtCache::Find(path);
    return entry ? entry->refs : 0;
}

using CardViewTest = CardTest;

// The textures go straight to OnArtLoaded, past the cache and the loader, so any shape can be
// tried without an asset of that shape.
TEST_F(CardViewTest, ArtIsCroppedToTheCardsAspectAroundItsMiddle) {
    CardView* view = MakeView();
    struct Case {
        int w, h;
        Engine::Rect uv;
    };
    // The card's width over its height, about 0.7045. Art wider than this loses its sides, and
    // narrower art loses its top and bottom. The 500 x 1000 case has an aspect of 0.5, so it keeps
    // 0.5/0.7045, about 0.71 of its height, starting at about 0.145.
    const float a = 620.f / 880.f;
    const Case cases[] = {
        {1240, 1760, {0, 0, 1, 1}},                          // exactly the card's shape: whole
        {880, 880, {(1 - a) / 2, 0, a, 1}},                  // square: the middle 620/880 of the width
        {500, 1000, {0, (1 - 0.5f / a) / 2, 1, 0.5f / a}},   // twice as tall: the middle part of the height
    };
    for (const Case& c : cases) {
        view->OnArtLoaded(Blank(c.w, c.h));
        const Engine::Rect uv = view->art->uvRect;
        EXPECT_NEAR(uv.x, c.uv.x, 1e-6) << c.w << " x " << c.h;
        EXPECT_NEAR(uv.y, c.uv.y, 1e-6) << c.w << " x " << c.h;
        EXPECT_NEAR(uv.width, c.uv.width, 1e-6) << c.w << " x " << c.h;
        EXPECT_NEAR(uv.height, c.uv.height, 1e-6) << c.w << " x " << c.h;
        EXPECT_EQ(view->art->color, Engine::Color::White());
    }
    // Pins the table's own formula to a number worked out by hand: (1 - 0.7045455) / 2. Otherwise
    // the same slip in the table and in the view could agree.
    EXPECT_NEAR(cases[1].uv.x, 0.1477273f, 1e-6);
}

TEST_F(CardViewTest, ArtIsAcquiredOnceAndLetGoBeforeTheNextCardsArt) {
    CardView* view = MakeView();
    const Data::CardDefinition first = MakeCard("1", {"3"}, "CardArt/1");
    const Data::CardDefinition second = MakeCard("2", {"3"}, "CardArt/2");

    view->SetCard(&first);
    // Setting the card already shown must not take a second reference, since the single release on
    // the next switch would then leave the count at 1.
    view->SetCard(&first);
    EXPECT_EQ(Refs("CardArt/1"), 1);
    EXPECT_EQ(view->art->color, CardView::ArtPlaceholder);  // grey while the art is on the way

    // Switched before the first art arrived: that delivery is cancelled, never shown late.
    view->SetCard(&second);
    // The count falls within SetCard itself, before any frame has run. ArriveArt then lets pending
    // reads finish, so a late delivery of the first art would show up in the checks below.
    EXPECT_EQ(Refs("CardArt/1"), 0);
    EXPECT_EQ(Refs("CardArt/2"), 1);
    ArriveArt();
    ASSERT_NE(view->art->texture, nullptr);
    // The view shows the cache's own texture, not a copy, so the two pointers are equal.
    EXPECT_EQ(view->art->texture, CardArtCache::Find("CardArt/2")->texture);
    EXPECT_EQ(view->art->color, Engine::Color::White());

    view->SetCard(&first);
    ArriveArt();
    EXPECT_EQ(Refs("CardArt/2"), 0);
    EXPECT_EQ(Refs("CardArt/1"), 1);
    EXPECT_EQ(view->art->texture, CardArtCache::Find("CardArt/1")->texture);

    // Destroying the view ends its one use.
    Engine::Object::Destroy(view->GetGameObject());
    // The release is checked after a frame has run, not straight after Destroy.
    host.Step();
    EXPECT_EQ(Refs("CardArt/1"), 0);
}

TEST_F(CardViewTest, NoCardShowsTheFrontAndTheGreyPlaceholderAndKeepsTheTexts) {
    CardView* view = MakeView();
    const Data::CardDefinition card = MakeCard("5", {"4"});
    view->SetCard(&card);
    ArriveArt();
    // Turned to its back first, so that clearing the card has to bring the front up again and
    // cannot pass by never having left it.
    view->ShowBack(true);
    const std::string title = view->title->text;

    view->SetCard(nullptr);
    EXPECT_EQ(view->Card(), nullptr);
    EXPECT_TRUE(view->front->ActiveSelf());
    EXPECT_FALSE(view->back->ActiveSelf());
    EXPECT_EQ(Refs("CardArt/1"), 0);
    EXPECT_EQ(view->ArtPath(), "");
    EXPECT_EQ(view->art->texture, nullptr);
    EXPECT_EQ(view->art->color, CardView::ArtPlaceholder);
    // Clearing resets the art and the side but leaves the labels as they were, so the old title is
    // still there.
    EXPECT_EQ(view->title->text, title);
}

TEST_F(CardViewTest, OnlyScoringLinesGetPlatesStackedUpFromTheBottom) {
    struct Case {
        std::vector<std::string> lines;
        // Indexes follow the order of the stat lines. In the first case the 0 and the *2 get no
        // plate, which leaves 0 and 3.
        std::vector<int> shown;   // stat indexes with a plate, top to bottom
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {{"10", "0", "*2", "7"}, {0, 3}, {"10", "7"}},
        {{"5", "5", "=6", "4"}, {0, 1, 2, 3}, {"5", "5", "6", "4"}},  // a fixed line scores its N
        {{"0", "0", "0", "0"}, {}, {}},                                  // a dodge card
    };
    CardView* view = MakeView();
    std::vector<Data::CardDefinition> cards;  // distinct objects: the same one again is not rebound
    for (const Case& c : cases) cards.push_back(MakeCard("9", c.lines));
    // Binding starts only once the vector is full: the view is given pointers to its elements, and
    // a push_back that reallocated would leave them dangling.
    for (size_t k = 0; k < cards.size(); ++k) {
        const Case& c = cases[k];
        view->SetCard(&cards[k]);
        std::vector<int> shown;
        for (CardStatPlate* plate : view->statPlates)
            if (plate->GetGameObject()->ActiveSelf()) shown.push_back(static_cast<int>(plate->Stat()));
        // Stops here on a mismatch, because the loop below uses the length of shown to index the
        // expected values.
        ASSERT_EQ(shown, c.shown);
        const int n = static_cast<int>(shown.size());
        for (int i = 0; i < n; ++i) {
            CardStatPlate* plate = view->statPlates[static_cast<size_t>(shown[static_cast<size_t>(i)])];
            // Plates sit 64 units apart with the last shown one at statsBottomY. With 10 and 7
            // shown, n is 2: the 10 stands at statsBottomY + 64 and the 7 at statsBottomY. Hidden
            // plates leave no gap.
            EXPECT_FLOAT_EQ(plate->Rect()->AnchoredPosition().y, view->statsBottomY + 64.f * static_cast<float>(n - 1 - i));
            EXPECT_EQ(plate->value->text, c.values[static_cast<size_t>(i)]);
        }
    }
}

TEST_F(CardViewTest, PlatesShowThePaintedNameInRussianAndALabelOtherwise) {
    CardView* view = MakeView();
    // All four lines are plain non-zero numbers, so each plate is shown and its label can be
    // checked.
    const Data::CardDefinition card = MakeCard("3", {"4", "2", "6", "1"});
    view->SetCard(&card);
    CardStatPlate* strength = view->statPlates[0];
    // Checked first, because two null sprites would make the next comparison pass without any
    // painted picture.
    ASSERT_NE(strength->labeledSpriteRu, nullptr);
    EXPECT_EQ(strength->plate->sprite, strength->labeledSpriteRu);
    EXPECT_FALSE(strength->label->GetGameObject()->ActiveSelf());

    Loc::SetLanguage(Data::GameLanguage::English);  // an active view follows at once
    EXPECT_EQ(strength->plate->sprite, strength->blankSprite);
    EXPECT_TRUE(strength->label->GetGameObject()->ActiveSelf());
    EXPECT_EQ(strength->label->text, "STRENGTH");
    EXPECT_EQ(view->statPlates[2]->label->text, "MASTERY");

    // In Russian without a painted picture the plate is labelled too.
    Loc::SetLanguage(Data::GameLanguage::Russian);
    // Changing the field alone announces nothing, so RefreshLanguage is called by hand. The
    // language is already Russian here, which leaves the missing picture as the only reason for a
    // label.
    strength->labeledSpriteRu = nullptr;
    strength->RefreshLanguage();
    EXPECT_EQ(strength->plate->sprite, strength->blankSprite);
    EXPECT_EQ(strength->label->text, "СИЛА");
}

TEST_F(CardViewTest, TextsComeFromTheCardInTheLanguageAndFollowItWhileActive) {
    CardView* view = MakeView();
    Data::CardDefinition card = MakeCard("12", {"3"});
    card.title = {"Ёжик-штормовик", "Storm hedgehog"};
    // With no subtitle in either language, the label's object is hidden rather than left showing
    // nothing.
    card.subtitle = {};
    card.rarity = Data::CardRarity::SuperRare;
    view->SetCard(&card);
    // Titles are upper-cased and Ё is written as Е, so the authored spelling must not be expected
    // here.
    EXPECT_EQ(view->title->text, "ЕЖИК-ШТОРМОВИК");
    EXPECT_FALSE(view->subtitle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->number->text, "12");
    // MakeCard puts "0" before the id and "/70" after it, so id 12 gives 012/70, while the number
    // label shows the id alone.
    EXPECT_EQ(view->seriesNumber->text, "012/70");
    EXPECT_EQ(view->rarityLabel->text, "СР");
    // The card holds only the series id s1. The name comes from the shipped content, so renaming
    // that series there changes this expectation.
    EXPECT_EQ(view->seriesLabel->text, "ОГНИ ВЕТРОГРАДА");
    EXPECT_TRUE(view->categoryIcon->Enabled());

    Loc::SetLanguage(Data::GameLanguage::English);
    EXPECT_EQ(view->title->text, "STORM HEDGEHOG");
    EXPECT_EQ(view->rarityLabel->text, "SR");
    EXPECT_EQ(view->seriesLabel->text, "LIGHTS OF WINDGRAD");

    // An inactive view keeps what it showed until it is shown a card again.
    view->GetGameObject()->SetActive(false);
    Loc::SetLanguage(Data::GameLanguage::Russian);
    EXPECT_EQ(view->title->text, "STORM HEDGEHOG");
}

TEST_F(CardViewTest, CategoryOffsetsMoveFromTheAuthoredPlaceAndNeverAddUp) {
    CardView* view = MakeView();
    const float iconX = view->categoryIcon->Transform()->AnchoredPosition().x;
    const float labelY = view->categoryLabel->Transform()->AnchoredPosition().y;
    view->ApplyCategoryOffset(-12);
    // The repeat is the point: an offset added to the current place would end at iconX - 24, while
    // one measured from the authored place stays at iconX - 12.
    view->ApplyCategoryOffset(-12);
    EXPECT_FLOAT_EQ(view->categoryIcon->Transform()->AnchoredPosition().x, iconX - 12);
    view->ApplyCategoryOffset(0);
    EXPECT_FLOAT_EQ(view->categoryIcon->Transform()->AnchoredPosition().x, iconX);
    // The label is checked for its height only: after the offset returns to 0 it must be back on
    // its authored line.
    EXPECT_FLOAT_EQ(view->categoryLabel->Transform()->AnchoredPosition().y, labelY);
}

TEST_F(CardViewTest, OverlayHidesAndShowsWithoutEverCatchingTouches) {
    CardView* view = MakeView();
    view->SetOverlayVisible(false);
    EXPECT_FALSE(view->OverlayVisible());
    EXPECT_EQ(view->overlay->alpha, 0);
    view->SetOverlayVisible(true);
    EXPECT_EQ(view->overlay->alpha, 1);
    // Checked while the overlay is visible, when it would be most likely to take touches meant for
    // what lies beneath it.
    EXPECT_FALSE(view->overlay->blocksRaycasts);
}

// Pulsing glows, sparks and a card turning about either axis redraw every frame; the labels'
// pixels are made once for a size and then only drawn.
TEST_F(CardViewTest, LabelsAreRasterisedOncePerSizeNotPerFrame) {
    auto* holder = Engine::GameObject::Create("Holder", Canvas());
    holder->Transform()->SetSizeDelta({620, 880});
    holder->AddComponent<Engine::Image>()->color = Engine::Color::Clear();
    CardView* view = UI::BuildCardView(holder);
    // The glow is given its rarity directly, since MakeCard sets none, so that sparks and pulse
    // keep redrawing throughout the measured frames.
    UI::BuildRarityGlow(view)->SetRarity(Data::CardRarity::UltraRare);
    auto* rotator = holder->AddComponent<UI::CardRotator>();
    rotator->target = view->Rect();
    rotator->cardView = view;
    const Data::CardDefinition card = MakeCard("7", {"4", "5", "6", "7"});
    view->SetCard(&card);
    // The art and the first layouts must be done before counting starts, or the labels' one
    // expected rasterisation would fall inside the measured stretch.
    ArriveArt();
    host.Step(2);

    // The counter belongs to the whole text cache, not to this view, so the test compares it
    // before and after instead of expecting a fixed number.
    const uint64_t before = Engine::TextCache::RasterizationCount();
    host.Step(30);
    const Engine::Vec2 centre = Engine::TestHost::CenterOf(holder);
    host.Drag(centre, centre + Engine::Vec2{120, 90}, 12);  // yaw and pitch change every frame
    host.Step(60);                                         // and swing back
    // Equality covers the still frames, the drag and the swing back. A cache that keyed its pixels
    // on the card's rotation would raise the count during the turn.
    EXPECT_EQ(Engine::TextCache::RasterizationCount(), before);
}

}  // namespace
}  // namespace Tavolin::Tests
