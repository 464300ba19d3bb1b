// Effect texts: which cards have effects, the paragraphs in the fixed tag order after the
// dodge, and where a double applies.
#include "ui/cards/CardEffectInfo.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "localization/LocalizationTable.hpp"
#include "localization/Loc.hpp"
#include "ui/Statics.hpp"

namespace Tavolin::Tests {
namespace {

namespace Info = UI::CardEffectInfo;

Data::CardDefinition Card(std::vector<std::string> lines) {
    Data::CardDefinition card;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool number = lines[i].find_first_not_of("0123456789") == std::string::npos;
        card.stats[i] = number ? Data::CardStat{std::stoi(lines[i]), {}} : Data::CardStat{0, lines[i]};
    }
    return card;
}

class CardEffectInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        _table->entries = {{"effect.dodge", "Уклонение.", ""},      {"effect.take_card", "Выбор.", ""},
                           {"effect.use_shredder", "Шреддер.", ""}, {"effect.double", "Удвоение ({0}).", ""},
                           {"effect.double_any", "любая секция", ""}, {"effect.in_strength", "сила", ""},
                           {"effect.in_agility", "ловкость", ""},   {"effect.in_mastery", "мастерство", ""},
                           {"effect.in_intelligence", "интеллект", ""}};
        Loc::Initialize(_table, Data::GameLanguage::Russian);
    }
    void TearDown() override { UI::ResetAllStatics(); }

    std::shared_ptr<Data::LocalizationTable> _table = std::make_shared<Data::LocalizationTable>();
};

TEST_F(CardEffectInfoTest, DodgesAndTaggedLinesAreEffectsAndFixedLinesAreNot) {
    EXPECT_TRUE(Info::HasEffect(Card({"0", "0", "0", "0"})));
    EXPECT_TRUE(Info::HasEffect(Card({"3", "another_cards", "2", "1"})));
    EXPECT_FALSE(Info::HasEffect(Card({"3", "=5", "2", "1"})));
    EXPECT_FALSE(Info::HasEffect(Card({"3", "4", "2", "1"})));
    EXPECT_EQ(Info::Key("*2"), "double");
    EXPECT_EQ(Info::Key("see_points"), "see_points");
}

TEST_F(CardEffectInfoTest, ParagraphsFollowTheFixedOrderAfterTheDodge) {
    EXPECT_EQ(Info::Describe(Card({"0", "0", "0", "0"})), "Уклонение.");
    // Lines in the other order still read shredder first, then take.
    EXPECT_EQ(Info::Describe(Card({"take_card", "2", "2", "use_shredder"})), "Шреддер.\n\nВыбор.");
    EXPECT_EQ(Info::Describe(Card({"4", "4", "4", "4"})), "");
}

// A dodge is four untagged zero lines, so a dodge never carries a tag: zeros with a take tag
// make a take card, described by its one paragraph.
TEST_F(CardEffectInfoTest, ZerosWithATakeTagAreATakeCardNotADodge) {
    Data::CardDefinition card = Card({"0", "0", "0", "0"});
    card.stats[3].tag = "take_card";
    EXPECT_TRUE(Info::HasEffect(card));
    EXPECT_EQ(Info::Describe(card), "Выбор.");
}

TEST_F(CardEffectInfoTest, DoubleNamesItsSectionsOrAnySection) {
    EXPECT_EQ(Info::DoubleWhere(Card({"*2", "3", "*2", "1"})), "сила, мастерство");
    EXPECT_EQ(Info::Describe(Card({"*2", "3", "*2", "1"})), "Удвоение (сила, мастерство).");
    EXPECT_EQ(Info::DoubleWhere(Card({"*2", "*2", "*2", "*2"})), "любая секция");
    EXPECT_EQ(Info::DoubleWhere(Card({"1", "2", "3", "4"})), "любая секция");
}

}  // namespace
}  // namespace Tavolin::Tests
