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

// Loads deliberately damaged configurations and checks both what comes out and what is logged.
// Each test writes its JSON into a temporary folder set as the root of Resources, starts a
// LogCapture, loads, and then compares the fields with their defaults and searches the captured
// text. A load must return an object in each of these cases, so the damage shows only in the log
// and in the default values.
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
    // Has to exist before the load whose messages it collects.
    Engine::LogCapture log;
    auto config = Engine::Resources::Load<GameConfig>("Config/Broken");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->startingCrystals, 100);
    EXPECT_EQ(config->deckMaxSize, 20);  // good fields still load
    EXPECT_EQ(config->versionSuffix, "beta");
    EXPECT_EQ(config->cards, nullptr);
    EXPECT_TRUE(config->categoryIcons.empty());
    // The asset path and the quoted field name are matched together with the Russian wording, so a
    // change to the log text has to be repeated here.
    for (const char* field : {"startingCrystals", "versionSuffix", "cards", "categoryIcons"})
        EXPECT_TRUE(log.Contains(std::string("Config/Broken: поле \"") + field + "\"")) << field;
    EXPECT_FALSE(log.Contains("\"deckMaxSize\""));
}

TEST_F(MalformedAssets, FileThatIsNotJsonLoadsWithDefaults) {
    folder.Write("Config/Garbage.json", "{ this is not json");
    folder.Write("Config/List.json", "[1, 2, 3]");
    Engine::LogCapture log;
    // The first file cannot be parsed. The second is valid JSON but a list where an object is
    // expected.
    for (const char* path : {"Config/Garbage", "Config/List"}) {
        auto config = Engine::Resources::Load<GameConfig>(path);
        ASSERT_NE(config, nullptr) << path;
        EXPECT_EQ(config->nicknameMaxLength, 16) << path;
        EXPECT_TRUE(log.Contains(std::string("[Data] ") + path)) << path;
    }
}

// Cutting 9223372036854775807 or 18446744073709551615 down to 32 bits would give -1, a value that
// looks like a real setting.
TEST_F(MalformedAssets, NumbersBeyondTheirFieldKeepTheDefaultInsteadOfWrapping) {
    // Converting these into an int (or a float) is undefined: each must be refused and named.
    folder.Write("Config/Huge.json", R"({
        "startingCrystals": 4.1e31,
        "deckMaxSize": 9223372036854775807,
        "nicknameMaxLength": -1e300,
        "botWinReward": 18446744073709551615,
        "categoryIcons": [{"category": 0, "offsetX": 1e300}],
        "nicknameMinLength": 2
    })");
    Engine::LogCapture log;
    auto config = Engine::Resources::Load<GameConfig>("Config/Huge");
    ASSERT_NE(config, nullptr);
    const GameConfig defaults;
    EXPECT_EQ(config->startingCrystals, defaults.startingCrystals);
    EXPECT_EQ(config->deckMaxSize, defaults.deckMaxSize);
    EXPECT_EQ(config->nicknameMaxLength, defaults.nicknameMaxLength);
    EXPECT_EQ(config->botWinReward, defaults.botWinReward);
    // A bad offset costs only that field: the icon entry stays in the list, with offset 0.
    ASSERT_EQ(config->categoryIcons.size(), 1u);
    EXPECT_EQ(config->categoryIcons[0].offsetX, 0.f);
    EXPECT_EQ(config->nicknameMinLength, 2);
    for (const char* field : {"startingCrystals", "deckMaxSize", "nicknameMaxLength", "botWinReward", "offsetX"})
        EXPECT_TRUE(log.Contains(std::string("поле \"") + field + "\" не прочитано (число вне")) << field;
}
