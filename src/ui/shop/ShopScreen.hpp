// The shop screen: boosters for crystals, and the crystal packs and free offers.
#pragma once

#include "ui/menu/UIScreen.hpp"

namespace Tavolin::UI {

class TabGroup;

class ShopScreen final : public UIScreen {
public:
    // --- Authored ---
    TabGroup* tabs = nullptr;  // boosters, crystals
};

}  // namespace Tavolin::UI
