// A crystal pack's item: the store service decides whether packs are free and how many takes
// are left; the item only shows it.
#include "ui/shop/CrystalPackItem.hpp"

#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/shop/Countdown.hpp"

namespace Tavolin::UI {

using Data::InvariantText::ToUpper;
using Services::GameServices;

// Shows one crystal pack and reports taps on it. Bind keeps the pack and calls Refresh, which
// reads the language, the price and the remaining takes anew. Awake forwards a click as
// BuyRequested with whatever pack is bound by then, so binding again needs no new subscription.
void CrystalPackItem::Awake() {
    if (buyButton) _buy = buyButton->Clicked().Subscribe([this] { _buyRequested.Raise(_pack); });
}

void CrystalPackItem::Bind(const Data::CrystalPackDefinition* pack) {
    _pack = pack;
    if (icon && pack) icon->sprite = pack->icon;
    Refresh();
}

void CrystalPackItem::Refresh() {
    auto* store = GameServices::Store();
    if (!_pack || !GameServices::IsInitialized() || !store) return;
    const Data::GameLanguage lang = Loc::Language();
    if (nameLabel) nameLabel->text = ToUpper(_pack->displayName.Get(lang));
    if (amountLabel) amountLabel->text = ToUpper(Loc::Format("shop.crystals_amount", _pack->crystals));

    // A priced pack has no limit to show: the button is enabled, and returning early keeps the
    // free caption from replacing the price.
    if (!store->CrystalPacksFree()) {
        if (priceLabel) priceLabel->text = _pack->priceLabel;
        if (buyButton) buyButton->SetInteractable(true);
        if (limitLabel) limitLabel->GetGameObject()->SetActive(false);
        return;
    }
    const int left = store->CrystalPackClaimsLeft(_pack);
    if (buyButton) buyButton->SetInteractable(left > 0);
    // With 0 takes left the caption becomes the time until the reset, such as 00:59:30.
    if (priceLabel)
        priceLabel->text = left > 0 ? ToUpper(Loc::Get("shop.free_pack")) : Countdown::Format(store->TimeUntilDailyReset());
    // Switched back on because an earlier refresh with priced packs may have hidden it.
    if (limitLabel) {
        limitLabel->GetGameObject()->SetActive(true);
        limitLabel->text = Loc::Format("shop.free_pack_left", left, store->CrystalPackDailyLimit());
    }
}

}  // namespace Tavolin::UI
