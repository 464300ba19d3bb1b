// Loading, repairing, migrating and saving the record: what a first launch writes, how stacks
// are merged, the version-1 migration, withdrawn cosmetics and the money arithmetic.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <regex>

#include "backend/SaveTestSupport.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"
#include "services/LocalJsonSaveStorage.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/TempFolder.hpp"

namespace Tavolin::Tests {
namespace {

using namespace SaveSupport;
using Services::CardStack;
using Services::PlayerSaveData;

TEST(BackendSave, FirstLaunchStartsAProfileAndWritesNothing) {
    // Declared outside the inner block, so the folder outlives the storage and the backend that
    // use it.
    ScopedDataFolder data;
    {
        Services::LocalJsonSaveStorage storage("player_profile.json");
        Services::LocalNicknameValidator validator(3, 16);
        Services::LocalGameBackend backend(MakeConfig(), storage, validator);
        EXPECT_TRUE(std::regex_match(backend.PlayerId(), std::regex("[0-9a-f]{32}"))) << backend.PlayerId();
        EXPECT_FALSE(backend.IsRegistered());
        ASSERT_EQ(backend.SaveData().decks.size(), 1u);
        EXPECT_EQ(backend.SaveData().decks[0].name, "Deck 1");
        EXPECT_TRUE(backend.ActiveDeck().empty());
        EXPECT_GT(backend.SaveData().createdAtUnix, 0);
        // Checked before any change is made: creating the profile, its id and its first deck must
        // not touch the disk.
        EXPECT_FALSE(std::filesystem::exists(storage.FilePath()));

        // The first change writes it.
        backend.MarkWelcomeShown();
        EXPECT_TRUE(std::filesystem::exists(storage.FilePath()));
    }
}

// Neither rig is given a record, so each launch has to make up its own id.
TEST(BackendSave, TwoLaunchesGiveDifferentPlayerIds) {
    BackendRig a, b;
    EXPECT_NE(a.Launch().PlayerId(), b.Launch().PlayerId());
}

TEST(BackendSave, ProfileSurvivesTheNextLaunch) {
    BackendRig rig;
    rig.storage.stored = RecordWith({{"c1", 2}}, 40);
    rig.Launch();
    // Puts c1 into the deck. The count checked after the relaunch is still 2, so a card in the
    // deck stays in the collection.
    ASSERT_TRUE(rig->TryAdd("c1").Success());
    // A copy, since the next Launch replaces the backend the id came from.
    std::string id = rig->PlayerId();
    // The second launch reads what the first one saved to the rig's storage, so the deck change
    // must have been written by TryAdd itself.
    rig.Launch();
    EXPECT_EQ(rig->PlayerId(), id);
    EXPECT_EQ(rig->GetCount("c1"), 2);
    EXPECT_EQ(rig->ActiveDeck(), std::vector<std::string>{"c1"});
    EXPECT_EQ(rig->Crystals(), 40);
}

// Two stacks of c1, 4 and then 2, give a count of 2: the later stack replaces the earlier one and
// they are not added up to 6.
TEST(BackendSave, LaterStackOfTheSameCardWinsAndOnlyOneIsSaved) {
    BackendRig rig;
    rig.storage.stored = RecordWith({{"c2", 1}, {"c1", 4}, {"c3", 1}, {"c1", 2}});
    rig.Launch();
    EXPECT_EQ(rig->GetCount("c1"), 2);
    // Merging stacks happens in memory and is no reason to write at load. The merged list reaches
    // the storage with the next ordinary save.
    EXPECT_EQ(rig.storage.saves, 0);
    // Clearing the deck serves only to cause that save. It does so even though the deck was
    // already empty.
    rig->Clear();
    const auto& cards = rig.storage.stored->cards;
    ASSERT_EQ(cards.size(), 3u);
    // First-entry order: c1 keeps the place of its first stack.
    EXPECT_EQ(cards[0].id, "c2");
    EXPECT_EQ(cards[1].id, "c1");
    EXPECT_EQ(cards[1].count, 2);
    EXPECT_EQ(cards[2].id, "c3");
}

TEST(BackendSave, ZeroStacksAndEmptyIdsDisappearAtTheNextSave) {
    BackendRig rig;
    rig.storage.stored = RecordWith({{"c1", 0}, {"", 3}, {"c2", -2}, {"c3", 1}});
    rig.Launch();
    // The stacks of 0 and -2 do not count as owned cards, which leaves c3 alone.
    EXPECT_EQ(rig->UniqueOwnedCount(), 1);
    rig->Clear();
    ASSERT_EQ(rig.storage.stored->cards.size(), 1u);
    EXPECT_EQ(rig.storage.stored->cards[0].id, "c3");
}

TEST(BackendSave, MissingDeckListGetsOneDeck) {
    BackendRig rig;
    PlayerSaveData data = RecordWith({});
    // A loaded record without decks is given the same "Deck 1" a new profile starts with, so there
    // is a deck for the active index to point at.
    data.decks.clear();
    rig.storage.stored = data;
    rig.Launch();
    ASSERT_EQ(rig->SaveData().decks.size(), 1u);
    EXPECT_EQ(rig->SaveData().decks[0].name, "Deck 1");
}

// One version-1 record covers several migration rules at once, each entry standing for a different
// case. The checks below take them in turn.
TEST(BackendSave, VersionOneRecordIsMigratedAndSaved) {
    BackendRig rig;
    PlayerSaveData data = RecordWith({});
    data.saveVersion = 1;
    data.welcomeBonusGranted = true;
    // One welcome booster is still held and the bonus was granted. The migrated record splits the
    // grant of two into 1 pending and 1 opened.
    data.unopenedBoosters = {{"other", 3}, {"welcome", 1}, {"once-opened", 0}, {"once-held", 1}};
    // A one-time purchase counts as opened when no copy is held any more. once-opened has a stack
    // of 0 and once-gone has no stack, so both count. once-held still has 1 and does not.
    data.oneTimePurchases = {"once-opened", "once-held", "once-gone"};
    // Version 1 could hold a claim date with a count of 0. The daily entry has such a date, so its
    // count becomes 1, while the count of 3 is kept as it is.
    data.offerClaims = {{"daily", "2025-12-01", 0}, {"never", "", 0}, {"counted", "2025-12-02", 3}};
    rig.storage.stored = data;
    rig.Launch();

    const PlayerSaveData& m = rig->SaveData();
    EXPECT_EQ(m.saveVersion, 2);
    EXPECT_EQ(m.welcomeBoostersPending, 1);
    EXPECT_EQ(m.welcomeBoostersOpened, 1);
    ASSERT_EQ(m.boostersOpened.size(), 2u);
    // The order follows the list of one-time purchases.
    EXPECT_EQ(m.boostersOpened[0].boosterId, "once-opened");
    EXPECT_EQ(m.boostersOpened[1].boosterId, "once-gone");
    EXPECT_EQ(m.offerClaims[0].claimCount, 1);
    EXPECT_EQ(m.offerClaims[1].claimCount, 0);
    EXPECT_EQ(m.offerClaims[2].claimCount, 3);
    // Exactly one save at load: the migrated record is written at once, without waiting for the
    // player's first change.
    ASSERT_EQ(rig.storage.saves, 1);
    EXPECT_EQ(rig.storage.stored->saveVersion, 2);
}

TEST(BackendSave, VersionOneWithMoreWelcomeBoostersHeldThanGrantedCountsAllPending) {
    BackendRig rig;
    PlayerSaveData data = RecordWith({});
    data.saveVersion = 1;
    data.welcomeBonusGranted = true;
    data.unopenedBoosters = {{"welcome", 5}};
    rig.storage.stored = data;
    rig.Launch();
    // Five are held but only two can come from the bonus, so pending stops at 2. Opened is then 2
    // - 2 = 0 and cannot go negative.
    EXPECT_EQ(rig->SaveData().welcomeBoostersPending, 2);
    EXPECT_EQ(rig->SaveData().welcomeBoostersOpened, 0);
}

// The counterpart of the migration test: with the current version and nothing to repair, loading
// leaves the storage alone.
TEST(BackendSave, CurrentRecordIsNotRewrittenAtLoad) {
    BackendRig rig;
    rig.storage.stored = RecordWith({{"c1", 1}});
    rig.Launch();
    EXPECT_EQ(rig.storage.saves, 0);
}

TEST(BackendSave, WithdrawnFrameFallsBackToTheFirstUnlockedOne) {
    BackendRig rig;
    PlayerSaveData data = RecordWith({});
    data.frameId = "f2";  // locked: its unlock is not in the record
    rig.storage.stored = data;
    rig.Launch();
    EXPECT_EQ(rig->FrameId(), "f1");
    EXPECT_EQ(rig->AvatarId(), "a1");
    // Replacing the frame counts as a repair, so it is saved during the launch. The avatar was
    // valid and stays as it was.
    ASSERT_EQ(rig.storage.saves, 1);
    EXPECT_EQ(rig.storage.stored->frameId, "f1");
}

TEST(BackendSave, WithdrawnFrameWithNothingUnlockedBecomesNone) {
    BackendRig rig;
    // Works on a copy of the catalogue and swaps it in before Launch, so the object the
    // configuration held until then is not changed.
    auto avatars = std::make_shared<Data::AvatarDatabase>(*rig.config->avatars);
    // With the first frame locked as well, there is no unlocked frame left to fall back to.
    avatars->frames[0].availableByDefault = false;
    rig.config->avatars = avatars;
    PlayerSaveData data = RecordWith({});
    data.frameId = "gone";  // no longer in the catalogue at all
    rig.storage.stored = data;
    rig.Launch();
    EXPECT_EQ(rig->FrameId(), "");
    EXPECT_EQ(rig.storage.saves, 1);
}

TEST(BackendSave, UnregisteredRecordKeepsItsCosmetics) {
    BackendRig rig;
    PlayerSaveData data = RecordWith({});
    data.registered = false;
    data.frameId = "f2";
    rig.storage.stored = data;
    rig.Launch();
    // The same locked frame that is replaced for a registered player is left alone here, and
    // nothing is saved.
    EXPECT_EQ(rig->FrameId(), "f2");
    EXPECT_EQ(rig.storage.saves, 0);

    // Registering makes the record a player's: from then on it wears only what is unlocked.
    ASSERT_TRUE(rig->RegisterAsync("Tester", "a1").Result().Success());
    EXPECT_EQ(rig->FrameId(), "f1");
    // The replacement is part of what registration saves, not just a change in memory.
    EXPECT_EQ(rig.storage.stored->frameId, "f1");
}

TEST(BackendSave, NegativeBalanceInTheFileReadsAsZero) {
    BackendRig rig;
    rig.storage.stored = RecordWith({}, -50);
    rig.Launch();
    // A negative balance is raised to zero at load, so later sums start from a valid amount.
    EXPECT_EQ(rig->Crystals(), 0);
}

TEST(BackendSave, BalanceStopsAtTheLargestIntInsteadOfWrapping) {
    BackendRig rig;
    // The grant added to INT_MAX - 10 would overflow an int, which is undefined behaviour in C++.
    // The sum has to be limited before it is stored.
    rig.config->startingCrystals = INT_MAX;
    rig.storage.stored = RecordWith({}, INT_MAX - 10);
    rig.Launch();
    // A balance is never negative, so -1 left over at the end would show that no event came.
    int seen = -1;
    // The subscription object is kept in a local so that the handler stays connected during the
    // grant.
    auto sub = rig->CrystalsChanged().Subscribe([&](int balance) { seen = balance; });
    ASSERT_TRUE(rig->GrantWelcomeBonusAsync().Result().Success());
    EXPECT_EQ(rig->Crystals(), INT_MAX);
    EXPECT_EQ(seen, INT_MAX);
}

TEST(BackendSave, HandEditedCountsClampIntoTheirRangesAndAreWrittenBackSo) {
    BackendRig rig;
    rig.config->welcomeBoosterCount = 2;
    // Goes through the parser because some of these numbers cannot be put into an int field:
    // 2147483648 is INT_MAX + 1, and 1e30 is far larger.
    rig.storage.stored = Services::ParsePlayerSaveData(R"({
        "saveVersion": 2, "registered": true, "nickname": "Tester", "avatarId": "a1", "crystals": 1e30,
        "cards": [{"id": "c1", "count": 2147483648}, {"id": "c2", "count": 1}],
        "unopenedBoosters": [{"boosterId": "s", "count": -4}, {"boosterId": "s", "count": 3},
                             {"boosterId": "welcome", "count": -1}],
        "boostersBought": [{"boosterId": "s", "count": -2}],
        "welcomeBonusGranted": true, "welcomeBoostersPending": 2000000000, "welcomeBoostersOpened": -3,
        "botBattlesPlayed": -1, "activeDeckIndex": 40, "decks": [{"name": "D", "cardIds": []}]})");
    rig.Launch();
    EXPECT_EQ(rig->Crystals(), INT_MAX);
    EXPECT_EQ(rig->GetCount("c1"), INT_MAX);
    // Stacks of -4 and 3 give 3. As with cards, the later stack wins and the two are not summed to
    // -1.
    EXPECT_EQ(rig->GetUnopenedCount("s"), 3);
    EXPECT_EQ(rig->GetUnopenedCount("welcome"), 0);
    const PlayerSaveData& d = rig->SaveData();
    // Pending is limited to the configured welcome count of 2, however large the number in the
    // file.
    EXPECT_EQ(d.welcomeBoostersPending, 2);
    EXPECT_EQ(d.welcomeBoostersOpened, 0);
    EXPECT_EQ(d.botBattlesPlayed, 0);
    // Index 40 points past the only deck, so it falls back to the first.
    EXPECT_EQ(d.activeDeckIndex, 0);
    ASSERT_EQ(d.boostersBought.size(), 1u);
    // The entry itself stays; only its count is raised from -2 to 0.
    EXPECT_EQ(d.boostersBought[0].count, 0);

    // What was repaired is what the file now says.
    ASSERT_EQ(rig.storage.saves, 1);
    // Clamped values are saved at load, unlike merged stacks alone. This refers to the stored
    // record itself, so it is read before the booster below is opened and the record saved again.
    const PlayerSaveData& written = *rig.storage.stored;
    EXPECT_EQ(written.crystals, INT_MAX);
    ASSERT_EQ(written.cards.size(), 2u);
    EXPECT_EQ(written.cards[0].count, INT_MAX);
    // The negative stack merged into one with the later stack of the same booster.
    ASSERT_EQ(written.unopenedBoosters.size(), 2u);
    EXPECT_EQ(written.unopenedBoosters[0].boosterId, "s");
    EXPECT_EQ(written.unopenedBoosters[0].count, 3);
    EXPECT_EQ(written.unopenedBoosters[1].count, 0);
    EXPECT_EQ(written.welcomeBoostersPending, 2);

    // One more copy of a card held INT_MAX times stays at INT_MAX instead of wrapping.
    auto booster = std::make_shared<Data::BoosterDefinition>();
    // The same id as the stack of 3 left after the repair, so there is an unopened one to use.
    booster->id = "s";
    booster->contentMode = Data::BoosterContentMode::AllCardsOfSeries;  // c1 … c4
    booster->seriesIds = {"s1"};
    ASSERT_TRUE(rig->OpenAsync(booster).Result().Success());
    EXPECT_EQ(rig->GetCount("c1"), INT_MAX);
}

TEST(BackendSave, VersionOneFileIsCopiedAsideBeforeTheMigratedRecordReplacesIt) {
    ScopedDataFolder data;
    const TempFolder& folder = data.folder;
    PlayerSaveData old = RecordWith({{"c1", 2}}, 15);
    old.saveVersion = 1;
    // The exact text is kept, so the file and its copy can be compared character by character, not
    // just by their fields.
    const std::string original = Services::SerializePlayerSaveData(old);
    folder.Write("player_profile.json", original);
    std::vector<std::filesystem::path> copies;
    // Lists the copies made so far by file name prefix. The list is emptied first because the
    // lambda runs twice.
    auto findCopies = [&] {
        copies.clear();
        for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
            if (e.path().filename().string().rfind("player_profile.json.v1-", 0) == 0) copies.push_back(e.path());
    };
    Engine::LogCapture log;
    {
        // The copy cannot be made (a full disk): the version-1 file stays as it was.
        FileSizeLimit full(16);
        Services::LocalJsonSaveStorage storage("player_profile.json");
        Services::LocalNicknameValidator validator(3, 16);
        Services::LocalGameBackend backend(MakeConfig(), storage, validator);
        // Migration still works in memory when the copy fails: the player gets a version-2 record
        // with the 15 crystals and can go on.
        EXPECT_EQ(backend.SaveData().saveVersion, 2);
        EXPECT_EQ(backend.Crystals(), 15);
    }
    findCopies();
    EXPECT_TRUE(copies.empty());
    // Without a copy, the migrated record must not replace the file, as that would destroy the
    // only version-1 data.
    EXPECT_EQ(Engine::Files::ReadAllText(folder.Path() / "player_profile.json"), original);

    // The first launch makes the copy and writes version 2. The second finds a current file and
    // must not make another copy, hence one copy after two launches.
    for (int launch = 0; launch < 2; ++launch) {
        Services::LocalJsonSaveStorage storage("player_profile.json");
        Services::LocalNicknameValidator validator(3, 16);
        Services::LocalGameBackend backend(MakeConfig(), storage, validator);
    }
    findCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Engine::Files::ReadAllText(copies[0]), original);
    // Read back from the disk, to show that this time the migrated record did replace the file and
    // kept the balance.
    PlayerSaveData now = Services::ParsePlayerSaveData(Engine::Files::ReadAllText(folder.Path() / "player_profile.json"));
    EXPECT_EQ(now.saveVersion, 2);
    EXPECT_EQ(now.crystals, 15);
}

TEST(BackendSave, UnreadableFileGivesANewProfileAndSurvivesAsABackup) {
    ScopedDataFolder data;
    const TempFolder& folder = data.folder;
    folder.Write("player_profile.json", "{ broken");
    {
        Engine::LogCapture log;
        Services::LocalJsonSaveStorage storage("player_profile.json");
        Services::LocalNicknameValidator validator(3, 16);
        Services::LocalGameBackend backend(MakeConfig(), storage, validator);
        EXPECT_FALSE(backend.IsRegistered());
        // Causes a save, so a new profile is written under the name of the unreadable file. The
        // old content must already have been set aside by then.
        backend.MarkWelcomeShown();
    }
    int backups = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path())) {
        if (e.path().filename().string().rfind("player_profile.json.bad-", 0) == 0) ++backups;
    }
    // One backup for one unreadable file; the save that followed added no second one.
    EXPECT_EQ(backups, 1);
}

}  // namespace
}  // namespace Tavolin::Tests
