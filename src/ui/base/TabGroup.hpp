// Tabs over a shared area: one content shown at a time, the current tab's caption and marker
// lit. The collection, shop and settings screens switch their views with it.
#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class Graphic;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class TabGroup final : public Engine::Behaviour {
public:
    struct Tab {
        Engine::Button* button = nullptr;      // optional
        Engine::GameObject* content = nullptr;  // shown while the tab is current; optional
        Engine::Graphic* label = nullptr;       // optional
        Engine::GameObject* marker = nullptr;   // shown on the current tab only; optional
    };

    // --- Authored ---
    std::vector<Tab> tabs;
    Engine::Color activeLabelColor = Engine::Color::Black();
    Engine::Color inactiveLabelColor{0, 0, 0, 0.45f};

    int Current() const { return _current; }
    Engine::Event<int>& TabChanged() { return _tabChanged; }

    void Select(int index) { Select(index, true); }
    void Select(int index, bool sound);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    int _current = -1;
    Engine::Event<int> _tabChanged;
    Engine::SubscriptionSet _buttons;
};

}  // namespace Tavolin::UI
