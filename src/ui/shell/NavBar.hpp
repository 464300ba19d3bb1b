// The navigation bar along the bottom: four items, the selected one grown and its caption lit.
#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Engine {
class Button;
class Graphic;
class RectTransform;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class NavBar final : public Engine::Behaviour {
public:
    struct Item {
        Engine::Button* button = nullptr;
        Engine::RectTransform* icon = nullptr;  // scaled when selected; optional
        Engine::Graphic* label = nullptr;       // recoloured when selected; optional
    };

    // --- Authored ---
    std::vector<Item> items = std::vector<Item>(4);
    float selectedScale = 1.18f;
    Engine::Color selectedLabel = Engine::Color::White();
    Engine::Color normalLabel = Engine::Color::Black();

    // Raised on every tap of an item, the current one included.
    Engine::Event<int>& Selected() { return _selected; }
    void SetSelected(int index);
    int Current() const { return _current; }

protected:
    void Awake() override;

private:
    int _current = -1;
    Engine::Event<int> _selected;
    Engine::SubscriptionSet _buttons;
};

}  // namespace Tavolin::UI
