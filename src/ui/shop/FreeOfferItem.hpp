// One free offer on the shop's crystals tab: crystals to claim once a day. While it waits for
// the next day its claim button counts down to midnight; the item refreshes itself once a
// second, so the button comes back by itself when the count reaches zero.
#pragma once

#include "data/ShopConfig.hpp"
#include "engine/core/Event.hpp"
#include "ui/shop/ShopTimedItem.hpp"

namespace Tavolin::Engine {
class Button;
class Image;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class FreeOfferItem final : public ShopTimedItem {
public:
    // --- Authored ---
    Engine::Image* icon = nullptr;
    Engine::Text* nameLabel = nullptr;
    Engine::Text* amountLabel = nullptr;
    Engine::Text* subtitleLabel = nullptr;
    Engine::Button* claimButton = nullptr;
    Engine::Text* claimLabel = nullptr;

    // The offer lives in the shop asset, which outlives the item.
    Engine::Event<const Data::FreeOfferDefinition*>& ClaimRequested() { return _claimRequested; }
    const Data::FreeOfferDefinition* Offer() const { return _offer; }

    void Bind(const Data::FreeOfferDefinition* offer);
    void Refresh() override;

protected:
    void Awake() override;

private:
    const Data::FreeOfferDefinition* _offer = nullptr;
    Engine::Event<const Data::FreeOfferDefinition*> _claimRequested;
    Engine::Subscription _claim;
};

}  // namespace Tavolin::UI
