// The boot screen: progress while the main scene loads, the minimum display time, held
// activation, and a failed start that stays on the boot screen.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "boot/BootController.hpp"
#include "data/GameConfig.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "scenes/BootScene.hpp"
#include "services/GameServices.hpp"
#include "services/TestGameAssets.hpp"

using namespace Tavolin;
using namespace Tavolin::Engine;
using Boot::BootController;
using Services::GameServices;

namespace {

// What the boot screen showed in one frame.
struct Shown {
    int percent = -1;  // from the label, "Загрузка N%"
    float fill = -1;
    double realtime = 0;
};

class BootControllerTest : public Tests::GameAssetsTest {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        SceneManager::Register("Main", [](Scene&) { GameObject::Create("MainRoot"); });
        Scenes::RegisterBootScene();
    }

    // Loads the boot scene; the controller starts with the first frame.
    BootController* LoadBoot() {
        EXPECT_TRUE(SceneManager::LoadScene(Scenes::BootSceneName));
        GameObject* canvas = GameObject::FindByPath("Canvas");
        BootController* controller = canvas ? canvas->GetComponent<BootController>() : nullptr;
        EXPECT_NE(controller, nullptr);
        if (controller) {
            _label = controller->progressLabel;
            _fill = controller->progressFill;
        }
        return controller;
    }

    static bool MainIsActive() { return SceneManager::ActiveScene()->Name() == "Main"; }

    Shown Read() const {
        Shown s;
        s.realtime = Time::RealtimeSinceStartup();
        if (_fill) s.fill = _fill->fillAmount;
        if (_label) {
            const std::string& text = _label->text;
            const std::string prefix = "Загрузка ";
            if (text.rfind(prefix, 0) == 0) s.percent = std::stoi(text.substr(prefix.size()));
        }
        return s;
    }

    // Runs frames until the main scene is active (or the limit), recording each boot frame.
    std::vector<Shown> RunUntilMain(int frameLimit = 600) {
        std::vector<Shown> seen;
        for (int i = 0; i < frameLimit && !MainIsActive(); ++i) {
            host.Step();
            if (!MainIsActive()) seen.push_back(Read());
        }
        return seen;
    }

    WeakRef<Text> _label;
    WeakRef<Image> _fill;
};

}  // namespace

TEST_F(BootControllerTest, FastLoadShowsTwentyThenClimbsFromEightyThreeToOneHundred) {
    WriteGame();
    BootController* controller = LoadBoot();
    ASSERT_NE(controller, nullptr);
    WeakRef<Text> version = controller->versionLabel;
    ASSERT_TRUE(version);
    const double start = Time::RealtimeSinceStartup();

    host.Step();
    EXPECT_EQ(Read().percent, 20);
    EXPECT_FLOAT_EQ(Read().fill, 0.2f);
    EXPECT_EQ(version->text, GameServices::Config()->VersionLabel());
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    std::vector<Shown> seen = RunUntilMain();
    ASSERT_TRUE(MainIsActive());
    EXPECT_NE(GameObject::FindByPath("MainRoot"), nullptr);
    ASSERT_FALSE(seen.empty());

    // After the twenties, nothing below 83 and never a step back, up to 100.
    size_t i = 0;
    while (i < seen.size() && seen[i].percent == 20) ++i;
    ASSERT_LT(i, seen.size());
    EXPECT_EQ(seen[i].percent, 83);
    for (size_t k = i + 1; k < seen.size(); ++k) EXPECT_GE(seen[k].percent, seen[k - 1].percent);
    EXPECT_EQ(seen.back().percent, 100);
    EXPECT_FLOAT_EQ(seen.back().fill, 1.f);
    // The climb is spread over the minimum duration, not a jump at its end.
    std::set<int> distinct;
    for (const Shown& s : seen) distinct.insert(s.percent);
    EXPECT_GT(distinct.size(), 10u);
    // The boot screen stayed the minimum duration plus the final pause.
    EXPECT_GE(Time::RealtimeSinceStartup() - start, 2.0 + 0.15);
}

TEST_F(BootControllerTest, LoadingMusicStartsWithTheBoot) {
    WriteGame();
    ASSERT_NE(LoadBoot(), nullptr);
    host.Step();
    NullAudioBackend* audio = Engine::Audio::Null();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->MusicClip(), nullptr);
    EXPECT_EQ(audio->MusicClip()->Name(), "Loading");
    EXPECT_TRUE(audio->Plays().back().loop);
}

class BootWithoutMinimumTest : public BootControllerTest, public ::testing::WithParamInterface<float> {};

TEST_P(BootWithoutMinimumTest, GoesStraightToOneHundredAndActivatesAfterTheFinalPause) {
    WriteGame();
    BootController* controller = LoadBoot();
    ASSERT_NE(controller, nullptr);
    controller->minimumDuration = GetParam();

    std::vector<Shown> seen = RunUntilMain();
    ASSERT_TRUE(MainIsActive());
    const double activatedAt = Time::RealtimeSinceStartup();
    const Shown* firstFull = nullptr;
    for (const Shown& s : seen) {
        EXPECT_TRUE(s.percent == 20 || s.percent == 100) << s.percent;
        if (s.percent == 100 && !firstFull) firstFull = &s;
    }
    ASSERT_NE(firstFull, nullptr);
    const double pause = activatedAt - firstFull->realtime;
    EXPECT_GE(pause, 0.15 - 1e-9);
    EXPECT_LT(pause, 0.15 + 3 * TestHost::FrameSeconds);
}

INSTANTIATE_TEST_SUITE_P(ZeroOrNegative, BootWithoutMinimumTest, ::testing::Values(0.f, -1.f));

TEST_F(BootControllerTest, ActivationIsHeldUntilTheMinimumDurationHasPassed) {
    WriteGame();
    BootController* controller = LoadBoot();
    ASSERT_NE(controller, nullptr);
    controller->minimumDuration = 1;
    host.StepSeconds(1.0);
    EXPECT_FALSE(MainIsActive());
    EXPECT_EQ(GameObject::FindByPath("MainRoot"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), Scenes::BootSceneName);
    host.StepSeconds(0.25);
    EXPECT_TRUE(MainIsActive());
}

TEST_F(BootControllerTest, FailedStartStaysAtZeroAndNeverLoadsTheMainScene) {
    // No content at all: the registry cannot start.
    LogCapture log;
    ASSERT_NE(LoadBoot(), nullptr);
    host.StepSeconds(3);
    EXPECT_FALSE(GameServices::IsInitialized());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[GameServices] Не найден GameConfig.json в папке ресурсов "));
    EXPECT_FALSE(MainIsActive());
    ASSERT_TRUE(_fill);
    EXPECT_EQ(_fill->fillAmount, 0.f);
    EXPECT_EQ(_label->text, Loc::Format("boot.loading", 0));
}

TEST_F(BootControllerTest, LoadingProgressMapsOntoTheBarBetweenTwentyAndEightyThree) {
    // A main scene with files to read first: its load reports k/4 of 0.9 as the reads finish.
    for (int i = 0; i < 4; ++i) assets.Write("Art/p" + std::to_string(i) + ".bytes", std::string(4096, char('a' + i)));
    SceneManager::Register("Main", SceneDefinition{{"Art/p0", "Art/p1", "Art/p2", "Art/p3"},
                                                   [](Scene&) { GameObject::Create("MainRoot"); }});
    WriteGame();
    ASSERT_NE(LoadBoot(), nullptr);
    host.Step(2);  // the first frame shows 20 %, the second starts the load
    std::set<float> allowed;
    for (int k = 0; k < 4; ++k) allowed.insert(0.2f + 0.7f * (0.9f * static_cast<float>(k) / 4.f));
    // The reads take real time; give the loader a moment between frames.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Read().fill < 0.83f && std::chrono::steady_clock::now() < deadline) {
        const float fill = Read().fill;
        bool known = false;
        for (float a : allowed) known = known || std::abs(a - fill) < 1e-5f;
        EXPECT_TRUE(known) << fill;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        host.Step();
    }
    EXPECT_GE(Read().fill, 0.83f - 1e-5f);
    Resources::Shutdown();
}

// --- SetProgress ---

TEST(BootProgress, PercentRoundsHalfToEven) {
    struct Case {
        float value;
        int percent;
    };
    for (Case c : {Case{0.f, 0}, Case{0.2f, 20}, Case{0.83f, 83}, Case{1.f, 100}, Case{0.125f, 12}, Case{0.135f, 14},
                   Case{0.375f, 38}, Case{0.625f, 62}, Case{0.875f, 88}, Case{0.4249f, 42}, Case{0.4251f, 43}})
        EXPECT_EQ(BootController::Percent(c.value), c.percent) << c.value;
}

TEST_F(BootControllerTest, SetProgressFillsTheBarAndFormatsThePercentage) {
    WriteGame();
    GameServices::Initialize();
    BootController* controller = LoadBoot();
    ASSERT_NE(controller, nullptr);
    controller->SetProgress(0.125f);
    EXPECT_FLOAT_EQ(_fill->fillAmount, 0.125f);
    EXPECT_EQ(_label->text, "Загрузка 12%");

    // Without widgets there is nothing to show and nothing breaks.
    controller->progressFill = nullptr;
    controller->progressLabel = nullptr;
    controller->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(_fill->fillAmount, 0.125f);
}
