// Cosmetics on the backend: what counts as unlocked, equipping, and cosmetic rewards.
#include "backend/BackendRewardsFixture.hpp"
#include "services/ErrorKeys.hpp"

namespace Tavolin::Tests::Rewards {
namespace {

using Data::CosmeticKind;
using Services::PlayerSaveData;
namespace ErrorKeys = Services::ErrorKeys;

using BackendCosmetics = BackendRewardsTest;

// A cosmetic has to be in the catalogue of its kind, and besides that be either a default or
// listed as unlocked in the record. The table tries these conditions apart from each other.
TEST_F(BackendCosmetics, UnlockedMeansKnownAndEitherDefaultOrRewarded) {
    PlayerSaveData data = Registered();
    // "gold" is in the frame catalogue and "vanished" is not, so only the first counts although
    // the record lists both.
    data.unlockedFrames = {"gold", "vanished"};
    data.unlockedAvatars = {"frame-id-in-the-wrong-list"};
    Start(data);
    struct Case {
        CosmeticKind kind;
        const char* id;
        bool unlocked;
    };
    // fox, plain and novice are unlocked without any entry in the record. "gold" is asked for
    // twice: as a frame it is unlocked, as an avatar it is not, because an id counts only within
    // its own kind.
    const Case cases[] = {
        {CosmeticKind::Avatar, "fox", true},         {CosmeticKind::Avatar, "dragon", false},
        {CosmeticKind::Avatar, "", false},           {CosmeticKind::Frame, "plain", true},
        {CosmeticKind::Frame, "gold", true},         {CosmeticKind::Frame, "silver", false},
        {CosmeticKind::Frame, "vanished", false},    {CosmeticKind::Avatar, "gold", false},
        {CosmeticKind::Title, "novice", true},       {CosmeticKind::UserbarBackground, "stars", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backend->IsUnlocked(c.kind, c.id), c.unlocked) << static_cast<int>(c.kind) << " " << c.id;

    // Without the avatar catalogue nothing of that kind is known, so even the default fox is
    // locked.
    config->avatars = nullptr;
    EXPECT_FALSE(backend->IsUnlocked(CosmeticKind::Avatar, "fox"));
}

TEST_F(BackendCosmetics, EquipChangesTheFieldOnceAndRefusesLockedOnes) {
    Start();
    // A known but locked frame and an unknown id give the same error, and neither attempt saves or
    // raises an event.
    auto locked = backend->EquipAsync(CosmeticKind::Frame, "gold").Result();
    EXPECT_EQ(locked.ErrorKey(), ErrorKeys::CosmeticLocked);
    EXPECT_EQ(backend->EquipAsync(CosmeticKind::Frame, "nonexistent").Result().ErrorKey(), ErrorKeys::CosmeticLocked);
    EXPECT_TRUE(journal.empty());

    ASSERT_TRUE(backend->EquipAsync(CosmeticKind::Frame, "plain").Result().Success());
    EXPECT_EQ(backend->GetEquipped(CosmeticKind::Frame), "plain");
    EXPECT_EQ(backend->FrameId(), "plain");
    // The save comes first, so a listener to either event finds the choice already stored.
    EXPECT_EQ(journal, (Journal{"Save", "ProfileChanged", "CosmeticsChanged"}));

    // Equipping what is already worn succeeds, but without a save or an event.
    journal.clear();
    EXPECT_TRUE(backend->EquipAsync(CosmeticKind::Frame, "plain").Result().Success());
    EXPECT_TRUE(journal.empty());

    // SetAvatarAsync obeys the same lock rule as EquipAsync, and GetEquipped sees its result.
    ASSERT_TRUE(backend->SetAvatarAsync("owl").Result().Success());
    EXPECT_EQ(backend->GetEquipped(CosmeticKind::Avatar), "owl");
    EXPECT_EQ(backend->SetAvatarAsync("dragon").Result().ErrorKey(), ErrorKeys::CosmeticLocked);
}

TEST_F(BackendCosmetics, EachKindHasItsOwnField) {
    Start();
    ASSERT_TRUE(backend->EquipAsync(CosmeticKind::Title, "novice").Result().Success());
    ASSERT_TRUE(backend->EquipAsync(CosmeticKind::UserbarBackground, "grey").Result().Success());
    EXPECT_EQ(Record().titleId, "novice");
    EXPECT_EQ(Record().userbarBackgroundId, "grey");
    // The two kinds that were not touched keep their starting values.
    EXPECT_EQ(Record().avatarId, "fox");
    EXPECT_EQ(Record().frameId, "");
}

TEST_F(BackendCosmetics, RewardedCosmeticCanBeEquippedAndIsListedOnce) {
    Data::CheatCodeDefinition code;
    code.code = "shiny";
    // The repeated frame must be listed once, and the title without an id must add nothing, yet
    // neither makes the code fail.
    code.rewards = {{Data::RewardType::Frame, 1, "gold"}, {Data::RewardType::Frame, 1, "gold"},
                    {Data::RewardType::UserbarBackground, 1, "stars"}, {Data::RewardType::Title, 1, ""}};
    codes->codes = {code};
    Start();
    ASSERT_TRUE(backend->RedeemAsync("shiny").Result().Success());
    EXPECT_EQ(Record().unlockedFrames, (std::vector<std::string>{"gold"}));
    EXPECT_EQ(Record().unlockedBackgrounds, (std::vector<std::string>{"stars"}));
    EXPECT_TRUE(Record().unlockedTitles.empty());
    // The same frame is refused as locked in a profile without this reward, so the new entry in
    // the record is what lets it through.
    EXPECT_TRUE(backend->EquipAsync(CosmeticKind::Frame, "gold").Result().Success());
}

}  // namespace
}  // namespace Tavolin::Tests::Rewards
