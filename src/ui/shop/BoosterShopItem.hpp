// One booster in the shop's showcase: its pack picture, name and price, the quantity to buy,
// the buy button (which reads "purchased" for a one-time booster already bought) and the open
// button with the number of boosters of this kind waiting to be opened. A booster the player
// holds but the shop does not sell shows only its picture, its name and the open button.
#pragma once

#include "data/AssetRef.hpp"
#include "data/BoosterDefinition.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class BoosterShopItem final : public Engine::Behaviour {
public:
    using BoosterPtr = Data::AssetPtr<Data::BoosterDefinition>;

    // --- Authored ---
    Engine::Image* packImage = nullptr;
    Engine::Text* nameLabel = nullptr;
    Engine::Text* priceLabel = nullptr;
    Engine::GameObject* priceRow = nullptr;  // the price with its crystal; optional
    Engine::GameObject* giftNote = nullptr;  // shown instead of the price on a held gift; optional
    Engine::Button* minusButton = nullptr;
    Engine::Button* plusButton = nullptr;
    Engine::Text* quantityLabel = nullptr;
    Engine::GameObject* quantityRow = nullptr;
    Engine::Button* buyButton = nullptr;
    Engine::Text* buyLabel = nullptr;
    Engine::Button* openButton = nullptr;
    Engine::Text* openLabel = nullptr;
    Engine::Button* packButton = nullptr;  // optional
    int maxQuantity = 10;

    Engine::Event<const BoosterPtr&, int>& BuyRequested() { return _buyRequested; }
    Engine::Event<const BoosterPtr&>& OpenRequested() { return _openRequested; }

    const BoosterPtr& Booster() const { return _booster; }
    int Quantity() const { return _quantity; }

    void Bind(BoosterPtr booster);
    // Binds a booster that is only held, never sold here: the buy part stays hidden.
    void BindHeld(BoosterPtr booster);
    bool IsHeldOnly() const { return _heldOnly; }
    void Refresh();
    // q clamped to [1, maxQuantity], then a refresh.
    void SetQuantity(int q);

protected:
    void Awake() override;

private:
    BoosterPtr _booster;
    int _quantity = 1;
    bool _heldOnly = false;
    Engine::Event<const BoosterPtr&, int> _buyRequested;
    Engine::Event<const BoosterPtr&> _openRequested;
    Engine::SubscriptionSet _buttons;
};

}  // namespace Tavolin::UI
