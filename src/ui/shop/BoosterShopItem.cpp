// A showcase item reads every count from the booster service afresh on each refresh; it keeps
// only its booster and the chosen quantity.
#include "ui/shop/BoosterShopItem.hpp"

#include <algorithm>
#include <string>

#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"

namespace Tavolin::UI {

using Services::GameServices;
using Data::InvariantText::ToUpper;

void BoosterShopItem::Awake() {
    if (minusButton) _buttons += minusButton->Clicked().Subscribe([this] { SetQuantity(_quantity - 1); });
    if (plusButton) _buttons += plusButton->Clicked().Subscribe([this] { SetQuantity(_quantity + 1); });
    if (buyButton) _buttons += buyButton->Clicked().Subscribe([this] { _buyRequested.Raise(_booster, _quantity); });
    if (openButton) _buttons += openButton->Clicked().Subscribe([this] { _openRequested.Raise(_booster); });
    // The picture opens only what there is to open; buying stays with the buy button.
    if (packButton)
        _buttons += packButton->Clicked().Subscribe([this] {
            auto* boosters = GameServices::Boosters();
            if (_booster && boosters && boosters->GetUnopenedCount(_booster->id) > 0) _openRequested.Raise(_booster);
        });
}

void BoosterShopItem::Bind(BoosterPtr booster) {
    _booster = std::move(booster);
    _quantity = 1;
    if (packImage && _booster) packImage->sprite = _booster->packSprite;
    Refresh();
}

void BoosterShopItem::BindHeld(BoosterPtr booster) {
    _heldOnly = true;
    Bind(std::move(booster));
}

void BoosterShopItem::SetQuantity(int q) {
    _quantity = std::clamp(q, 1, std::max(1, maxQuantity));
    Refresh();
}

void BoosterShopItem::Refresh() {
    if (!_booster) return;
    // Names and button captions are set in capitals, as the kit sets its titles and buttons.
    const Data::BoosterDefinition& booster = *_booster;
    auto* boosters = GameServices::Boosters();
    if (nameLabel) nameLabel->text = ToUpper(Loc::Format("shop.booster_name", booster.displayName.Get(Loc::Language())));
    const int unopened = boosters ? boosters->GetUnopenedCount(booster.id) : 0;
    if (openButton) openButton->GetGameObject()->SetActive(unopened > 0);
    if (openLabel) openLabel->text = ToUpper(Loc::Format("shop.open_x", unopened));

    // A held booster has no price here, so nothing of the buying shows.
    if (priceRow) priceRow->SetActive(!_heldOnly);
    if (giftNote) giftNote->SetActive(_heldOnly);
    if (buyButton) buyButton->GetGameObject()->SetActive(!_heldOnly);
    if (_heldOnly) {
        if (quantityRow) quantityRow->SetActive(false);
        return;
    }

    bool purchased = false;
    if (booster.oneTimePurchase) {
        purchased = boosters && boosters->WasPurchased(_booster);
        _quantity = 1;
    }
    if (quantityRow) quantityRow->SetActive(!booster.oneTimePurchase);
    if (quantityLabel) quantityLabel->text = std::to_string(_quantity);
    if (minusButton) minusButton->SetInteractable(_quantity > 1);
    if (plusButton) plusButton->SetInteractable(_quantity < maxQuantity);

    if (priceLabel) priceLabel->text = std::to_string(static_cast<long long>(booster.price) * _quantity);

    if (buyButton) buyButton->SetInteractable(!purchased);
    if (buyLabel) buyLabel->text = ToUpper(Loc::Get(purchased ? "shop.purchased" : "shop.buy"));
}

}  // namespace Tavolin::UI
