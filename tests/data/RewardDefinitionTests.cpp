// Reward lines for the player: each reward type's text, names taken from the configuration or
// the id standing in, and the combined list with summed crystals and counted cosmetics.
#include "data/RewardDefinition.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameConfig.hpp"
#include "localization/Loc.hpp"
#include "localization/LocalizationTable.hpp"
#include "ui/Statics.hpp"

using namespace Tavolin::Data;
using Tavolin::Loc;
using Tavolin::NumberCulture;

namespace {

// Turns rewards into text for the player and compares whole strings. The fixture fills a
// translation table and a small configuration with one booster, one title and one series; Describe
// writes one reward by combining the two, and DescribeAll joins the lines for a list. Language and
// number format are global state in Loc, so they are set before each test and reset after it. The
// last test needs none of this and checks only how reward types map to cosmetic kinds.
RewardDefinition Reward(RewardType type, int amount = 1, std::string id = {}) { return {type, amount, std::move(id)}; }

class DataRewards : public ::testing::Test {
protected:
    std::shared_ptr<LocalizationTable> table = std::make_shared<LocalizationTable>();
    GameConfig config;

    void SetUp() override {
        // Each row holds a key, the Russian text and the English text. In the booster line {0} is
        // the amount and {1} the name, so a translation can place them freely. The singular
        // cosmetic texts have no placeholder, so they show neither a count nor an id.
        table->entries = {
            {"reward.crystals", "{0} кристаллов", "{0} crystals"},
            {"reward.avatar", "Аватар", "Avatar"},
            {"reward.avatars", "Аватары: {0}", "{0} avatars"},
            {"reward.frame", "Рамка", "Frame"},
            {"reward.frames", "Рамки: {0}", "{0} frames"},
            {"reward.background", "Фон", "Background"},
            {"reward.backgrounds", "Фоны: {0}", "{0} backgrounds"},
            {"reward.title", "Титул «{0}»", "Title \"{0}\""},
            {"reward.booster", "{1} ×{0}", "{1} x{0}"},
            {"reward.series", "Карты серии {0}", "Cards of {0}"},
        };
        // Fixes the number format, so the expected strings do not depend on the machine's locale.
        Loc::SetCultureForTests(NumberCulture::Invariant);
        Loc::Initialize(table, GameLanguage::English);

        auto booster = std::make_shared<BoosterDefinition>();
        booster->id = "B";
        booster->displayName = {"Лесной набор", "Forest pack"};
        auto shop = std::make_shared<ShopConfig>();
        // Boosters are found through the shop's sections, so the booster needs a section to be
        // known by name.
        shop->sections.push_back({"main", {}, {booster}});
        config.shop = shop;

        auto avatars = std::make_shared<AvatarDatabase>();
        CosmeticDefinition title;
        title.id = "hero";
        title.displayName = {"Герой", "Hero"};
        avatars->titles.push_back(title);
        config.avatars = avatars;

        auto cards = std::make_shared<CardDatabase>();
        cards->series.push_back({"forest", {"Лес", "Forest"}, 1, 10});
        config.cards = cards;
    }
    // Undoes what SetUp changed outside the fixture. Passing nullopt removes the culture override,
    // so later tests do not inherit it.
    void TearDown() override {
        Tavolin::UI::ResetAllStatics();
        Loc::SetCultureForTests(std::nullopt);
    }
};

}  // namespace

TEST_F(DataRewards, DescribeAllSumsCrystalsFirstAndCountsCosmeticsLast) {
    const std::vector<RewardDefinition> rewards{Reward(RewardType::Crystals, 30), Reward(RewardType::Avatar, 1, "A"),
                                                Reward(RewardType::Booster, 2, "B"), Reward(RewardType::Crystals, 20),
                                                Reward(RewardType::Avatar, 1, "C")};
    // The crystals 30 + 20 are merged into one line at the top although they are apart in the
    // list. The booster keeps its own line, and the two avatars become a count at the end.
    EXPECT_EQ(RewardDefinition::DescribeAll(rewards, &config), "50 crystals\nForest pack x2\n2 avatars");
}

// Title and series cards keep their places as single lines, because each has a name to show.
// Frames, backgrounds and avatars are counted and follow in the order in which their type first
// appeared: two frames, then one background and one avatar in the singular.
TEST_F(DataRewards, CosmeticCountsFollowFirstAppearanceAndOneReadsSingular) {
    const std::vector<RewardDefinition> rewards{Reward(RewardType::Frame, 1, "f1"), Reward(RewardType::Title, 1, "hero"),
                                                Reward(RewardType::UserbarBackground, 1, "bg"),
                                                Reward(RewardType::Avatar, 1, "a"), Reward(RewardType::Frame, 1, "f2"),
                                                Reward(RewardType::SeriesCards, 2, "forest")};
    EXPECT_EQ(RewardDefinition::DescribeAll(rewards, &config),
              "Title \"Hero\"\nCards of Forest\n2 frames\nBackground\nAvatar");
    EXPECT_EQ(RewardDefinition::DescribeAll({}, &config), "");
    // A crystal total of 0 gives no line, not "0 crystals".
    EXPECT_EQ(RewardDefinition::DescribeAll({Reward(RewardType::Crystals, 0)}, &config), "");
}

TEST_F(DataRewards, NamesComeFromTheConfigurationInTheCurrentLanguage) {
    EXPECT_EQ(Reward(RewardType::Title, 1, "hero").Describe(&config), "Title \"Hero\"");
    EXPECT_EQ(Reward(RewardType::SeriesCards, 3, "forest").Describe(&config), "Cards of Forest");
    // The same configuration is described again after the switch, so names and texts must be
    // picked at the time of the call.
    Loc::SetLanguage(GameLanguage::Russian);
    EXPECT_EQ(Reward(RewardType::Title, 1, "hero").Describe(&config), "Титул «Герой»");
    EXPECT_EQ(Reward(RewardType::Booster, 1, "B").Describe(&config), "Лесной набор ×1");
    EXPECT_EQ(Reward(RewardType::Crystals, 7).Describe(&config), "7 кристаллов");
}

// A name can be missing in three ways: the id is not in the configuration, the configuration has
// no such table, or there is no configuration at all. The line is still written, with the id in
// place of the name. A type outside the enum gives an empty text.
TEST_F(DataRewards, IdStandsInWhenTheNameIsUnknown) {
    struct Case {
        RewardDefinition reward;
        const GameConfig* config;
        const char* expected;
    };
    const GameConfig empty;
    const Case cases[] = {
        {Reward(RewardType::Title, 1, "ghost"), &config, "Title \"ghost\""},
        {Reward(RewardType::Title, 1, "hero"), nullptr, "Title \"hero\""},
        {Reward(RewardType::Booster, 4, "welcome"), &config, "welcome x4"},
        {Reward(RewardType::Booster, 1, "B"), &empty, "B x1"},
        {Reward(RewardType::SeriesCards, 1, "desert"), &config, "Cards of desert"},
        {Reward(RewardType::SeriesCards, 1, "forest"), nullptr, "Cards of forest"},
        {Reward(RewardType::Frame, 1, "f"), nullptr, "Frame"},
        {Reward(static_cast<RewardType>(42)), &config, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.reward.Describe(c.config), c.expected) << c.reward.id;
}

// For the types that are not cosmetic the answer is false, yet kind is still set, to Avatar.
// Callers therefore have to look at the returned bool before using kind.
TEST(DataRewardType, CosmeticTypesMapToTheirKind) {
    struct Case {
        RewardType type;
        bool cosmetic;
        CosmeticKind kind;
    };
    const Case cases[] = {{RewardType::Crystals, false, CosmeticKind::Avatar},
                          {RewardType::Avatar, true, CosmeticKind::Avatar},
                          {RewardType::Frame, true, CosmeticKind::Frame},
                          {RewardType::Title, true, CosmeticKind::Title},
                          {RewardType::UserbarBackground, true, CosmeticKind::UserbarBackground},
                          {RewardType::Booster, false, CosmeticKind::Avatar},
                          {RewardType::SeriesCards, false, CosmeticKind::Avatar}};
    for (const Case& c : cases) {
        // Starts as Title, which differs from the Avatar expected in the false rows, so a call
        // that left kind alone would be noticed there.
        CosmeticKind kind = CosmeticKind::Title;
        EXPECT_EQ(RewardDefinition::IsCosmetic(c.type, kind), c.cosmetic) << static_cast<int>(c.type);
        EXPECT_EQ(kind, c.kind) << static_cast<int>(c.type);
    }
}
