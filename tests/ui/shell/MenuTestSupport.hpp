// The real main scene on the shipped content, headless, with a chosen save: what the menu
// tests drive and look at.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/Audio.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/ObjectPath.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "localization/Loc.hpp"
#include "scenes/MainScene.hpp"
#include "services/GameServices.hpp"
#include "ui/Statics.hpp"

namespace Tavolin::Tests {

// One-shot effects played since the last clear whose clip name contains `name`.
inline int OneShotsPlayed(std::string_view name) {
    const auto& plays = Engine::Audio::Null()->Plays();
    return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const Engine::AudioPlay& p) {
        return p.kind == Engine::AudioPlayKind::OneShot && p.clipName.find(name) != std::string::npos;
    }));
}

class MainSceneTest : public ::testing::Test {
protected:
    // Loads the main scene over `save` (a folder of tests/fixtures/saves, or empty for a fresh
    // profile) and runs its first frames.
    void Load(const std::string& save = "needs-welcome", Data::GameLanguage language = Data::GameLanguage::Russian) {
        if (!save.empty())
            std::filesystem::copy_file(std::filesystem::path(TAVOLIN_TEST_FIXTURES) / "saves" / save / "player_profile.json",
                                       host.DataDir() / "player_profile.json");
        Services::GameServices::Initialize();
        Loc::SetLanguage(language);
        Scenes::RegisterMainScene();
        ASSERT_TRUE(Engine::SceneManager::LoadScene(Scenes::MainSceneName));
        host.Step(3);
        Engine::Audio::Null()->ClearPlays();
    }

    void SetUp() override {
        Engine::Resources::SetRoot(TAVOLIN_TEST_ASSETS);
        UI::ResetAllStatics();
    }
    void TearDown() override {
        UI::ResetAllStatics();
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot({});
    }

    // Paths as scripts write them ("//" at any depth); the active match first.
    static Engine::GameObject* Find(std::string_view path) {
        Engine::GameObject* object = Engine::ObjectPath::Find(path).object;
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    template <class T>
    static T* FindComponent(std::string_view path) {
        Engine::GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static int Played(std::string_view name) { return OneShotsPlayed(name); }
    void TapPath(std::string_view path) {
        if (Engine::GameObject* object = Find(path)) host.Tap(object);
        host.Step(2);
    }

    Engine::LogCapture quiet;
    Engine::TestHost host;
};

}  // namespace Tavolin::Tests
