// What a card and a deck are worth in the builder, read as the battle scores them, and the
// strong-deck rule built on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/collection/CardWorth.hpp"
#include "ui/collection/DeckAdvisor.hpp"

namespace Tavolin::Tests {
namespace {

using Data::CardDefinition;
using Data::CardStat;
using UI::CardWorth;

// Cards are built here from an id and stat lines alone, without a scene or services. CardWorth::Of
// reduces a card to its best line, OfDeck adds that line to the section it belongs to, and
// DeckAdvisor ranks cards by their worth to fill a deck. Each stat line pairs a stored value with
// a tag, and the tag can replace the value, turn the line into an effect or make it count for
// nothing.
CardDefinition Card(std::string id, std::vector<CardStat> lines) {
    CardDefinition card;
    card.id = std::move(id);
    card.stats = std::move(lines);
    return card;
}

struct WorthCase {
    const char* what;
    std::vector<CardStat> lines;
    // The section is the zero-based position of the best line, and stays 0 when no line scores.
    int points, section;
    // Separate flags: four blank zeros set dodge but not effect, and an effect line among blanks
    // sets effect but not dodge.
    bool effect, dodge;
};

class CardWorthOf : public ::testing::TestWithParam<WorthCase> {};

TEST_P(CardWorthOf, IsTheBestLineAsTheBattleScoresIt) {
    const WorthCase& c = GetParam();
    const CardWorth worth = CardWorth::Of(Card("x", c.lines));
    EXPECT_EQ(worth.points, c.points) << c.what;
    EXPECT_EQ(worth.section, c.section) << c.what;
    EXPECT_EQ(worth.effect, c.effect) << c.what;
    EXPECT_EQ(worth.dodge, c.dodge) << c.what;
}

// Some rows traced: " =5 " is read despite its spaces and gives 5, so the stored 9 is ignored and
// section 1 wins over the 1. The unknown tag "double" makes its 7 worthless, which leaves the 2 in
// section 1. "=-3" loses to the plain 1, and 20000 is cut to 9999.
INSTANTIATE_TEST_SUITE_P(
    Lines, CardWorthOf,
    ::testing::Values(WorthCase{"plain", {{4, ""}, {3, ""}, {2, ""}, {3, ""}}, 4, 0, false, false},
                      WorthCase{"a fixed line beats a higher stored value", {{1, ""}, {9, " =5 "}, {0, ""}, {0, ""}}, 5, 1, false, false},
                      WorthCase{"an effect line scores nothing, whatever it stores", {{9, "*2"}, {5, ""}, {6, ""}, {0, ""}}, 6, 2, true, false},
                      WorthCase{"an effect with blank lines", {{0, "Grab_Card"}, {0, ""}, {0, ""}, {0, ""}}, 0, 0, true, false},
                      WorthCase{"four blank zeros dodge", {{0, ""}, {0, ""}, {0, ""}, {0, ""}}, 0, 0, false, true},
                      WorthCase{"a tag the battle does not know is no effect", {{7, "double"}, {2, ""}, {0, ""}, {0, ""}}, 2, 1, false, false},
                      WorthCase{"a tie goes to the first section", {{5, ""}, {5, ""}, {0, ""}, {5, ""}}, 5, 0, false, false},
                      WorthCase{"a negative fixed line is worth nothing", {{0, "=-3"}, {1, ""}, {0, ""}, {0, ""}}, 1, 1, false, false},
                      WorthCase{"capped as on the field", {{0, ""}, {0, ""}, {20000, ""}, {0, ""}}, 9999, 2, false, false}));

TEST(CardWorthOfDeck, AddsEachCardWhereItScoresBest) {
    Data::CardDatabase catalogue;
    catalogue.cards = {Card("a", {{4, ""}, {1, ""}, {1, ""}, {1, ""}}), Card("b", {{1, ""}, {0, "=5"}, {0, ""}, {0, ""}}),
                       Card("c", {{0, "see_points"}, {0, ""}, {6, ""}, {2, ""}}), Card("d", {{0, ""}, {0, ""}, {0, ""}, {0, ""}}),
                       Card("e", {{0, ""}, {0, ""}, {0, ""}, {8, ""}})};
    // The cards were assigned by hand, so the index must be rebuilt before they are looked up by
    // id.
    catalogue.RebuildIndex();
    // The last id has no card in the catalogue and must add nothing.
    const std::vector<std::string> deck = {"a", "b", "c", "d", "e", "unknown"};
    const CardWorth::Deck worth = CardWorth::OfDeck(deck, &catalogue);
    // Card a gives 4 to the first section, b its fixed 5 to the second, c 6 to the third and e 8
    // to the fourth. Card d scores nothing, so the total is 23.
    EXPECT_EQ(worth.sections, (std::array<int64_t, 4>{4, 5, 6, 8}));
    EXPECT_EQ(worth.total, 23);
    // A deck counts a dodge among its effects, though Of reports the two apart.
    EXPECT_EQ(worth.effects, 2);  // the spyglass and the dodge
    EXPECT_EQ(CardWorth::OfDeck(deck, nullptr).total, 0);
}

TEST(DeckAdvisor, TakesTheHighestRanksWithEffectsAtTheirFixedWorth) {
    using UI::DeckAdvisor::DodgeWorth;
    using UI::DeckAdvisor::EffectWorth;
    // Both bounds are derived from the advisor's constants, so the expected order holds when those
    // are tuned. If they were 5 and 7, below would be 4 and above 8.
    const int below = std::min(EffectWorth, DodgeWorth) - 1;
    const int above = std::max(EffectWorth, DodgeWorth) + 1;
    const std::vector<CardDefinition> cards = {
        Card("low", {{below, ""}, {0, ""}, {0, ""}, {0, ""}}),
        Card("effect", {{0, "take_card"}, {1, ""}, {0, ""}, {0, ""}}),
        Card("strong", {{0, ""}, {above + 3, ""}, {0, ""}, {0, ""}}),
        Card("dodge", {{0, ""}, {0, ""}, {0, ""}, {0, ""}}),
        Card("effect-high", {{0, "*2"}, {0, ""}, {above, ""}, {0, ""}}),
    };
    // This card's own best line is only 1, so the fixed worth decides its rank.
    EXPECT_EQ(UI::DeckAdvisor::Rank(cards[1]), EffectWorth);
    EXPECT_EQ(UI::DeckAdvisor::Rank(cards[3]), DodgeWorth);
    EXPECT_EQ(UI::DeckAdvisor::Rank(cards[4]), above);  // its own line scores more

    std::vector<const CardDefinition*> owned;
    for (const CardDefinition& card : cards) owned.push_back(&card);
    // With the null and the repeat the list has seven entries but five different cards.
    owned.push_back(nullptr);
    owned.push_back(&cards[2]);  // the same card twice counts once
    // Four places for five cards, so "low" is the one left out.
    const std::vector<std::string> best = UI::DeckAdvisor::BestDeck(owned, 4);
    ASSERT_EQ(best.size(), 4u);
    EXPECT_EQ(best[0], "strong");
    EXPECT_EQ(best[1], "effect-high");
    // The order of these two depends on which constant is larger; when they are equal the effect
    // card comes first.
    EXPECT_EQ(std::vector<std::string>(best.begin() + 2, best.end()),
              EffectWorth >= DodgeWorth ? (std::vector<std::string>{"effect", "dodge"}) : (std::vector<std::string>{"dodge", "effect"}));
    // Asking for more than is owned returns a shorter deck, without padding or repeats.
    EXPECT_EQ(UI::DeckAdvisor::BestDeck(owned, 16).size(), 5u);
    EXPECT_TRUE(UI::DeckAdvisor::BestDeck(owned, 0).empty());
}

}  // namespace
}  // namespace Tavolin::Tests
