// The shop on the real main scene: sections and their counts, the quantity and price of a
// booster, buying with its two questions (and a double tap that buys once and opens nothing),
// one-time boosters, the open button and the pack picture, gift boosters no section sells,
// crystal packs at their daily limit, free offers that count down to midnight and come back,
// and the countdown's form.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "data/AchievementDatabase.hpp"
#include "data/CheatCodeDatabase.hpp"
#include "engine/ui/Image.hpp"
#include "localization/Loc.hpp"
#include "services/ErrorKeys.hpp"
#include "services/ICheatCodeService.hpp"
#include "ui/kit/DisabledLook.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/TabGroup.hpp"
#include "ui/shop/BoosterShopItem.hpp"
#include "ui/shop/Countdown.hpp"
#include "ui/shop/CrystalPackItem.hpp"
#include "ui/shop/FreeOfferItem.hpp"
#include "ShopTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using namespace std::chrono_literals;
using UI::BoosterShopItem;

class ShopScreenTest : public ShopSceneTest {
protected:
    static BoosterShopItem* Item(const std::string& boosterId) {
        Engine::GameObject* object = At("Canvas//BoosterShopItem." + boosterId);
        return object ? object->GetComponent<BoosterShopItem>() : nullptr;
    }
    static bool LooksDisabled(Engine::Button* button) {
        auto* look = button->GetComponent<UI::Kit::DisabledLook>();
        return look && look->ShowsDisabled();
    }
};

TEST_F(ShopScreenTest, SectionsAreTitledWithTheirEntryCountAndSkipAnEmptyEntry) {
    LoadShop();
    // A broken reference in the first section: counted in its title, no item for it.
    MutableShop().sections[0].boosters.push_back(nullptr);
    MutableShop().sections[0].boosters.push_back(Booster("series2"));
    ShowShop();
    EXPECT_EQ(TextAt("Canvas//SectionTitle.lights"), "ОГНИ ВЕТРОГРАДА (3)");
    EXPECT_EQ(TextAt("Canvas//SectionTitle.special"), "ОСОБЫЕ (2)");
    EXPECT_EQ(At("Canvas//BoosterGrid.lights")->ChildCount(), 2u);
    EXPECT_EQ(Shop()->BoosterItems().size(), 5u);
    EXPECT_EQ(TextAt("Canvas//PacksTitle"), "НАБОРЫ КРИСТАЛЛОВ (4)");
    EXPECT_EQ(TextAt("Canvas//OffersTitle"), "БЕСПЛАТНЫЕ ПРЕДЛОЖЕНИЯ (2)");
    // Titles follow the language.
    Loc::SetLanguage(Data::GameLanguage::English);
    EXPECT_EQ(TextAt("Canvas//SectionTitle.lights"), "LIGHTS OF WINDGRAD (3)");
    EXPECT_EQ(Item("series1")->nameLabel->text, "LIGHTS OF WINDGRAD PACK");
}

TEST_F(ShopScreenTest, QuantityStaysBetweenOneAndTenAndThePriceFollowsIt) {
    LoadShop();
    ShowShop();
    BoosterShopItem* item = Item("series1");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->minusButton->Interactable());
    EXPECT_TRUE(LooksDisabled(item->minusButton));
    TapAt("Canvas//BoosterShopItem.series1//MinusButton");
    EXPECT_EQ(item->Quantity(), 1);
    TapAt("Canvas//BoosterShopItem.series1//PlusButton");
    TapAt("Canvas//BoosterShopItem.series1//PlusButton");
    EXPECT_EQ(item->quantityLabel->text, "3");
    EXPECT_EQ(item->priceLabel->text, "135");
    for (int i = 0; i < 10; ++i) TapAt("Canvas//BoosterShopItem.series1//PlusButton");
    EXPECT_EQ(item->Quantity(), 10);
    EXPECT_EQ(item->priceLabel->text, "450");
    EXPECT_FALSE(item->plusButton->Interactable());
    EXPECT_TRUE(item->minusButton->Interactable());
    item->SetQuantity(-5);
    EXPECT_EQ(item->Quantity(), 1);
    // The chosen quantity survives refreshes.
    item->SetQuantity(4);
    Shop()->RefreshAll();
    EXPECT_EQ(item->Quantity(), 4);
}

TEST_F(ShopScreenTest, BuyingAsksThenOffersToOpenAndChargesOncePerConfirmation) {
    LoadShop();
    ShowShop();
    Item("series1")->SetQuantity(3);
    // Two requests while the question is open leave one question, answered once.
    Shop()->OnBuy(Booster("series1"), 3);
    Shop()->OnBuy(Booster("series1"), 3);
    ASSERT_TRUE(Confirm()->IsOpen());
    EXPECT_EQ(Confirm()->title->text, "Подтвердите покупку");
    EXPECT_EQ(Confirm()->body->text, "Купить «Огни Ветрограда» ×3?\nЦена в кристаллах: 135.");
    EXPECT_EQ(Crystals(), 3000);
    TapAt("Canvas//ConfirmPopup//ConfirmButton");
    EXPECT_EQ(Crystals(), 2865);
    EXPECT_EQ(Boosters()->GetUnopenedCount("series1"), 3);
    EXPECT_EQ(Played("Purchase"), 1);
    EXPECT_EQ(Confirm()->title->text, "Покупка совершена");
    EXPECT_EQ(Confirm()->confirmLabel->text, "Открыть сейчас");
    EXPECT_EQ(Confirm()->cancelLabel->text, "Позже");
    // The items followed the purchase's events.
    EXPECT_EQ(Item("series1")->openLabel->text, "ОТКРЫТЬ (3)");
    EXPECT_TRUE(Item("series1")->openButton->GetGameObject()->ActiveSelf());
    host.StepSeconds(UI::ShopScreen::OpenNowGuardSeconds);  // read before answered
    AnswerConfirm(true);
    EXPECT_TRUE(Opening()->IsOpen());
    EXPECT_EQ(Opening()->Booster(), Booster("series1"));
}

// The second tap of a quick double tap on "buy" lands on the "open now" that took its place: it
// buys once and opens nothing, and the question stays for a real answer.
TEST_F(ShopScreenTest, ADoubleTapOnBuyBuysOnceAndOpensNothing) {
    LoadShop();
    ShowShop();
    TapAt("Canvas//BoosterShopItem.series1//BuyButton");
    host.StepSeconds(0.3);
    TapAt("Canvas//ConfirmPopup//ConfirmButton");
    host.Step(4);  // about a tenth of a second between the two taps
    TapAt("Canvas//ConfirmPopup//ConfirmButton");
    EXPECT_FALSE(Opening()->IsOpen());
    EXPECT_EQ(Crystals(), 2955);
    EXPECT_EQ(Boosters()->GetUnopenedCount("series1"), 1);
    host.StepSeconds(0.2);
    ASSERT_TRUE(Confirm()->IsOpen());
    EXPECT_EQ(Confirm()->title->text, "Покупка совершена");
    EXPECT_EQ(Confirm()->confirmLabel->text, "Открыть сейчас");
    // A tap once the moment has passed is an answer.
    host.StepSeconds(0.2);
    AnswerConfirm(true);
    EXPECT_TRUE(Opening()->IsOpen());
    EXPECT_EQ(Opening()->Booster(), Booster("series1"));
    EXPECT_EQ(Crystals(), 2955);
}

TEST_F(ShopScreenTest, ACancelledQuestionBuysNothing) {
    LoadShop();
    ShowShop();
    TapAt("Canvas//BoosterShopItem.series1//BuyButton");
    AnswerConfirm(false);
    EXPECT_FALSE(Confirm()->IsOpen());
    EXPECT_EQ(Crystals(), 3000);
    EXPECT_EQ(Boosters()->GetUnopenedCount("series1"), 0);
}

TEST_F(ShopScreenTest, WithoutEnoughCrystalsTheErrorComesAtOnceWithoutAQuestion) {
    LoadShop();
    ShowShop();
    Item("storm_chest")->SetQuantity(10);  // 1500 of 3000: affordable
    ASSERT_TRUE(Bought("silver", 1));      // 600 left
    Engine::Audio::Null()->ClearPlays();
    Shop()->OnBuy(Booster("storm_chest"), 10);
    EXPECT_FALSE(Confirm()->IsOpen());
    EXPECT_EQ(ToastText(), Loc::Get(Services::ErrorKeys::NotEnoughCrystals));
    EXPECT_EQ(Played("Error"), 1);
    EXPECT_EQ(Crystals(), 600);
}

TEST_F(ShopScreenTest, AOneTimeBoosterBoughtReadsPurchasedAndIsRefused) {
    LoadShop();
    ShowShop();
    BoosterShopItem* silver = Item("silver");
    EXPECT_FALSE(silver->quantityRow->ActiveSelf());
    EXPECT_EQ(silver->buyLabel->text, "КУПИТЬ");
    silver->SetQuantity(5);  // a one-time booster stays at one
    EXPECT_EQ(silver->Quantity(), 1);
    EXPECT_EQ(silver->priceLabel->text, "2400");
    silver->buyButton->Clicked().Raise();  // the item sits below the fold
    host.Step();
    AnswerConfirm(true);
    AnswerConfirm(false);  // "later"
    EXPECT_EQ(silver->buyLabel->text, "КУПЛЕНО");
    EXPECT_FALSE(silver->buyButton->Interactable());
    EXPECT_TRUE(LooksDisabled(silver->buyButton));
    // Asked again all the same (a stale button), the purchase is refused before any question.
    Shop()->OnBuy(Booster("silver"), 1);
    EXPECT_FALSE(Confirm()->IsOpen());
    EXPECT_EQ(ToastText(), Loc::Get(Services::ErrorKeys::AlreadyPurchased));
    EXPECT_EQ(Crystals(), 600);
}

TEST_F(ShopScreenTest, TheOpenButtonCountsUnopenedAndThePackOpensOnlyWhileSomeAre) {
    LoadShop();
    ShowShop();
    BoosterShopItem* item = Item("series2");
    EXPECT_FALSE(item->openButton->GetGameObject()->ActiveSelf());
    TapAt("Canvas//BoosterShopItem.series2//PackButton");
    EXPECT_FALSE(Opening()->IsOpen());
    ASSERT_TRUE(Bought("series2", 2));
    EXPECT_EQ(item->openLabel->text, "ОТКРЫТЬ (2)");
    TapAt("Canvas//BoosterShopItem.series2//PackButton");
    ASSERT_TRUE(Opening()->IsOpen());
    EXPECT_EQ(item->openLabel->text, "ОТКРЫТЬ (1)");  // the opening took one at once
    Opening()->Close();
    host.StepSeconds(0.3);
    ASSERT_TRUE(Boosters()->OpenAsync(Booster("series2")).Result().Success());
    EXPECT_FALSE(item->openButton->GetGameObject()->ActiveSelf());
}

// The welcome gift is sold by no section: after "later" on the welcome question it waits at the
// top of the showcase, with only its picture, name and open button, until the last is opened.
TEST_F(ShopScreenTest, HeldWelcomeBoostersWaitAtTheTopUntilTheLastIsOpened) {
    LoadShop("needs-welcome");
    AnswerConfirm(false);  // "later": to the shop
    // A second gift pack, as a code can give one, so that one waits while the other is opened.
    auto& codes = const_cast<Data::CheatCodeDatabase&>(*Config().cheatCodes);
    codes.codes.push_back({.code = "tailwind", .rewards = {{.type = Data::RewardType::Booster, .amount = 1, .id = "welcome"}}});
    ASSERT_TRUE(Services::GameServices::CheatCodes()->RedeemAsync("tailwind").Result().Success());
    ASSERT_TRUE(Shop()->IsShown());
    ASSERT_EQ(Shop()->HeldItems().size(), 1u);
    BoosterShopItem* gift = Shop()->HeldItems()[0];
    EXPECT_EQ(gift, Item("welcome"));
    EXPECT_EQ(Shop()->BoosterItems().size(), 4u);  // the sold ones, as before
    EXPECT_EQ(At("Canvas//HeldTitle")->SiblingIndex(), 0);
    EXPECT_EQ(TextAt("Canvas//HeldTitle"), "ПОДАРОЧНЫЕ НАБОРЫ (1)");
    EXPECT_EQ(gift->nameLabel->text, "НАБОР «ПОПУТНЫЙ ВЕТЕР»");
    EXPECT_EQ(gift->openLabel->text, "ОТКРЫТЬ (2)");
    EXPECT_FALSE(gift->buyButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(gift->priceRow->ActiveSelf());
    EXPECT_FALSE(gift->quantityRow->ActiveSelf());

    TapAt("Canvas//BoosterShopItem.welcome//OpenButton");
    ASSERT_TRUE(Opening()->IsOpen());
    EXPECT_EQ(Opening()->Booster(), Config().welcomeBooster);
    EXPECT_EQ(gift->openLabel->text, "ОТКРЫТЬ (1)");
    Opening()->Close();
    host.StepSeconds(0.3);
    Loc::SetLanguage(Data::GameLanguage::English);
    EXPECT_EQ(TextAt("Canvas//HeldTitle"), "GIFT PACKS (1)");
    EXPECT_EQ(gift->openLabel->text, "OPEN (1)");

    ASSERT_TRUE(Boosters()->OpenAsync(Config().welcomeBooster).Result().Success());
    EXPECT_FALSE(gift->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(At("Canvas//HeldTitle")->ActiveSelf());
    EXPECT_FALSE(At("Canvas//HeldGrid")->ActiveSelf());
}

// Rewards name their boosters by id, so a code that gives the welcome booster lands in the same
// place, which appears as the reward arrives.
TEST_F(ShopScreenTest, ACodeThatGivesAGiftBoosterBringsItsItemBack) {
    LoadShop();
    auto& codes = const_cast<Data::CheatCodeDatabase&>(*Config().cheatCodes);
    codes.codes.push_back({.code = "tailwind", .rewards = {{.type = Data::RewardType::Booster, .amount = 3, .id = "welcome"}}});
    ShowShop();
    ASSERT_EQ(Shop()->HeldItems().size(), 1u);
    EXPECT_FALSE(Item("welcome")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(At("Canvas//HeldTitle")->ActiveSelf());
    ASSERT_TRUE(Services::GameServices::CheatCodes()->RedeemAsync("tailwind").Result().Success());
    EXPECT_TRUE(Item("welcome")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(At("Canvas//HeldTitle")->ActiveSelf());
    EXPECT_EQ(Item("welcome")->openLabel->text, "ОТКРЫТЬ (3)");
}

// Every booster an achievement or a code gives has an item that can open it.
TEST_F(ShopScreenTest, EveryRewardedBoosterHasAnItem) {
    LoadShop();
    ShowShop();
    std::vector<const Data::RewardDefinition*> rewards;
    for (const auto& achievement : Config().achievements->achievements)
        for (const auto& reward : achievement.rewards) rewards.push_back(&reward);
    for (const auto& code : Config().cheatCodes->codes)
        for (const auto& reward : code.rewards) rewards.push_back(&reward);
    int boosters = 0;
    for (const Data::RewardDefinition* reward : rewards) {
        if (reward->type != Data::RewardType::Booster) continue;
        ++boosters;
        EXPECT_NE(Engine::ObjectPath::Find("Canvas//BoosterShopItem." + reward->id).object, nullptr) << reward->id;
    }
    EXPECT_GT(boosters, 0);
}

// A gift booster that a section also sells is counted and opened by that section's item alone.
TEST_F(ShopScreenTest, AHeldBoosterTheShopSellsHasNoSecondItem) {
    LoadShop("needs-welcome");
    MutableShop().sections[0].boosters.push_back(Config().welcomeBooster);
    AnswerConfirm(false);
    EXPECT_TRUE(Shop()->HeldItems().empty());
    EXPECT_EQ(Engine::ObjectPath::Find("Canvas//HeldGrid").object, nullptr);
    EXPECT_EQ(Item("welcome"), Shop()->BoosterItems()[1]);
    EXPECT_EQ(Item("welcome")->openLabel->text, "ОТКРЫТЬ (1)");
    EXPECT_TRUE(Item("welcome")->buyButton->GetGameObject()->ActiveSelf());
}

TEST_F(ShopScreenTest, AFreeCrystalPackCountsDownAtItsLimitAndIsRefusedThere) {
    LoadShop();
    ShowShop();
    TapAt("Canvas//CrystalsViewTab");
    auto* pack = At("Canvas//CrystalPackItem.lantern")->GetComponent<UI::CrystalPackItem>();
    EXPECT_EQ(pack->priceLabel->text, "БЕСПЛАТНО");
    EXPECT_EQ(pack->limitLabel->text, "Осталось сегодня: 1 из 1");
    pack->buyButton->Clicked().Raise();
    host.Step();
    EXPECT_EQ(Crystals(), 3010);
    EXPECT_EQ(ToastText(), "Кристаллы: +10");
    EXPECT_EQ(Played("Reward"), 1);
    EXPECT_FALSE(pack->buyButton->Interactable());
    EXPECT_EQ(pack->limitLabel->text, "Осталось сегодня: 0 из 1");
    auto* store = Services::GameServices::Store();
    EXPECT_EQ(pack->priceLabel->text, UI::Countdown::Format(store->TimeUntilDailyReset()));
    // A second second later the countdown has moved on by itself.
    host.Clock().Advance(1s);
    host.StepSeconds(1.05);
    EXPECT_EQ(pack->priceLabel->text, UI::Countdown::Format(store->TimeUntilDailyReset()));
    // Asked at the limit all the same: the limit's error, no message popup.
    Shop()->OnBuyPack(pack->Pack());
    EXPECT_EQ(ToastText(), Loc::Get(Services::ErrorKeys::PackLimit));
    EXPECT_FALSE(UI::Popups::Message()->IsOpen());
    EXPECT_EQ(Crystals(), 3010);
}

TEST_F(ShopScreenTest, PacksThatAreNotFreeShowTheirPriceAndAnyOtherRefusalIsAMessage) {
    LoadShop();
    MutableShop().freeCrystalPacks = false;
    MutableShop().grantCrystalPacksInDevelopment = false;
    ShowShop();
    TapAt("Canvas//CrystalsViewTab");
    auto* pack = At("Canvas//CrystalPackItem.pouch")->GetComponent<UI::CrystalPackItem>();
    EXPECT_EQ(pack->priceLabel->text, "75 Р");
    EXPECT_TRUE(pack->buyButton->Interactable());
    EXPECT_FALSE(pack->limitLabel->GetGameObject()->ActiveSelf());
    Shop()->OnBuyPack(pack->Pack());
    auto* message = UI::Popups::Message();
    ASSERT_TRUE(message->IsOpen());
    EXPECT_EQ(message->title->text, "Покупка не удалась");
    EXPECT_EQ(message->body->text, Loc::Get(Services::ErrorKeys::PaymentsUnavailable));
    EXPECT_EQ(Crystals(), 3000);
}

TEST_F(ShopScreenTest, AClaimedOfferCountsDownToMidnightAndComesBack) {
    LoadShop();
    ShowShop();
    TapAt("Canvas//CrystalsViewTab");
    auto* offer = At("Canvas//FreeOfferItem.daily_gift")->GetComponent<UI::FreeOfferItem>();
    EXPECT_EQ(offer->claimLabel->text, "ЗАБРАТЬ");
    EXPECT_EQ(offer->subtitleLabel->text, "КАЖДЫЙ ДЕНЬ ЗАНОВО");
    offer->claimButton->Clicked().Raise();
    host.Step();
    EXPECT_EQ(Crystals(), 3030);
    EXPECT_EQ(ToastText(), "Кристаллы: +30");
    auto* store = Services::GameServices::Store();
    const auto wait = store->TimeUntilOffer(offer->Offer());
    EXPECT_GT(wait, 0ms);
    EXPECT_FALSE(offer->claimButton->Interactable());
    EXPECT_EQ(offer->claimLabel->text, UI::Countdown::Format(wait));
    // Past midnight the item notices within a second and offers the claim again.
    host.Clock().Advance(wait + 1s);
    host.StepSeconds(1.05);
    EXPECT_TRUE(offer->claimButton->Interactable());
    EXPECT_EQ(offer->claimLabel->text, "ЗАБРАТЬ");
}

// Every label of both tabs and of the opening's stages fits its place, with the longest
// captions the states bring (open counts, "purchased", countdowns, the sale), in both
// languages and at the small and the large phone size.
TEST_F(ShopScreenTest, NoLabelOfTheShopOrTheOpeningSpillsOut) {
    LoadShop();
    ASSERT_TRUE(Bought("series1", 10));
    ASSERT_TRUE(Bought("silver", 1));
    ShowShop();
    TapAt("Canvas//CrystalsViewTab");
    for (const auto& pack : Config().shop->crystalPacks) Shop()->OnBuyPack(&pack);
    for (const auto& offer : Config().shop->freeOffers) Shop()->OnClaim(&offer);
    Opening()->Open(Booster("series1"));
    TapPackAndReveal();
    auto spilled = [&](const char* where) {
        std::vector<std::string> labels;
        for (auto* label : At(where)->GetComponentsInChildren<Engine::Text>())
            if (label->Overflows()) labels.push_back(label->GetGameObject()->Path() + " \"" + label->text + "\"");
        return labels;
    };
    for (auto [width, height] : {std::pair{720, 1280}, std::pair{1080, 1920}}) {
        for (auto language : {Data::GameLanguage::Russian, Data::GameLanguage::English}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) +
                         (language == Data::GameLanguage::Russian ? " ru" : " en"));
            host.SetScreenSize(width, height);
            Loc::SetLanguage(language);
            for (int tab : {UI::ShopScreen::ShowcaseTab, UI::ShopScreen::CrystalsTab}) {
                Shop()->tabs->Select(tab);
                host.StepSeconds(0.1);
                EXPECT_EQ(spilled("Canvas/Screens/ShopScreen"), std::vector<std::string>{}) << tab;
            }
            for (int view = 0; view < 2; ++view) {
                host.StepSeconds(0.3);
                EXPECT_EQ(spilled("Canvas//BoosterOpeningScreen"), std::vector<std::string>{}) << view;
                Opening()->ToggleAll();
            }
        }
    }
}

TEST(Countdown, ReadsHoursMinutesAndSecondsWithHoursOverNinetyNineInFull) {
    struct Case {
        std::chrono::milliseconds left;
        const char* shown;
    };
    const Case cases[] = {
        {0ms, "00:00:00"},
        {5h + 7min + 9s, "05:07:09"},
        {5h + 7min + 9s + 999ms, "05:07:09"},  // a second shows only once it has begun
        {99h + 59min + 59s, "99:59:59"},
        {123h + 4min + 5s, "123:04:05"},
        {-3s, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(UI::Countdown::Format(c.left), c.shown) << c.left.count();
}

}  // namespace
}  // namespace Tavolin::Tests
