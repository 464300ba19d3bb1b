// The shop screen: on its first tab the booster showcase, a titled section of boosters per
// section of the shop configuration under the gift boosters the player holds that no section
// sells; on its second the crystal packs and the free offers. It keeps no player state: every
// price, count and stock comes from the services on each refresh.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "data/AssetRef.hpp"
#include "data/BoosterDefinition.hpp"
#include "data/ShopConfig.hpp"
#include "engine/core/Event.hpp"
#include "ui/base/UIScreen.hpp"

namespace Tavolin::Data {
class GameConfig;
}

namespace Tavolin::Engine {
class GameObject;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class BoosterShopItem;
class CrystalPackItem;
class FreeOfferItem;
class TabGroup;

class ShopScreen final : public UIScreen {
public:
    static constexpr int ShowcaseTab = 0;
    static constexpr int CrystalsTab = 1;
    // "Open now" appears where "buy" was tapped; a tap on it this soon is the second tap of a
    // quick double tap on "buy", not a wish to open.
    static constexpr double OpenNowGuardSeconds = 0.35;

    template <class T>
    using Template = std::function<T*(Engine::GameObject* parent)>;
    using BoosterPtr = Data::AssetPtr<Data::BoosterDefinition>;

    // --- Authored ---
    TabGroup* tabs = nullptr;  // boosters, crystals
    Engine::GameObject* showcaseContent = nullptr;
    Template<Engine::Text> sectionTitleTemplate;
    Template<Engine::GameObject> boosterGridTemplate;
    Template<BoosterShopItem> boosterItemTemplate;
    Engine::Text* packsTitle = nullptr;
    Engine::GameObject* packsGrid = nullptr;
    Template<CrystalPackItem> packTemplate;
    Engine::Text* offersTitle = nullptr;
    Engine::GameObject* offersGrid = nullptr;
    Template<FreeOfferItem> offerTemplate;

    // Stops a development build whose layout left one of the fields above empty.
    void CheckAuthored() const;

    const std::vector<BoosterShopItem*>& BoosterItems() const { return _boosterItems; }
    // Boosters that can be held without being sold here, each shown only while some are held.
    const std::vector<BoosterShopItem*>& HeldItems() const { return _heldItems; }
    const std::vector<CrystalPackItem*>& PackItems() const { return _packItems; }
    const std::vector<FreeOfferItem*>& OfferItems() const { return _offerItems; }

    void RefreshAll();
    void OpenShowcase();

    // --- Handlers of the items' requests ---
    void OnBuy(const BoosterPtr& booster, int quantity);
    void OnOpen(const BoosterPtr& booster);
    void OnBuyPack(const Data::CrystalPackDefinition* pack);
    void OnClaim(const Data::FreeOfferDefinition* offer);
    void OnCrystals(int balance);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    void BuildHeld(const Data::GameConfig& config);
    void RefreshHeld();
    void Purchase(const BoosterPtr& booster, int quantity);
    void OfferToOpen(const BoosterPtr& booster, int quantity);

    std::vector<BoosterShopItem*> _boosterItems;
    std::vector<BoosterShopItem*> _heldItems;
    Engine::Text* _heldTitle = nullptr;
    Engine::GameObject* _heldGrid = nullptr;
    std::vector<CrystalPackItem*> _packItems;
    std::vector<FreeOfferItem*> _offerItems;
    std::vector<std::pair<Engine::Text*, const Data::ShopSection*>> _sectionTitles;
    bool _built = false;
    Engine::SubscriptionSet _itemRequests;  // for the items' lifetime, which is the shop's
    Engine::SubscriptionSet _services;      // while shown
};

}  // namespace Tavolin::UI
