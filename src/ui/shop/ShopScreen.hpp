// The shop screen: on its first tab the booster showcase, a titled section of boosters per
// section of the shop configuration; on its second the crystal packs and the free offers. It
// keeps no player state: every price, count and stock comes from the services on each refresh.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "data/AssetRef.hpp"
#include "data/BoosterDefinition.hpp"
#include "data/ShopConfig.hpp"
#include "engine/core/Event.hpp"
#include "ui/menu/UIScreen.hpp"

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

    const std::vector<BoosterShopItem*>& BoosterItems() const { return _boosterItems; }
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
    void Purchase(const BoosterPtr& booster, int quantity);

    std::vector<BoosterShopItem*> _boosterItems;
    std::vector<CrystalPackItem*> _packItems;
    std::vector<FreeOfferItem*> _offerItems;
    std::vector<std::pair<Engine::Text*, const Data::ShopSection*>> _sectionTitles;
    bool _built = false;
    Engine::SubscriptionSet _itemRequests;  // for the items' lifetime, which is the shop's
    Engine::SubscriptionSet _services;      // while shown
};

}  // namespace Tavolin::UI
