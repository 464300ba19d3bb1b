// A small set of game assets in a temporary folder for the registry, boot and audio tests:
// a root configuration, a two-card catalogue, a localization table and short generated clips.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/audio/TestWav.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Resources.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "support/TempFolder.hpp"
#include "ui/Statics.hpp"

namespace Tavolin::Tests {

class GameAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot(assets.Path());
        // A Russian device, whatever this machine is set to.
        Engine::Application::SetSystemLanguageOverride("ru");
        UI::ResetAllStatics();
    }
    void TearDown() override {
        UI::ResetAllStatics();
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot({});
        Engine::Application::SetSystemLanguageOverride({});
    }

    void WriteJson(const std::string& path, const nlohmann::json& json) const { assets.Write(path + ".json", json.dump(2)); }

    void WriteClip(const std::string& path, double seconds = 1.0) const {
        std::vector<uint8_t> wav = MakeSineWav(seconds);
        assets.Write(path + ".wav", std::string(wav.begin(), wav.end()));
    }

    // The root configuration with a catalogue, texts and audio; `overrides` replaces or adds keys.
    void WriteGame(const nlohmann::json& overrides = nlohmann::json::object()) const {
        WriteJson("Cards/CardDatabase",
                  {{"series", {{{"id", "s1"}, {"name", {{"ru", "Огни"}, {"en", "Lights"}}}}}},
                   {"cards", {{{"id", "1"}, {"seriesId", "s1"}}, {{"id", "2"}, {"seriesId", "s1"}}}}});
        WriteJson("Localization/Texts",
                  {{"entries",
                    {{{"key", "boot.loading"}, {"ru", "Загрузка {0}%"}, {"en", "Loading {0}%"}},
                     {{"key", "greeting"}, {"ru", "Привет"}, {"en", "Hello"}}}}});
        for (const char* clip : {"Click", "Purchase", "Loading", "Menu", "Battle"}) WriteClip(std::string("Audio/") + clip);
        WriteJson("Audio/AudioConfig", {{"loadingMusic", "Audio/Loading"},
                                        {"menuMusic", "Audio/Menu"},
                                        {"click", "Audio/Click"},
                                        {"purchase", "Audio/Purchase"}});
        nlohmann::json config = {{"cards", "Cards/CardDatabase"},
                                 {"localization", "Localization/Texts"},
                                 {"audio", "Audio/AudioConfig"}};
        config.update(overrides);
        WriteJson("GameConfig", config);
    }

    // Frames run in a headless engine; declared first so that it outlives the folder's users.
    Engine::TestHost host;
    TempFolder assets;
};

}  // namespace Tavolin::Tests
