// The table: cards in the hands and on the field, where field cards lie, card motion, and the
// player's drags and taps. The battle's own bookkeeping (hand lists, slots) is kept the same with
// or without a table; without one, motion takes its time with nothing to move, so the battle
// keeps the same rhythm with or without a screen.
#include <algorithm>
#include <cmath>

#include "ui/battle/BattleClickable.hpp"
#include "ui/battle/BattleController.hpp"
#include "ui/battle/BattleHandCard.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/CardViewLayout.hpp"
#include "ui/cards/RarityGlow.hpp"
#include "ui/collection/CardViewerPopup.hpp"
#include "ui/base/Popups.hpp"

namespace Tavolin::UI {

using Engine::GameObject;
using Engine::Routine;
using Engine::Vec2;
using Engine::WaitForSeconds;

namespace {
constexpr float HandTime = 0.18f;

// A screen point as the anchored position of a child anchored at the parent's centre; false
// when the parent is seen edge-on.
bool ScreenToCentred(GameObject* parent, Vec2 screen, Vec2& centred) {
    // The conversion gives a point counted from the parent's pivot. In a parent 200 by 100 with
    // its pivot in the lower left corner the centre is (100, 50), so a local point of (150, 50)
    // becomes (50, 0).
    Vec2 local;
    if (!parent->Transform()->ScreenPointToLocalPoint(screen, local)) return false;
    centred = local - parent->Transform()->GetRect().Center();
    return true;
}

// Moves an object under a new parent, keeping where it shows on screen.
void ReparentKeepingPlace(GameObject* object, GameObject* parent) {
    // Read before the parent changes, since the same anchored position means another place on
    // screen under a new parent.
    const Vec2 screen = object->Transform()->LocalToScreenPoint({0, 0});
    object->SetParent(parent);
    Vec2 centred;
    if (ScreenToCentred(parent, screen, centred)) object->Transform()->SetAnchoredPosition(centred);
}

// Anchors and pivot all go to the middle. The positions computed in this file rely on that: they
// are distances from the parent's centre to the card's centre.
void Centre(GameObject* object, Vec2 size) {
    Engine::RectTransform* t = object->Transform();
    t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t->SetPivot({0.5f, 0.5f});
    t->SetSizeDelta(size);
}
}  // namespace

// Builds two levels: an outer widget of the wanted size, which is moved, turned and tapped, and
// inside it the card at its own fixed size, scaled to fit. Keeping the fit on the inner object
// leaves the outer scale free for motion, where 1 means the normal size.
GameObject* BattleController::CreateCardWidget(GameObject* parent, const Data::CardDefinition* def, Vec2 size,
                                               const std::string& name) {
    GameObject* widget = GameObject::Create(name, parent);
    Centre(widget, size);
    // Nearly invisible, but it takes the touches for the whole card.
    widget->AddComponent<Engine::Image>()->color = Engine::Color{1, 1, 1, 0.001f};
    CardView* view = BuildCardView(widget);
    GameObject* card = view->GetGameObject();
    Centre(card, {CardView::Width, CardView::Height});
    card->Transform()->SetAnchoredPosition({0, 0});
    // Fitted by width alone: a widget half as wide as the card view gives a scale of 0.5. The
    // height follows by the same factor, so size should have the card's proportions.
    card->Transform()->SetLocalScale(size.x / CardView::Width);
    // Rare cards glow on the table too: the glow lies behind the card, inside the widget.
    if (def && def->rarity >= Data::CardRarity::Rare) BuildRarityGlow(view)->SetRarity(def->rarity);
    view->SetCard(def);
    return widget;
}

GameObject* BattleController::CreateBackWidget(GameObject* parent) {
    GameObject* back = GameObject::Create("BotCard", parent);
    Centre(back, botCardSize);
    auto* image = back->AddComponent<Engine::Image>();
    image->sprite = cardBack;
    image->preserveAspect = false;
    // The same 180 degrees that RelayoutHands uses as the target angle, so a new back slides in
    // without turning.
    back->Transform()->SetLocalEulerAngles({0, 0, 180});
    // The handler is set in RelayoutHands, because it depends on the card's place in the hand.
    back->AddComponent<BattleClickable>();
    return back;
}

// Drawn cards start 80 beyond the right edge of the row: in a row 1000 wide that is x = 580.
Vec2 BattleController::DeckOrigin(GameObject* hand) const {
    // Card widgets are anchored at the centre of their row: x = 0 is its middle.
    return {hand->Transform()->GetRect().width / 2 + 80, 0};
}

void BattleController::AddHandView(BattleSide side, const BattleCard& card) {
    if (HasTable()) {
        if (side == BattleSide::Bot && botHand) {
            GameObject* back = CreateBackWidget(botHand);
            back->Transform()->SetAnchoredPosition(DeckOrigin(botHand));
            _botHandViews.push_back(back);
        } else if (side == BattleSide::Player && !HandWidget(card)) {
            GameObject* widget = CreateCardWidget(playerHand, card.def, handCardSize, "HandCard");
            auto* view = widget->AddComponent<BattleHandCard>();
            // BattleHandCard is given the controller and its own copy of the card, which
            // OnHandCardClicked and EndHandDrag read back.
            view->controller = this;
            view->card = card;
            widget->Transform()->SetAnchoredPosition(DeckOrigin(playerHand));
            _playerHandViews[card.uid] = widget;
        }
    }
    // The new card sits at the deck's place until this sends it to its slot, together with the
    // cards that have to move up for it.
    RelayoutHands();
}

// Does not lay the hand out again, so the caller has to follow with RelayoutHands or AddHandView.
// A widget passed as keep leaves the hand's list but is not destroyed.
void BattleController::RemoveHandView(BattleSide side, const BattleCard& card, GameObject* keep) {
    if (side == BattleSide::Bot) {
        const auto kept = std::find(_botHandViews.begin(), _botHandViews.end(), keep);
        if (keep && kept != _botHandViews.end()) {
            _botHandViews.erase(kept);  // the caller carries it on
        } else if (!_botHandViews.empty()) {
            // Backs do not tell which card they stand for, so when none is named the last one
            // goes.
            Engine::Object::Destroy(_botHandViews.back());
            _botHandViews.pop_back();
        }
        return;
    }
    const auto found = _playerHandViews.find(card.uid);
    if (found == _playerHandViews.end()) return;
    GameObject* widget = found->second.Get();
    _playerHandViews.erase(found);
    if (!widget) return;
    if (widget == keep) {
        // The kept card loses its drag handling, so it cannot be picked up again while it is being
        // played; the widget itself remains for PlaceFieldWidget.
        if (auto* view = widget->GetComponent<BattleHandCard>()) Engine::Object::Destroy(view);
    } else {
        Engine::Object::Destroy(widget);
    }
}

GameObject* BattleController::HandWidget(const BattleCard& card) const {
    const auto found = _playerHandViews.find(card.uid);
    return found == _playerHandViews.end() ? nullptr : found->second.Get();
}

// Null both for a uid without a widget and for a widget already destroyed, so callers need only
// one check.
GameObject* BattleController::FieldWidget(int uid) const {
    const auto found = _fieldViews.find(uid);
    return found == _fieldViews.end() ? nullptr : found->second.Get();
}

void BattleController::RelayoutHands() {
    if (!HasTable()) return;
    // The player's row follows the order of the shown hand, while the bot's row below follows the
    // list of backs.
    const auto& hand = _shown.Hand(BattleSide::Player);
    // Cards lie side by side while they fit and overlap when they do not. With cards 200 wide in a
    // row of 1000, three cards are 226 apart, but six are min(226, 160) = 160 apart, overlapping
    // by 40. A single card gets 0, which also avoids dividing by zero.
    const Engine::Rect pr = playerHand->Transform()->GetRect();
    const size_t n = hand.size();
    const float spacing =
        n < 2 ? 0 : std::min(handCardSize.x + 26, (pr.width - handCardSize.x) / static_cast<float>(n - 1));
    for (size_t i = 0; i < n; ++i) {
        GameObject* widget = HandWidget(hand[i]);
        if (!widget || widget->Parent() != playerHand) continue;  // a dragged card stays with the finger
        // Sibling order follows hand order, so where cards overlap the later one lies on top.
        widget->SetSiblingIndex(static_cast<int>(i));
        const Vec2 target{-pr.width / 2 + handCardSize.x / 2 + spacing * static_cast<float>(i), 0};
        // Started side by side and not awaited. A card still moving from an earlier layout is
        // taken over by the new motion through its id in AnimateTo.
        StartRoutine(AnimateTo(widget, target, 0, HandTime));
    }
    if (!botHand) return;
    const Engine::Rect br = botHand->Transform()->GetRect();
    const size_t m = _botHandViews.size();
    const float botSpacing =
        m < 2 ? 0 : std::min(botCardSize.x + 31, (br.width - botCardSize.x) / static_cast<float>(m - 1));
    for (size_t i = 0; i < m; ++i) {
        GameObject* back = _botHandViews[i];
        // Set again on every layout, because removing a back shifts the indices of those after it.
        if (auto* clickable = back->GetComponent<BattleClickable>()) clickable->onClick = [this, i] { OnBotCardClicked(i); };
        // Counted from the right edge: the last back lies flush with it and the earlier ones
        // extend to the left.
        const Vec2 target{br.width / 2 - botCardSize.x / 2 - botSpacing * static_cast<float>(m - 1 - i), 0};
        StartRoutine(AnimateTo(back, target, 180, HandTime));
    }
}

// Null for an index outside the list, as when there are no backs; PlaceFieldWidget then puts the
// card straight into its slot.
GameObject* BattleController::BotBackAt(size_t index) const {
    return index < _botHandViews.size() ? _botHandViews[index] : nullptr;
}

void BattleController::CreateFieldWidget(const BattlePlacement& p) {
    GameObject* cards = sections[static_cast<size_t>(p.section)].cards;
    if (!HasTable() || !cards) return;
    GameObject* widget = CreateCardWidget(cards, p.card.def, fieldCardSize, "FieldCard");
    // The handler holds the widget weakly, so it does not depend on a raw pointer to an object
    // that may be gone.
    Engine::WeakRef<GameObject> self(widget);
    widget->AddComponent<BattleClickable>()->onClick = [this, self] { OnFieldCardClicked(self.Get()); };
    _fieldViews[p.card.uid] = widget;
}

void BattleController::PlaceFieldWidget(const BattlePlacement& p, GameObject* fromWidget, Vec2 slotPosition) {
    GameObject* widget = FieldWidget(p.card.uid);
    if (widget && fromWidget && fromWidget != widget) {
        // The new widget starts where the card comes from: the dragged card or the bot's back.
        Vec2 start;
        if (ScreenToCentred(widget->Parent(), fromWidget->Transform()->LocalToScreenPoint({0, 0}), start))
            widget->Transform()->SetAnchoredPosition(start);
        // Takes over the turn and the visible width as well, so that the swap cannot be seen. A
        // source 200 wide at scale 1.2 shows 240; for a field card 300 wide the start scale is
        // 0.8, and AnimateTo brings it to 1.
        widget->Transform()->SetLocalEulerAngles(fromWidget->Transform()->LocalEulerAngles());
        const float shown = fromWidget->Transform()->SizeDelta().x * fromWidget->Transform()->LocalScale().x;
        widget->Transform()->SetLocalScale(shown / fieldCardSize.x);
    } else if (widget) {
        widget->Transform()->SetAnchoredPosition(slotPosition);
    }
    // The source goes even if no field widget was made, so callers must not use fromWidget after
    // this.
    if (fromWidget && fromWidget != widget) Engine::Object::Destroy(fromWidget);
}

void BattleController::ReparentFieldWidget(const BattlePlacement& p) {
    GameObject* widget = FieldWidget(p.card.uid);
    GameObject* cards = sections[static_cast<size_t>(p.section)].cards;
    if (widget && cards) ReparentKeepingPlace(widget, cards);
}

// Gives the place and angle for one card, and as a side effect puts the section's other cards
// where they now belong, since one more slot can narrow the spacing for them all. The angle is set
// even without a table, when the position returned is zero.
Engine::Vec2 BattleController::SlotPosition(const BattlePlacement& p, float& angle) {
    angle = p.onTop ? 9.f : -3.f;
    GameObject* cards = sections[static_cast<size_t>(p.section)].cards;
    if (!HasTable() || !cards) return {};
    const auto& section = _shown.Field(p.section);
    int slots = 1;
    // The count comes from the highest slot in use, not from the number of cards: two cards
    // sharing slot 0 need one slot, and an empty slot between others keeps its room.
    for (const BattlePlacement& q : section) slots = std::max(slots, q.slot + 1);
    // With field cards 300 wide in a section of 1000, two slots lie min(370, 680) = 370 apart, and
    // four lie about 227 apart, so they overlap.
    const Engine::Rect r = cards->Transform()->GetRect();
    const float spacing =
        slots < 2 ? 0 : std::min(fieldCardSize.x + 70, (r.width - fieldCardSize.x - 20) / static_cast<float>(slots - 1));
    const auto at = [&](const BattlePlacement& q) {
        return Vec2{-r.width / 2 + 10 + fieldCardSize.x / 2 + spacing * static_cast<float>(q.slot) + (q.onTop ? OverlapX : 0),
                    q.onTop ? -OverlapY : 0};
    };
    for (const BattlePlacement& q : section) {
        GameObject* widget = FieldWidget(q.card.uid);
        if (q.card.uid == p.card.uid || !widget) continue;
        // Without this, the older motion would pull the card back to its former target on the next
        // frame.
        _animIds.erase(widget);  // the slot wins over any motion still under way
        widget->Transform()->SetAnchoredPosition(at(q));
        widget->Transform()->SetLocalEulerAngles({0, 0, q.onTop ? 9.f : -3.f});
        if (q.onTop) widget->SetAsLastSibling();
    }
    // Done after the loop, so that the moving card ends up above the others, including those the
    // loop has just raised.
    if (GameObject* widget = FieldWidget(p.card.uid); widget && p.onTop) widget->SetAsLastSibling();
    return at(p);
}

// Moves, turns and scales a widget to rest at scale 1. The widget is held weakly because it can be
// destroyed during a wait. Several motions may be started for one widget; the latest wins, and the
// others stop at their next frame.
Routine BattleController::AnimateTo(Engine::WeakRef<GameObject> widget, Engine::Vec2 target, float angle, float time) {
    if (!widget) {
        // No table: the move still takes its time.
        if (!HasTable()) co_await WaitForSeconds(time);
        co_return;
    }
    // Storing a new id is what takes the widget away from any earlier motion.
    const int id = ++_animCounter;
    _animIds[widget.Get()] = id;
    // An erased entry is read as 0, so erasing it stops a motion as well, provided that ids start
    // above 0. The widget is tested first, as a destroyed one must not be looked up.
    const auto owns = [&] { return widget && _animIds[widget.Get()] == id; };
    Engine::RectTransform* t = widget->Transform();
    const Engine::Vec2 startPos = t->AnchoredPosition();
    // The angle may be read as 350 where the target is 9. The plain difference is -341, and the
    // remainder turns it into 19, so the card does not spin almost all the way round.
    const float startAngle = t->LocalEulerAngles().z;
    // The shorter way round, as a turn in the screen plane.
    const float turn = std::remainder(angle - startAngle, 360.f);
    const float startScale = t->LocalScale().x;
    for (float elapsed = 0; elapsed < time; elapsed += Engine::Time::DeltaTime()) {
        if (!owns()) co_return;  // a newer motion or a drag took the widget over
        const float k = 1 - elapsed / time;
        // The same cubic ease-out as in the versus intro: fast at first, slow into the slot.
        const float e = 1 - k * k * k;
        t->SetAnchoredPosition(startPos + (target - startPos) * e);
        t->SetLocalEulerAngles({0, 0, startAngle + turn * e});
        t->SetLocalScale(startScale + (1 - startScale) * e);
        co_await Engine::NextFrame();
    }
    // Checked again because the widget may have been taken or destroyed during the last wait;
    // setting the final values would then disturb the newer motion.
    if (!owns()) co_return;
    _animIds.erase(widget.Get());
    t->SetAnchoredPosition(target);
    t->SetLocalEulerAngles({0, 0, angle});
    t->SetLocalScale(1.f);
}

void BattleController::ClearField() {
    for (const auto& [uid, widget] : _fieldViews)
        if (widget) Engine::Object::Destroy(widget.Get());
    // The shown battle state is not touched here; only the widgets and their entries go.
    _fieldViews.clear();
}

void BattleController::SetHighlights(int section) {
    for (int i = 0; i < SectionCount; ++i)
        if (Engine::Image* highlight = sections[static_cast<size_t>(i)].highlight) highlight->SetEnabled(i == section);
}

// Sections are tried in order and the first that contains the point wins; -1 means that the point
// is outside them all, which SetHighlights takes as no highlight.
int BattleController::SectionAt(Vec2 screen) const {
    for (int i = 0; i < SectionCount; ++i) {
        GameObject* root = sections[static_cast<size_t>(i)].root;
        if (root && root->Transform()->ContainsScreenPoint(screen)) return i;
    }
    return -1;
}

bool BattleController::BeginHandDrag(BattleHandCard& view, const Vec2& screen) {
    if (!_playerTurnActive || _busy || _saveSelecting || _view.pauseShown || !dragLayer) return false;
    GameObject* widget = view.GetGameObject();
    // The id is given to no motion, so the one under way finds that it no longer owns the card and
    // stops, and the finger alone moves it.
    _animIds[widget] = ++_animCounter;  // stops its hand motion
    // Away from the hand's row, the card is also skipped by RelayoutHands until EndHandDrag puts
    // it back.
    ReparentKeepingPlace(widget, dragLayer);
    widget->SetAsLastSibling();
    UpdateHandDrag(view, screen);
    return true;
}

void BattleController::UpdateHandDrag(BattleHandCard& view, const Vec2& screen) {
    Engine::RectTransform* t = view.GetGameObject()->Transform();
    Vec2 centred;
    if (dragLayer && ScreenToCentred(dragLayer, screen, centred)) t->SetAnchoredPosition(centred);
    // The card grows toward its size on the field as it follows the finger.
    const float goal = fieldCardSize.x / handCardSize.x;
    // Each call covers 35 percent of what is left: toward a goal of 1.5 the scale goes from 1 to
    // 1.175 and then to about 1.289. The growth depends on the number of calls, not on time.
    const float s = t->LocalScale().x;
    t->SetLocalScale(s + (goal - s) * 0.35f);
    t->SetLocalEulerAngles({0, 0, 0});
    SetHighlights(SectionAt(screen));
}

void BattleController::EndHandDrag(BattleHandCard& view, const Vec2& screen) {
    GameObject* widget = view.GetGameObject();
    const int section = SectionAt(screen);
    SetHighlights(-1);
    // Back to the hand size before either outcome, so PlaceFieldWidget measures the card at this
    // width if it is played.
    widget->Transform()->SetLocalScale(1.f);
    // Once the drop is accepted the widget belongs to the play that was started, so it must not be
    // put back into the hand here.
    if (section >= 0 && DropHandCard(view.card, section, widget)) return;
    // Home again: back under the hand, from where it is now.
    ReparentKeepingPlace(widget, playerHand);
    // Slides the card from where it was let go to its slot and restores its order among the
    // others.
    RelayoutHands();
}

void BattleController::OnHandCardClicked(const BattleHandCard& view) {
    const auto& hand = _shown.Hand(BattleSide::Player);
    std::vector<const Data::CardDefinition*> defs;
    int index = 0;
    for (size_t i = 0; i < hand.size(); ++i) {
        // Makes the viewer open at the tapped card. If the card is no longer in the shown hand,
        // the index stays 0 and the viewer opens at the first.
        if (hand[i] == view.card) index = static_cast<int>(i);
        defs.push_back(hand[i].def);
    }
    if (defs.empty()) return;
    if (CardViewerPopup* viewer = Popups::CardViewer())
        viewer->Show({.cards = defs, .index = index, .showOwnership = false});
}

void BattleController::OnBotCardClicked(size_t index) {
    const auto& hand = _shown.Hand(BattleSide::Bot);
    // The bot's cards can be looked at only while the shown state allows it. The index counts
    // backs, so it is checked against the shown hand, whose length may differ.
    if (!_shown.seeBotHand || index >= hand.size()) return;
    if (CardViewerPopup* viewer = Popups::CardViewer()) viewer->Show({.cards = {hand[index].def}, .showOwnership = false});
}

// The conditions of BeginHandDrag are tested again, because a pause or a playback may have begun
// while the card was held. The hand is looked up in _state, the one the play will be made on.
bool BattleController::DropHandCard(const BattleCard& card, int section, GameObject* widget) {
    const auto& hand = _state.Hand(BattleSide::Player);
    if (!_playerTurnActive || _busy || _saveSelecting || _view.pauseShown) return false;
    if (section < 0 || section >= SectionCount || std::find(hand.begin(), hand.end(), card) == hand.end()) return false;
    // True means that the play was started, not that the battle accepted it; PlayCard finds that
    // out from the model.
    StartRoutine(PlayCard(BattleSide::Player, card, section, widget));
    return true;
}

}  // namespace Tavolin::UI
