// The card gallery scene: a cell per catalogue card, only the rows near the viewport holding
// art, a tapped cell on the stage.
#include "engine/core/Scene.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "scenes/CardGalleryScene.hpp"
#include "ui/cards/CardGallery.hpp"
#include "ui/cards/CardTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

class CardGalleryTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        Scenes::RegisterCardGalleryScene();
        ASSERT_TRUE(Engine::SceneManager::LoadScene(Scenes::CardGallerySceneName));
        host.Step(3);
        gallery = Engine::GameObject::FindByPath("Canvas/CardGallery")->GetComponent<UI::CardGallery>();
        ASSERT_NE(gallery, nullptr);
    }
    // Cells that hold a card (and so its art) right now.
    std::vector<std::string> Bound() const {
        std::vector<std::string> ids;
        for (const UI::CardGalleryCell& cell : gallery->Cells())
            if (cell.view->Card()) ids.push_back(cell.view->Card()->id);
        return ids;
    }

    UI::CardGallery* gallery = nullptr;
};

TEST_F(CardGalleryTest, OnlyTheRowsNearTheViewHoldTheirCards) {
    ASSERT_EQ(static_cast<int>(gallery->Cells().size()), Catalogue().Count());
    EXPECT_EQ(gallery->Cells()[4].root->Name(), "GalleryCard." + Catalogue().cards[4].id);
    const std::vector<std::string> atTop = Bound();
    ASSERT_FALSE(atTop.empty());
    EXPECT_LE(atTop.size(), 12u);  // the rows in view and one beyond
    EXPECT_EQ(atTop.front(), Catalogue().cards[0].id);

    gallery->scroll->SetVerticalNormalizedPosition(0);  // to the bottom
    host.Step(2);
    const std::vector<std::string> atBottom = Bound();
    ASSERT_FALSE(atBottom.empty());
    EXPECT_LE(atBottom.size(), 12u);
    EXPECT_EQ(atBottom.back(), Catalogue().cards.back().id);
    EXPECT_EQ(UI::CardArtCache::Find(Catalogue().cards[0].artPath)->refs, 1);  // only the stage's
}

TEST_F(CardGalleryTest, ATappedCellGoesOnTheStage) {
    EXPECT_EQ(gallery->stageCard->Card(), &Catalogue().cards[0]);
    host.Tap(gallery->Cells()[4].root);
    host.Step(2);
    EXPECT_EQ(gallery->Selected(), 4);
    EXPECT_EQ(gallery->stageCard->Card(), &Catalogue().cards[4]);
}

}  // namespace
}  // namespace Tavolin::Tests
