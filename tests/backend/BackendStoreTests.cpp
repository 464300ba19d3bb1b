// Free offers and crystal packs: local calendar days through the injected clock and the TZ
// zone, midnights across daylight-saving changes, daily limits, and the development grant.
#include "backend/BackendRewardsFixture.hpp"
#include "services/ErrorKeys.hpp"

namespace Tavolin::Tests::Rewards {
namespace {

using namespace std::chrono_literals;
using Services::PackClaim;
using Services::PlayerSaveData;
namespace ErrorKeys = Services::ErrorKeys;

class BackendStore : public BackendRewardsTest {
protected:
    void SetUp() override {
        // The base SetUp must run first: it notes the original TZ, and setting Berlin before that
        // would make TearDown restore the wrong zone.
        BackendRewardsTest::SetUp();
        SetZone("Europe/Berlin");  // UTC+2 in summer
    }
    // Points into the shop's own list, so the pointer is valid only until that list is replaced or
    // resized.
    const Data::FreeOfferDefinition* Offer() const { return &shop->freeOffers[0]; }
    const Data::CrystalPackDefinition* Pack() const { return &shop->crystalPacks[0]; }
};

TEST_F(BackendStore, OfferClaimedJustBeforeAndJustAfterLocalMidnightCountsTwice) {
    Start(Registered(0));
    clock->Set(Utc(2026, 6, 15, 21, 59));  // 23:59 in Berlin
    EXPECT_TRUE(backend->IsOfferAvailable(Offer()));
    EXPECT_EQ(backend->TimeUntilOffer(Offer()), 0ms);
    ASSERT_TRUE(backend->ClaimOfferAsync(Offer()).Result().Success());
    // An offer changes the balance first, then saves, then reports achievements. Crystal packs use
    // a different order.
    EXPECT_EQ(journal, (Journal{"CrystalsChanged 100", "Save", "AchievementsChanged"}));
    EXPECT_EQ(Record().offerClaims[0].lastClaimDate, "2026-06-15");

    EXPECT_FALSE(backend->IsOfferAvailable(Offer()));
    // From 23:59 to the next local midnight is one minute. The wait does not depend on 24 hours
    // having passed since the claim.
    EXPECT_EQ(backend->TimeUntilOffer(Offer()), 60s);
    journal.clear();
    EXPECT_EQ(backend->ClaimOfferAsync(Offer()).Result().ErrorKey(), ErrorKeys::DailyNotReady);
    // A refused claim neither saves nor raises an event.
    EXPECT_TRUE(journal.empty());

    clock->Advance(2min);  // 00:01 on the 16th, still the 15th in UTC
    EXPECT_TRUE(backend->IsOfferAvailable(Offer()));
    ASSERT_TRUE(backend->ClaimOfferAsync(Offer()).Result().Success());
    // The second claim updates the existing entry for this offer, so the list does not grow with
    // each day.
    ASSERT_EQ(Record().offerClaims.size(), 1u);
    EXPECT_EQ(Record().offerClaims[0].claimCount, 2);
    EXPECT_EQ(Record().offerClaims[0].lastClaimDate, "2026-06-16");
    // Two claims of 100 from a balance of 0.
    EXPECT_EQ(backend->Crystals(), 200);
}

TEST_F(BackendStore, ClockMovedBackToAnEarlierDayFreesTheOfferAgain) {
    Start();
    clock->Set(Utc(2026, 6, 20, 10, 0));
    ASSERT_TRUE(backend->ClaimOfferAsync(Offer()).Result().Success());
    clock->Set(Utc(2026, 6, 18, 10, 0));
    // The 18th differs from the stored 20th, and that is enough: the check is for a different day,
    // not for a later one.
    EXPECT_TRUE(backend->IsOfferAvailable(Offer()));
    EXPECT_TRUE(backend->ClaimOfferAsync(Offer()).Result().Success());
}

TEST_F(BackendStore, NoOfferIsNeverAvailable) {
    Start();
    EXPECT_FALSE(backend->IsOfferAvailable(nullptr));
    // The wait is zero here although nothing can be claimed, so a zero wait alone does not mean
    // that an offer is available.
    EXPECT_EQ(backend->TimeUntilOffer(nullptr), 0ms);
    EXPECT_EQ(backend->ClaimOfferAsync(nullptr).Result().ErrorKey(), ErrorKeys::Unknown);
}

// Days of 23 and 25 hours, and zones whose day starts at 01:00 because midnight is skipped.
TEST_F(BackendStore, DailyResetIsTheNextLocalMidnightAcrossDaylightSavingChanges) {
    struct Case {
        const char* zone;
        std::chrono::system_clock::time_point now;
        // Milliseconds, so that the case with 750ms left would show any rounding to whole seconds.
        std::chrono::milliseconds expected;
    };
    // Take the 23-hour day: 23:30 UTC on March 28 is 00:30 in Berlin at UTC+1. The next midnight
    // is at UTC+2, so 22:00 UTC, which is 22h 30min away. On the 25-hour day, 22:30 UTC is 00:30
    // at UTC+2 and the next midnight is 23:00 UTC, 24h 30min away. Adding 24 hours to the last
    // midnight would miss both.
    const Case cases[] = {
        {"Europe/Berlin", Utc(2026, 6, 15, 10, 0), 12h},                  // 12:00 CEST, plain day
        {"Europe/Berlin", Utc(2026, 3, 28, 23, 30), 22h + 30min},         // 00:30 on the 23-hour day
        {"Europe/Berlin", Utc(2026, 10, 24, 22, 30), 24h + 30min},        // 00:30 on the 25-hour day
        {"America/Santiago", Utc(2026, 9, 5, 16, 0), 12h},                // Sep 6 starts at 01:00
        {"America/Santiago", Utc(2026, 4, 4, 15, 0), 13h},                // 23:00 comes twice on Apr 4
        {"America/Havana", Utc(2026, 3, 7, 17, 0), 12h},                  // Mar 8 starts at 01:00
        {"UTC", Utc(2026, 1, 31, 23, 59, 59) + 250ms, 750ms},             // a fraction of a second left
        {"Asia/Kolkata", Utc(2026, 12, 31, 18, 29), 1min},                // half-hour offset, new year
    };
    // One backend serves all the cases, so the zone and the clock have to be read at each call and
    // not remembered from construction.
    Start();
    for (const Case& c : cases) {
        SetZone(c.zone);
        clock->Set(c.now);
        EXPECT_EQ(backend->TimeUntilDailyReset(), c.expected) << c.zone;
    }
}

TEST_F(BackendStore, FreePackTakenUpToTheDailyLimitThenRefusedUntilTomorrow) {
    Start(Registered(0));
    EXPECT_TRUE(backend->CrystalPacksFree());
    EXPECT_EQ(backend->CrystalPackDailyLimit(), 1);
    EXPECT_EQ(backend->CrystalPackClaimsLeft(Pack()), 1);
    ASSERT_TRUE(backend->PurchaseCrystalPackAsync(Pack()).Result().Success());
    // The only save-then-crystals operation: no other event, no achievement check.
    EXPECT_EQ(journal, (Journal{"Save", "CrystalsChanged 500"}));
    // The stored record already contains the 500 crystals, although the event for them comes after
    // the save.
    EXPECT_EQ(storage.stored->crystals, 500);
    EXPECT_EQ(backend->CrystalPackClaimsLeft(Pack()), 0);

    journal.clear();
    EXPECT_EQ(backend->PurchaseCrystalPackAsync(Pack()).Result().ErrorKey(), ErrorKeys::PackLimit);
    EXPECT_TRUE(journal.empty());

    // Moves from noon in Berlin to noon on the next day, which is a new calendar date.
    clock->Advance(24h);
    EXPECT_EQ(backend->CrystalPackClaimsLeft(Pack()), 1);
    ASSERT_TRUE(backend->PurchaseCrystalPackAsync(Pack()).Result().Success());
    // The entry of the day before is reused with a new date and does not stay beside a second one.
    ASSERT_EQ(Record().packClaims.size(), 1u);
    EXPECT_EQ(Record().packClaims[0].count, 1);  // a new day starts counting again
    EXPECT_EQ(Record().packClaims[0].date, "2026-06-16");
    EXPECT_EQ(backend->Crystals(), 1000);
}

TEST_F(BackendStore, RaisingTheLimitDuringTheDayLeavesTheDifference) {
    Start();
    ASSERT_TRUE(backend->PurchaseCrystalPackAsync(Pack()).Result().Success());
    // The limit is read from the shop at each call. One pack is already taken today, so 3 - 1 = 2
    // are left, and the fourth attempt of the day is refused.
    shop->freePackDailyLimit = 3;
    EXPECT_EQ(backend->CrystalPackClaimsLeft(Pack()), 2);
    EXPECT_TRUE(backend->PurchaseCrystalPackAsync(Pack()).Result().Success());
    EXPECT_TRUE(backend->PurchaseCrystalPackAsync(Pack()).Result().Success());
    EXPECT_EQ(backend->PurchaseCrystalPackAsync(Pack()).Result().ErrorKey(), ErrorKeys::PackLimit);
    EXPECT_EQ(Record().packClaims[0].count, 3);
}

TEST_F(BackendStore, LimitOfZeroOrBelowCountsAsOne) {
    Start();
    // A limit below 1 is read as 1, so free packs cannot be switched off through this number.
    for (int limit : {0, -5}) {
        shop->freePackDailyLimit = limit;
        EXPECT_EQ(backend->CrystalPackDailyLimit(), 1) << limit;
    }
    // Without a shop the limit still reads 1, but packs are not free and no claims are left.
    config->shop = nullptr;
    EXPECT_EQ(backend->CrystalPackDailyLimit(), 1);
    EXPECT_FALSE(backend->CrystalPacksFree());
    EXPECT_EQ(backend->CrystalPackClaimsLeft(nullptr), 0);
}

TEST_F(BackendStore, PaidPacksAreGrantedOnlyInDevelopmentBuilds) {
    struct Case {
        const char* name;
        bool hasShop, grantInDevelopment, development;
        bool granted;
    };
    // A grant needs a shop, the grant setting and a development build together. Each of the three
    // refused cases takes away just one of them.
    const Case cases[] = {
        {"development grant", true, true, true, true},
        {"release build", true, true, false, false},
        {"grant switched off", true, false, true, false},
        {"no shop", false, true, true, false},
    };
    for (const Case& c : cases) {
        shop->freeCrystalPacks = false;
        shop->grantCrystalPacksInDevelopment = c.grantInDevelopment;
        // Set before Start, so the new backend finds the shop of this case. Every case gets a
        // fresh record with 0 crystals.
        config->shop = c.hasShop ? shop : nullptr;
        Engine::Application::SetDevelopmentBuild(c.development);
        Start(Registered(0));
        // No limit and no record in development: two takes in a row.
        for (int take = 0; take < 2; ++take) {
            // Pack() reads the fixture's own shop, so a real pack is passed even in the case where
            // the configuration has none.
            auto result = backend->PurchaseCrystalPackAsync(Pack()).Result();
            EXPECT_EQ(result.Success(), c.granted) << c.name;
            EXPECT_EQ(result.ErrorKey(), c.granted ? "" : ErrorKeys::PaymentsUnavailable) << c.name;
        }
        // Two grants of 500 make 1000; a refused purchase leaves the balance at 0.
        EXPECT_EQ(backend->Crystals(), c.granted ? 1000 : 0) << c.name;
        EXPECT_TRUE(Record().packClaims.empty()) << c.name;
    }
}

TEST_F(BackendStore, DatesAreLocalNotUtc) {
    PlayerSaveData data = Registered();
    // The record says the one free pack for June 16 has already been taken.
    data.packClaims = {PackClaim{"small", "2026-06-16", 1}};
    Start(data);
    clock->Set(Utc(2026, 6, 15, 22, 30));  // still the 15th in UTC, the 16th in Berlin
    EXPECT_EQ(backend->CrystalPackClaimsLeft(Pack()), 0);
    // The clock does not move. Only the zone changes, and with it the local date, so the claim for
    // the 16th no longer counts against today.
    SetZone("America/New_York");  // 18:30 on the 15th
    EXPECT_EQ(backend->CrystalPackClaimsLeft(Pack()), 1);
}

}  // namespace
}  // namespace Tavolin::Tests::Rewards
