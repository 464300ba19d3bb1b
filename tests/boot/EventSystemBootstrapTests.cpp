// Every loaded scene ends up with exactly the UI event system it needs.
#include <gtest/gtest.h>

#include "boot/EventSystemBootstrap.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/ui/EventSystem.hpp"
#include "ui/Statics.hpp"

using namespace Tavolin::Engine;
using Tavolin::Boot::EventSystemBootstrap;

namespace {

// Root objects of the persistent scene are appended by hand, so an event system kept there is
// counted together with those of the loaded scenes.
size_t EventSystemCount() {
    size_t count = 0;
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.push_back(SceneManager::PersistentScene());
    for (Scene* scene : scenes)
        for (GameObject* root : scene->RootObjects()) count += root->GetComponentsInChildren<EventSystem>(true).size();
    return count;
}

class EventSystemBootstrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("WithOwn", [](Scene&) {
            GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            GameObject::Create("Screen");
        });
        SceneManager::Register("Plain", [](Scene&) { GameObject::Create("Screen"); });
    }
    // Static state is reset while the host member still exists, because gtest runs TearDown before
    // it destroys the fixture.
    void TearDown() override { Tavolin::UI::ResetAllStatics(); }
    TestHost host;
};

}  // namespace

TEST_F(EventSystemBootstrapTest, SceneWithItsOwnGetsNoSecondAndASceneWithoutGetsOne) {
    ASSERT_TRUE(SceneManager::LoadScene("WithOwn"));
    // Init runs after the scene is loaded, so it has to look at what is already there and not only
    // wait for the next load. The empty persistent scene below shows that it created nothing.
    EventSystemBootstrap::Init();
    EXPECT_EQ(EventSystemCount(), 1u);
    EXPECT_EQ(SceneManager::PersistentScene()->RootCount(), 0u);

    // The next scene has none, and the old one went with its scene.
    ASSERT_TRUE(SceneManager::LoadScene("Plain"));
    EXPECT_EQ(EventSystemCount(), 1u);
    ASSERT_NE(EventSystem::Current(), nullptr);
    EXPECT_EQ(EventSystem::Current()->GetGameObject()->GetScene(), SceneManager::PersistentScene());

    // The kept one serves every later scene too.
    ASSERT_TRUE(SceneManager::LoadScene("Plain"));
    EXPECT_EQ(EventSystemCount(), 1u);
}

TEST_F(EventSystemBootstrapTest, InitTwiceHandlesEachLoadOnce) {
    EventSystemBootstrap::Init();
    // Taken after the first Init, so the number already includes its handler. A second Init must
    // leave it unchanged, and one Shutdown must bring it down by exactly one.
    const size_t handlers = SceneManager::SceneLoaded().HandlerCount();
    EventSystemBootstrap::Init();
    EXPECT_EQ(SceneManager::SceneLoaded().HandlerCount(), handlers);
    EXPECT_EQ(EventSystemCount(), 1u);

    EventSystemBootstrap::Shutdown();
    EXPECT_EQ(SceneManager::SceneLoaded().HandlerCount(), handlers - 1);
}

TEST_F(EventSystemBootstrapTest, DisabledEventSystemOfTheSceneGetsNoRival) {
    ASSERT_TRUE(SceneManager::LoadScene("WithOwn"));
    EventSystem* own = GameObject::FindByPath("EventSystem")->GetComponent<EventSystem>();
    // A disabled event system is no longer Current, so a check of Current alone would add a second
    // one. Ensure has to find the component even while it is disabled.
    own->SetEnabled(false);
    ASSERT_EQ(EventSystem::Current(), nullptr);
    EventSystemBootstrap::Ensure();
    EXPECT_EQ(EventSystemCount(), 1u);
}
