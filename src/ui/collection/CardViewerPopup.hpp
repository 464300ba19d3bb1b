// The large card viewer over a list of cards, with an optional action button. The battle opens
// it to let the player pick a pile card; the viewer's screen itself lives in the main scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/CardDatabase.hpp"
#include "engine/core/Component.hpp"

namespace Tavolin::UI {

class CardViewerPopup : public Engine::Behaviour {
public:
    using Action = std::function<void(const Data::CardDefinition&)>;

    // Shows cards[index]; the action button appears exactly when onAction is set and receives
    // the card on screen; onClosed runs when the viewer closes, whichever way.
    virtual void Show(std::vector<const Data::CardDefinition*> cards, int index, bool showOwnership,
                      const std::string& actionText, Action onAction, std::function<void()> onClosed) = 0;
};

}  // namespace Tavolin::UI
