// The shop: builds its items once from the shop configuration, refreshes them from the
// services, and turns the items' requests into purchases, openings and claims.
#include "ui/shop/ShopScreen.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioManager.hpp"
#include "data/GameConfig.hpp"
#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/ErrorKeys.hpp"
#include "services/GameServices.hpp"
#include "ui/base/Authored.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/INavigation.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/TabGroup.hpp"
#include "ui/base/Toast.hpp"
#include "ui/shop/BoosterShopItem.hpp"
#include "ui/shop/CrystalPackItem.hpp"
#include "ui/shop/FreeOfferItem.hpp"

namespace Tavolin::UI {

using Audio::AudioManager;
using Engine::WeakRef;
using Services::GameServices;

namespace {

const Data::ShopConfig* Shop() {
    const Data::GameConfig* config = GameServices::Config();
    return config ? config->shop.get() : nullptr;
}

// "STARTER (3)": the heading in capitals with the number of entries it lists.
std::string CountedTitle(const std::string& title, size_t count) {
    return Data::InvariantText::ToUpper(title + " (" + std::to_string(count) + ")");
}
std::string CountedTitle(const Data::LocalizedString& title, size_t count) {
    return CountedTitle(title.Get(Loc::Language()), count);
}

// Boosters a player can be given that the shop may not sell. The rewards of achievements and
// codes name their boosters by id and find them among the shop's, so they always have an item
// there; the welcome gift is the one booster that can come from outside the shop.
std::vector<ShopScreen::BoosterPtr> GiftBoosters(const Data::GameConfig& config) {
    std::vector<ShopScreen::BoosterPtr> gifts;
    if (config.welcomeBooster) gifts.push_back(config.welcomeBooster);
    return gifts;
}

// Price × quantity without wrapping; a negative authored price is charged as free.
std::int64_t TotalPrice(const Data::BoosterDefinition& booster, int quantity) {
    return static_cast<std::int64_t>(std::max(0, booster.price)) * quantity;
}

}  // namespace

// --- Life cycle ---

void ShopScreen::OnEnable() {
    if (!GameServices::IsInitialized()) return;
    if (!_built) Build();
    if (auto* boosters = GameServices::Boosters()) _services += boosters->BoostersChanged().Subscribe([this] { RefreshAll(); });
    _services += Loc::LanguageChanged().Subscribe([this] { RefreshAll(); });
    if (auto* wallet = GameServices::Wallet())
        _services += wallet->CrystalsChanged().Subscribe([this](int balance) { OnCrystals(balance); });
    RefreshAll();
}

void ShopScreen::OnDisable() {
    if (GameServices::IsInitialized()) _services.Clear();
}

void ShopScreen::Build() {
    _built = true;
    const Data::ShopConfig* shop = Shop();
    if (!shop) return;
    if (showcaseContent && sectionTitleTemplate && boosterGridTemplate && boosterItemTemplate) {
        BuildHeld(*GameServices::Config());
        for (const Data::ShopSection& section : shop->sections) {
            Engine::Text* title = sectionTitleTemplate(showcaseContent);
            title->GetGameObject()->SetName("SectionTitle." + section.id);
            title->GetGameObject()->SetActive(true);
            _sectionTitles.emplace_back(title, &section);
            Engine::GameObject* grid = boosterGridTemplate(showcaseContent);
            grid->SetName("BoosterGrid." + section.id);
            grid->SetActive(true);
            for (const BoosterPtr& booster : section.boosters) {
                if (!booster) continue;
                BoosterShopItem* item = boosterItemTemplate(grid);
                item->GetGameObject()->SetName("BoosterShopItem." + booster->id);
                item->GetGameObject()->SetActive(true);
                item->Bind(booster);
                _itemRequests += item->BuyRequested().Subscribe([this](const BoosterPtr& b, int q) { OnBuy(b, q); });
                _itemRequests += item->OpenRequested().Subscribe([this](const BoosterPtr& b) { OnOpen(b); });
                _boosterItems.push_back(item);
            }
        }
    }
    if (packsGrid && packTemplate) {
        for (const Data::CrystalPackDefinition& pack : shop->crystalPacks) {
            CrystalPackItem* item = packTemplate(packsGrid);
            item->GetGameObject()->SetName("CrystalPackItem." + pack.id);
            item->GetGameObject()->SetActive(true);
            item->Bind(&pack);
            _itemRequests += item->BuyRequested().Subscribe([this](const Data::CrystalPackDefinition* p) { OnBuyPack(p); });
            _packItems.push_back(item);
        }
    }
    if (offersGrid && offerTemplate) {
        for (const Data::FreeOfferDefinition& offer : shop->freeOffers) {
            FreeOfferItem* item = offerTemplate(offersGrid);
            item->GetGameObject()->SetName("FreeOfferItem." + offer.id);
            item->GetGameObject()->SetActive(true);
            item->Bind(&offer);
            _itemRequests += item->ClaimRequested().Subscribe([this](const Data::FreeOfferDefinition* o) { OnClaim(o); });
            _offerItems.push_back(item);
        }
    }
}

// Gift boosters held unopened would have no way to be opened where no section lists them: they
// get a section of their own at the top, whose items show only while some are held.
void ShopScreen::BuildHeld(const Data::GameConfig& config) {
    const Data::ShopConfig& shop = *config.shop;
    for (const BoosterPtr& booster : GiftBoosters(config)) {
        if (shop.FindBooster(booster->id)) continue;  // its own item already counts and opens it
        if (!_heldGrid) {
            _heldTitle = sectionTitleTemplate(showcaseContent);
            _heldTitle->GetGameObject()->SetName("HeldTitle");
            _heldGrid = boosterGridTemplate(showcaseContent);
            _heldGrid->SetName("HeldGrid");
        }
        BoosterShopItem* item = boosterItemTemplate(_heldGrid);
        item->GetGameObject()->SetName("BoosterShopItem." + booster->id);
        item->GetGameObject()->SetActive(true);
        item->BindHeld(booster);
        _itemRequests += item->OpenRequested().Subscribe([this](const BoosterPtr& b) { OnOpen(b); });
        _heldItems.push_back(item);
    }
}

// --- Operations ---

void ShopScreen::RefreshAll() {
    for (auto& [label, section] : _sectionTitles) label->text = CountedTitle(section->title, section->boosters.size());
    if (const Data::ShopConfig* shop = Shop()) {
        if (packsTitle) packsTitle->text = CountedTitle(shop->crystalPacksTitle, shop->crystalPacks.size());
        if (offersTitle) offersTitle->text = CountedTitle(shop->freeOffersTitle, shop->freeOffers.size());
    }
    RefreshHeld();
    for (BoosterShopItem* item : _boosterItems) item->Refresh();
    for (CrystalPackItem* item : _packItems) item->Refresh();
    for (FreeOfferItem* item : _offerItems) item->Refresh();
}

void ShopScreen::RefreshHeld() {
    auto* boosters = GameServices::Boosters();
    size_t shown = 0;
    for (BoosterShopItem* item : _heldItems) {
        const bool held = boosters && boosters->GetUnopenedCount(item->Booster()->id) > 0;
        item->GetGameObject()->SetActive(held);
        if (held) {
            item->Refresh();
            ++shown;
        }
    }
    if (!_heldGrid) return;
    _heldTitle->text = CountedTitle(Loc::Get("shop.held_title"), shown);
    _heldTitle->GetGameObject()->SetActive(shown > 0);
    _heldGrid->SetActive(shown > 0);
}

void ShopScreen::OpenShowcase() {
    if (tabs) tabs->Select(ShowcaseTab);
}

void ShopScreen::OnCrystals(int) { RefreshAll(); }

// --- Boosters ---

void ShopScreen::OnBuy(const BoosterPtr& booster, int quantity) {
    auto* boosters = GameServices::Boosters();
    if (!boosters) return;
    // Asked before the question, so a player who cannot pay hears so at once.
    std::string errorKey;
    if (!boosters->CanPurchase(booster, quantity, errorKey)) {
        Popups::ShowError(errorKey);
        return;
    }
    ConfirmPopup* confirm = Popups::Confirm();
    if (!confirm) return;
    const std::string name = booster->displayName.Get(Loc::Language());
    // A second tap while the question is open only asks it again: the popup keeps one answer,
    // so one confirmation buys once.
    WeakRef<ShopScreen> self(this);
    confirm->Show({.titleText = Loc::Get("shop.confirm_title"),
                   .bodyText = Loc::Format("shop.confirm_body", quantity, name, TotalPrice(*booster, quantity)),
                   .onConfirm =
                       [self, booster, quantity] {
                           if (ShopScreen* shop = self.Get()) shop->Purchase(booster, quantity);
                       },
                   .confirmText = Loc::Get("shop.buy")});
}

void ShopScreen::Purchase(const BoosterPtr& booster, int quantity) {
    auto* boosters = GameServices::Boosters();
    if (!boosters) return;
    WeakRef<ShopScreen> self(this);
    boosters->PurchaseAsync(booster, quantity).Then([self, booster, quantity](const Services::OperationResult& result) {
        if (!result.Success()) {
            Popups::ShowError(result.ErrorKey());
            return;
        }
        // The items have refreshed already, through the events the purchase raised.
        AudioManager::Play(Data::Sfx::Purchase);
        if (ShopScreen* shop = self.Get()) shop->OfferToOpen(booster, quantity);
    });
}

// The question after a purchase. Its "open now" sits where the "buy" that was just tapped sat,
// so it takes no tap in its first moment: the tail of a double tap on "buy" opens nothing.
void ShopScreen::OfferToOpen(const BoosterPtr& booster, int quantity) {
    ConfirmPopup* confirm = Popups::Confirm();
    if (!confirm) return;
    WeakRef<ShopScreen> self(this);
    confirm->Show({.titleText = Loc::Get("shop.purchased_title"),
                   .bodyText = Loc::Format("shop.purchased_body", quantity, booster->displayName.Get(Loc::Language())),
                   .onConfirm =
                       [self, booster] {
                           if (ShopScreen* shop = self.Get()) shop->OnOpen(booster);
                       },
                   .confirmText = Loc::Get("shop.open_now"),
                   .cancelText = Loc::Get("common.later"),
                   .confirmDelaySeconds = OpenNowGuardSeconds});
}

void ShopScreen::OnOpen(const BoosterPtr& booster) {
    if (INavigation* navigation = INavigation::Current()) navigation->OpenBooster(booster.get());
}

// --- Crystals ---

void ShopScreen::OnBuyPack(const Data::CrystalPackDefinition* pack) {
    auto* store = GameServices::Store();
    if (!store || !pack) return;
    WeakRef<ShopScreen> self(this);
    const int crystals = pack->crystals;
    store->PurchaseCrystalPackAsync(pack).Then([self, crystals](const Services::OperationResult& result) {
        if (result.Success()) {
            AudioManager::Play(Data::Sfx::Reward);
            Toast::Show(Loc::Format("shop.crystals_added", crystals));
            if (ShopScreen* shop = self.Get())
                for (CrystalPackItem* item : shop->_packItems) item->Refresh();
        } else if (result.ErrorKey() == Services::ErrorKeys::PackLimit) {
            Popups::ShowError(result.ErrorKey());
        } else if (MessagePopup* message = Popups::Message()) {
            message->Show(Loc::Get("shop.payments_title"), Loc::Get(result.ErrorKey()));
        }
    });
}

void ShopScreen::OnClaim(const Data::FreeOfferDefinition* offer) {
    auto* store = GameServices::Store();
    if (!store || !offer) return;
    WeakRef<ShopScreen> self(this);
    const int crystals = offer->crystals;
    store->ClaimOfferAsync(offer).Then([self, crystals](const Services::OperationResult& result) {
        if (!result.Success()) {
            Popups::ShowError(result.ErrorKey());
            return;
        }
        AudioManager::Play(Data::Sfx::Reward);
        Toast::Show(Loc::Format("shop.crystals_added", crystals));
        if (ShopScreen* shop = self.Get()) shop->RefreshAll();
    });
}

void ShopScreen::CheckAuthored() const {
    RequireAuthored(this, tabs, "tabs");
    RequireAuthored(this, showcaseContent, "showcaseContent");
    RequireAuthored(this, sectionTitleTemplate, "sectionTitleTemplate");
    RequireAuthored(this, boosterGridTemplate, "boosterGridTemplate");
    RequireAuthored(this, boosterItemTemplate, "boosterItemTemplate");
    RequireAuthored(this, packsTitle, "packsTitle");
    RequireAuthored(this, packsGrid, "packsGrid");
    RequireAuthored(this, packTemplate, "packTemplate");
    RequireAuthored(this, offersTitle, "offersTitle");
    RequireAuthored(this, offersGrid, "offersGrid");
    RequireAuthored(this, offerTemplate, "offerTemplate");
}

}  // namespace Tavolin::UI
