// A card in the player's hand on the table: it forwards drags and taps to the battle, which
// decides whether the card may move.
#pragma once

#include "battle/BattleCard.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Tavolin::UI {

class BattleController;

class BattleHandCard final : public Engine::Behaviour,
                             public Engine::IBeginDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IEndDragHandler,
                             public Engine::IPointerClickHandler {
public:
    BattleController* controller = nullptr;
    BattleCard card;

    bool Dragging() const { return _dragging; }

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
    void OnPointerClick(Engine::PointerEventData& e) override;

private:
    bool _dragging = false;
};

}  // namespace Tavolin::UI
