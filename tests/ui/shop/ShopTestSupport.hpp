// The real main scene on the shipped content with the shop's profiles: what the shop and
// booster-opening tests drive and look at.
#pragma once

#include <string>
#include <string_view>

#include "services/GameServices.hpp"
#include "data/GameConfig.hpp"
#include "engine/core/ObjectPath.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "services/IBoosterService.hpp"
#include "services/ICollectionService.hpp"
#include "services/IStoreService.hpp"
#include "services/IWalletService.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/shell/MainMenuController.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"
#include "ui/shop/BoosterOpeningScreen.hpp"
#include "ui/shop/ShopScreen.hpp"
#include "ui/shell/MenuTestSupport.hpp"

namespace Tavolin::Tests {

class ShopSceneTest : public MainSceneTest {
protected:
    // "shop-ready": 3000 crystals, every card of the first series owned once, welcome done.
    void LoadShop(const std::string& save = "shop-ready") {
        Load(save);
        Engine::Audio::Null()->ClearPlays();
    }
    void ShowShop() {
        UI::MainMenuController::Instance()->ShowScreen(UI::MainMenuController::ShopIndex);
        host.Step(2);
    }

    static Services::IBoosterService* Boosters() { return Services::GameServices::Boosters(); }
    static int Crystals() { return Services::GameServices::Wallet()->Crystals(); }
    static const Data::GameConfig& Config() { return *Services::GameServices::Config(); }
    static Data::AssetPtr<Data::BoosterDefinition> Booster(const std::string& id) { return Config().shop->FindBooster(id); }
    // The shipped assets are made once per test; a test may change them before the screens read them.
    static Data::ShopConfig& MutableShop() { return const_cast<Data::ShopConfig&>(*Config().shop); }

    static UI::ShopScreen* Shop() {
        return Engine::GameObject::FindByPath("Canvas/Screens/ShopScreen")->GetComponent<UI::ShopScreen>();
    }
    static UI::BoosterOpeningScreen* Opening() { return UI::Popups::BoosterOpening(); }
    static UI::ConfirmPopup* Confirm() { return UI::Popups::Confirm(); }
    static std::string ToastText() { return UI::Toast::Instance()->label->text; }

    // Any path the scripts take, "//" included.
    static Engine::GameObject* At(std::string_view path) {
        Engine::GameObject* object = Engine::ObjectPath::Find(path).object;
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    static Engine::Button* ButtonAt(std::string_view path) {
        Engine::GameObject* object = At(path);
        return object ? object->GetComponent<Engine::Button>() : nullptr;
    }
    static std::string TextAt(std::string_view path) {
        Engine::GameObject* object = At(path);
        auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text : std::string("<no text>");
    }
    // A finger on the object, as a player taps it; covered objects get nothing.
    void TapAt(std::string_view path) {
        if (Engine::GameObject* object = At(path)) host.Tap(object);
        host.Step(2);
    }
    void AnswerConfirm(bool yes) {
        TapAt(yes ? "Canvas//ConfirmPopup//ConfirmButton" : "Canvas//ConfirmPopup//CancelButton");
        host.StepSeconds(0.2);
    }
    bool Bought(const std::string& boosterId, int quantity) {
        return Boosters()->PurchaseAsync(Booster(boosterId), quantity).Result().Success();
    }
    // From the pack's tap to the first card: shake, flash, and a little more.
    void TapPackAndReveal() {
        TapAt("Canvas//BoosterOpeningScreen//PackButton");
        host.StepSeconds(1.1);
    }
};

}  // namespace Tavolin::Tests
