// The base of the shop's items that change with the clock (crystal packs and free offers): each
// refreshes itself on its first frame and then once a second, on real time, so its countdown
// keeps going whatever the game's time scale.
#pragma once

#include "engine/core/Component.hpp"

namespace Tavolin::UI {

class ShopTimedItem : public Engine::Behaviour {
public:
    virtual void Refresh() = 0;

protected:
    void Update() override;

private:
    float _timer = 0;  // seconds until the next refresh
};

}  // namespace Tavolin::UI
