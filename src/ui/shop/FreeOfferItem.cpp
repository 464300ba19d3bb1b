// A free offer's item: available or counting down, as the store service says.
#include "ui/shop/FreeOfferItem.hpp"

#include "data/InvariantText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/shop/Countdown.hpp"

namespace Tavolin::UI {

using Data::InvariantText::ToUpper;
using Services::GameServices;

// Shows one free offer as claimable or waiting. Awake forwards a claim click with the offer bound
// at that time; Bind stores the offer and calls Refresh, which fills the texts and asks the store
// for the offer's state.
void FreeOfferItem::Awake() {
    if (claimButton) _claim = claimButton->Clicked().Subscribe([this] { _claimRequested.Raise(_offer); });
}

void FreeOfferItem::Bind(const Data::FreeOfferDefinition* offer) {
    _offer = offer;
    if (icon && offer) icon->sprite = offer->icon;
    Refresh();
}

void FreeOfferItem::Refresh() {
    auto* store = GameServices::Store();
    // Without an offer or initialized services the widgets keep what they showed before.
    if (!_offer || !GameServices::IsInitialized() || !store) return;
    const Data::GameLanguage lang = Loc::Language();
    if (nameLabel) nameLabel->text = ToUpper(_offer->displayName.Get(lang));
    if (amountLabel) amountLabel->text = ToUpper(Loc::Format("shop.crystals_amount", _offer->crystals));
    if (subtitleLabel) subtitleLabel->text = ToUpper(_offer->subtitle.Get(lang));
    // One answer sets both button and caption, so an enabled button reads the claim text and a
    // disabled one the time left.
    const bool available = store->IsOfferAvailable(_offer);
    if (claimButton) claimButton->SetInteractable(available);
    if (claimLabel) claimLabel->text = available ? ToUpper(Loc::Get("shop.claim")) : Countdown::Format(store->TimeUntilOffer(_offer));
}

}  // namespace Tavolin::UI
