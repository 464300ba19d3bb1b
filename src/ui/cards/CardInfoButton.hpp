// The "i" beside a card with effects: shown only when the card has any, and opening the
// message popup with the card's name and what its effects do.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace Tavolin::Data {
struct CardDefinition;
}
namespace Tavolin::Engine {
class Button;
class GameObject;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CardView;

class CardInfoButton final : public Engine::Behaviour {
public:
    // --- Authored ---
    CardView* target = nullptr;
    Engine::Button* button = nullptr;
    Engine::GameObject* visual = nullptr;

    // Looks at the target's card again; unless forced, only when it is another card.
    void Refresh(bool force);
    // The popup with the card's upper-cased title and its effects; nothing without a card or popup.
    void ShowInfo();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    const Data::CardDefinition* _shown = nullptr;
    bool _initialized = false;
    Engine::Subscription _clicked;
};

}  // namespace Tavolin::UI
