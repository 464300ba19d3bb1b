// Turning a card by dragging: degrees per canvas pixel, the back past 90, the angles' limits,
// and the swing back to rest along the shorter way round.
#include <cmath>
#include <vector>

#include "engine/ui/Image.hpp"
#include "ui/cards/CardRotator.hpp"
#include "ui/cards/CardTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using Engine::Vec2;
using UI::CardRotator;

class CardRotatorTest : public CardTest {
protected:
    // A card on a canvas of scale factor 2 (a 2160 × 3840 screen), turned from a holder.
    void SetUp() override {
        CardTest::SetUp();
        host.SetScreenSize(2160, 3840);
        auto* holder = Engine::GameObject::Create("Holder", Canvas());
        holder->Transform()->SetSizeDelta({620, 880});
        holder->AddComponent<Engine::Image>()->color = Engine::Color::Clear();
        view = UI::BuildCardView(holder);
        rotator = holder->AddComponent<CardRotator>();
        rotator->target = view->Rect();
        rotator->cardView = view;
        host.Step();
        centre = Engine::TestHost::CenterOf(holder);
    }
    // One drag event of (dx, dy) screen pixels, as the event system sends it.
    void DragBy(float dx, float dy) {
        Engine::PointerEventData e;
        e.delta = {dx, dy};
        rotator->OnDrag(e);
    }
    void Release() {
        Engine::PointerEventData e;
        rotator->OnPointerUp(e);
    }

    UI::CardView* view = nullptr;
    CardRotator* rotator = nullptr;
    Vec2 centre;
};

TEST_F(CardRotatorTest, DraggingRightTurnsTheCardAndPastNinetyShowsItsBack) {
    rotator->returnOnRelease = false;
    host.Drag(centre, centre + Vec2{200, 0}, 10);
    EXPECT_NEAR(rotator->Yaw(), -45, 1e-3);
    EXPECT_NEAR(view->Rect()->LocalEulerAngles().y, -45, 1e-3);
    EXPECT_TRUE(view->front->ActiveSelf());

    host.Drag(centre, centre + Vec2{220, 0}, 10);
    EXPECT_NEAR(rotator->Yaw(), -94.5f, 1e-3);
    EXPECT_TRUE(view->back->ActiveSelf());
    EXPECT_FALSE(view->front->ActiveSelf());
}

TEST_F(CardRotatorTest, YawWrapsRoundAndPitchStopsAtItsLimit) {
    for (int i = 0; i < 40; ++i) {
        DragBy(97, -61);
        EXPECT_GE(rotator->Yaw(), -180.f);
        EXPECT_LT(rotator->Yaw(), 180.f);
        EXPECT_GE(rotator->Pitch(), -rotator->maxPitch);
        EXPECT_LE(rotator->Pitch(), rotator->maxPitch);
    }
    EXPECT_FLOAT_EQ(rotator->Pitch(), -25);
    // A full turn in one go lands where it started.
    const float yaw = rotator->Yaw();
    DragBy(-360 / 0.45f * 2, 0);
    EXPECT_NEAR(rotator->Yaw(), yaw, 1e-2);
}

TEST_F(CardRotatorTest, ReleasedNearlyTurnedRoundItSwingsBackTheShorterWay) {
    for (float start : {170.f, -170.f}) {
        DragBy(-start / 0.45f * 2, 0);  // to the start angle
        ASSERT_NEAR(rotator->Yaw(), start, 1e-3);
        ASSERT_TRUE(rotator->ShowingBack());
        Release();
        std::vector<float> path;
        for (int frame = 0; frame < 180 && rotator->Yaw() != 0; ++frame) {
            host.Step();
            path.push_back(rotator->Yaw());
        }
        EXPECT_EQ(rotator->Yaw(), 0);
        EXPECT_FALSE(rotator->ShowingBack());
        EXPECT_TRUE(view->front->ActiveSelf());
        // Straight back through 90 towards 0, never on through 180.
        float previous = start;
        for (float yaw : path) {
            EXPECT_LE(std::abs(yaw), std::abs(previous));
            EXPECT_GE(yaw * start, 0.f);
            previous = yaw;
        }
    }
}

TEST_F(CardRotatorTest, BecomingInactiveLeavesTheCardUnturned) {
    DragBy(-500, 80);  // turned past 90: the back shows
    rotator->GetGameObject()->SetActive(false);
    EXPECT_EQ(rotator->Yaw(), 0);
    EXPECT_EQ(rotator->Pitch(), 0);
    EXPECT_FALSE(rotator->IsDragging());
    EXPECT_TRUE(view->front->ActiveSelf());
}

}  // namespace
}  // namespace Tavolin::Tests
