// The battle on its table: the widgets of both hands and where they lie, the slots and tilts of
// field cards, drags that play or slide home, card motion that a newer motion takes over, and a
// table left empty when the battle is left.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/battle/BattleHandCard.hpp"
#include "ui/battle/BattleLayout.hpp"
#include "battle/BattleTestSupport.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::Tests {
namespace {

using Engine::GameObject;
using Engine::Vec2;
constexpr BattleSide P = BattleSide::Player;
constexpr BattleSide B = BattleSide::Bot;

class BattleTable : public BattleTest {
protected:
    // The battle layer as the main scene builds it, under a canvas.
    void CreateTable(uint32_t seed) {
        WriteBattleGame(PlainCards(), Ids(PlainCards()), Ids(PlainCards()));
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* layer = UI::Kit::Fill("Battle", canvas);
        layer->SetActive(false);
        battle = layer->AddComponent<BattleController>();
        battle->SetSeed(seed);
        battle->preloadArt = false;
        UI::BuildBattleLayer(layer, battle);
    }
    void StartAndReachPlayerTurn() {
        battle->StartBotBattle();
        ASSERT_TRUE(StepUntil([&] { return battle->PlayerTurnActive() && !battle->Busy(); }, 30));
        host.StepSeconds(0.5);  // the hand has slid in
    }
    static Vec2 Centre(GameObject* object) {
        return object->Transform()->LocalToScreenPoint(object->Transform()->GetRect().Center());
    }
    UI::BattleHandCard& HandCard(size_t index) {
        return *battle->HandWidget(battle->Hand(P)[index])->GetComponent<UI::BattleHandCard>();
    }
    // A drag of hand card `index` from where it lies to `to` (screen), through the controller.
    void Drag(size_t index, Vec2 to) {
        UI::BattleHandCard& card = HandCard(index);
        if (!battle->BeginHandDrag(card, Centre(card.GetGameObject()))) return;
        battle->UpdateHandDrag(card, to);
        battle->EndHandDrag(card, to);
    }
};

TEST_F(BattleTable, HandsLieInRowsFromTheirEdgesWithinTheirWidth) {
    CreateTable(3);
    StartAndReachPlayerTurn();
    ASSERT_EQ(battle->Hand(P).size(), 4u);
    const float handWidth = battle->playerHand->Transform()->GetRect().width;
    const float card = battle->handCardSize.x;
    for (size_t i = 0; i < 4; ++i) {
        GameObject* widget = battle->HandWidget(battle->Hand(P)[i]);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->Parent(), battle->playerHand);
        EXPECT_EQ(widget->Name(), "HandCard");
        EXPECT_FLOAT_EQ(widget->Transform()->AnchoredPosition().x, -handWidth / 2 + card / 2 + (card + 26) * i);
    }
    ASSERT_EQ(battle->BotBacks().size(), 4u);
    const float botWidth = battle->botHand->Transform()->GetRect().width;
    GameObject* last = battle->BotBacks().back();
    EXPECT_FLOAT_EQ(last->Transform()->AnchoredPosition().x, botWidth / 2 - battle->botCardSize.x / 2);
    EXPECT_FLOAT_EQ(last->Transform()->LocalEulerAngles().z, 180);
    EXPECT_EQ(last->Name(), "BotCard");

    // Many cards: the row shrinks so that it ends at the hand's right edge.
    BattleState position = battle->State();
    for (const char* id : {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}) InHand(position, P, id);
    battle->ShowPosition(position);
    host.StepSeconds(0.5);
    const size_t n = battle->Hand(P).size();
    ASSERT_EQ(n, 12u);
    const float spacing = (handWidth - card) / static_cast<float>(n - 1);
    ASSERT_LT(spacing, card + 26);
    for (size_t i = 0; i < n; ++i)
        EXPECT_NEAR(battle->HandWidget(battle->Hand(P)[i])->Transform()->AnchoredPosition().x,
                    -handWidth / 2 + card / 2 + spacing * static_cast<float>(i), 0.01f);
}

TEST_F(BattleTable, DropsPlayOnASectionAndSlideHomeEverywhereElse) {
    CreateTable(4);
    StartAndReachPlayerTurn();
    // Off every section: home again, at normal size.
    Drag(0, {2, 2});
    EXPECT_EQ(battle->Hand(P).size(), 4u);
    GameObject* widget = battle->HandWidget(battle->Hand(P)[0]);
    EXPECT_EQ(widget->Parent(), battle->playerHand);
    EXPECT_FLOAT_EQ(widget->Transform()->LocalScale().x, 1);
    EXPECT_FALSE(battle->Busy());

    // On the first section: it plays there.
    const BattleCard played = battle->Hand(P)[0];
    Drag(0, Centre(battle->sections[0].root));
    EXPECT_TRUE(battle->Busy());
    // Another drop while that card is being played slides home.
    const BattleCard second = battle->Hand(P)[0];
    UI::BattleHandCard& next = HandCard(0);
    EXPECT_FALSE(battle->BeginHandDrag(next, Centre(next.GetGameObject()))) << "no drag while a card is played";
    ASSERT_TRUE(StepUntil([&] { return !battle->Busy(); }, 3));
    ASSERT_EQ(battle->Field(0).size(), 1u);
    EXPECT_EQ(battle->Field(0)[0].card, played);
    GameObject* field = battle->FieldWidget(played.uid);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Parent(), battle->sections[0].cards);
    EXPECT_EQ(field->Name(), "FieldCard");
    EXPECT_FLOAT_EQ(field->Transform()->LocalEulerAngles().z, -3);
    EXPECT_FLOAT_EQ(field->Transform()->LocalScale().x, 1);
    EXPECT_EQ(battle->HandWidget(played), nullptr);
    EXPECT_EQ(battle->dragLayer->ChildCount(), 0u);
    EXPECT_EQ(battle->Hand(P).front(), second);

    // After the turn closed, a drag moves nothing.
    battle->OnEndTurnPressed();
    battle->OnEndTurnPressed();  // a second tap in the same turn changes nothing
    ASSERT_TRUE(StepUntil([&] { return !battle->PlayerTurnActive(); }, 1));
    UI::BattleHandCard& late = HandCard(0);
    EXPECT_FALSE(battle->BeginHandDrag(late, Centre(late.GetGameObject())));
    EXPECT_EQ(late.GetGameObject()->Parent(), battle->playerHand);
}

TEST_F(BattleTable, CardsLayOverUncoveredOpposingCardsThenOpenNewSlots) {
    CreateTable(5);
    battle->GetGameObject()->SetActive(true);
    BattleState position = NewPosition();
    battle->ShowPosition(position);
    // Each card laid through the controller's own play, by the side whose turn is open.
    const auto lay = [&](BattleSide side, const char* id) {
        position = battle->State();
        const BattleCard card = InHand(position, side, id);
        position.turn = side;
        position.turnOpen = true;
        battle->ShowPosition(position);
        EXPECT_TRUE(Play(side, card, 1));
        return battle->Field(1).back();
    };
    const auto first = lay(P, "p1");
    const auto over = lay(B, "p2");
    const auto second = lay(B, "p3");
    const auto third = lay(P, "p4");
    EXPECT_FALSE(first.onTop);
    EXPECT_TRUE(over.onTop);
    EXPECT_EQ(over.slot, first.slot);
    EXPECT_FALSE(second.onTop) << "the only player card is covered";
    EXPECT_EQ(second.slot, 1);
    EXPECT_TRUE(third.onTop);
    EXPECT_EQ(third.slot, second.slot);

    // Shown again from the same position, the widgets lie where the plays put them.
    const auto widget = [&](const BattlePlacement& p) { return battle->FieldWidget(p.card.uid); };
    const auto at = [&](const BattlePlacement& p) { return widget(p)->Transform()->AnchoredPosition(); };
    const auto angle = [&](const BattlePlacement& p) { return widget(p)->Transform()->LocalEulerAngles().z; };
    EXPECT_FLOAT_EQ(at(over).x - at(first).x, BattleController::OverlapX);
    EXPECT_FLOAT_EQ(at(over).y - at(first).y, -BattleController::OverlapY);
    EXPECT_FLOAT_EQ(angle(over), 9);
    EXPECT_FLOAT_EQ(angle(first), -3);
    EXPECT_FLOAT_EQ(angle(second), -3);
    const float width = battle->sections[1].cards->Transform()->GetRect().width;
    EXPECT_FLOAT_EQ(at(first).x, -width / 2 + 10 + battle->fieldCardSize.x / 2);
    EXPECT_FLOAT_EQ(at(second).x - at(first).x, std::min(battle->fieldCardSize.x + 70, width - battle->fieldCardSize.x - 20));
    EXPECT_GT(widget(over)->SiblingIndex(), widget(first)->SiblingIndex()) << "a card on top is drawn in front";
}

TEST_F(BattleTable, ANewerMotionTakesTheWidgetOverWithoutAFinalJump) {
    CreateTable(6);
    battle->GetGameObject()->SetActive(true);
    GameObject* widget = GameObject::Create("Moving", battle->dragLayer);
    battle->StartRoutine(battle->AnimateTo(widget, {1000, 0}, 0, 0.5f));
    host.StepSeconds(0.1);
    battle->StartRoutine(battle->AnimateTo(widget, {-200, 0}, 0, 0.2f));
    host.StepSeconds(1);
    EXPECT_FLOAT_EQ(widget->Transform()->AnchoredPosition().x, -200) << "the older motion never snaps back";
}

TEST_F(BattleTable, LeavingClearsTheTableAndAPauseDuringTheResultDoesNothing) {
    CreateTable(7);
    StartAndReachPlayerTurn();
    UI::BattleHandCard& card = HandCard(1);
    ASSERT_TRUE(battle->BeginHandDrag(card, Centre(card.GetGameObject())));
    battle->Pause();
    EXPECT_TRUE(battle->pausePanel->ActiveSelf());
    battle->ExitToMenu();
    host.Step();
    EXPECT_EQ(battle->playerHand->ChildCount(), 0u);
    EXPECT_EQ(battle->botHand->ChildCount(), 0u);
    EXPECT_EQ(battle->dragLayer->ChildCount(), 0u);
    for (const auto& section : battle->sections) EXPECT_EQ(section.cards->ChildCount(), 0u);
    EXPECT_EQ(battle->fxLayer->ChildCount(), 1u) << "only the float-text template stays";
    EXPECT_EQ(SavedData().botBattlesPlayed, 0);

    battle->ShowResult();
    battle->Pause();
    EXPECT_FALSE(battle->View().pauseShown);
}

}  // namespace
}  // namespace Tavolin::Tests
