// Achievements on the backend: progress per condition, completion that outlasts its counter,
// silent and announced recording, claims with their rewards, and paying for bot battles.
#include "backend/BackendRewardsFixture.hpp"
#include "services/ErrorKeys.hpp"

namespace Tavolin::Tests::Rewards {
namespace {

using Data::AchievementCondition;
using Data::AchievementDefinition;
using Data::RewardType;
using Services::BoosterStack;
using Services::OfferClaim;
using Services::PlayerSaveData;
namespace ErrorKeys = Services::ErrorKeys;

// Each test starts the backend from a chosen save, acts on it and compares its answers, its record
// in memory and the stored save. The journal holds saves and events in one sequence, so it is
// compared whole and cleared between steps. Definitions placed in the database before the start
// are recorded and announced as they complete; others are passed straight to the progress and
// claim calls, which accept definitions from outside the database. Several tests change the
// configuration after the start and expect the next call to follow it.
AchievementDefinition Achievement(std::string id, AchievementCondition condition, int target) {
    AchievementDefinition a;
    a.id = std::move(id);
    a.condition = condition;
    a.target = target;
    return a;
}

using BackendAchievements = BackendRewardsTest;

TEST_F(BackendAchievements, ProgressCountsWhatEachConditionNames) {
    PlayerSaveData data = Registered();
    data.welcomeBoostersOpened = 2;
    data.nicknameChanges = 1;
    // Three entries make 3 unique cards and 3 + 1 + 2 = 6 in total.
    data.cards = {{"c1", 3}, {"c2", 1}, {"gone", 2}};
    data.redeemedCodes = {"a", "b"};
    // With an offer id only that offer's claims count, here 4; without one the claims of all
    // offers are added, 4 + 3 = 7.
    data.offerClaims = {OfferClaim{"daily", "2026-06-01", 4}, OfferClaim{"weekly", "2026-06-01", 3}};
    // Opened boosters follow the same pattern: 2 for basic alone, 2 + 2 = 4 when no booster is
    // named.
    data.boostersOpened = {BoosterStack{"basic", 2}, BoosterStack{"welcome", 2}};
    data.boostersBought = {BoosterStack{"basic", 5}};
    data.botBattlesWon = 6;
    Start(data);

    struct Case {
        AchievementDefinition a;
        int current;
    };
    // The target 99 lies above every count in the save, so nothing completes and the current value
    // is the plain count. A completed achievement would report its target instead.
    AchievementDefinition daily = Achievement("", AchievementCondition::ClaimFreeOffer, 99);
    daily.offerId = "daily";
    AchievementDefinition openedBasic = Achievement("", AchievementCondition::OpenBoosters, 99);
    openedBasic.booster = basic;
    // No welcome booster was bought though two were opened, so a mix-up of the two lists would
    // give 2 instead of 0.
    AchievementDefinition boughtWelcome = Achievement("", AchievementCondition::BuyBoosters, 99);
    boughtWelcome.booster = welcome;
    const Case cases[] = {
        {Achievement("", AchievementCondition::OpenWelcomeBoosters, 99), 2},
        {Achievement("", AchievementCondition::ChangeNickname, 99), 1},
        {Achievement("", AchievementCondition::OwnUniqueCards, 99), 3},
        {Achievement("", AchievementCondition::OwnTotalCards, 99), 6},
        {Achievement("", AchievementCondition::RedeemCheatCodes, 99), 2},
        {daily, 4},
        {Achievement("", AchievementCondition::ClaimFreeOffer, 99), 7},
        {openedBasic, 2},
        {Achievement("", AchievementCondition::OpenBoosters, 99), 4},
        {Achievement("", AchievementCondition::BuyBoosters, 99), 5},
        {boughtWelcome, 0},
        {Achievement("", AchievementCondition::WinBotBattles, 99), 6},
        {Achievement("", static_cast<AchievementCondition>(42), 99), 0},
    };
    // The last case holds a condition outside the enumeration; it counts as 0 and must not
    // complete.
    for (const Case& c : cases) {
        Services::AchievementProgress p = backend->GetProgress(&c.a);
        EXPECT_EQ(p.current, c.current) << static_cast<int>(c.a.condition);
        EXPECT_EQ(p.target, 99);
        EXPECT_FALSE(p.completed);
    }

    // Null gives a target of 0, which tells it apart from a real definition, whose target is at
    // least 1.
    Services::AchievementProgress none = backend->GetProgress(nullptr);
    EXPECT_EQ(none.current, 0);
    EXPECT_EQ(none.target, 0);
    EXPECT_FALSE(none.completed || none.claimed || none.CanClaim());

    AchievementDefinition reached = Achievement("", AchievementCondition::WinBotBattles, 0);  // target below 1 is 1
    // Six battles are won, yet the current value stops at the raised target of 1.
    Services::AchievementProgress p = backend->GetProgress(&reached);
    EXPECT_EQ(p.target, 1);
    EXPECT_EQ(p.current, 1);
    EXPECT_TRUE(p.completed);
}

TEST_F(BackendAchievements, CompletedStaysCompletedAfterSellingDown) {
    // The target equals the cards held at the start, 4 + 3 + 3 = 10, so the achievement is
    // complete before any action.
    achievements->achievements = {Achievement("hoard", AchievementCondition::OwnTotalCards, 10)};
    PlayerSaveData data = Registered();
    data.cards = {{"c1", 4}, {"c2", 3}, {"c3", 3}};
    Start(data);
    // Recorded silently while loading, and saved.
    EXPECT_EQ(Record().achievementsNotified, (std::vector<std::string>{"hoard"}));
    EXPECT_EQ(storage.stored->achievementsNotified, (std::vector<std::string>{"hoard"}));

    // Selling 3 + 1 copies leaves 6 of the 10 needed. Completion and the full count then come from
    // the record made at loading, not from the cards.
    ASSERT_TRUE(backend->SellCopiesAsync({{"c1", 3}, {"c2", 1}}).Result().Success());
    Services::AchievementProgress p = backend->GetProgress(&backend->All()[0]);
    EXPECT_TRUE(p.completed);
    EXPECT_EQ(p.current, 10);
    EXPECT_EQ(p.target, 10);
    EXPECT_TRUE(p.CanClaim());
}

TEST_F(BackendAchievements, CollectSeriesWithTargetZeroAsksForTheWholeSeries) {
    // The target is taken from the catalogue, so the fixture's own cards must go before exact
    // numbers can be expected.
    cards->cards.clear();
    PlayerSaveData data = Registered();
    for (int i = 0; i < 120; ++i) {
        cards->cards.push_back(Card("big" + std::to_string(i), "big"));
        // Every fourth card from 0 to 116 is owned, which makes 30 of 120.
        if (i % 4 == 0) data.cards.push_back({"big" + std::to_string(i), 1});
    }
    cards->cards.push_back(Card("other", "s1"));
    // Belongs to another series, so it must not count for the first query. It is the one extra
    // card, in both count and target, when no series is named.
    data.cards.push_back({"other", 1});
    AchievementDefinition a = Achievement("big", AchievementCondition::CollectSeries, 0);
    a.seriesIds = {"big"};
    Start(data);
    Services::AchievementProgress p = backend->GetProgress(&a);
    EXPECT_EQ(p.current, 30);
    EXPECT_EQ(p.target, 120);
    EXPECT_FALSE(p.completed);

    a.seriesIds.clear();  // every card of the catalogue
    EXPECT_EQ(backend->GetProgress(&a).target, 121);
    EXPECT_EQ(backend->GetProgress(&a).current, 31);
    // Without a catalogue there is nothing to collect, and the target of 0 is raised to 1.
    // Otherwise 0 of 0 would pass for completed.
    config->cards = nullptr;
    EXPECT_EQ(backend->GetProgress(&a).current, 0);
    EXPECT_EQ(backend->GetProgress(&a).target, 1);
}

TEST_F(BackendAchievements, UnregisteredPlayerHearsNothingUntilRegistered) {
    AchievementDefinition secret = Achievement("secret", AchievementCondition::WinBotBattles, 1);
    secret.hidden = true;
    achievements->achievements = {Achievement("first-win", AchievementCondition::WinBotBattles, 1), secret};
    PlayerSaveData fresh = Registered(0);
    // Such a player can fight and be paid, but completions are neither recorded nor announced yet.
    fresh.registered = false;
    Start(fresh);

    EXPECT_EQ(backend->RecordBotBattle(1), 150);
    // The win meets both targets, and still no achievement event appears.
    EXPECT_EQ(journal, (Journal{"CrystalsChanged 150", "Save"}));
    EXPECT_TRUE(Record().achievementsNotified.empty());

    ASSERT_TRUE(backend->RegisterAsync("Tester", "fox").Result().Success());
    // Registration makes its own journal entries, which are not the subject here.
    journal.clear();
    // A loss adds no win, so what is announced can only stem from the earlier battle. It also
    // shows that registering alone had not recorded the completions.
    backend->RecordBotBattle(-1);
    // The completions made meanwhile are announced now, hidden ones only recorded.
    EXPECT_EQ(journal, (Journal{"Save", "Save", "AchievementsChanged", "AchievementCompleted first-win"}));
    EXPECT_EQ(Record().achievementsNotified, (std::vector<std::string>{"first-win", "secret"}));
}

TEST_F(BackendAchievements, NextLaunchRecordsMeanwhileCompletionsSilently) {
    achievements->achievements = {Achievement("first-win", AchievementCondition::WinBotBattles, 1)};
    PlayerSaveData fresh = Registered(0);
    fresh.registered = false;
    Start(fresh);
    backend->RecordBotBattle(1);
    // A copy of what the first session stored, with the win but no recorded completion. Marking it
    // registered makes the next start record the completion as part of loading.
    PlayerSaveData saved = *storage.stored;
    saved.registered = true;
    Start(saved);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Record().achievementsNotified, (std::vector<std::string>{"first-win"}));
}

TEST_F(BackendAchievements, ClaimChecksInOrderThenGrantsAndAnnounces) {
    AchievementDefinition winner = Achievement("winner", AchievementCondition::WinBotBattles, 2);
    // Crystals appear in two separate entries, and each is paid with an event of its own.
    winner.rewards = {{RewardType::Crystals, 40, ""},
                      {RewardType::Booster, 2, "basic"},
                      {RewardType::Crystals, 10, ""},
                      {RewardType::SeriesCards, 1, "s2"},
                      {RewardType::Frame, 1, "gold"}};
    AchievementDefinition hidden = Achievement("hidden", AchievementCondition::WinBotBattles, 1);
    hidden.hidden = true;
    achievements->achievements = {winner, hidden};
    PlayerSaveData data = Registered(0);
    data.botBattlesWon = 1;
    Start(data);
    // Taken from the backend's list after the start, so the claims below use the database's own
    // entry.
    const AchievementDefinition* a = &backend->All()[0];

    EXPECT_EQ(backend->ClaimAsync(nullptr).Result().ErrorKey(), ErrorKeys::Unknown);
    // One win of the two needed; the refusal leaves the journal empty.
    EXPECT_EQ(backend->ClaimAsync(a).Result().ErrorKey(), ErrorKeys::AchievementNotReady);
    EXPECT_EQ(backend->ClaimableCount(), 0);  // the hidden one is completed but not counted
    EXPECT_TRUE(backend->GetProgress(&backend->All()[1]).CanClaim());
    EXPECT_TRUE(journal.empty());

    backend->RecordBotBattle(1);
    EXPECT_EQ(backend->ClaimableCount(), 1);
    journal.clear();
    ASSERT_TRUE(backend->ClaimAsync(a).Result().Success());
    // The second win brought the balance to 150, so the two entries give 190 and then 200. Both
    // crystal events come before the save; the boosters, cards and cosmetics are announced after
    // it, and achievements last.
    EXPECT_EQ(journal, (Journal{"CrystalsChanged 190", "CrystalsChanged 200", "Save", "BoostersChanged",
                                "CollectionChanged", "CosmeticsChanged", "AchievementsChanged"}));
    EXPECT_EQ(backend->GetUnopenedCount("basic"), 2);
    // The series reward gives a copy of each card of the series, not one card picked from it.
    EXPECT_EQ(backend->GetCount("x1"), 1);
    EXPECT_EQ(backend->GetCount("x2"), 1);
    EXPECT_TRUE(backend->IsUnlocked(Data::CosmeticKind::Frame, "gold"));
    // The stored balance includes both payments, so one save covers the whole claim.
    EXPECT_EQ(storage.stored->crystals, 200);
    EXPECT_EQ(backend->ClaimableCount(), 0);
    EXPECT_TRUE(backend->GetProgress(a).claimed);

    journal.clear();
    EXPECT_EQ(backend->ClaimAsync(a).Result().ErrorKey(), ErrorKeys::AchievementClaimed);
    EXPECT_TRUE(journal.empty());
    // Hidden achievements are not offered, but a claim is honoured.
    EXPECT_TRUE(backend->ClaimAsync(&backend->All()[1]).Result().Success());
}

TEST_F(BackendAchievements, ClaimRecordsTheCompletionToo) {
    // This definition is not in the database, so loading cannot have recorded it. Both entries in
    // the record therefore come from the claim itself.
    AchievementDefinition easy = Achievement("easy", AchievementCondition::WinBotBattles, 0);
    PlayerSaveData data = Registered();
    data.botBattlesWon = 1;
    Start(data);
    ASSERT_TRUE(backend->ClaimAsync(&easy).Result().Success());
    EXPECT_EQ(Record().achievementsClaimed, (std::vector<std::string>{"easy"}));
    EXPECT_EQ(Record().achievementsNotified, (std::vector<std::string>{"easy"}));
    EXPECT_EQ(storage.stored->achievementsClaimed, (std::vector<std::string>{"easy"}));
}

TEST_F(BackendAchievements, SeriesRewardLiftsEveryCardToTheAmountAndKeepsRicherOnes) {
    struct Case {
        int amount;
        int x1, x2;
    };
    // x1 owned 2 times before, x2 never.
    for (const Case& c : {Case{0, 2, 1}, Case{1, 2, 1}, Case{3, 3, 3}}) {
        AchievementDefinition a = Achievement("set", AchievementCondition::WinBotBattles, 0);
        a.rewards = {{RewardType::SeriesCards, c.amount, "s2"}};
        PlayerSaveData data = Registered();
        data.cards = {{"x1", 2}};
        data.botBattlesWon = 1;
        // Starts over for each case, because a second claim of the same id would be refused.
        Start(data);
        ASSERT_TRUE(backend->ClaimAsync(&a).Result().Success());
        EXPECT_EQ(backend->GetCount("x1"), c.x1) << c.amount;
        EXPECT_EQ(backend->GetCount("x2"), c.x2) << c.amount;
        // A card outside the rewarded series stays untouched.
        EXPECT_EQ(backend->GetCount("c1"), 0);
    }
}

TEST_F(BackendAchievements, RewardsWithoutTargetChangeNothingButStillAnnounce) {
    AchievementDefinition a = Achievement("empty", AchievementCondition::WinBotBattles, 0);
    // A booster count of 0, a booster without an id and a series that no card belongs to: none of
    // them may stop the claim.
    a.rewards = {{RewardType::Booster, 0, "basic"}, {RewardType::Booster, 3, ""}, {RewardType::SeriesCards, 1, "nobody"}};
    PlayerSaveData data = Registered();
    data.botBattlesWon = 1;
    Start(data);
    ASSERT_TRUE(backend->ClaimAsync(&a).Result().Success());
    // The empty series still counts as a collection change; the empty boosters do not.
    EXPECT_EQ(journal, (Journal{"Save", "CollectionChanged", "AchievementsChanged"}));
    EXPECT_TRUE(Record().unopenedBoosters.empty());
}

TEST_F(BackendAchievements, BotBattlesCountAndPayByOutcome) {
    struct Case {
        int outcome;
        int paid;
        int won;
        Journal journal;
    };
    // Only the sign of the outcome matters, so 7 pays like 1. A loss pays nothing and therefore
    // sends no crystal event, but it is saved and announced like the others.
    const Case cases[] = {
        {1, 150, 1, {"CrystalsChanged 150", "Save", "AchievementsChanged"}},
        {7, 150, 1, {"CrystalsChanged 150", "Save", "AchievementsChanged"}},
        {0, 50, 0, {"CrystalsChanged 50", "Save", "AchievementsChanged"}},
        {-1, 0, 0, {"Save", "AchievementsChanged"}},
    };
    for (const Case& c : cases) {
        Start(Registered(0));
        EXPECT_EQ(backend->RecordBotBattle(c.outcome), c.paid) << c.outcome;
        EXPECT_EQ(backend->Crystals(), c.paid);
        EXPECT_EQ(Record().botBattlesPlayed, 1) << "a loss still counts";
        EXPECT_EQ(Record().botBattlesWon, c.won);
        EXPECT_EQ(journal, c.journal) << c.outcome;
        EXPECT_EQ(storage.stored->botBattlesPlayed, 1);
    }
    config->botDrawReward = -20;  // a negative authored reward pays nothing and takes nothing
    // Starts with 5 crystals, so that a negative reward taken at face value would show as a lower
    // balance.
    Start(Registered(5));
    EXPECT_EQ(backend->RecordBotBattle(0), 0);
    EXPECT_EQ(backend->Crystals(), 5);
}

TEST_F(BackendAchievements, NewCompletionsAreAnnouncedInOrderOnce) {
    // The first entry needs two wins and completes last, although it is listed first. The second
    // meets its target with the first win but has no id to record, so it is never announced.
    achievements->achievements = {Achievement("two", AchievementCondition::WinBotBattles, 2),
                                  Achievement("", AchievementCondition::WinBotBattles, 1),
                                  Achievement("one", AchievementCondition::WinBotBattles, 1),
                                  Achievement("one-again", AchievementCondition::WinBotBattles, 1)};
    Start(Registered(0));
    // With no reward for a win, crystal events stay out of the journal.
    config->botWinReward = 0;
    backend->RecordBotBattle(1);
    // Both completions share one extra save and are announced in the order of the database.
    EXPECT_EQ(journal, (Journal{"Save", "Save", "AchievementsChanged", "AchievementCompleted one",
                                "AchievementCompleted one-again"}));
    journal.clear();
    backend->RecordBotBattle(1);
    EXPECT_EQ(journal, (Journal{"Save", "Save", "AchievementsChanged", "AchievementCompleted two"}));
    journal.clear();
    backend->RecordBotBattle(1);
    // Nothing new completed, so the second save is gone and only the battle's own remains.
    EXPECT_EQ(journal, (Journal{"Save", "AchievementsChanged"}));
}

TEST_F(BackendAchievements, NoDatabaseMeansNoAchievements) {
    // A missing database acts as an empty one, so the list and the claimable count can still be
    // asked for.
    config->achievements = nullptr;
    Start();
    EXPECT_TRUE(backend->All().empty());
    EXPECT_EQ(backend->ClaimableCount(), 0);
}

}  // namespace
}  // namespace Tavolin::Tests::Rewards
