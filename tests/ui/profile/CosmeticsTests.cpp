// The look popup and the achievements list on the real main scene: pages, locked items and
// their hints, applying choices, and claiming rewards in the list's order.
#include <algorithm>

#include "data/GameConfig.hpp"
#include "engine/core/RectTransform.hpp"
#include "services/IAchievementService.hpp"
#include "services/ICosmeticsService.hpp"
#include "services/IPlayerProfileService.hpp"
#include "ui/profile/AchievementItem.hpp"
#include "ui/profile/AchievementsPopup.hpp"
#include "ui/profile/CosmeticItem.hpp"
#include "ui/profile/CosmeticPicker.hpp"
#include "ui/profile/CosmeticsPopup.hpp"
#include "ProfileTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using Data::CosmeticKind;
using Services::GameServices;

// Exercises the look popup with its paged picker, and further down the achievements popup, each
// through a fixture that loads a registered profile and fetches the popup from UI::Popups. In the
// look tests a tap on an item changes only the popup's pending choice, and the apply button
// carries it to the cosmetics service, so the two sides are checked separately. In the achievement
// tests, cheat codes and a nickname change complete achievements through the services, and the
// popup's rows are then read back. Open comes before items or rows are looked up. Sounds are
// counted from a shared log, which is cleared where earlier steps could blur a count.
class CosmeticsTest : public ProfileSceneTest {
protected:
    void SetUp() override {
        ProfileSceneTest::SetUp();
        LoadRegistered();
        popup = UI::Popups::Cosmetics();
        // A fatal failure in SetUp keeps the test body from running, so the tests use popup
        // without checking it for null again.
        ASSERT_NE(popup, nullptr);
    }
    void Open() {
        popup->Show();
        host.StepSeconds(0.2);
    }
    UI::CosmeticPicker* Picker() { return popup->picker; }
    int VisibleItems() {
        int shown = 0;
        // Items() also holds cells that are switched off, as on a short last page. Each active
        // cell adds true, which counts as 1.
        for (UI::CosmeticItem* item : Picker()->Items()) shown += item->GetGameObject()->ActiveSelf();
        return shown;
    }
    // Searches the cells active on the current page only. A miss records a failure that does not
    // stop the test and returns null, so callers must first show the kind and the page that hold
    // the id.
    UI::CosmeticItem* ItemFor(const std::string& id) {
        for (UI::CosmeticItem* item : Picker()->Items())
            if (item->GetGameObject()->ActiveSelf() && item->Entry().id == id) return item;
        ADD_FAILURE() << id << " not on this page";
        return nullptr;
    }
    // Picks a kind's tab and lets the grid lay its cells out, as a frame on screen would.
    void ShowKind(CosmeticKind kind, bool sound = false) {
        popup->SelectKind(kind, sound);
        host.Step();
    }
    static std::string Equipped(CosmeticKind kind) { return GameServices::Cosmetics()->GetEquipped(kind); }

    UI::CosmeticsPopup* popup = nullptr;
};

TEST_F(CosmeticsTest, PagesOfEightWithTheirButtonsOnlyWhenThereAreMore) {
    Open();
    // Opening must not sound like a change of tab. The count reaches 1 only further down, where
    // ShowKind is asked for the sound.
    EXPECT_EQ(Played("Tab"), 0);
    // Twelve avatars: eight free, four locked; the secret one stays out until it is earned.
    ASSERT_EQ(Picker()->Entries().size(), 12u);
    // Twelve entries at eight to a page: 8 on the first page and 12 - 8 = 4 on the second, which
    // is the number of visible items checked after the tap.
    EXPECT_EQ(Picker()->PageCount(), 2);
    EXPECT_EQ(Picker()->pageLabel->text, "1 / 2");
    EXPECT_FALSE(Picker()->prevPage->Interactable());
    EXPECT_TRUE(Picker()->nextPage->Interactable());
    Tap(Picker()->nextPage);
    EXPECT_EQ(Picker()->pageLabel->text, "2 / 2");
    EXPECT_EQ(VisibleItems(), 4);
    EXPECT_FALSE(Picker()->nextPage->Interactable());
    // The eight free avatars fill the first page, so whatever is active on the second has to be
    // locked.
    for (UI::CosmeticItem* item : Picker()->Items())
        if (item->GetGameObject()->ActiveSelf()) {
            EXPECT_TRUE(item->Locked()) << item->Entry().id;
            EXPECT_TRUE(item->lockedMark->ActiveSelf());
            EXPECT_FLOAT_EQ(item->contentGroup->alpha, UI::CosmeticItem::LockedAlpha);
        }
    // Eight titles fit one page: no page buttons, no label.
    ShowKind(CosmeticKind::Title, true);
    EXPECT_EQ(Played("Tab"), 1);
    EXPECT_EQ(Picker()->Entries().size(), 8u);
    // With a single page the controls are switched off altogether, while on an end page of several
    // the button that leads nowhere only stops being interactable.
    EXPECT_FALSE(Picker()->prevPage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Picker()->nextPage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Picker()->pageLabel->GetGameObject()->ActiveSelf());
}

TEST_F(CosmeticsTest, OpensOnThePageOfTheEquippedAvatar) {
    // The secret avatar, once earned, is listed last: on the second page.
    ASSERT_TRUE(GameServices::CheatCodes()->RedeemAsync("GOLDGULL").Result().Success());
    // Redeeming has to come first, because the code is what earns the avatar. Both steps are
    // asserted since the rest of the test depends on them.
    ASSERT_TRUE(GameServices::Cosmetics()->EquipAsync(CosmeticKind::Avatar, "golden_gull").Result().Success());
    Engine::Audio::Null()->ClearPlays();
    Open();
    EXPECT_EQ(popup->Kind(), CosmeticKind::Avatar);
    EXPECT_EQ(Picker()->Entries().size(), 13u);
    // Page() counts from zero. The secret avatar is the last of thirteen, at index 12, and 12 / 8
    // = 1 is the second page.
    EXPECT_EQ(Picker()->Page(), 1);
    EXPECT_TRUE(ItemFor("golden_gull")->Selected());
    EXPECT_FLOAT_EQ(ItemFor("golden_gull")->GetGameObject()->Transform()->LocalScale().x, UI::CosmeticItem::SelectedScale);
    EXPECT_EQ(Played("Tab"), 0);
}

TEST_F(CosmeticsTest, ALockedTitleExplainsItselfAndIsNeverChosen) {
    Open();
    ShowKind(CosmeticKind::Title);
    UI::CosmeticItem* locked = ItemFor("storm_chaser");
    ASSERT_TRUE(locked->Locked());
    Engine::Audio::Null()->ClearPlays();
    Tap(locked->button);
    EXPECT_EQ(popup->hintLabel->text, Loc::Format("cosmetic.hint_achievement", "Новое имя"));
    EXPECT_EQ(Played("Error"), 1);
    // The pending title is still the one worn from the start: a tap on a locked item answers with
    // the hint and the error sound and leaves the choice alone.
    EXPECT_EQ(popup->Pending(CosmeticKind::Title), "sky_wanderer");
    EXPECT_FALSE(locked->Selected());
    EXPECT_FLOAT_EQ(locked->GetGameObject()->Transform()->LocalScale().x, 1.f);
    // A title plate: green when chosen, dark otherwise, its text in the title's colour.
    UI::CosmeticItem* chosen = ItemFor("sky_wanderer");
    EXPECT_EQ(chosen->textPlate->GetComponent<Engine::Image>()->color, UI::CosmeticItem::PlateSelected);
    EXPECT_EQ(locked->textPlate->GetComponent<Engine::Image>()->color, UI::CosmeticItem::PlateNormal);
    EXPECT_EQ(chosen->textLabel->color, chosen->Entry().color);
    // A title is shown by its text on the plate, so the picture's object is switched off in its
    // cell.
    EXPECT_FALSE(chosen->picture->GetGameObject()->ActiveSelf());

    // Nothing grants an unknown id, nor a title's id asked for as another kind.
    Data::CosmeticEntry unknown;
    unknown.kind = CosmeticKind::Title;
    unknown.id = "no_such_title";
    EXPECT_EQ(UI::CosmeticsPopup::UnlockHint(unknown), Loc::Get("cosmetic.hint_unknown"));
    Data::CosmeticEntry otherKind;
    // As a title this id has an achievement hint, as shown above, so a lookup by id alone would
    // find it. The kind has to match as well.
    otherKind.kind = CosmeticKind::Frame;
    otherKind.id = "storm_chaser";
    EXPECT_EQ(UI::CosmeticsPopup::UnlockHint(otherKind), Loc::Get("cosmetic.hint_unknown"));
}

TEST_F(CosmeticsTest, ApplyingEquipsEveryChangedKindWithOneToast) {
    Open();
    Tap(popup->applyButton);  // nothing changed: closes without a word
    EXPECT_EQ(Played("Reward"), 0);
    EXPECT_EQ(ToastText(), "");
    host.StepSeconds(0.2);
    EXPECT_FALSE(popup->IsOpen());

    int profileChanges = 0;
    // Declared after profileChanges and therefore destroyed before it, which matters because the
    // callback holds the counter by reference.
    auto counting = GameServices::Profile()->ProfileChanged().Subscribe([&] { ++profileChanges; });
    Open();
    ShowKind(CosmeticKind::Frame, true);
    Tap(ItemFor("plain")->button);
    ShowKind(CosmeticKind::Title, true);
    Tap(ItemFor("novice")->button);
    // Chosen, not yet worn: the preview shows it, the profile does not.
    EXPECT_EQ(popup->preview->title->text, "Новичок");
    EXPECT_EQ(Equipped(CosmeticKind::Title), "sky_wanderer");
    Engine::Audio::Null()->ClearPlays();
    Tap(popup->applyButton);
    EXPECT_EQ(Equipped(CosmeticKind::Frame), "plain");
    EXPECT_EQ(Equipped(CosmeticKind::Title), "novice");
    EXPECT_EQ(Equipped(CosmeticKind::Avatar), "storm_rider");
    // One change for each kind that differs, the frame and the title; the untouched avatar is not
    // equipped again. The sound and the toast below come once for the whole apply, not once per
    // kind.
    EXPECT_EQ(profileChanges, 2);
    EXPECT_EQ(Played("Reward"), 1);
    EXPECT_EQ(ToastText(), Loc::Get("profile.avatar_changed"));

    // Closing with the cross forgets what was chosen.
    Open();
    Tap(ItemFor("bridge_warden")->button);
    Tap(popup->closeButton);
    EXPECT_EQ(Equipped(CosmeticKind::Avatar), "storm_rider");
}

// Fixture for the achievements popup. Order suits checks of the whole list and Row checks of a
// single entry; both read the rows as they stand at the moment of the call.
class AchievementsTest : public ProfileSceneTest {
protected:
    void SetUp() override {
        ProfileSceneTest::SetUp();
        LoadRegistered();
        popup = UI::Popups::Achievements();
        ASSERT_NE(popup, nullptr);
    }
    void Open() {
        popup->Show();
        host.StepSeconds(0.2);
    }
    // Gives the ids from top to bottom as listed. A hidden achievement that is not reached has no
    // row, so the result can be shorter than the service's list.
    std::vector<std::string> Order() {
        std::vector<std::string> ids;
        for (UI::AchievementItem* row : popup->Rows()) ids.push_back(row->Achievement()->id);
        return ids;
    }
    // Finds the row that shows this id now. After a claim or a language change the tests look the
    // row up again instead of keeping the pointer, since a redraw may give a row another
    // achievement.
    UI::AchievementItem* Row(const std::string& id) {
        for (UI::AchievementItem* row : popup->Rows())
            if (row->Achievement()->id == id) return row;
        ADD_FAILURE() << id << " is not listed";
        return nullptr;
    }
    static const Data::AchievementDefinition* Definition(const std::string& id) {
        return GameServices::Config()->achievements->Get(id);
    }
    UI::AchievementsPopup* popup = nullptr;
};

TEST_F(AchievementsTest, ReadyFirstThenInProgressThenClaimedEachInAuthoredOrder) {
    // "A new name" and "Secret word" done, "Secret word" already paid.
    ASSERT_TRUE(GameServices::Profile()->ChangeNicknameAsync("Мостовой").Result().Success());
    ASSERT_TRUE(GameServices::CheatCodes()->RedeemAsync("VETROGRAD").Result().Success());
    ASSERT_TRUE(GameServices::Achievements()->ClaimAsync(Definition("secret_word")).Result().Success());
    Open();
    const auto& all = GameServices::Achievements()->All();
    std::vector<std::string> expected = {"new_name"};
    // The remaining ids keep the order of All(). Only the one ready to claim is lifted to the
    // front and the paid one moved to the end.
    for (const auto& a : all)
        if (a.id != "new_name" && a.id != "secret_word") expected.push_back(a.id);
    expected.push_back("secret_word");
    EXPECT_EQ(Order(), expected);
    // The summary counts what has been reached, whether paid or not: new_name and secret_word make
    // 2.
    EXPECT_EQ(popup->summaryLabel->text, Loc::Format("achievements.summary", 2, static_cast<int>(all.size())));

    UI::AchievementItem* ready = Row("new_name");
    EXPECT_TRUE(ready->claimButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ready->progressLabel->text, "1 / 1");
    UI::AchievementItem* paid = Row("secret_word");
    EXPECT_FALSE(paid->claimButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(paid->claimedMark->ActiveSelf());
    // The third state, still in progress, shows neither the claim button nor the claimed mark.
    UI::AchievementItem* going = Row("first_steps");
    EXPECT_FALSE(going->claimButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(going->claimedMark->ActiveSelf());
    EXPECT_EQ(going->progressLabel->text, "0 / 25");
    EXPECT_EQ(going->GetGameObject()->Name(), "AchievementItem.first_steps");
}

TEST_F(AchievementsTest, AHiddenAchievementShowsOnlyOnceItIsReached) {
    // The cast edits the loaded definitions in place. It is done before Open, so the popup already
    // finds the flag on its first drawing.
    auto& list = const_cast<std::vector<Data::AchievementDefinition>&>(GameServices::Achievements()->All());
    for (auto& a : list)
        if (a.id == "new_name") a.hidden = true;
    Open();
    const std::vector<std::string> before = Order();
    EXPECT_EQ(std::count(before.begin(), before.end(), "new_name"), 0);
    ASSERT_TRUE(GameServices::Profile()->ChangeNicknameAsync("Мостовой").Result().Success());
    EXPECT_EQ(Order().front(), "new_name");  // redrawn on the change, ready to claim
}

TEST_F(AchievementsTest, ClaimingPaysShowsTheRewardAndMovesTheRowDown) {
    ASSERT_TRUE(GameServices::CheatCodes()->RedeemAsync("TINKERBOX").Result().Success());
    Open();
    // Read after the code is redeemed, so anything the code itself paid is left out and the 150
    // below is the achievement's reward alone.
    const int before = Crystals();
    UI::AchievementItem* row = Row("keen_eye");
    ASSERT_TRUE(row->claimButton->GetGameObject()->ActiveSelf());
    // The rewards with their pictures: the storm frame, then the crystal with the amount.
    EXPECT_EQ(row->rewardsRow->ChildCount(), 2u);
    Engine::Audio::Null()->ClearPlays();
    Tap(row->claimButton);
    EXPECT_EQ(Crystals(), before + 150);
    EXPECT_TRUE(GameServices::Cosmetics()->IsUnlocked(CosmeticKind::Frame, "storm"));
    EXPECT_EQ(Played("Reward"), 1);
    UI::MessagePopup* message = UI::Popups::Message();
    ASSERT_TRUE(message->IsOpen());
    EXPECT_EQ(message->title->text, Loc::Get("achievements.reward_title"));
    EXPECT_EQ(message->body->text,
              "Зоркий глаз\n\n" + Data::RewardDefinition::DescribeAll(Definition("keen_eye")->rewards, GameServices::Config()));
    // This is the only achievement claimed in the test, so the claimed group at the end of the
    // list consists of this one row.
    EXPECT_EQ(Order().back(), "keen_eye");
    EXPECT_TRUE(Row("keen_eye")->claimedMark->ActiveSelf());

    // Claiming what is not ready goes to the error toast and pays nothing.
    Engine::Audio::Null()->ClearPlays();
    // Claim is called directly because a row in progress has no visible button to tap. The balance
    // checked at the end is the same before + 150 as above.
    popup->Claim(*Definition("welcome_aboard"));
    EXPECT_EQ(ToastText(), Loc::Get("error.achievement_not_ready"));
    EXPECT_EQ(Played("Error"), 1);
    EXPECT_EQ(Crystals(), before + 150);
}

TEST_F(AchievementsTest, TheListFollowsTheLanguage) {
    Open();
    EXPECT_EQ(Row("new_name")->titleLabel->text, "Новое имя");
    // The popup is not shown again in between: the open list has to redraw itself when the
    // language changes.
    Loc::SetLanguage(Data::GameLanguage::English);
    EXPECT_EQ(Row("new_name")->titleLabel->text, "A new name");
    // None of the 21 achievements is reached yet on the registered test profile.
    EXPECT_EQ(popup->summaryLabel->text, Loc::Format("achievements.summary", 0, 21));
}

}  // namespace
}  // namespace Tavolin::Tests
