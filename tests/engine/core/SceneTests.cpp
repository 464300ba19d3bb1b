// Scene loading: builders, kept objects, async progress with held activation.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/World.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Resources.hpp"
#include "support/Recorder.hpp"

using namespace Tavolin::Engine;
using TestSupport::Journal;
using TestSupport::Recorder;

namespace {
// A component whose "authored" field must be set before Awake sees it.
struct Authored : Behaviour {
    // The builder writes this field, and Awake copies it into the one below, so the copy shows
    // what Awake was able to see.
    std::string label;
    std::string seenInAwake;
    void Awake() override { seenInAwake = label; }
};
}  // namespace

TEST(Scenes, BuilderFieldsAreSetBeforeAwakeAndOldObjectsGo) {
    Journal j;  // outlives the host, whose teardown still writes to it
    TestHost host;
    SceneManager::Register("First", [&](Scene&) { GameObject::Create("Old")->AddComponent<Recorder>(&j); });
    SceneManager::Register("Second", [&](Scene&) {
        // AddComponent returns before the label is set, so Awake cannot run inside it during a
        // load: it has to wait until the builder is done, or it would copy an empty label.
        auto* a = GameObject::Create("Root")->AddComponent<Authored>();
        a->label = "set by the builder";
    });
    int loadedEvents = 0;
    auto sub = SceneManager::SceneLoaded().Subscribe([&](Scene& s, LoadSceneMode) {
        ++loadedEvents;
        EXPECT_TRUE(s.IsLoaded());
    });
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    // Made after the load, this object would go with the first scene if it were not marked to be
    // kept.
    auto* kept = GameObject::Create("Kept");
    kept->AddComponent<Recorder>(&j);
    kept->DontDestroyOnLoad();
    // Drops the entries written so far, so the journal holds only what the second load causes.
    j.clear();
    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    // The exact match also proves a negative: the kept object's recorder wrote nothing, so it was
    // neither disabled nor destroyed by the switch.
    EXPECT_EQ(j, (Journal{"Old.OnDisable", "Old.OnDestroy"}));
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Second");
    auto* authored = GameObject::FindByPath("Root")->GetComponent<Authored>();
    EXPECT_EQ(authored->seenInAwake, "set by the builder");
    EXPECT_EQ(GameObject::FindByPath("Old"), nullptr);
    EXPECT_EQ(GameObject::FindByPath("Kept"), kept);
    EXPECT_TRUE(kept->ActiveInHierarchy());
    EXPECT_EQ(loadedEvents, 2);
    // A name that was never registered is refused with false.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
}

TEST(Scenes, LoadRequestedDuringAFrameHappensAtItsEnd) {
    TestHost host;
    SceneManager::Register("Next", [](Scene&) { GameObject::Create("NextRoot"); });
    // The loader is destroyed by the load it asks for, so what it saw lives out here.
    bool sawOldSceneAfterRequest = false;
    struct Loader : Behaviour {
        bool* saw = nullptr;
        void Update() override {
            // Asks for the load only while another scene is active.
            if (SceneManager::ActiveScene()->Name() == "Next") return;
            SceneManager::LoadScene("Next");
            *saw = SceneManager::ActiveScene()->Name() != "Next";
        }
    };
    // A weak reference can still be tested after the load has destroyed the loader, where a plain
    // pointer would dangle.
    WeakRef<Loader> loader = GameObject::Create("Loader")->AddComponent<Loader>();
    loader->saw = &sawOldSceneAfterRequest;
    host.Step();
    EXPECT_TRUE(sawOldSceneAfterRequest);
    EXPECT_FALSE(loader);
    EXPECT_NE(GameObject::FindByPath("NextRoot"), nullptr);
    EXPECT_EQ(GameObject::FindByPath("Loader"), nullptr);
}

class AsyncSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets = host.DataDir() / "assets";
        std::filesystem::create_directories(assets / "Art");
        // Each stream is a temporary, so its file is written out and closed at the end of the
        // statement, before any load can read it.
        for (int i = 0; i < 4; ++i) std::ofstream(assets / "Art" / ("p" + std::to_string(i) + ".bytes")) << "picture " << i;
        Resources::SetRoot(assets);
    }
    // Runs while the host member still exists. Resources are shut down before the root is cleared,
    // so the next test starts without this one's folder.
    void TearDown() override {
        Resources::Shutdown();
        Resources::SetRoot({});
    }
    // Steps frames until progress reaches `target`, giving the loader thread real time between
    // frames (frames here take microseconds, file reads do not). Returns the values seen.
    std::vector<float> StepUntilProgress(const std::shared_ptr<AsyncOperation>& op, float target) {
        std::vector<float> seen;
        // A limit in real time, so a load that gets stuck ends in a failed check and not in an
        // endless loop.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Tests for an empty list first, as back() needs an element; at least one frame is
        // normally stepped, even if the target has already been reached.
        while ((seen.empty() || seen.back() < target) && std::chrono::steady_clock::now() < deadline) {
            host.Step();
            seen.push_back(op->Progress());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return seen;
    }
    TestHost host;
    std::filesystem::path assets;
};

TEST_F(AsyncSceneTest, ProgressFollowsPreloadsAndStopsAtNinetyPercentWhileHeld) {
    SceneManager::Register("Main", SceneDefinition{{"Art/p0", "Art/p1", "Art/p2", "Art/p3"},
                                                    [](Scene&) { GameObject::Create("MainRoot"); }});
    auto op = SceneManager::LoadSceneAsync("Main");
    ASSERT_NE(op, nullptr);
    // Set before the first frame runs, so the scene has no chance to activate before it is held.
    op->SetAllowSceneActivation(false);
    EXPECT_EQ(op->Progress(), 0.f);
    std::vector<float> seen = StepUntilProgress(op, 0.9f);
    // Equal neighbours are allowed, since a frame may pass without another file having arrived;
    // only a step backwards is wrong.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    // Further frames change nothing: a held load stays at 0.9, and the last tenth comes with
    // activation.
    host.Step(10);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_EQ(GameObject::FindByPath("MainRoot"), nullptr);

    bool completed = false;
    // Subscribed before the hold is lifted, so the event raised in the next frame is not missed.
    auto sub = op->Completed().Subscribe([&] { completed = true; });
    op->SetAllowSceneActivation(true);
    host.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->Progress(), 1.f);
    EXPECT_NE(GameObject::FindByPath("MainRoot"), nullptr);
    // The preloaded bytes are already in the cache.
    EXPECT_NE(Resources::Load<Bytes>("Art/p2"), nullptr);
}

TEST_F(AsyncSceneTest, SceneWithoutPreloadsActivatesOnTheNextFrame) {
    SceneManager::Register("Light", [](Scene&) { GameObject::Create("LightRoot"); });
    auto op = SceneManager::LoadSceneAsync("Light");
    // Even with nothing to preload, the call itself does not switch scenes; that happens in the
    // next frame.
    EXPECT_FALSE(op->IsDone());
    host.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_NE(GameObject::FindByPath("LightRoot"), nullptr);
    // An unknown name gives null and no operation, so callers have to check before using the
    // result.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Unknown"), nullptr);
}

TEST_F(AsyncSceneTest, HeldSceneIsBuiltAheadAsleepAndOnlyWokenAtTheSwitch) {
    Journal j;
    int builds = 0;
    SceneManager::Register("Before", [](Scene&) { GameObject::Create("BeforeRoot"); });
    SceneManager::Register("Ahead", [&](Scene&) {
        ++builds;
        GameObject::Create("AheadRoot")->AddComponent<Recorder>(&j);
    });
    ASSERT_TRUE(SceneManager::LoadScene("Before"));
    auto op = SceneManager::LoadSceneAsync("Ahead");
    op->SetAllowSceneActivation(false);
    host.Step(3);
    // Three frames under hold build the scene once, not once per frame.
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(j.empty()) << "a scene built ahead must sleep until it loads";
    // Objects built ahead cannot be found by path yet, so scripts in the current scene do not run
    // into them.
    EXPECT_EQ(GameObject::FindByPath("AheadRoot"), nullptr);
    EXPECT_NE(GameObject::FindByPath("BeforeRoot"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Before");

    op->SetAllowSceneActivation(true);
    host.Step();
    // Still one build: the switch wakes the objects made earlier and does not call the builder
    // again.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Ahead");
    EXPECT_NE(GameObject::FindByPath("AheadRoot"), nullptr);
    EXPECT_EQ(GameObject::FindByPath("BeforeRoot"), nullptr);
    // Asserted, not expected, because the two lines below index into the journal.
    ASSERT_GE(j.size(), 2u);
    EXPECT_EQ(j[0], "AheadRoot.Awake");
    EXPECT_EQ(j[1], "AheadRoot.OnEnable");
    SceneManager::Reset(true);  // while the journal still exists: the fixture's host outlives it
}

TEST_F(AsyncSceneTest, SceneBuiltAheadAndNeverLoadedGoesWithAReset) {
    SceneManager::Register("Ahead", [](Scene&) { GameObject::Create("AheadRoot"); });
    auto op = SceneManager::LoadSceneAsync("Ahead");
    op->SetAllowSceneActivation(false);
    host.Step();
    SceneManager::Reset(true);
    // The operation outlives the reset because the test holds it. Lifting the hold now must have
    // no effect: the load it belonged to is gone, and so are the objects built for it.
    op->SetAllowSceneActivation(true);
    host.Step(2);
    EXPECT_FALSE(op->IsDone()) << "a reset forgets the load";
    EXPECT_EQ(GameObject::FindByPath("AheadRoot"), nullptr);
}
