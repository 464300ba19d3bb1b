// Hand cards pass their pointer events on to the battle; a drag the battle refused moves nothing.
#include "ui/battle/BattleHandCard.hpp"

#include "ui/battle/BattleController.hpp"

namespace Tavolin::UI {

void BattleHandCard::OnBeginDrag(Engine::PointerEventData& e) {
    _dragging = controller && controller->BeginHandDrag(*this, e.position);
}

void BattleHandCard::OnDrag(Engine::PointerEventData& e) {
    if (_dragging && controller) controller->UpdateHandDrag(*this, e.position);
}

void BattleHandCard::OnEndDrag(Engine::PointerEventData& e) {
    if (!_dragging) return;
    _dragging = false;
    if (controller) controller->EndHandDrag(*this, e.position);
}

void BattleHandCard::OnPointerClick(Engine::PointerEventData& e) {
    if (e.dragging || _dragging || !controller) return;
    controller->OnHandCardClicked(*this);
}

}  // namespace Tavolin::UI
