// The root configuration: version label, category lookups, and loading it from asset files with
// every reference resolved, defaults kept for missing keys, and the weak instance cache.
#include "data/GameConfig.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "data/DataAssets.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/RenderResources.hpp"
#include "engine/render/Texture.hpp"
#include "support/TempFolder.hpp"

using namespace Tavolin::Data;
using Tavolin::Engine::Application;
using Tavolin::Engine::Resources;
using Tavolin::Engine::Sprite;

namespace {

// Exercises GameConfig at two levels. The plain tests fill one in memory and ask for its label and
// category lookups. The fixture tests write JSON and PNG files into a temporary folder, make it
// the root of Resources and load from there; a load follows the paths inside the JSON, so one call
// also brings in the linked tables, boosters and sprites. Loaded assets are shared state that
// outlives a single test, which is why the fixture unloads before and after each one.
CategoryIcon Icon(CardCategory category, float offsetX, AssetPtr<Sprite> sprite = nullptr) {
    return CategoryIcon{category, std::move(sprite), offsetX};
}

class DataConfigAssets : public ::testing::Test {
protected:
    Tavolin::Tests::TempFolder folder;

    // Unloading first drops what an earlier test may have left loaded, since tests here reuse the
    // path GameConfig.json with different content. Render types are registered along with the data
    // types because the configuration refers to sprites too.
    void SetUp() override {
        Resources::SetRoot(folder.Path());
        Resources::UnloadAll();
        Tavolin::Engine::RegisterRenderResourceTypes();
        RegisterDataAssetTypes();
    }
    // Runs before the folder member is destroyed, so the root no longer names the temporary
    // directory by then.
    void TearDown() override {
        Resources::UnloadAll();
        Resources::SetRoot({});
    }
    // Creates the parent directories itself, since IMG_SavePNG does not. Plain white will do
    // because the tests compare which sprite object they get, not its pixels. A failed ASSERT_EQ
    // leaves this helper but not the test that called it.
    void WritePng(const std::string& relative) {
        std::filesystem::create_directories((folder.Path() / relative).parent_path());
        ASSERT_EQ(IMG_SavePNG(Tavolin::Engine::Texture::SolidWhite()->Surface(), (folder.Path() / relative).string().c_str()), 0);
    }
};

}  // namespace

TEST(DataGameConfig, VersionLabelAddsTheSuffixOnlyWhenThereIsOne) {
    GameConfig config;
    // A new configuration starts with the suffix "beta". The space goes with the suffix, so an
    // empty one must leave nothing after the version. Asking Application for the version keeps the
    // test valid when that number changes.
    EXPECT_EQ(config.VersionLabel(), "ver. " + Application::Version() + " beta");
    config.versionSuffix = "";
    EXPECT_EQ(config.VersionLabel(), "ver. " + Application::Version());
    config.versionSuffix = "rc 2";
    EXPECT_EQ(config.VersionLabel(), "ver. " + Application::Version() + " rc 2");
}

TEST(DataGameConfig, FirstCategoryIconEntryWins) {
    auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    GameConfig config;
    config.categoryIcons = {Icon(CardCategory::Robot, -4.5f, first), Icon(CardCategory::Hero, 2),
                            Icon(CardCategory::Robot, 10, second)};
    EXPECT_FLOAT_EQ(config.GetCategoryOffset(CardCategory::Robot), -4.5f);
    EXPECT_EQ(config.GetCategoryIcon(CardCategory::Robot), first);
    // Bonus has no entry at all, while Hero below has one without a sprite. Both give a null icon,
    // and the missing entry gives offset 0.
    EXPECT_FLOAT_EQ(config.GetCategoryOffset(CardCategory::Bonus), 0.f);
    EXPECT_EQ(config.GetCategoryIcon(CardCategory::Bonus), nullptr);
    EXPECT_EQ(config.GetCategoryIcon(CardCategory::Hero), nullptr);
}

TEST_F(DataConfigAssets, LoadsEveryReferenceAndKeepsDefaultsForMissingKeys) {
    // References carry no extension: "Sprites/CardBack" finds this .png, while "Data/Cards" finds
    // a .json. The files have to exist before the load that follows the references.
    WritePng("Sprites/CardBack.png");
    WritePng("Sprites/Robot.png");
    folder.Write("GameConfig.json", R"({
        "cards": "Data/Cards", "rarity": "Data/Rarity", "shop": "Data/Shop", "avatars": "Data/Avatars",
        "achievements": "Data/Achievements", "cheatCodes": "Data/Codes", "localization": "Data/Texts",
        "audio": "Data/Audio", "cardBack": "Sprites/CardBack", "welcomeBooster": "Boosters/Welcome",
        "categoryIcons": [{"category": 2, "icon": "Sprites/Robot", "offsetX": -3}],
        "startingCrystals": 250, "versionSuffix": "",
        "socialLinks": [{"id": "site", "label": {"ru": "Сайт", "en": "Site"}, "url": "https://example.org"}],
        "unknownKey": 1
    })");
    folder.Write("Data/Cards.json", R"({"series": [{"id": "s", "name": {"ru": "С"}}],
        "cards": [{"id": "1", "seriesId": "s", "rarity": 1}]})");
    folder.Write("Data/Rarity.json", R"({"entries": [{"rarity": 1, "sellPrice": 4}]})");
    folder.Write("Data/Shop.json", R"({"sections": [{"id": "main", "boosters": ["Boosters/Welcome", "Boosters/Forest"]}]})");
    folder.Write("Data/Avatars.json", R"({"avatars": [{"id": "fox", "sprite": "Sprites/Robot"}]})");
    folder.Write("Data/Achievements.json",
                 R"({"achievements": [{"id": "open", "condition": 6, "booster": "Boosters/Forest", "rewards": [{"amount": 20}]}]})");
    folder.Write("Data/Codes.json", R"({"codes": [{"code": "hi"}]})");
    folder.Write("Data/Texts.json", R"({"entries": [{"key": "common.ok", "ru": "ОК", "en": "OK"}]})");
    folder.Write("Data/Audio.json", "{}");
    folder.Write("Boosters/Welcome.json", R"({"id": "welcome", "slots": [{"count": 5}]})");
    folder.Write("Boosters/Forest.json", R"({"id": "forest", "packSprite": "Sprites/CardBack", "price": 40})");

    const auto config = Resources::Load<GameConfig>(GameConfig::ResourcePath);
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->cards, nullptr);
    ASSERT_NE(config->rarity, nullptr);
    ASSERT_NE(config->shop, nullptr);
    ASSERT_NE(config->avatars, nullptr);
    ASSERT_NE(config->achievements, nullptr);
    ASSERT_NE(config->cheatCodes, nullptr);
    ASSERT_NE(config->localization, nullptr);
    ASSERT_NE(config->audio, nullptr);
    ASSERT_NE(config->cardBack, nullptr);
    ASSERT_NE(config->welcomeBooster, nullptr);

    EXPECT_NE(config->cards->GetCard("1"), nullptr);
    // The JSON stores enums as numbers: rarity 1 is Rare, just as category 2 is Robot and
    // condition 6 is OpenBoosters in the checks below.
    EXPECT_EQ(config->rarity->GetSellPrice(CardRarity::Rare), 4);
    // The file has "hi", so the lookup must ignore case.
    EXPECT_NE(config->cheatCodes->Find("HI"), nullptr);
    EXPECT_TRUE(config->localization->Contains("common.ok"));
    EXPECT_EQ(config->welcomeBooster->MaxCards(), 5);
    EXPECT_EQ(config->GetCategoryIcon(CardCategory::Robot), config->avatars->avatars.at(0).sprite);
    // Two null sprites would also compare equal, so the check above proves sharing only together
    // with this one.
    EXPECT_NE(config->GetCategoryIcon(CardCategory::Robot), nullptr);
    EXPECT_FLOAT_EQ(config->GetCategoryOffset(CardCategory::Robot), -3.f);

    // One path, one object: the shop, the configuration and the achievement share their boosters.
    const auto forest = config->shop->FindBooster("forest");
    // Has to hold before the lines below: a null forest would equal a null booster, and reading
    // its packSprite would crash.
    ASSERT_NE(forest, nullptr);
    EXPECT_EQ(config->shop->FindBooster("welcome"), config->welcomeBooster);
    EXPECT_EQ(config->achievements->Get("open")->booster, forest);
    EXPECT_EQ(forest->packSprite, config->cardBack);
    EXPECT_EQ(forest->price, 40);
    EXPECT_EQ(config->achievements->Get("open")->condition, AchievementCondition::OpenBoosters);
    // The reward in the file gives only an amount, so Crystals is the default type.
    EXPECT_EQ(config->achievements->Get("open")->rewards.at(0).type, RewardType::Crystals);

    EXPECT_EQ(config->startingCrystals, 250);
    // The file sets an empty suffix, and that replaces the default "beta". A key with an empty
    // value is not the same as a missing key.
    EXPECT_EQ(config->VersionLabel(), "ver. " + Application::Version());
    ASSERT_EQ(config->socialLinks.size(), 1u);
    EXPECT_EQ(config->socialLinks[0].label.en, "Site");
    EXPECT_EQ(config->socialLinks[0].icon, nullptr);
    // Not in the file: the defaults of a new configuration.
    EXPECT_EQ(config->welcomeBoosterCount, 2);
    EXPECT_EQ(config->nicknameChangeCost, 100);
    EXPECT_EQ(config->nicknameMinLength, 3);
    EXPECT_EQ(config->nicknameMaxLength, 16);
    EXPECT_EQ(config->deckMaxSize, 16);
    EXPECT_EQ(config->botWinReward, 150);
    EXPECT_EQ(config->botDrawReward, 50);
    EXPECT_EQ(config->categoryLayoutRevision, 0);
}

TEST_F(DataConfigAssets, BrokenReferenceLoadsAsNone) {
    // Three ways to refer to nothing: a path without a file, an empty path and a null. None of
    // them stops the configuration itself from loading.
    folder.Write("GameConfig.json", R"({"cards": "Data/Missing", "shop": "", "rarity": null})");
    const auto config = Resources::Load<GameConfig>(GameConfig::ResourcePath);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->cards, nullptr);
    EXPECT_EQ(config->shop, nullptr);
    EXPECT_EQ(config->rarity, nullptr);
    EXPECT_EQ(config->startingCrystals, 100);
}

TEST_F(DataConfigAssets, InstanceRetriesMissingAssetAndReloadsOnceUnloaded) {
    // Without a file there is no instance, and that result must not be remembered, since the same
    // call has to succeed once the file is written.
    EXPECT_EQ(GameConfig::Instance(), nullptr);

    folder.Write("GameConfig.json", R"({"startingCrystals": 1})");
    auto first = GameConfig::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->startingCrystals, 1);
    EXPECT_EQ(GameConfig::Instance(), first);

    // Unloaded by the platform and let go of by everyone: the next access loads the file again.
    folder.Write("GameConfig.json", R"({"startingCrystals": 2})");
    Resources::UnloadAll();
    // Both steps are needed. As long as first owns the old object, the weak cache can still hand
    // it out with the value 1, even though Resources has dropped it.
    first.reset();
    auto second = GameConfig::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->startingCrystals, 2);
}
