// The shop items' once-a-second refresh.
#include "ui/shop/ShopTimedItem.hpp"

#include "engine/core/Time.hpp"

namespace Tavolin::UI {

void ShopTimedItem::Update() {
    _timer -= Engine::Time::UnscaledDeltaTime();
    if (_timer > 0) return;
    _timer = 1;
    Refresh();
}

}  // namespace Tavolin::UI
