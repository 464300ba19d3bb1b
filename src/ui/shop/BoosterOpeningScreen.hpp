// Opening a booster over the menu: the pack, the tear and the reveal of its cards. The shop's
// open button and the welcome popup open it through the menu.
#pragma once

#include "data/BoosterDefinition.hpp"
#include "ui/menu/PopupBase.hpp"

namespace Tavolin::UI {

class BoosterOpeningScreen : public PopupBase {
public:
    // Opens one unopened booster of this definition.
    virtual void Open(const Data::BoosterDefinition& booster) = 0;
};

}  // namespace Tavolin::UI
