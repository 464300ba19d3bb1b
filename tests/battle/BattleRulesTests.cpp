// Battle rules: how stat lines score, effect tags, dodge / bonus / shredder cards, power,
// best and worst sections, and the shuffle's draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "battle/BattleRules.hpp"

namespace Tavolin::UI {
namespace {

using Data::CardCategory;
using Data::CardDefinition;
using Data::CardStat;
using Data::LocalizedString;

// The lines go in exactly as given and are not padded to four, so Card({}) has no lines at all and
// tests can cover short cards. The category defaults to Hero because it changes the result: under
// Bonus, Power counts a single section.
CardDefinition Card(std::vector<CardStat> lines, CardCategory category = CardCategory::Hero) {
    CardDefinition card;
    card.stats = std::move(lines);
    card.category = category;
    return card;
}

// The line under test sits in section 0, with three default lines behind it to fill the four
// sections.
CardDefinition OneLine(CardStat line) { return Card({line, {}, {}, {}}); }

TEST(BattleRulesTest, StatLinesScoreByTheirKind) {
    // Every row is read through section 0. A tag decides first: once there is one, the number
    // beside it no longer counts, so {70, "grab_card"} gives 0 and {3, "=12"} gives 12.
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
    // All rows share one assertion, so the message carries the value and the tag to show which row
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(BattleRules::StatValue(OneLine(c.line), 0), c.value) << "value " << c.line.value << " tag '" << c.line.tag << "'";
}

TEST(BattleRulesTest, PointsAreCappedButPowerIsNot) {
    // One plain and one fixed value lie above the cap, to show that Points limits both kinds to
    // 9999.
    const CardDefinition big = Card({{12000, ""}, {0, "=20000"}, {5, ""}, {0, ""}});
    EXPECT_EQ(BattleRules::Points(big, 0), 9999);
    EXPECT_EQ(BattleRules::Points(big, 1), 9999);
    EXPECT_EQ(BattleRules::Points(big, 2), 5);
    // The sum uses the uncapped values, 32005. Adding capped points instead would give 9999 + 9999
    // + 5 = 20003.
    EXPECT_EQ(BattleRules::Power(big), 12000 + 20000 + 5);
}

TEST(BattleRulesTest, SectionsOutsideTheFieldAndMissingLinesAreWorthNothing) {
    // Section 3 is on the field but has no line here, while 4 and -1 are off the field. Both cases
    // must give 0 instead of reading past the lines.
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

    // The tag sits in the third line with blanks and capitals, so HasTag has to look through the
    // sections and compare the normalised text.
    const CardDefinition grab = Card({{1, ""}, {2, ""}, {70, " Grab_Card "}, {0, ""}});
    EXPECT_TRUE(BattleRules::HasTag(grab, BattleRules::TagGrab));
    EXPECT_FALSE(BattleRules::HasTag(grab, BattleRules::TagSee));
    // The whole tag must match; merely starting with the grab tag is not enough.
    EXPECT_FALSE(BattleRules::HasTag(OneLine({0, "grab_cards"}), BattleRules::TagGrab));
    EXPECT_TRUE(BattleRules::HasTag(Card({{}, {}, {}, {0, "*2"}}), BattleRules::TagDouble));
    // A plain card carries no tag, not even the empty one.
    EXPECT_FALSE(BattleRules::HasTag(Card({{1, ""}, {2, ""}, {3, ""}, {4, ""}}), ""));
}

TEST(BattleRulesTest, BonusCardCountsOnlyItsBestSection) {
    // The sum would be 85, but a bonus card's power is its best section, 40. Sections 1 and 2 tie
    // at 40 and the lower index wins.
    const CardDefinition bonus = Card({{5, ""}, {40, ""}, {40, ""}, {0, ""}}, CardCategory::Bonus);
    EXPECT_TRUE(BattleRules::IsBonus(bonus));
    EXPECT_EQ(BattleRules::Power(bonus), 40);
    EXPECT_EQ(BattleRules::BestSection(bonus), 1);
    // The second argument is the section to leave out. Without 1 the lowest is the 0 in section 3;
    // without 3 the lowest is the 5 in section 0.
    EXPECT_EQ(BattleRules::WorstSection(bonus, 1), 3);
    EXPECT_EQ(BattleRules::WorstSection(bonus, 3), 0);

    // Capped like a score on the field.
    EXPECT_EQ(BattleRules::Power(Card({{12000, ""}, {3, ""}, {0, ""}, {0, ""}}, CardCategory::Bonus)), 9999);
    // The same lines under another category are no bonus card, so the category decides and not the
    // numbers.
    EXPECT_FALSE(BattleRules::IsBonus(Card({{5, ""}, {40, ""}, {40, ""}, {0, ""}}, CardCategory::Robot)));
}

TEST(BattleRulesTest, BestAndWorstSectionsBreakTiesTowardsTheLowestIndex) {
    const CardDefinition flat = Card({{10, ""}, {10, ""}, {10, ""}, {10, ""}});
    EXPECT_EQ(BattleRules::BestSection(flat), 0);
    EXPECT_EQ(BattleRules::WorstSection(flat, 0), 1);
    // No section has index -1, so nothing is left out and the first of the four equal sections
    // wins.
    EXPECT_EQ(BattleRules::WorstSection(flat, -1), 0);
    // Capping makes 12000 and 9999 equal.
    const CardDefinition capped = Card({{1, ""}, {9999, ""}, {12000, ""}, {0, "see_points"}});
    // Comparing uncapped values would pick section 2 with its 12000.
    EXPECT_EQ(BattleRules::BestSection(capped), 1);
    // With section 2 left out, 1, 9999 and the effect line's 0 remain, so the effect line is the
    // worst.
    EXPECT_EQ(BattleRules::WorstSection(capped, 2), 3);
    EXPECT_EQ(BattleRules::BestSection(Card({})), 0);
}

TEST(BattleRulesTest, DodgeIsFourBlankZeroLines) {
    const CardDefinition dodge = Card({{0, ""}, {0, ""}, {0, ""}, {0, ""}});
    EXPECT_TRUE(BattleRules::IsDodge(dodge));
    EXPECT_EQ(BattleRules::Power(dodge), 0);
    EXPECT_TRUE(BattleRules::IsDodge(Card({})));
    EXPECT_FALSE(BattleRules::IsDodge(Card({{0, ""}, {0, "*2"}, {0, ""}, {0, ""}})));
    // A line of -1 also scores 0, as does "=0" below, yet neither card is a dodge. The test must
    // read the raw value and the tag; a power of 0 does not prove a dodge.
    EXPECT_FALSE(BattleRules::IsDodge(Card({{0, ""}, {0, ""}, {-1, ""}, {0, ""}})));
    EXPECT_FALSE(BattleRules::IsDodge(Card({{0, ""}, {0, ""}, {0, "=0"}, {0, ""}})));
}

TEST(BattleRulesTest, ShredderIsKnownByItsTitle) {
    // Either language is enough, in any letter case, Cyrillic included, and the word may stand
    // inside a longer title. A spelling with one letter missing does not match.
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
    // The plain card gives 1 + 2 + 3 + 4 = 10 and the bonus card its best 40, so the deck is worth
    // 50 and not 95.
    EXPECT_EQ(BattleRules::Power(deck), 50);
    const std::vector<CardDefinition> cards = {a, bonus, a};
    EXPECT_EQ(BattleRules::Power(cards), 60);
    // The type is spelled out because Power also takes a vector of cards and a single card, so
    // bare braces would not say which one is meant.
    EXPECT_EQ(BattleRules::Power(std::vector<const CardDefinition*>{}), 0);
}

TEST(BattleRulesTest, OutOfRangeIsTheDistanceToTheBand) {
    // Above the band the distance runs from the upper end, 130 - 120 = 10; below it, from the
    // lower end, 95 - 90 = 5. Both ends belong to the band.
    EXPECT_DOUBLE_EQ(BattleRules::OutOfRange(130, 95, 120), 10);
    EXPECT_DOUBLE_EQ(BattleRules::OutOfRange(90, 95, 120), 5);
    EXPECT_DOUBLE_EQ(BattleRules::OutOfRange(95, 95, 120), 0);
    EXPECT_DOUBLE_EQ(BattleRules::OutOfRange(120, 95, 120), 0);
    EXPECT_DOUBLE_EQ(BattleRules::OutOfRange(0, 0, 0), 0);
}

TEST(BattleRulesTest, ShuffleDrawsOncePerPositionFromTheEnd) {
    // Sizes 0 and 1 must draw nothing, and size 16 must draw fifteen times.
    for (int size : {0, 1, 2, 5, 16}) {
        std::vector<int> list(static_cast<size_t>(size));
        std::iota(list.begin(), list.end(), 0);
        BattleRandom rng(1234);
        // A second generator with the same seed yields the same draws, so the expected order can
        // be worked out independently of Shuffle.
        BattleRandom replay(1234);
        BattleRules::Shuffle(list, rng);

        // Fisher–Yates: position i swaps with Next(i + 1), for i from the end down to 1.
        std::vector<int> expected(static_cast<size_t>(size));
        std::iota(expected.begin(), expected.end(), 0);
        // For size 5 the bounds are 5, 4, 3 and 2. Asking for them in another order would give
        // another permutation from the same seed.
        for (int i = size - 1; i >= 1; --i) std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(replay.Next(i + 1))]);
        EXPECT_EQ(list, expected) << size;
        // No draws beyond those: both generators are at the same place.
        EXPECT_EQ(rng.Next(1 << 30), replay.Next(1 << 30)) << size;
    }
}

}  // namespace
}  // namespace Tavolin::UI
