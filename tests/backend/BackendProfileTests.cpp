// Registration, the paid nickname change, the nickname rules in any script, the welcome bonus
// and deleting all progress.
#include <gtest/gtest.h>

#include <filesystem>

#include "backend/SaveTestSupport.hpp"
#include "engine/platform/Application.hpp"
#include "services/ErrorKeys.hpp"
#include "services/LocalJsonSaveStorage.hpp"
#include "support/TempFolder.hpp"

namespace Tavolin::Tests {
namespace {

using namespace SaveSupport;
using Services::LocalNicknameValidator;
namespace Keys = Services::ErrorKeys;

// One nickname and the error key expected for it under the limits 3 and 16.
struct NicknameCase {
    const char* nickname;
    const char* error;  // empty: valid
};

class NicknameFormat : public ::testing::TestWithParam<NicknameCase> {};

TEST_P(NicknameFormat, FollowsTheRules) {
    Services::OperationResult r = LocalNicknameValidator::ValidateFormat(GetParam().nickname, 3, 16);
    EXPECT_EQ(r.ErrorKey(), GetParam().error) << "\"" << GetParam().nickname << "\"";
    // The success flag and the key must agree: a valid nickname has an empty key, a refused one
    // never does.
    EXPECT_EQ(r.Success(), std::string(GetParam().error).empty());
}

// Length is measured after trimming and before the characters are looked at. The fifteen letters
// with an emoji show it: 15 + 2 = 17 units is reported as too long, though the emoji is also a
// forbidden character. A blank inside the name is allowed, a tab is not. The three Chinese
// characters sit exactly on the lower limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, NicknameFormat,
    ::testing::Values(NicknameCase{"  Ab_1.c-d 9  ", ""},
                      NicknameCase{"ab", Keys::NicknameTooShort},
                      NicknameCase{"  ab  ", Keys::NicknameTooShort},  // blanks around do not count
                      NicknameCase{"     ", Keys::NicknameTooShort},
                      NicknameCase{"", Keys::NicknameTooShort},
                      NicknameCase{"abcdefghijklmnop", ""},  // 16
                      NicknameCase{"abcdefghijklmnopq", Keys::NicknameTooLong},  // 17
                      NicknameCase{"ab@cd", Keys::NicknameInvalidChars},
                      NicknameCase{"abc!", Keys::NicknameInvalidChars},
                      NicknameCase{"ab\tcd", Keys::NicknameInvalidChars},
                      NicknameCase{"Игрок_7", ""},
                      // 16 Cyrillic letters are 32 bytes of UTF-8 but 16 UTF-16 units.
                      NicknameCase{"абвгдеёжзийклмно", ""},
                      NicknameCase{"Ελένη", ""},
                      NicknameCase{"李小龍", ""},
                      NicknameCase{"٣٤٥abc", ""},  // Arabic-Indic digits are digits
                      // An emoji is no letter, and counts two UTF-16 units.
                      NicknameCase{"abc😀", Keys::NicknameInvalidChars},
                      NicknameCase{"abcdefghijklmno😀", Keys::NicknameTooLong},
                      NicknameCase{"ab\xff\xfe", Keys::NicknameInvalidChars}));  // not UTF-8

// "a" would be too short and "abc" valid under the limits 3 and 16 used above, so both results can
// only come from the 1 and 2 given here.
TEST(NicknameValidator, LimitsComeFromConstruction) {
    LocalNicknameValidator validator(1, 2);
    EXPECT_TRUE(validator.ValidateAsync("a").Result().Success());
    EXPECT_EQ(validator.ValidateAsync("abc").Result().ErrorKey(), Keys::NicknameTooLong);
}

// The no-break space and the ideographic space at the ends must go, along with the line break,
// while the blank between the two words stays.
TEST(NicknameValidator, TrimRemovesUnicodeSpaceAtBothEnds) {
    EXPECT_EQ(LocalNicknameValidator::Trim("\u00a0 Имя Фамилия\u3000\n"), "Имя Фамилия");
}

// Holds a backend and a log of its events in the order they arrive. A test first prepares the
// stored record if it needs one, then launches, and calls Record only when it wants the events.
class BackendProfile : public ::testing::Test {
protected:
    BackendRig rig;
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subs;

    // Listens to seven events, so an empty log rules out all of these and not just the one a test
    // is about. It has to follow the launch, and events raised before it are not in the log. The
    // crystals entry also carries the new balance.
    void Record() {
        subs.push_back(rig->ProfileChanged().Subscribe([this] { events.push_back("profile"); }));
        subs.push_back(rig->CrystalsChanged().Subscribe([this](int c) { events.push_back("crystals " + std::to_string(c)); }));
        subs.push_back(rig->CollectionChanged().Subscribe([this] { events.push_back("collection"); }));
        subs.push_back(rig->BoostersChanged().Subscribe([this] { events.push_back("boosters"); }));
        subs.push_back(rig->DeckChanged().Subscribe([this] { events.push_back("deck"); }));
        subs.push_back(rig->CosmeticsChanged().Subscribe([this] { events.push_back("cosmetics"); }));
        subs.push_back(rig->AchievementsChanged().Subscribe([this] { events.push_back("achievements"); }));
    }
};

TEST_F(BackendProfile, RegisteringStoresTheTrimmedNickname) {
    rig.Launch();
    Record();
    // Stays at -1 if the event never comes. The handler notes the number of saves at that moment,
    // which a check after the call could not tell.
    int savesAtEvent = -1;
    auto sub = rig->ProfileChanged().Subscribe([&] { savesAtEvent = rig.storage.saves; });
    auto r = rig->RegisterAsync("  Ab_1.c-d  ", "a1");
    ASSERT_TRUE(r.IsCompleted());
    EXPECT_TRUE(r.Result().Success());
    EXPECT_TRUE(rig->IsRegistered());
    EXPECT_EQ(rig->Nickname(), "Ab_1.c-d");
    EXPECT_EQ(rig->AvatarId(), "a1");
    EXPECT_EQ(rig->Crystals(), 0);  // registering pays nothing
    EXPECT_EQ(savesAtEvent, 1);     // saved before the event
    EXPECT_EQ(events, std::vector<std::string>{"profile"});
}

TEST_F(BackendProfile, RegisteringChecksTheNicknameBeforeTheAvatar) {
    rig.Launch();
    Record();
    // Both arguments are wrong here, and the nickname is the one reported. The next two calls have
    // a good nickname, so the avatar decides; a2 and the unknown "nobody" get the same key.
    EXPECT_EQ(rig->RegisterAsync("ab", "a2").Result().ErrorKey(), Keys::NicknameTooShort);
    EXPECT_EQ(rig->RegisterAsync("Player", "a2").Result().ErrorKey(), Keys::CosmeticLocked);
    EXPECT_EQ(rig->RegisterAsync("Player", "nobody").Result().ErrorKey(), Keys::CosmeticLocked);
    EXPECT_FALSE(rig->IsRegistered());
    EXPECT_EQ(rig.storage.saves, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(BackendProfile, SameNicknameWithOuterBlanksIsRefused) {
    // The balance is ample, so the refusal below cannot be about the price.
    rig.storage.stored = RecordWith({}, 500);
    rig.Launch();
    Record();
    // The comparison uses the trimmed nickname; otherwise the blanks would make it look new and
    // the player would pay for the same name.
    EXPECT_EQ(rig->ChangeNicknameAsync("  Tester ").Result().ErrorKey(), Keys::NicknameSame);
    // Case matters: this is a change.
    EXPECT_TRUE(rig->ChangeNicknameAsync("tester").Result().Success());
}

TEST_F(BackendProfile, ChangeAtExactlyThePriceLeavesZero) {
    // Exactly the price: a balance equal to it is enough, so the comparison must not demand more.
    rig.storage.stored = RecordWith({}, 100);
    rig.Launch();
    Record();
    auto r = rig->ChangeNicknameAsync(" Новичок ");
    ASSERT_TRUE(r.Result().Success()) << r.Result().ErrorKey();
    EXPECT_EQ(rig->Crystals(), 0);
    EXPECT_EQ(rig->Nickname(), "Новичок");
    EXPECT_EQ(rig->NicknameChanges(), 1);
    // Guards the two accesses below, which would read past the end of a shorter log. Events after
    // the first two are left open.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "crystals 0");
    EXPECT_EQ(events[1], "profile");
    EXPECT_EQ(rig.storage.stored->nickname, "Новичок");
    EXPECT_EQ(rig.storage.stored->crystals, 0);
}

TEST_F(BackendProfile, EveryChangeCostsTheFullPrice) {
    // 150 - 100 = 50 remain after the first change, too little for the second. There is no free
    // first change and no part payment, and the refused attempt leaves both name and balance
    // alone.
    rig.storage.stored = RecordWith({}, 150);
    rig.Launch();
    ASSERT_TRUE(rig->ChangeNicknameAsync("First").Result().Success());
    EXPECT_EQ(rig->ChangeNicknameAsync("Second").Result().ErrorKey(), Keys::NotEnoughCrystals);
    EXPECT_EQ(rig->Nickname(), "First");
    EXPECT_EQ(rig->Crystals(), 50);
}

TEST_F(BackendProfile, InvalidNewNicknameIsReportedBeforeTheBalance) {
    rig.storage.stored = RecordWith({}, 0);
    rig.Launch();
    Record();
    // "x!" is too short, has a forbidden character and cannot be paid for; the length is reported.
    // Only a nickname that passes the rules gets as far as the balance.
    EXPECT_EQ(rig->ChangeNicknameAsync("x!").Result().ErrorKey(), Keys::NicknameTooShort);
    EXPECT_EQ(rig->ChangeNicknameAsync("Valid").Result().ErrorKey(), Keys::NotEnoughCrystals);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(rig.storage.saves, 0);
}

TEST_F(BackendProfile, WelcomeBonusIsGrantedOnce) {
    rig.config->startingCrystals = 100;
    rig.config->welcomeBoosterCount = 2;
    // The 5 crystals already there show that the bonus is added to the balance and does not
    // replace it: 5 + 100 = 105.
    rig.storage.stored = RecordWith({}, 5);
    rig.Launch();
    Record();
    EXPECT_TRUE(rig->NeedsWelcomeBonus());
    ASSERT_TRUE(rig->GrantWelcomeBonusAsync().Result().Success());
    EXPECT_EQ(rig->Crystals(), 105);
    EXPECT_EQ(rig->GetUnopenedCount("welcome"), 2);
    EXPECT_EQ(rig->SaveData().welcomeBoostersPending, 2);
    EXPECT_FALSE(rig->NeedsWelcomeBonus());
    EXPECT_EQ(events, (std::vector<std::string>{"crystals 105", "boosters"}));
    // Kept to compare with after the second grant. That call also reports success, so a caller may
    // repeat it, but it must pay nothing, save nothing and raise nothing.
    int saves = rig.storage.saves;

    events.clear();
    ASSERT_TRUE(rig->GrantWelcomeBonusAsync().Result().Success());
    EXPECT_EQ(rig->Crystals(), 105);
    EXPECT_EQ(rig->GetUnopenedCount("welcome"), 2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(rig.storage.saves, saves);
}

TEST_F(BackendProfile, WelcomeBonusWithoutABoosterStillRaisesBoostersChanged) {
    rig.config->welcomeBooster = nullptr;
    rig.storage.stored = RecordWith({});
    rig.Launch();
    Record();
    ASSERT_TRUE(rig->GrantWelcomeBonusAsync().Result().Success());
    // The event comes even though no booster was added, so a listener may not take it as proof of
    // a new one.
    EXPECT_EQ(events, (std::vector<std::string>{"crystals 100", "boosters"}));
    EXPECT_TRUE(rig->SaveData().unopenedBoosters.empty());
}

TEST_F(BackendProfile, MarkingTheWelcomeShownSavesQuietly) {
    rig.storage.stored = RecordWith({});
    rig.Launch();
    Record();
    // The flag reaches the stored record at once, but none of the recorded events tells of it.
    rig->MarkWelcomeShown();
    EXPECT_TRUE(rig->WelcomeBonusShown());
    EXPECT_TRUE(rig.storage.stored->welcomeBonusShown);
    EXPECT_TRUE(events.empty());
}

// Uses real file storage instead of the rig, because the test has to see the file disappear. The
// folder is declared outside the inner block and so outlives the storage and the backend.
TEST_F(BackendProfile, DeletingProgressStartsOverAndRemovesTheFile) {
    ScopedDataFolder data;
    {
        Services::LocalJsonSaveStorage storage("player_profile.json");
        Services::LocalNicknameValidator validator(3, 16);
        Services::LocalGameBackend backend(MakeConfig(), storage, validator);
        ASSERT_TRUE(backend.RegisterAsync("Player", "a1").Result().Success());
        ASSERT_TRUE(backend.GrantWelcomeBonusAsync().Result().Success());
        // A copy, unlike the deck below: the old id is compared after the deletion has replaced
        // it.
        std::string oldId = backend.PlayerId();
        // Kept as a reference on purpose, to be checked against the deck after the deletion.
        const std::vector<std::string>& deck = backend.ActiveDeck();
        ASSERT_TRUE(std::filesystem::exists(storage.FilePath()));

        // Record listens to the rig, which this test does not use, so its own backend gets its own
        // log. Subscribing only now keeps registration and the bonus out of it.
        std::vector<std::string> events;
        auto s1 = backend.ProfileChanged().Subscribe([&] { events.push_back("profile"); });
        auto s2 = backend.CrystalsChanged().Subscribe([&](int c) { events.push_back("crystals " + std::to_string(c)); });
        auto s3 = backend.CollectionChanged().Subscribe([&] { events.push_back("collection"); });
        auto s4 = backend.BoostersChanged().Subscribe([&] { events.push_back("boosters"); });
        auto s5 = backend.DeckChanged().Subscribe([&] { events.push_back("deck"); });
        auto s6 = backend.CosmeticsChanged().Subscribe([&] { events.push_back("cosmetics"); });
        auto s7 = backend.AchievementsChanged().Subscribe([&] { events.push_back("achievements"); });
        EXPECT_TRUE(backend.DeleteProgressAsync().IsCompleted());

        // Each event comes exactly once, in this fixed order, and the balance is already zero when
        // it is announced.
        EXPECT_EQ(events, (std::vector<std::string>{"profile", "crystals 0", "collection", "boosters", "deck",
                                                    "cosmetics", "achievements"}));
        EXPECT_FALSE(backend.IsRegistered());
        EXPECT_EQ(backend.Crystals(), 0);
        EXPECT_EQ(backend.UniqueOwnedCount(), 0);
        EXPECT_EQ(backend.GetUnopenedCount("welcome"), 0);
        EXPECT_NE(backend.PlayerId(), oldId);
        // The fresh record still has one deck, an empty one, so the active deck exists right after
        // the deletion.
        ASSERT_EQ(backend.SaveData().decks.size(), 1u);
        EXPECT_TRUE(backend.ActiveDeck().empty());
        // The equal address means the record is reset in place. Putting a new list elsewhere would
        // leave references held by callers dangling.
        EXPECT_EQ(&deck, &backend.ActiveDeck());  // a view taken earlier still reads the deck
        EXPECT_TRUE(backend.NeedsWelcomeBonus() == false);
        // The fresh record is not written by the deletion itself, otherwise the file would be back
        // already.
        EXPECT_FALSE(std::filesystem::exists(storage.FilePath()));

        // The next save creates the file again, so the same backend can be used on after the
        // deletion.
        backend.MarkWelcomeShown();
        EXPECT_TRUE(std::filesystem::exists(storage.FilePath()));
    }
}

}  // namespace
}  // namespace Tavolin::Tests
