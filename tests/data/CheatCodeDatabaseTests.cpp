// Redeemable codes: normalizing what the player types (Cyrillic included) and which authored
// code a typed one finds, in release and development builds.
#include "data/CheatCodeDatabase.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.hpp"

using namespace Tavolin::Data;
using Tavolin::Engine::Application;

namespace {

// The development flag is global to the process. It is saved when the fixture is constructed,
// before the test body can change it, and restored in TearDown so that later tests do not inherit
// it.
class DataCheatCodes : public ::testing::Test {
protected:
    bool _wasDevelopment = Application::IsDevelopmentBuild();
    void TearDown() override { Application::SetDevelopmentBuild(_wasDevelopment); }

    // By default a code is active and works in every build, so each test names only the property
    // it is about.
    static CheatCodeDefinition Code(std::string code, bool active = true, bool developmentOnly = false, std::string note = {}) {
        CheatCodeDefinition definition;
        definition.code = std::move(code);
        definition.active = active;
        definition.developmentOnly = developmentOnly;
        definition.note = std::move(note);
        return definition;
    }
};

}  // namespace

TEST_F(DataCheatCodes, NormalizeTrimsAndLowersAnyScript) {
    struct Case {
        const char* typed;
        const char* normalized;
    };
    const Case cases[] = {
        {"  HeLLo \t\n", "hello"},
        {"ПРИВЕТ2024", "привет2024"},
        {"\u00a0Ёлка\u3000", "ёлка"},  // no-break and ideographic spaces count as blanks
        {"Two Words", "two words"},    // inner blanks stay
        {"   ", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CheatCodeDatabase::Normalize(c.typed), c.normalized) << c.typed;
}

TEST_F(DataCheatCodes, TypedCodeMatchesIgnoringCaseAndBlanks) {
    CheatCodeDatabase db;
    // The authored text is normalized as well as the typed one: " Start " is stored with blanks
    // and a capital and is still found by "start".
    db.codes = {Code(" Start "), Code("ЗВЕЗДА")};
    EXPECT_EQ(db.Find("start"), &db.codes[0]);
    EXPECT_EQ(db.Find("  START\t"), &db.codes[0]);
    EXPECT_EQ(db.Find("звезда "), &db.codes[1]);
    // The whole code has to match; a prefix is not enough. Input made only of blanks normalizes to
    // nothing and finds no code.
    EXPECT_EQ(db.Find("star"), nullptr);
    EXPECT_EQ(db.Find("  "), nullptr);
}

TEST_F(DataCheatCodes, InactiveCodesAreSkipped) {
    CheatCodeDatabase db;
    // An inactive code does not end the search, so the second gift is reached behind the first.
    db.codes = {Code("gift", false, false, "old"), Code("gift", true, false, "new"), Code("gone", false)};
    ASSERT_NE(db.Find("GIFT"), nullptr);
    EXPECT_EQ(db.Find("GIFT")->note, "new");
    EXPECT_EQ(db.Find("gone"), nullptr);
}

TEST_F(DataCheatCodes, DevelopmentOnlyCodeWorksOnlyInDevelopmentBuilds) {
    CheatCodeDatabase db;
    db.codes = {Code("dev", true, true)};
    Application::SetDevelopmentBuild(true);
    EXPECT_EQ(db.Find("DEV"), &db.codes[0]);
    Application::SetDevelopmentBuild(false);
    EXPECT_EQ(db.Find("DEV"), nullptr);
}

TEST_F(DataCheatCodes, FirstMatchDecidesEvenWhenItIsRefused) {
    CheatCodeDatabase db;
    // Both codes normalize to "twin". In a release build the first one matches, is refused for
    // being development only, and ends the search, so the second is not reached even though it is
    // open to everyone. Order in the list therefore matters for such duplicates, in contrast to
    // inactive codes.
    db.codes = {Code("twin", true, true, "development"), Code("Twin", true, false, "everyone")};
    Application::SetDevelopmentBuild(false);
    EXPECT_EQ(db.Find("twin"), nullptr);
    Application::SetDevelopmentBuild(true);
    ASSERT_NE(db.Find("twin"), nullptr);
    EXPECT_EQ(db.Find("twin")->note, "development");
}

TEST_F(DataCheatCodes, ReadsCodesWithRewardsFromJson) {
    // Reward types are stored as numbers, with 3 read as Title. Omitted keys take defaults: the
    // amount becomes 1, and a code with no flags is active and not restricted to development
    // builds.
    const auto db = nlohmann::json::parse(R"({"codes": [
        {"code": "BONUS", "developmentOnly": true, "rewards": [{"type": 0, "amount": 500}, {"type": 3, "id": "hero"}]},
        {"code": "plain"}]})").get<CheatCodeDatabase>();
    ASSERT_EQ(db.codes.size(), 2u);
    EXPECT_TRUE(db.codes[0].developmentOnly);
    ASSERT_EQ(db.codes[0].rewards.size(), 2u);
    EXPECT_EQ(db.codes[0].rewards[0].amount, 500);
    EXPECT_EQ(db.codes[0].rewards[1].type, RewardType::Title);
    EXPECT_EQ(db.codes[0].rewards[1].amount, 1);
    EXPECT_TRUE(db.codes[1].active);
    EXPECT_FALSE(db.codes[1].developmentOnly);
}
