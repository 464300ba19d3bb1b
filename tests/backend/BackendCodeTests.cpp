// Redeeming codes: matching regardless of case and blanks, once per profile, and the codes a
// release build does not know.
#include "backend/BackendRewardsFixture.hpp"
#include "services/ErrorKeys.hpp"

namespace Tavolin::Tests::Rewards {
namespace {

using Data::RewardType;
namespace ErrorKeys = Services::ErrorKeys;

// Every test here starts from the same four codes and one achievement, put in place before the
// backend is started. The codes cover a mixed-case name, a Cyrillic name, a development-only code
// and an inactive one; the achievement completes on the first redeemed code.
class BackendCodes : public BackendRewardsTest {
protected:
    void SetUp() override {
        BackendRewardsTest::SetUp();
        codes->codes = {Code("Promo", {{RewardType::Crystals, 250, ""}, {RewardType::Booster, 1, "basic"}}),
                        Code("ЗИМА", {{RewardType::Crystals, 5, ""}}), Code("tester", {}, true),
                        Code("retired", {{RewardType::Crystals, 1, ""}})};
        // back() is "retired", so that entry has to stay last in the list above; a code appended
        // after it would be switched off instead.
        codes->codes.back().active = false;
        Data::AchievementDefinition redeemer;
        redeemer.id = "redeemer";
        redeemer.condition = Data::AchievementCondition::RedeemCheatCodes;
        redeemer.target = 1;
        achievements->achievements = {redeemer};
    }
    static Data::CheatCodeDefinition Code(std::string code, std::vector<Data::RewardDefinition> rewards,
                                          bool developmentOnly = false) {
        Data::CheatCodeDefinition c;
        c.code = std::move(code);
        c.rewards = std::move(rewards);
        c.developmentOnly = developmentOnly;
        return c;
    }
};

TEST_F(BackendCodes, CodeGivesItsRewardsOnceWhateverTheCase) {
    Start(Registered(0));
    auto first = backend->RedeemAsync("  PROMO ").Result();
    ASSERT_TRUE(first.Success());
    ASSERT_EQ(first.Value().size(), 2u);
    EXPECT_EQ(first.Value()[0].amount, 250);
    EXPECT_EQ(backend->Crystals(), 250);
    EXPECT_EQ(backend->GetUnopenedCount("basic"), 1);
    EXPECT_EQ(Record().redeemedCodes, (std::vector<std::string>{"promo"}));
    // The two rewards are applied in turn, each with its event followed by a save. The achievement
    // events come last, because the target of 1 is reached by this very code.
    EXPECT_EQ(journal, (Journal{"CrystalsChanged 250", "Save", "BoostersChanged", "Save", "AchievementsChanged",
                                "AchievementCompleted redeemer"}));

    // Emptied so that the refused second attempt can be shown to save nothing and raise nothing.
    journal.clear();
    auto again = backend->RedeemAsync("promo").Result();
    EXPECT_EQ(again.ErrorKey(), ErrorKeys::CodeUsed);
    EXPECT_TRUE(again.Value().empty());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(backend->Crystals(), 250);

    // Lower-case Cyrillic has to match the stored "ЗИМА", so folding only ASCII letters would fail
    // here.
    EXPECT_TRUE(backend->RedeemAsync("зима").Result().Success());
    EXPECT_EQ(backend->RedeemAsync("Зима").Result().ErrorKey(), ErrorKeys::CodeUsed);
}

TEST_F(BackendCodes, UnknownInactiveAndReleaseHiddenCodesAreInvalid) {
    Engine::Application::SetDevelopmentBuild(false);
    Start();
    for (const char* code : {"nonsense", "", "retired", "tester"})
        EXPECT_EQ(backend->RedeemAsync(code).Result().ErrorKey(), ErrorKeys::CodeInvalid) << code;
    EXPECT_TRUE(journal.empty());

    // The backend is not restarted: the build flag is read when a code is redeemed. The earlier
    // refusal must not have marked "tester" as used.
    Engine::Application::SetDevelopmentBuild(true);
    EXPECT_TRUE(backend->RedeemAsync("tester").Result().Success());

    // Without a code list even "promo", which is still unused here, is simply unknown.
    config->cheatCodes = nullptr;
    EXPECT_EQ(backend->RedeemAsync("promo").Result().ErrorKey(), ErrorKeys::CodeInvalid);
}

TEST_F(BackendCodes, DeletingProgressMakesCodesRedeemableAgain) {
    Start();
    ASSERT_TRUE(backend->RedeemAsync("promo").Result().Success());
    backend->DeleteProgressAsync();
    // If the list of redeemed codes outlived the deletion, this would be refused as used.
    EXPECT_TRUE(backend->RedeemAsync("promo").Result().Success());
}

}  // namespace
}  // namespace Tavolin::Tests::Rewards
