// Shop and booster definitions: finding a booster through the shop's sections, a booster's
// capacity, and the defaults a shop or slot keeps when its JSON leaves them out.
#include "data/ShopConfig.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

using namespace Tavolin::Data;

namespace {

// Checks how a shop finds a booster by id and how shop and booster definitions fill in what their
// JSON leaves out. The lookup test builds its shop in code from shared pointers, so it can tell
// two boosters with the same id apart. The other tests parse short JSON texts, convert them with
// get<>, and compare the absent keys with the expected defaults.
std::shared_ptr<BoosterDefinition> Booster(std::string id) {
    auto booster = std::make_shared<BoosterDefinition>();
    booster->id = std::move(id);
    return booster;
}

}  // namespace

TEST(DataShopConfig, FindBoosterTakesTheFirstSectionAndOnlyWhatTheShopLists) {
    auto forestInFirst = Booster("forest");
    auto forestInSecond = Booster("forest");
    auto sea = Booster("sea");
    auto welcome = Booster("welcome");  // exists, but no section lists it

    ShopConfig shop;
    // The null entry stands before the match, so a lookup that read each id without a null check
    // would fail here.
    shop.sections.push_back({"main", {}, {nullptr, forestInFirst}});
    shop.sections.push_back({"more", {}, {sea, forestInSecond}});

    // Shared pointers compare by address, so returning the equal-id booster of the second section
    // would fail.
    EXPECT_EQ(shop.FindBooster("forest"), forestInFirst);
    EXPECT_EQ(shop.FindBooster("sea"), sea);
    EXPECT_EQ(shop.FindBooster("welcome"), nullptr);
    // Ids are matched by exact case, and an id without a match gives null.
    EXPECT_EQ(shop.FindBooster("Forest"), nullptr);
    EXPECT_EQ(shop.FindBooster(""), nullptr);
}

TEST(DataBoosterDefinition, MaxCardsSumsTheSlotCounts) {
    const auto booster = nlohmann::json::parse(R"({"id": "b", "contentMode": 0,
        "slots": [{"count": 3}, {"count": 1, "chance": 0.5}, {"label": "Rare", "rarityWeights": [{"rarity": 1, "weight": 2}]}]})")
                             .get<BoosterDefinition>();
    // 3 + 1 + 1 = 5: the third slot has no count and falls back to 1, and the 0.5 chance of the
    // second does not lower a maximum.
    EXPECT_EQ(booster.MaxCards(), 5);
    EXPECT_EQ(BoosterDefinition{}.MaxCards(), 0);
    const BoosterSlot& last = booster.slots[2];
    EXPECT_EQ(last.label, "Rare");
    EXPECT_EQ(last.count, 1);
    EXPECT_FLOAT_EQ(last.chance, 1.f);
    ASSERT_EQ(last.rarityWeights.size(), 1u);
    // JSON stores the rarity as a number, so 1 has to keep mapping to Rare.
    EXPECT_EQ(last.rarityWeights[0].rarity, CardRarity::Rare);
    EXPECT_EQ(booster.slots[0].label, "Slot");
}

TEST(DataShopConfig, MissingKeysKeepTheDefaults) {
    const auto shop = nlohmann::json::parse(R"({"freePackDailyLimit": 3, "crystalPacks": [{"id": "p", "crystals": 500}],
        "freeOffers": [{"id": "daily"}]})").get<ShopConfig>();
    EXPECT_EQ(shop.crystalPacksTitle, LocalizedString("Наборы кристаллов", "Crystal packs"));
    EXPECT_EQ(shop.freeOffersTitle, LocalizedString("Бесплатные предложения", "Free offers"));
    EXPECT_TRUE(shop.grantCrystalPacksInDevelopment);
    EXPECT_TRUE(shop.freeCrystalPacks);
    EXPECT_EQ(shop.freePackDailyLimit, 3);
    ASSERT_EQ(shop.crystalPacks.size(), 1u);
    EXPECT_EQ(shop.crystalPacks[0].crystals, 500);
    EXPECT_EQ(shop.crystalPacks[0].priceLabel, "150 Р");
    ASSERT_EQ(shop.freeOffers.size(), 1u);
    EXPECT_EQ(shop.freeOffers[0].crystals, 100);

    // An empty object must convert without throwing, so not even the id is a required key.
    const auto booster = nlohmann::json::parse("{}").get<BoosterDefinition>();
    EXPECT_EQ(booster.price, 30);
    EXPECT_EQ(booster.contentMode, BoosterContentMode::RandomSlots);
    EXPECT_EQ(booster.packSprite, nullptr);
}
