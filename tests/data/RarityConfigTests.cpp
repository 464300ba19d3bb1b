// Rarity entries: the first match, the fallback entry for a rarity without one, and the JSON form.
#include "data/RarityConfig.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Tavolin::Data;
using Tavolin::Engine::Color;

// Looks up rarity entries in a RarityConfig, first built by hand and then read from JSON. Get
// returns the first entry with the asked rarity, or makes one up from the defaults with the enum's
// name as its short name in both languages; GetSellPrice follows the same rule and falls back to
// 1.
TEST(DataRarityConfig, RarityWithoutEntryFallsBackToDefaults) {
    RarityConfig config;
    config.entries.push_back({});
    config.entries.back().rarity = CardRarity::Rare;
    config.entries.back().sellPrice = 5;

    EXPECT_EQ(config.GetSellPrice(CardRarity::Rare), 5);
    EXPECT_EQ(config.GetSellPrice(CardRarity::SuperRare), 1);
    const RarityConfig::Entry fallback = config.Get(CardRarity::SuperRare);
    EXPECT_EQ(fallback.rarity, CardRarity::SuperRare);
    EXPECT_EQ(fallback.shortName, LocalizedString("SuperRare", "SuperRare"));
    EXPECT_TRUE(fallback.fullName.IsEmpty());
    EXPECT_EQ(fallback.glowColor, Color::White());
    EXPECT_EQ(fallback.particleCount, 20);
    EXPECT_FLOAT_EQ(fallback.glowIntensity, 1.f);
    // Not stored: asking again still finds only the authored entry.
    EXPECT_EQ(config.entries.size(), 1u);
}

// Rarity 4 is Silver and appears twice, so the price must be 12 and not 99. The first entry leaves
// out particleCount and keeps 20, and Common has no entry, so its price is 1.
TEST(DataRarityConfig, FirstEntryOfARarityWinsAndJsonKeepsMissingDefaults) {
    const auto config = nlohmann::json::parse(R"({"entries": [
        {"rarity": 4, "shortName": {"ru": "С", "en": "S"}, "glowColor": [0.5, 0.25, 1, 0.75], "sellPrice": 12},
        {"rarity": 4, "sellPrice": 99}]})").get<RarityConfig>();
    const RarityConfig::Entry silver = config.Get(CardRarity::Silver);
    EXPECT_EQ(silver.sellPrice, 12);
    EXPECT_EQ(silver.shortName.Get(GameLanguage::English), "S");
    EXPECT_EQ(silver.glowColor, Color(0.5f, 0.25f, 1.f, 0.75f));
    EXPECT_EQ(silver.particleCount, 20);
    EXPECT_EQ(config.GetSellPrice(CardRarity::Common), 1);
}
