// Selling copies back: never below one copy, only cards the catalogue knows, paid at the
// rarity's price, and the balance and collection events in their order.
#include <gtest/gtest.h>

#include <climits>

#include "backend/SaveTestSupport.hpp"
#include "services/ErrorKeys.hpp"

namespace Tavolin::Tests {
namespace {

using namespace SaveSupport;
namespace Keys = Services::ErrorKeys;

// Launches a backend on a chosen collection and logs its balance and collection events as text.
// Members are destroyed in reverse order, so the subscriptions go before the log their handlers
// write to and before the rig.
class BackendCollection : public ::testing::Test {
protected:
    BackendRig rig;
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subs;

    // The record has to be stored before the launch that reads it. Subscribing comes after the
    // launch, so the log starts with what the test itself does. The collection entry carries the
    // number of saves so far, which shows whether the save came before the event.
    void LaunchWith(std::vector<Services::CardStack> cards, int crystals = 0) {
        rig.storage.stored = RecordWith(std::move(cards), crystals);
        rig.Launch();
        subs.push_back(rig->CrystalsChanged().Subscribe([this](int c) { events.push_back("crystals " + std::to_string(c)); }));
        subs.push_back(rig->CollectionChanged().Subscribe(
            [this] { events.push_back("collection after save " + std::to_string(rig.storage.saves)); }));
    }
};

TEST_F(BackendCollection, CountsOwnedCopies) {
    LaunchWith({{"c1", 3}, {"c3", 1}});
    EXPECT_EQ(rig->GetCount("c1"), 3);
    EXPECT_EQ(rig->GetCount("c2"), 0);
    EXPECT_EQ(rig->GetCount(""), 0);
    EXPECT_TRUE(rig->IsOwned("c3"));
    EXPECT_FALSE(rig->IsOwned("c2"));
    EXPECT_EQ(rig->UniqueOwnedCount(), 2);
}

TEST_F(BackendCollection, SellingMoreCopiesThanSpareKeepsOne) {
    LaunchWith({{"c1", 3}}, 10);
    // Five are asked for but only two of the three copies are spare: 2 * 2 = 4 crystals, and 10 +
    // 4 = 14.
    auto r = rig->SellCopiesAsync({{"c1", 5}});
    ASSERT_TRUE(r.IsCompleted());
    ASSERT_TRUE(r.Result().Success());
    EXPECT_EQ(r.Result().Value(), 4);  // two commons at 2
    EXPECT_EQ(rig->GetCount("c1"), 1);
    EXPECT_EQ(rig->Crystals(), 14);
    EXPECT_EQ(events, (std::vector<std::string>{"crystals 14", "collection after save 1"}));
    EXPECT_EQ(rig.storage.stored->cards[0].count, 1);
}

TEST_F(BackendCollection, UnknownCardsAreNotSold) {
    LaunchWith({{"retired", 4}, {"c3", 2}});
    auto r = rig->SellCopiesAsync({{"retired", 3}});
    EXPECT_EQ(r.Result().ErrorKey(), Keys::NothingToSell);
    EXPECT_EQ(rig->GetCount("retired"), 4);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(rig.storage.saves, 0);

    // An unknown card in the request is skipped and does not spoil the rest: c3 has one spare
    // copy, which sells for 10.
    auto mixed = rig->SellCopiesAsync({{"retired", 3}, {"c3", 1}});
    ASSERT_TRUE(mixed.Result().Success());
    EXPECT_EQ(mixed.Result().Value(), 10);
    EXPECT_EQ(rig->GetCount("retired"), 4);
}

TEST_F(BackendCollection, NothingToSellCases) {
    LaunchWith({{"c1", 1}, {"c2", 3}});
    // In turn: an empty request, a card with a single copy, a zero count, a negative count and a
    // card that is not owned. The negative count must not add copies either, hence the check of c2
    // after the loop.
    for (const std::map<std::string, int>& copies :
         {std::map<std::string, int>{}, {{"c1", 1}}, {{"c2", 0}}, {{"c2", -4}}, {{"c4", 2}}}) {
        EXPECT_EQ(rig->SellCopiesAsync(copies).Result().ErrorKey(), Keys::NothingToSell);
    }
    EXPECT_EQ(rig->GetCount("c2"), 3);
    EXPECT_TRUE(events.empty());
}

TEST_F(BackendCollection, DuplicatesOfRetiredCardsCountButAreWorthNothing) {
    LaunchWith({{"retired", 4}, {"c1", 2}, {"c3", 3}, {"c4", 1}});
    // Spare copies are 3 of retired, 1 of c1, 2 of c3 and none of c4, so 6 in all. Only c1 and c3
    // have a price, which gives 2 + 20 = 22.
    EXPECT_EQ(rig->DuplicateCount(), 3 + 1 + 2);
    EXPECT_EQ(rig->DuplicatesSellValue(), 1 * 2 + 2 * 10);
}

TEST_F(BackendCollection, SellingAllDuplicatesLeavesOneOfEach) {
    LaunchWith({{"c1", 2}, {"c3", 3}, {"c4", 1}, {"retired", 2}}, 7);
    // Taken before the sale, since selling brings it to zero. Here it is 1 * 2 + 2 * 10 = 22, so
    // the balance ends at 29.
    int value = rig->DuplicatesSellValue();
    auto r = rig->SellAllDuplicatesAsync();
    ASSERT_TRUE(r.Result().Success());
    EXPECT_EQ(r.Result().Value(), value);
    EXPECT_EQ(rig->Crystals(), 7 + value);
    EXPECT_EQ(rig->GetCount("c1"), 1);
    EXPECT_EQ(rig->GetCount("c3"), 1);
    EXPECT_EQ(rig->GetCount("c4"), 1);
    EXPECT_EQ(rig->DuplicatesSellValue(), 0);
    // The retired card's spare copy cannot be sold and still counts.
    EXPECT_EQ(rig->DuplicateCount(), 1);
    EXPECT_EQ(rig->SellAllDuplicatesAsync().Result().ErrorKey(), Keys::NothingToSell);
}

TEST_F(BackendCollection, HugeSaleDoesNotWrapTheBalance) {
    // The table is built in a lambda called on the spot and holds a single entry, with the highest
    // price an int can carry.
    rig.config->rarity = [] {
        auto rarity = std::make_shared<Data::RarityConfig>();
        Data::RarityConfig::Entry rare;
        rare.rarity = Data::CardRarity::Rare;
        rare.sellPrice = INT_MAX;
        rarity->entries = {rare};
        return rarity;
    }();
    LaunchWith({{"c3", 3}}, 5);
    // Two spare copies at INT_MAX each already exceed an int, and the balance of 5 comes on top.
    // Both the reported value and the balance have to stop at INT_MAX instead of turning negative.
    auto r = rig->SellCopiesAsync({{"c3", INT_MAX}});
    ASSERT_TRUE(r.Result().Success());
    EXPECT_EQ(r.Result().Value(), INT_MAX);
    EXPECT_EQ(rig->Crystals(), INT_MAX);
}

TEST_F(BackendCollection, RarityWithoutAPriceSellsForOne) {
    rig.config->rarity = nullptr;
    LaunchWith({{"c3", 3}});
    // Two spare copies at the fallback price of 1 each.
    EXPECT_EQ(rig->SellAllDuplicatesAsync().Result().Value(), 2);
}

}  // namespace
}  // namespace Tavolin::Tests
