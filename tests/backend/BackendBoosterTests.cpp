// Buying and opening boosters on the backend: the order of checks, money in 64 bits, what an
// opening adds and marks new, the welcome boosters, and saves before events.
#include <climits>

#include "backend/BackendRewardsFixture.hpp"
#include "services/BoosterGenerator.hpp"
#include "services/ErrorKeys.hpp"

namespace Tavolin::Tests::Rewards {
namespace {

using Services::BoosterStack;
using Services::PlayerSaveData;
namespace ErrorKeys = Services::ErrorKeys;

using BackendBoosters = BackendRewardsTest;

// Each test starts the backend on a chosen save and checks its answers, the record in memory, the
// journal of saves and events, and the stored save. The calls complete at once, so a result is
// read right after its call. A purchase turns crystals into unopened boosters and an opening turns
// those into cards; each step also keeps its own tally, which the achievements count. In these
// tests a basic booster costs 30 crystals unless a test changes it, and the one-time starter costs
// 10.
TEST_F(BackendBoosters, PurchaseTakesCrystalsRecordsTheBoostersAndSavesBeforeEvents) {
    Start(Registered(100));
    auto result = backend->PurchaseAsync(basic, 3);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_TRUE(result.Result().Success());
    // Three boosters at 30 take 90 of the 100 crystals.
    EXPECT_EQ(backend->Crystals(), 10);
    EXPECT_EQ(backend->GetUnopenedCount("basic"), 3);
    ASSERT_EQ(Record().boostersBought.size(), 1u);
    EXPECT_EQ(Record().boostersBought[0].count, 3);
    // Only one-time boosters are listed here, since an entry would block a second purchase.
    EXPECT_TRUE(Record().oneTimePurchases.empty());
    // The crystal event comes ahead of the save; the other two follow it, so their listeners find
    // the purchase already stored.
    EXPECT_EQ(journal, (Journal{"CrystalsChanged 10", "Save", "BoostersChanged", "AchievementsChanged"}));
    EXPECT_EQ(storage.stored->crystals, 10);
}

TEST_F(BackendBoosters, PurchaseChecksComeInOrderAndChangeNothingOnFailure) {
    PlayerSaveData boughtStarter = Registered(0);
    boughtStarter.oneTimePurchases = {"starter"};
    struct Case {
        const char* name;
        PlayerSaveData data;
        bool useStarter, noBooster;
        int quantity;
        const char* error;
    };
    // The starter case with no crystals fixes the order: the one-time rule answers before the
    // price is looked at. The last case is one short of 3 × 30 = 90.
    const Case cases[] = {
        {"no booster", Registered(1000), false, true, 1, ErrorKeys::Unknown},
        {"quantity 0", Registered(1000), false, false, 0, ErrorKeys::Unknown},
        {"negative quantity", Registered(1000), false, false, -2, ErrorKeys::Unknown},
        {"two one-time boosters, even when poor", Registered(0), true, false, 2, ErrorKeys::AlreadyPurchased},
        {"one-time booster bought before", boughtStarter, true, false, 1, ErrorKeys::AlreadyPurchased},
        {"one crystal short", Registered(89), false, false, 3, ErrorKeys::NotEnoughCrystals},
    };
    for (const Case& c : cases) {
        Start(c.data);
        Data::AssetPtr<Data::BoosterDefinition> booster = c.noBooster ? nullptr : c.useStarter ? starter : basic;
        // Starts with a leftover value, so a key that is never written would be noticed.
        std::string key = "stale";
        EXPECT_FALSE(backend->CanPurchase(booster, c.quantity, key)) << c.name;
        EXPECT_EQ(key, c.error) << c.name;
        // The purchase repeats the checks itself and must refuse with the same key as the query,
        // whether or not the caller asked first.
        auto result = backend->PurchaseAsync(booster, c.quantity).Result();
        EXPECT_FALSE(result.Success()) << c.name;
        EXPECT_EQ(result.ErrorKey(), c.error) << c.name;
        EXPECT_EQ(backend->Crystals(), c.data.crystals) << c.name;
        EXPECT_TRUE(journal.empty()) << c.name;
        EXPECT_EQ(storage.saves, 0) << c.name;
    }
}

TEST_F(BackendBoosters, CanPurchaseClearsTheKeyOnSuccessAndAcceptsTheExactPrice) {
    // Exactly 3 × 30, so a comparison that demands more than the price would fail here.
    Start(Registered(90));
    std::string key = "stale";
    EXPECT_TRUE(backend->CanPurchase(basic, 3, key));
    EXPECT_EQ(key, "");
    EXPECT_TRUE(backend->PurchaseAsync(basic, 3).Result().Success());
    EXPECT_EQ(backend->Crystals(), 0);
}

// 30 × 143165577 is 2^32 + 14: in 32 bits the cost would wrap to 14 crystals.
TEST_F(BackendBoosters, HugeQuantityCannotWrapIntoAnAffordablePrice) {
    // The second quantity wraps the other way: 30 × INT_MAX would become -30 in 32 bits, a price
    // that any balance covers.
    for (int quantity : {143165577, INT_MAX}) {
        Start(Registered(100));
        std::string key;
        EXPECT_FALSE(backend->CanPurchase(basic, quantity, key)) << quantity;
        EXPECT_EQ(key, ErrorKeys::NotEnoughCrystals);
        EXPECT_FALSE(backend->PurchaseAsync(basic, quantity).Result().Success());
        EXPECT_EQ(backend->Crystals(), 100);
        EXPECT_EQ(backend->GetUnopenedCount("basic"), 0);
    }
}

TEST_F(BackendBoosters, RichPlayerBuysAtTheTopOfTheIntRange) {
    Start(Registered(INT_MAX));
    // Changed after the start on the shared asset, so the price is read at the time of purchase.
    // At 1 crystal each, the cost is exactly the whole balance.
    basic->price = 1;
    EXPECT_TRUE(backend->PurchaseAsync(basic, INT_MAX).Result().Success());
    EXPECT_EQ(backend->Crystals(), 0);
    // The largest count an int can hold; it fits because none were held before.
    EXPECT_EQ(backend->GetUnopenedCount("basic"), INT_MAX);
}

TEST_F(BackendBoosters, OneTimeBoosterIsBoughtOnlyOnce) {
    Start(Registered(100));
    EXPECT_FALSE(backend->WasPurchased(starter));
    EXPECT_FALSE(backend->WasPurchased(nullptr));
    EXPECT_TRUE(backend->PurchaseAsync(starter, 1).Result().Success());
    EXPECT_TRUE(backend->WasPurchased(starter));
    EXPECT_EQ(Record().oneTimePurchases, (std::vector<std::string>{"starter"}));
    // With 90 crystals left the price is no obstacle, so the refusal comes from the recorded
    // purchase alone.
    EXPECT_EQ(backend->PurchaseAsync(starter, 1).Result().ErrorKey(), ErrorKeys::AlreadyPurchased);
    EXPECT_EQ(backend->Crystals(), 90);
}

TEST_F(BackendBoosters, OpeningDrawsWithTheInjectedGeneratorAndMarksNewCards) {
    PlayerSaveData data = Registered();
    data.unopenedBoosters = {BoosterStack{"basic", 2}};
    data.cards = {{"c1", 2}, {"c3", 1}};
    Start(data, 7);

    // Has the same seed as the backend's generator and so predicts its draw, provided the backend
    // takes no other random number before the opening.
    Engine::Random twin(7);
    std::vector<const Data::CardDefinition*> expected = Services::BoosterGenerator::Generate(basic.get(), cards.get(), twin);
    ASSERT_EQ(expected.size(), 5u);

    auto task = backend->OpenAsync(basic);
    ASSERT_TRUE(task.IsCompleted());
    const auto& result = task.Result();
    ASSERT_TRUE(result.Success());
    const Services::BoosterOpenResult& opened = result.Value();
    EXPECT_EQ(opened.booster, basic);
    ASSERT_EQ(opened.cards.size(), 5u);
    int expectNew = 0;
    for (size_t i = 0; i < opened.cards.size(); ++i) {
        const Services::OpenedCard& card = opened.cards[i];
        EXPECT_EQ(card.card, expected[i]);
        // These are the two cards in the save. The checks below rely on the draw holding five
        // different cards: a repeat would count twice, and its second copy would no longer be new.
        bool ownedBefore = card.card->id == "c1" || card.card->id == "c3";
        EXPECT_EQ(card.isNew, !ownedBefore) << card.card->id;
        EXPECT_EQ(card.IsDuplicate(), ownedBefore);
        // c1 goes from 2 to 3, c3 from 1 to 2, and a new card starts at 1.
        EXPECT_EQ(backend->GetCount(card.card->id), ownedBefore ? (card.card->id == "c1" ? 3 : 2) : 1);
        expectNew += ownedBefore ? 0 : 1;
    }
    EXPECT_EQ(opened.NewCount(), expectNew);
    EXPECT_EQ(opened.DuplicateCount(), 5 - expectNew);
    EXPECT_EQ(backend->GetUnopenedCount("basic"), 1);
    ASSERT_EQ(Record().boostersOpened.size(), 1u);
    EXPECT_EQ(Record().boostersOpened[0].count, 1);
    EXPECT_EQ(journal, (Journal{"Save", "BoostersChanged", "CollectionChanged", "AchievementsChanged"}));
    // What was saved holds the new cards, not the old list.
    int savedCards = 0;
    for (const auto& stack : storage.stored->cards) savedCards += stack.count;
    // Three copies were held before, 2 + 1, and the opening adds five.
    EXPECT_EQ(savedCards, 3 + 5);
}

TEST_F(BackendBoosters, SecondCopyOfANewCardInOneBoosterIsADuplicate) {
    cards->cards.push_back(Card("x1", "s2"));  // the catalogue lists x1 twice
    PlayerSaveData data = Registered();
    data.unopenedBoosters = {BoosterStack{"starter", 1}};
    Start(data);
    auto result = backend->OpenAsync(starter).Result();
    ASSERT_TRUE(result.Success());
    std::vector<std::pair<std::string, bool>> got;
    for (const auto& c : result.Value().cards) got.emplace_back(c.card->id, c.isNew);
    // Newness is judged card by card as the booster is opened, so the first x1 already counts as
    // owned when the second one comes.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{{"x1", true}, {"x2", true}, {"x1", false}}));
    EXPECT_EQ(backend->GetCount("x1"), 2);
}

TEST_F(BackendBoosters, OpeningWithoutAHeldBoosterFails) {
    PlayerSaveData data = Registered();
    // A stack with a count of 0 is the same as no stack at all.
    data.unopenedBoosters = {BoosterStack{"basic", 0}};
    Start(data);
    // No booster, an empty stack and a booster missing from the save all give the same key.
    for (const Data::AssetPtr<Data::BoosterDefinition>& booster : {Data::AssetPtr<Data::BoosterDefinition>{}, Data::AssetPtr<Data::BoosterDefinition>(basic), Data::AssetPtr<Data::BoosterDefinition>(starter)}) {
        auto result = backend->OpenAsync(booster).Result();
        EXPECT_EQ(result.ErrorKey(), ErrorKeys::NoBoosters);
        // The value can be read after a failure too and holds no cards.
        EXPECT_TRUE(result.Value().cards.empty());
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(storage.saves, 0);
}

TEST_F(BackendBoosters, OpeningThatDrawsNothingStillUsesUpTheBooster) {
    // With this chance at zero the opening draws no card, which is a success and not an error.
    basic->slots[0].chance = 0;
    PlayerSaveData data = Registered();
    data.unopenedBoosters = {BoosterStack{"basic", 1}};
    Start(data);
    auto result = backend->OpenAsync(basic).Result();
    ASSERT_TRUE(result.Success());
    EXPECT_TRUE(result.Value().cards.empty());
    EXPECT_EQ(backend->GetUnopenedCount("basic"), 0);
    // The only booster went with the empty opening, so it cannot be tried again for a better draw.
    EXPECT_EQ(backend->OpenAsync(basic).Result().ErrorKey(), ErrorKeys::NoBoosters);
}

TEST_F(BackendBoosters, WelcomeBoostersMoveFromPendingToOpenedOnlyForTheConfiguredAsset) {
    PlayerSaveData data = Registered();
    data.unopenedBoosters = {BoosterStack{"welcome", 4}};
    // Fewer are pending than held, so the pending count runs out before the stock does.
    data.welcomeBoostersPending = 2;
    Start(data);

    // The same id and content in another asset is not the welcome booster.
    auto lookalike = std::make_shared<Data::BoosterDefinition>(*welcome);
    // Stock is kept by id, so the copy uses up one of the four. Pending boosters are matched by
    // the asset itself and stay at 2.
    ASSERT_TRUE(backend->OpenAsync(lookalike).Result().Success());
    EXPECT_EQ(Record().welcomeBoostersPending, 2);

    // Two openings use up the pending ones. The third still opens a booster but finds none
    // pending, so the opened count stays at 2.
    for (int expectedOpened : {1, 2, 2}) {
        ASSERT_TRUE(backend->OpenAsync(welcome).Result().Success());
        EXPECT_EQ(Record().welcomeBoostersOpened, expectedOpened);
    }
    EXPECT_EQ(Record().welcomeBoostersPending, 0);
    // One opening through the copy and three through the real asset use up all four.
    EXPECT_EQ(backend->GetUnopenedCount("welcome"), 0);
}

TEST_F(BackendBoosters, PurchaseAndOpeningAnnounceTheAchievementsTheyComplete) {
    Data::AchievementDefinition buyer, opener;
    buyer.id = "buyer";
    buyer.condition = Data::AchievementCondition::BuyBoosters;
    buyer.booster = basic;
    opener.id = "opener";
    // Names no booster, so opening one of any kind counts; the buyer's achievement is tied to the
    // basic one.
    opener.condition = Data::AchievementCondition::OpenBoosters;
    achievements->achievements = {buyer, opener};
    // Enough for exactly one basic booster, which brings the balance to 0.
    Start(Registered(30));
    ASSERT_TRUE(backend->PurchaseAsync(basic, 1).Result().Success());
    // The second save stores the recorded completion before it is announced. Only the buyer's
    // appears, since a purchase opens nothing.
    EXPECT_EQ(journal, (Journal{"CrystalsChanged 0", "Save", "BoostersChanged", "Save", "AchievementsChanged",
                                "AchievementCompleted buyer"}));
    journal.clear();
    ASSERT_TRUE(backend->OpenAsync(basic).Result().Success());
    EXPECT_EQ(journal, (Journal{"Save", "BoostersChanged", "CollectionChanged", "Save", "AchievementsChanged",
                                "AchievementCompleted opener"}));
}

}  // namespace
}  // namespace Tavolin::Tests::Rewards
