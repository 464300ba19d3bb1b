// One crystal pack on the shop's crystals tab: its picture, name, amount and price. Packs are
// free within a daily limit, so the price reads "free" while takes are left and counts down to
// midnight once they are gone; the item refreshes itself once a second.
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

class CrystalPackItem final : public ShopTimedItem {
public:
    // --- Authored ---
    Engine::Image* icon = nullptr;
    Engine::Text* nameLabel = nullptr;
    Engine::Text* amountLabel = nullptr;
    Engine::Text* priceLabel = nullptr;
    Engine::Button* buyButton = nullptr;
    Engine::Text* limitLabel = nullptr;  // optional

    // The pack lives in the shop asset, which outlives the item.
    Engine::Event<const Data::CrystalPackDefinition*>& BuyRequested() { return _buyRequested; }
    const Data::CrystalPackDefinition* Pack() const { return _pack; }

    void Bind(const Data::CrystalPackDefinition* pack);
    void Refresh() override;

protected:
    void Awake() override;

private:
    const Data::CrystalPackDefinition* _pack = nullptr;
    Engine::Event<const Data::CrystalPackDefinition*> _buyRequested;
    Engine::Subscription _buy;
};

}  // namespace Tavolin::UI
