// A broken asset never takes the game down: bad fields keep their defaults, a file that is not
// JSON loads with defaults, and the log names the file and the field.
#include <gtest/gtest.h>

#include "data/DataAssets.hpp"
#include "data/GameConfig.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "support/TempFolder.hpp"

using namespace Tavolin;
using namespace Tavolin::Data;

class MalformedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot(folder.Path());
        RegisterDataAssetTypes();
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot({});
    }
    Tests::TempFolder folder;
};

TEST_F(MalformedAssets, BadFieldsKeepDefaultsAndAreNamed) {
    folder.Write("Config/Broken.json", R"({
        "startingCrystals": "lots",
        "deckMaxSize": 20,
        "versionSuffix": 7,
        "cards": 12,
        "categoryIcons": {"not": "a list"}
    })");
    Engine::LogCapture log;
    auto config = Engine::Resources::Load<GameConfig>("Config/Broken");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->startingCrystals, 100);
    EXPECT_EQ(config->deckMaxSize, 20);  // good fields still load
    EXPECT_EQ(config->versionSuffix, "beta");
    EXPECT_EQ(config->cards, nullptr);
    EXPECT_TRUE(config->categoryIcons.empty());
    for (const char* field : {"startingCrystals", "versionSuffix", "cards", "categoryIcons"})
        EXPECT_TRUE(log.Contains(std::string("Config/Broken: поле \"") + field + "\"")) << field;
    EXPECT_FALSE(log.Contains("\"deckMaxSize\""));
}

TEST_F(MalformedAssets, FileThatIsNotJsonLoadsWithDefaults) {
    folder.Write("Config/Garbage.json", "{ this is not json");
    folder.Write("Config/List.json", "[1, 2, 3]");
    Engine::LogCapture log;
    for (const char* path : {"Config/Garbage", "Config/List"}) {
        auto config = Engine::Resources::Load<GameConfig>(path);
        ASSERT_NE(config, nullptr) << path;
        EXPECT_EQ(config->nicknameMaxLength, 16) << path;
        EXPECT_TRUE(log.Contains(std::string("[Data] ") + path)) << path;
    }
}
