// The table: cards in the hands and on the field, where field cards lie, and card motion. The
// battle's own bookkeeping (hand lists, slots) is here in full; the card widgets join it with
// the battle screen. Until a table is in the scene, motion takes its time without anything to
// move, so the battle keeps the same rhythm with or without a screen.
#include <algorithm>
#include <cmath>

#include "battle/BattleController.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"

namespace Tavolin::UI {

using Engine::GameObject;
using Engine::Routine;
using Engine::WaitForSeconds;

void BattleController::AddToHand(BattleSide side, const BattleCardPtr& card) {
    auto& hand = _hand[Index(side)];
    if (std::find(hand.begin(), hand.end(), card) == hand.end()) hand.push_back(card);
    RelayoutHands();
}

void BattleController::RemoveHandView(BattleSide, const BattleCardPtr&, GameObject* keep) {
    // Without a table there are no hand widgets; a widget handed over by a drag is the caller's.
    (void)keep;
}

void BattleController::RelayoutHands() {}

GameObject* BattleController::BotBackAt(size_t) const { return nullptr; }

void BattleController::CreateFieldWidget(Placement&) {}

void BattleController::PlaceFieldWidget(Placement&, GameObject* fromWidget, Engine::Vec2) {
    if (fromWidget) Engine::Object::Destroy(fromWidget);
}

void BattleController::ReparentFieldWidget(Placement&) {}

void BattleController::AssignSlot(Placement& p, BattleSide side) {
    const auto& section = _field[static_cast<size_t>(p.section)];
    // Over the first opposing card that is neither on top of another nor covered itself.
    for (const PlacementPtr& q : section) {
        if (q->card->owner == side || q->onTop) continue;
        const bool covered =
            std::any_of(section.begin(), section.end(), [&](const PlacementPtr& r) { return r->onTop && r->slot == q->slot; });
        if (covered) continue;
        p.onTop = true;
        p.slot = q->slot;
        return;
    }
    int highest = -1;
    for (const PlacementPtr& q : section) highest = std::max(highest, q->slot);
    p.onTop = false;
    p.slot = highest + 1;
}

Engine::Vec2 BattleController::SlotPosition(const Placement& p, float& angle) {
    angle = p.onTop ? 9.f : -3.f;
    return {};
}

Routine BattleController::AnimateTo(Engine::WeakRef<GameObject> widget, Engine::Vec2 target, float angle, float time) {
    if (!widget) {
        // No table: the move still takes its time.
        if (!HasTable()) co_await WaitForSeconds(time);
        co_return;
    }
    const int id = ++_animCounter;
    _animIds[widget.Get()] = id;
    const auto owns = [&] { return widget && _animIds[widget.Get()] == id; };
    Engine::RectTransform* t = widget->Transform();
    const Engine::Vec2 startPos = t->AnchoredPosition();
    const float startAngle = t->LocalEulerAngles().z;
    // The shorter way round, as a turn in the screen plane.
    const float turn = std::remainder(angle - startAngle, 360.f);
    const float startScale = t->LocalScale().x;
    for (float elapsed = 0; elapsed < time; elapsed += Engine::Time::DeltaTime()) {
        if (!owns()) co_return;  // a newer motion or a drag took the widget over
        const float k = 1 - elapsed / time;
        const float e = 1 - k * k * k;
        t->SetAnchoredPosition(startPos + (target - startPos) * e);
        t->SetLocalEulerAngles({0, 0, startAngle + turn * e});
        t->SetLocalScale(startScale + (1 - startScale) * e);
        co_await Engine::NextFrame();
    }
    if (!owns()) co_return;
    _animIds.erase(widget.Get());
    t->SetAnchoredPosition(target);
    t->SetLocalEulerAngles({0, 0, angle});
    t->SetLocalScale(1.f);
}

void BattleController::ClearField() {
    for (auto& section : _field) {
        for (const PlacementPtr& p : section)
            if (GameObject* widget = p->widget.Get()) Engine::Object::Destroy(widget);
        section.clear();
    }
}

void BattleController::SetHighlights(int) {}

bool BattleController::DropHandCard(const BattleCardPtr& card, int section, GameObject* widget) {
    const auto& hand = _hand[Index(BattleSide::Player)];
    if (!_playerTurnActive || _busy || _saveSelecting || _view.pauseShown) return false;
    if (section < 0 || section >= SectionCount || std::find(hand.begin(), hand.end(), card) == hand.end()) return false;
    StartRoutine(PlayCard(BattleSide::Player, card, section, widget));
    return true;
}

}  // namespace Tavolin::UI
