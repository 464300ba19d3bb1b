// Battle rules: how stat lines score, effect tags, dodge / bonus / shredder cards, power,
// best and worst sections, the shuffle's draws, and the battle's generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string_view>
#include <vector>

#include "battle/BattleRandom.hpp"
#include "battle/BattleRules.hpp"
#include "battle/CardTraits.hpp"

namespace Tavolin::Tests {
namespace {

namespace BattleRules = UI::BattleRules;
using UI::BattleRandom;

using Data::CardCategory;
using Data::CardDefinition;
using Data::CardStat;
using Data::LocalizedString;

CardDefinition Card(std::vector<CardStat> lines, CardCategory category = CardCategory::Hero) {
    CardDefinition card;
    card.stats = std::move(lines);
    card.category = category;
    return card;
}

CardDefinition OneLine(CardStat line) { return Card({line, {}, {}, {}}); }

TEST(BattleRulesTest, StatLinesScoreByTheirKind) {
    const struct {
        CardStat line;
        int value;
    } cases[] = {
        {{7, ""}, 7},
        {{-5, ""}, 0},
        {{0, ""}, 0},
        {{3, "=12"}, 12},
        {{500, "  =12  "}, 12},         // blanks around, value ignored
        {{0, "= 12"}, 12},              // blanks after "="
        {{0, "\u00a0=+8\t"}, 8},        // no-break space, explicit sign
        {{40, "=abc"}, 0},              // "=" then letters
        {{40, "=-4"}, 0},               // negative fixed value
        {{40, "="}, 0},
        {{40, "=12x"}, 0},
        {{40, "=99999999999"}, 0},      // beyond 32 bits does not parse
        {{70, "grab_card"}, 0},         // an effect line scores nothing
        {{70, "unknown_effect"}, 0},
        {{70, "   "}, 0},               // a tag of blanks is still a tag
        {{12000, ""}, 12000},           // StatValue is not capped
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleRules::StatValue(OneLine(c.line), 0), c.value) << "value " << c.line.value << " tag '" << c.line.tag << "'";
}

TEST(BattleRulesTest, PointsAreCappedButPowerIsNot) {
    const CardDefinition big = Card({{12000, ""}, {0, "=20000"}, {5, ""}, {0, ""}});
    EXPECT_EQ(BattleRules::Points(big, 0), 9999);
    EXPECT_EQ(BattleRules::Points(big, 1), 9999);
    EXPECT_EQ(BattleRules::Points(big, 2), 5);
    EXPECT_EQ(BattleRules::Power(big), 12000 + 20000 + 5);
}

TEST(BattleRulesTest, SectionsOutsideTheFieldAndMissingLinesAreWorthNothing) {
    const CardDefinition card = Card({{9, ""}, {8, ""}});  // only two lines authored
    EXPECT_EQ(BattleRules::StatValue(card, 1), 8);
    EXPECT_EQ(BattleRules::StatValue(card, 3), 0);
    EXPECT_EQ(BattleRules::StatValue(card, 4), 0);
    EXPECT_EQ(BattleRules::StatValue(card, -1), 0);
    EXPECT_EQ(BattleRules::StatTag(card, 7), "");
}

TEST(BattleRulesTest, TagsAreTrimmedAndLowerCased) {
    EXPECT_EQ(BattleRules::StatTag(OneLine({70, "grab_card"}), 0), "grab_card");
    EXPECT_EQ(BattleRules::StatTag(OneLine({0, "  GRAB_Card\t"}), 0), "grab_card");
    EXPECT_EQ(BattleRules::StatTag(OneLine({0, " =12 "}), 0), "=12");
    EXPECT_EQ(BattleRules::StatTag(OneLine({5, ""}), 0), "");

    const CardDefinition grab = Card({{1, ""}, {2, ""}, {70, " Grab_Card "}, {0, ""}});
    EXPECT_TRUE(BattleRules::HasTag(grab, BattleRules::TagGrab));
    EXPECT_FALSE(BattleRules::HasTag(grab, BattleRules::TagSee));
    EXPECT_FALSE(BattleRules::HasTag(OneLine({0, "grab_cards"}), BattleRules::TagGrab));
    EXPECT_TRUE(BattleRules::HasTag(Card({{}, {}, {}, {0, "*2"}}), BattleRules::TagDouble));
    // A plain card carries no tag, not even the empty one.
    EXPECT_FALSE(BattleRules::HasTag(Card({{1, ""}, {2, ""}, {3, ""}, {4, ""}}), ""));
}

TEST(BattleRulesTest, BonusCardCountsOnlyItsBestSection) {
    const CardDefinition bonus = Card({{5, ""}, {40, ""}, {40, ""}, {0, ""}}, CardCategory::Bonus);
    EXPECT_TRUE(BattleRules::IsBonus(bonus));
    EXPECT_EQ(BattleRules::Power(bonus), 40);
    EXPECT_EQ(BattleRules::BestSection(bonus), 1);
    EXPECT_EQ(BattleRules::WorstSection(bonus, 1), 3);
    EXPECT_EQ(BattleRules::WorstSection(bonus, 3), 0);

    // Capped like a score on the field.
    EXPECT_EQ(BattleRules::Power(Card({{12000, ""}, {3, ""}, {0, ""}, {0, ""}}, CardCategory::Bonus)), 9999);
    EXPECT_FALSE(BattleRules::IsBonus(Card({{5, ""}, {40, ""}, {40, ""}, {0, ""}}, CardCategory::Robot)));
}

TEST(BattleRulesTest, BestAndWorstSectionsBreakTiesTowardsTheLowestIndex) {
    const CardDefinition flat = Card({{10, ""}, {10, ""}, {10, ""}, {10, ""}});
    EXPECT_EQ(BattleRules::BestSection(flat), 0);
    EXPECT_EQ(BattleRules::WorstSection(flat, 0), 1);
    EXPECT_EQ(BattleRules::WorstSection(flat, -1), 0);
    // Capping makes 12000 and 9999 equal.
    const CardDefinition capped = Card({{1, ""}, {9999, ""}, {12000, ""}, {0, "see_points"}});
    EXPECT_EQ(BattleRules::BestSection(capped), 1);
    EXPECT_EQ(BattleRules::WorstSection(capped, 2), 3);
    EXPECT_EQ(BattleRules::BestSection(Card({})), 0);
}

TEST(BattleRulesTest, DodgeIsFourBlankZeroLines) {
    const CardDefinition dodge = Card({{0, ""}, {0, ""}, {0, ""}, {0, ""}});
    EXPECT_TRUE(BattleRules::IsDodge(dodge));
    EXPECT_EQ(BattleRules::Power(dodge), 0);
    EXPECT_TRUE(BattleRules::IsDodge(Card({})));
    EXPECT_FALSE(BattleRules::IsDodge(Card({{0, ""}, {0, "*2"}, {0, ""}, {0, ""}})));
    EXPECT_FALSE(BattleRules::IsDodge(Card({{0, ""}, {0, ""}, {-1, ""}, {0, ""}})));
    EXPECT_FALSE(BattleRules::IsDodge(Card({{0, ""}, {0, ""}, {0, "=0"}, {0, ""}})));
}

TEST(BattleRulesTest, ShredderIsKnownByItsTitle) {
    const struct {
        LocalizedString title;
        bool shredder;
    } cases[] = {
        {{"Шреддер", ""}, true},
        {{"Большой ШРЕДДЕР-3000", "Big one"}, true},
        {{"Машина", "Mega SHREDDER"}, true},
        {{"", "shredder"}, true},
        {{"Шредер", "Shreder"}, false},
        {{"Машина", "Machine"}, false},
        {{"", ""}, false},
    };
    for (const auto& c : cases) {
        CardDefinition card;
        card.title = c.title;
        EXPECT_EQ(BattleRules::IsShredder(card), c.shredder) << c.title.ru << " / " << c.title.en;
    }
}

TEST(BattleRulesTest, DeckPowerSumsCardsAndSkipsNulls) {
    const CardDefinition a = Card({{1, ""}, {2, ""}, {3, ""}, {4, ""}});
    const CardDefinition bonus = Card({{5, ""}, {40, ""}, {40, ""}, {0, ""}}, CardCategory::Bonus);
    const std::vector<const CardDefinition*> deck = {&a, nullptr, &bonus};
    EXPECT_EQ(BattleRules::Power(deck), 50);
    const std::vector<CardDefinition> cards = {a, bonus, a};
    EXPECT_EQ(BattleRules::Power(cards), 60);
    EXPECT_EQ(BattleRules::Power(std::vector<const CardDefinition*>{}), 0);
}

TEST(BattleRulesTest, OutOfRangeIsTheDistanceToTheBand) {
    EXPECT_DOUBLE_EQ(BattleRules::OutOfRange(130, 95, 120), 10);
    EXPECT_DOUBLE_EQ(BattleRules::OutOfRange(90, 95, 120), 5);
    EXPECT_DOUBLE_EQ(BattleRules::OutOfRange(95, 95, 120), 0);
    EXPECT_DOUBLE_EQ(BattleRules::OutOfRange(120, 95, 120), 0);
    EXPECT_DOUBLE_EQ(BattleRules::OutOfRange(0, 0, 0), 0);
}

TEST(BattleRulesTest, ShuffleDrawsOncePerPositionFromTheEnd) {
    for (int size : {0, 1, 2, 5, 16}) {
        std::vector<int> list(static_cast<size_t>(size));
        std::iota(list.begin(), list.end(), 0);
        BattleRandom rng(1234);
        BattleRandom replay(1234);
        BattleRules::Shuffle(list, rng);

        // Fisher–Yates: position i swaps with Next(i + 1), for i from the end down to 1.
        std::vector<int> expected(static_cast<size_t>(size));
        std::iota(expected.begin(), expected.end(), 0);
        for (int i = size - 1; i >= 1; --i) std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(replay.Next(i + 1))]);
        EXPECT_EQ(list, expected) << size;
        // No draws beyond those: both generators are at the same place.
        EXPECT_EQ(rng.Next(1 << 30), replay.Next(1 << 30)) << size;
    }
}

TEST(BattleRulesTest, TraitsReadEveryCardAsTheRulesDo) {
    // The battle reads cards through their traits; they must never disagree with the rules.
    const struct {
        const char* name;
        CardDefinition card;
    } cases[] = {
        {"plain", Card({{7, ""}, {12000, ""}, {-3, ""}, {0, ""}})},
        {"fixed and effect lines", Card({{3, " =12 "}, {70, " Grab_Card "}, {0, "*2"}, {5, "=abc"}})},
        {"every effect", Card({{0, "use_shredder"}, {0, "SEE_POINTS"}, {0, "swap_points"}, {0, "save_card"}})},
        {"take and another", Card({{0, "take_card"}, {0, "another_cards"}, {9, ""}, {0, "unknown"}})},
        {"a blank tag", Card({{0, "   "}, {0, ""}, {0, ""}, {0, ""}})},
        {"dodge", Card({{0, ""}, {0, ""}, {0, ""}, {0, ""}})},
        {"no lines", Card({})},
        {"bonus", Card({{5, ""}, {40, ""}, {40, ""}, {0, ""}}, CardCategory::Bonus)},
    };
    const struct {
        UI::CardTag tag;
        std::string_view name;
    } tags[] = {
        {UI::CardTag::Grab, BattleRules::TagGrab},       {UI::CardTag::Shredder, BattleRules::TagShredder},
        {UI::CardTag::Double, BattleRules::TagDouble},   {UI::CardTag::See, BattleRules::TagSee},
        {UI::CardTag::Swap, BattleRules::TagSwap},       {UI::CardTag::Save, BattleRules::TagSave},
        {UI::CardTag::Take, BattleRules::TagTake},       {UI::CardTag::Another, BattleRules::TagAnother},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UI::CardTraits traits = UI::CardTraits::Of(c.card);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(traits.points[static_cast<size_t>(s)], BattleRules::Points(c.card, s)) << s;
        for (const auto& t : tags) EXPECT_EQ(traits.Has(t.tag), BattleRules::HasTag(c.card, t.name)) << t.name;
        EXPECT_EQ(traits.dodge, BattleRules::IsDodge(c.card));
        EXPECT_EQ(traits.power, BattleRules::Power(c.card));
        EXPECT_EQ(traits.best, BattleRules::BestSection(c.card));
    }
    // A line's own effect, as the double reads it.
    const UI::CardTraits mixed = UI::CardTraits::Of(cases[1].card);
    EXPECT_EQ(mixed.line, (std::array<UI::CardTag, 4>{UI::CardTag::Other, UI::CardTag::Grab, UI::CardTag::Double,
                                                      UI::CardTag::Other}));
}

// --- The battle's generator ---

TEST(BattleRandomTest, MapsEachDrawOfTheTwisterByMultiplyAndShift) {
    // std::mt19937 seeded with 1 gives 1791095845, 4282876139, 3093770124 first; saved seeds and
    // scripted battles replay only while these stay the numbers the battle sees.
    BattleRandom rng(1);
    EXPECT_EQ(rng.Next(100), 41);
    EXPECT_EQ(rng.Next(2, 5), 4);
    EXPECT_DOUBLE_EQ(rng.NextDouble(), 3093770124.0 / 4294967296.0);
    EXPECT_EQ(BattleRandom(), BattleRandom(1));
}

TEST(BattleRandomTest, EveryCallDrawsOnceEvenForAnEmptyRange) {
    BattleRandom rng(77);
    BattleRandom replay(77);
    EXPECT_EQ(rng.Next(0), 0);
    EXPECT_EQ(rng.Next(-4), 0);
    EXPECT_EQ(rng.Next(5, 5), 5);
    EXPECT_EQ(rng.Next(9, 2), 9);
    for (int i = 0; i < 4; ++i) replay.NextDouble();
    EXPECT_EQ(rng, replay);
    EXPECT_EQ(rng.Next(1 << 30), replay.Next(1 << 30));
}

TEST(BattleRandomTest, StaysWithinItsRangesAndReachesEveryValue) {
    BattleRandom rng(5);
    std::set<int> small, shifted;
    for (int i = 0; i < 2000; ++i) {
        const int a = rng.Next(6);
        const int b = rng.Next(-2, 3);
        const double d = rng.NextDouble();
        ASSERT_TRUE(a >= 0 && a < 6) << a;
        ASSERT_TRUE(b >= -2 && b < 3) << b;
        ASSERT_TRUE(d >= 0 && d < 1) << d;
        small.insert(a);
        shifted.insert(b);
    }
    EXPECT_EQ(small, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(shifted, (std::set<int>{-2, -1, 0, 1, 2}));
}

}  // namespace
}  // namespace Tavolin::Tests
