// The one reset of the game's process-wide state leaves nothing of the run before: a launch, the
// simulator and every fixture rely on it.
#include "boot/EventSystemBootstrap.hpp"
#include "ui/Statics.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/shell/MenuTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

class StaticsTest : public MainSceneTest {};

TEST_F(StaticsTest, ResetAllStaticsLeavesNothingOfTheRunBefore) {
    Load("needs-welcome", Data::GameLanguage::English);
    ASSERT_TRUE(Services::GameServices::IsInitialized());
    UI::CardArtCache::Acquire("CardArt/Nowhere");
    ASSERT_GT(UI::CardArtCache::EntryCount(), 0u);
    const size_t sceneHandlers = Engine::SceneManager::SceneLoaded().HandlerCount();
    Boot::EventSystemBootstrap::Init();
    ASSERT_EQ(Engine::SceneManager::SceneLoaded().HandlerCount(), sceneHandlers + 1);

    UI::ResetAllStatics();
    EXPECT_FALSE(Services::GameServices::IsInitialized());
    EXPECT_EQ(Services::GameServices::Config(), nullptr);
    EXPECT_EQ(Services::GameServices::Profile(), nullptr);
    EXPECT_EQ(Loc::Language(), Data::GameLanguage::Russian);
    EXPECT_EQ(UI::CardArtCache::EntryCount(), 0u);
    EXPECT_EQ(UI::CardArtCache::QueuedCount(), 0u);
    EXPECT_EQ(Engine::SceneManager::SceneLoaded().HandlerCount(), sceneHandlers);
}

}  // namespace
}  // namespace Tavolin::Tests
