// The bot's deck: small catalogues as they stand, the fixed order of random draws (so a seed
// replays a battle), the stopping rules of both phases, and decks that land in the power band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleRules.hpp"

namespace Tavolin::UI {
namespace {

using Data::CardDefinition;

std::vector<CardDefinition> Catalogue(const std::vector<int>& powers) {
    std::vector<CardDefinition> cards(powers.size());
    for (size_t i = 0; i < powers.size(); ++i) {
        cards[i].id = std::to_string(i + 1);
        cards[i].order = static_cast<int>(i);
        cards[i].stats = {{powers[i], ""}, {0, ""}, {0, ""}, {0, ""}};
    }
    return cards;
}

std::vector<const CardDefinition*> Pointers(const std::vector<CardDefinition>& cards) {
    std::vector<const CardDefinition*> pointers;
    for (const CardDefinition& card : cards) pointers.push_back(&card);
    return pointers;
}

// The opening draws as the rule makes them: the power ratio, then pool indexes until 16 differ.
struct Opening {
    double ratio = 0;
    std::vector<int> indexes;
};

Opening ReplayOpening(BattleRandom& rng, int poolCount) {
    Opening opening;
    opening.ratio = rng.NextDouble();
    std::set<int> seen;
    while (opening.indexes.size() < 16) {
        const int k = rng.Next(poolCount);
        if (seen.insert(k).second) opening.indexes.push_back(k);
    }
    return opening;
}

std::vector<const CardDefinition*> DeckOf(const std::vector<CardDefinition>& cards, const std::vector<int>& indexes) {
    std::vector<const CardDefinition*> deck;
    for (int k : indexes) deck.push_back(&cards[static_cast<size_t>(k)]);
    return deck;
}

// Both generators have made the same number of draws.
void ExpectInStep(BattleRandom& a, BattleRandom& b) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.Next(1 << 30), b.Next(1 << 30));
}

TEST(BotDeckTest, SmallCataloguesAreTheDeckAsTheyStand) {
    for (int size : {16, 10, 0}) {
        const std::vector<CardDefinition> cards = Catalogue(std::vector<int>(static_cast<size_t>(size), 50));
        BattleRandom rng(7);
        BattleRandom untouched(7);
        EXPECT_EQ(BattleRules::BuildBotDeck(cards, 800, rng), Pointers(cards)) << size;
        ExpectInStep(rng, untouched);
    }
}

TEST(BotDeckTest, NullEntriesAreLeftOutOfThePool) {
    const std::vector<CardDefinition> cards = Catalogue(std::vector<int>(16, 50));
    std::vector<const CardDefinition*> withGaps = Pointers(cards);
    for (size_t at : {0u, 5u, 9u, 18u}) withGaps.insert(withGaps.begin() + static_cast<std::ptrdiff_t>(at), nullptr);
    BattleRandom rng(7);
    BattleRandom untouched(7);
    EXPECT_EQ(BattleRules::BuildBotDeck(withGaps, 800, rng), Pointers(cards));
    ExpectInStep(rng, untouched);
}

TEST(BotDeckTest, FirstDrawCloseEnoughIsKeptWithoutReplacements) {
    const std::vector<CardDefinition> cards = Catalogue(std::vector<int>(40, 10));
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        BattleRandom replay(seed);
        const Opening opening = ReplayOpening(replay, 40);
        // A player power whose target is the drawn deck's own power, 160.
        const auto playerPower = std::llround(160 / (0.95 + 0.25 * opening.ratio));
        BattleRandom rng(seed);
        EXPECT_EQ(BattleRules::BuildBotDeck(cards, playerPower, rng), DeckOf(cards, opening.indexes)) << seed;
        ExpectInStep(rng, replay);
    }
}

TEST(BotDeckTest, EachAttemptDrawsTheSlotBeforeTheCandidate) {
    // Sixteen cards of power 10 and one of power 0; the target is 150, so the drawn deck (160)
    // is off and only the weak card can bring it there. The seed is one whose opening leaves it out.
    std::vector<int> powers(16, 10);
    powers.push_back(0);
    const std::vector<CardDefinition> cards = Catalogue(powers);
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        BattleRandom replay(seed);
        Opening opening = ReplayOpening(replay, 17);
        if (std::find(opening.indexes.begin(), opening.indexes.end(), 16) != opening.indexes.end()) continue;
        if (opening.ratio < 0.2 || opening.ratio > 0.8) continue;  // 150 well inside the band
        const auto playerPower = std::llround(150 / (0.95 + 0.25 * opening.ratio));

        int slot = 0;
        for (;;) {
            slot = replay.Next(16);
            if (replay.Next(17) == 16) break;
        }
        opening.indexes[static_cast<size_t>(slot)] = 16;

        BattleRandom rng(seed);
        const std::vector<const CardDefinition*> deck = BattleRules::BuildBotDeck(cards, playerPower, rng);
        EXPECT_EQ(deck, DeckOf(cards, opening.indexes)) << seed;
        EXPECT_EQ(BattleRules::Power(deck), 150);
        ExpectInStep(rng, replay);
        return;
    }
    FAIL() << "no seed leaves the weak card out of the opening";
}

TEST(BotDeckTest, PlayerPowerZeroStopsOnlyAtZero) {
    // No card has power 0, so neither phase can stop early: every attempt is made, two draws each.
    std::vector<int> powers;
    for (int p = 1; p <= 30; ++p) powers.push_back(p);
    const std::vector<CardDefinition> cards = Catalogue(powers);
    BattleRandom replay(11);
    ReplayOpening(replay, 30);
    for (int draw = 0; draw < 2 * (4000 + 3000); ++draw) replay.Next(2);
    BattleRandom rng(11);
    const std::vector<const CardDefinition*> deck = BattleRules::BuildBotDeck(cards, 0, rng);
    ExpectInStep(rng, replay);
    // Replacements only ever lowered the power: the sixteen weakest cards.
    EXPECT_EQ(BattleRules::Power(deck), (1 + 16) * 16 / 2);

    // With enough powerless cards the deck gets to exactly 0.
    std::vector<int> withDodges(24, 0);
    withDodges.insert(withDodges.end(), powers.begin(), powers.end());
    const std::vector<CardDefinition> mixed = Catalogue(withDodges);
    BattleRandom again(11);
    EXPECT_EQ(BattleRules::Power(BattleRules::BuildBotDeck(mixed, 0, again)), 0);
}

TEST(BotDeckTest, DecksLandInThePowerBand) {
    std::vector<int> powers;
    for (int i = 0; i < 300; ++i) powers.push_back((i * 37) % 200 + 1);
    const std::vector<CardDefinition> cards = Catalogue(powers);
    for (std::int64_t playerPower : {400, 1600, 2900}) {
        for (std::uint32_t seed : {5u, 6u, 7u, 8u}) {
            BattleRandom rng(seed);
            const std::vector<const CardDefinition*> deck = BattleRules::BuildBotDeck(cards, playerPower, rng);
            ASSERT_EQ(deck.size(), 16u);
            EXPECT_EQ(std::set<const CardDefinition*>(deck.begin(), deck.end()).size(), 16u) << "repeated card";
            for (const CardDefinition* card : deck) EXPECT_TRUE(card >= cards.data() && card < cards.data() + cards.size());
            const auto power = static_cast<double>(BattleRules::Power(deck));
            EXPECT_GE(power, 0.95 * static_cast<double>(playerPower)) << playerPower << " seed " << seed;
            EXPECT_LE(power, 1.2 * static_cast<double>(playerPower)) << playerPower << " seed " << seed;
        }
    }
}

TEST(BotDeckTest, SameSeedSameDeck) {
    std::vector<int> powers;
    for (int i = 0; i < 100; ++i) powers.push_back(i % 17 * 9);
    const std::vector<CardDefinition> cards = Catalogue(powers);
    BattleRandom first(99);
    BattleRandom second(99);
    EXPECT_EQ(BattleRules::BuildBotDeck(cards, 1000, first), BattleRules::BuildBotDeck(Pointers(cards), 1000, second));
}

}  // namespace
}  // namespace Tavolin::UI
