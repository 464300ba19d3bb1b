// Scroll views driven by drags, flings and the wheel: bounds, rubber-band edges, inertia,
// normalised positions and change notifications, headless.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"

using namespace Tavolin::Engine;

namespace {

// A 600 x 1000 view centred on the screen (y from 460 to 1460) over a vertical list 4000 tall,
// its top at the view's top: 3000 units are hidden below.
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* view = GameObject::Create("Scroll", canvas);
        view->Transform()->SetAnchors({0, 0}, {0, 0});
        view->Transform()->SetAnchoredPosition({540, 960});
        view->Transform()->SetSizeDelta({600, 1000});
        view->AddComponent<Image>();  // catches drags between the rows
        scroll = view->AddComponent<ScrollRect>();
        auto* list = GameObject::Create("Content", view);
        // Anchored along the view's top edge, so with a size delta of 0 the list is as wide as the
        // view, 600, and hangs down 4000.
        list->Transform()->SetAnchors({0, 1}, {1, 1});
        // A pivot on the top edge makes the anchored y read as the distance scrolled: 0 at the
        // top, 4000 - 1000 = 3000 at the bottom.
        list->Transform()->SetPivot({0.5f, 1});
        list->Transform()->SetSizeDelta({0, 4000});
        content = list->Transform();
        scroll->content = content;
        scroll->horizontal = false;
        host.Step();
    }

    float Y() const { return content->AnchoredPosition().y; }

    // Press, then move in `steps` frames, and keep holding.
    void HoldDrag(Vec2 from, Vec2 to, int steps) {
        // The press gets a frame of its own, and the loop starts at 1 so that the first move
        // already travels and the last lands exactly on `to`. The pointer stays down; the caller
        // must follow with Release.
        host.Events().PointerDown(0, from);
        host.Step();
        for (int i = 1; i <= steps; ++i) {
            host.Events().PointerMove(0, Vec2::Lerp(from, to, float(i) / float(steps)));
            host.Step();
        }
    }
    // Lifts pointer 0, the one HoldDrag pressed, and runs the frame in which the view reacts to
    // it.
    void Release(Vec2 at) {
        host.Events().PointerUp(0, at);
        host.Step();
    }

    // A fixture member, so it is constructed before SetUp creates any object.
    TestHost host;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFinger) {
    scroll->inertia = false;
    // Ten steps of 40: the drag begins at the first step, and the content follows the finger
    // from there on without jumping by the distance it took to start.
    host.Drag({540, 800}, {540, 1200}, 10);
    // Nine of the ten steps count: 9 * 40 = 360, which leaves the position at 1 - 0.12 = 0.88.
    EXPECT_NEAR(Y(), 360, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 360.f / 3000, 1e-5);
    host.Step(30);
    EXPECT_NEAR(Y(), 360, 1e-3) << "without inertia it stays where it was let go";
    EXPECT_EQ(content->AnchoredPosition().x, 0) << "a vertical list never moves sideways";
}

TEST_F(ScrollRectTest, PullingPastTheTopClampedHoldsElasticStretchesAndSpringsBack) {
    struct Case {
        const char* name;
        ScrollRect::MovementType type;
        bool stretches;
    };
    const Case cases[] = {
        {"clamped", ScrollRect::MovementType::Clamped, false},
        {"elastic", ScrollRect::MovementType::Elastic, true},
    };
    // The cases share one view, so each starts by returning to the top, and the second spent after
    // the release lets the spring finish before the next case.
    for (const Case& c : cases) {
        scroll->movementType = c.type;
        scroll->SetVerticalNormalizedPosition(1);
        host.Step();
        // The finger travels 270 beyond where the drag began, pulling the list down.
        HoldDrag({540, 1200}, {540, 900}, 10);
        if (c.stretches) {
            EXPECT_LT(Y(), -50) << c.name;
            EXPECT_GT(Y(), -270) << c.name << ": less than the finger, like a rubber band";
        } else {
            EXPECT_EQ(Y(), 0) << c.name;
        }
        Release({540, 900});
        host.StepSeconds(1);
        EXPECT_NEAR(Y(), 0, 1e-3) << c.name;
        // Compared exactly: the spring has to end at zero speed, not just fade towards it.
        EXPECT_EQ(scroll->Velocity(), (Vec2{})) << c.name;
    }
}

TEST_F(ScrollRectTest, FlingCoastsWithInertiaThenComesToRest) {
    struct Case {
        bool inertia;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        scroll->inertia = c.inertia;
        scroll->SetVerticalNormalizedPosition(1);
        host.Step();
        host.Drag({540, 700}, {540, 1100}, 10);  // 40 units a frame
        // The baseline for both outcomes: with inertia the list must gain over 100 units in ten
        // frames, without it not even a fraction.
        float released = Y();
        host.Step(10);
        if (c.inertia) {
            EXPECT_GT(scroll->Velocity().y, 0);
            EXPECT_GT(Y(), released + 100) << "keeps going after the finger lifts";
        } else {
            EXPECT_EQ(scroll->Velocity(), (Vec2{}));
            EXPECT_EQ(Y(), released);
        }
        // Five seconds are enough for the coasting to end by slowing down. Ending short of 3000
        // shows that it was not the bottom edge that stopped it.
        host.StepSeconds(5);
        EXPECT_EQ(scroll->Velocity(), (Vec2{})) << c.inertia;
        float rest = Y();
        EXPECT_LT(rest, 3000) << "stopped before the bottom";
        host.Step(10);
        EXPECT_EQ(Y(), rest) << c.inertia;
    }
}

// The start is at y = 2700, and nine counted steps of 40 would carry the list to 3060, so it meets
// the edge while the finger is still down. The release must then not turn the finger's speed into
// movement beyond 3000.
TEST_F(ScrollRectTest, ClampedFlingStopsDeadAtTheBottom) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->SetVerticalNormalizedPosition(0.1f);  // 300 above the bottom
    host.Step();
    host.Drag({540, 700}, {540, 1100}, 10);
    host.Step(10);
    EXPECT_NEAR(Y(), 3000, 1e-3);
    EXPECT_EQ(scroll->Velocity(), (Vec2{})) << "no speed left pushing into the edge";
}

TEST_F(ScrollRectTest, AFingerLandingOnACoastingListCatchesIt) {
    host.Drag({540, 700}, {540, 1100}, 10);
    host.Step(3);
    // Fatal on purpose: if the list were not coasting here, the checks for a standstill below
    // would pass without showing anything.
    ASSERT_GT(scroll->Velocity().y, 0);
    host.Events().PointerDown(0, {540, 960});
    host.Step();
    // Read one frame after the press, since the catch takes effect in that frame. From there the
    // held finger must keep the list exactly in place for ten frames.
    float caught = Y();
    host.Step(10);
    EXPECT_EQ(scroll->Velocity(), (Vec2{}));
    EXPECT_EQ(Y(), caught);
    Release({540, 960});
    EXPECT_EQ(Y(), caught) << "a tap is not a fling";
}

// With a sensitivity of 60 units a line, the cases run on from one another with no reset, so their
// order matters: up 1 is held at 0, down 2 gives 120, up 1 gives 60, down 100 would give 6060 and
// is held at 3000, and one more line down changes nothing.
TEST_F(ScrollRectTest, WheelScrollsBySensitivityAndClampedStopsAtTheEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 60;
    struct Case {
        float lines, y;
    };
    // Lines up bring what is above into view; the list starts at its top.
    const Case cases[] = {{1, 0}, {-2, 120}, {1, 60}, {-100, 3000}, {-1, 3000}};
    for (const Case& c : cases) {
        host.Events().Scroll({540, 960}, {0, c.lines});
        host.Step();
        EXPECT_NEAR(Y(), c.y, 1e-3) << c.lines;
    }
}

TEST_F(ScrollRectTest, VerticalNormalizedPositionRoundTripsOneIsTheTop) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    struct Case {
        float set, y, read;
    };
    // y is (1 - set) * 3000, so 0.25 gives 2250. Values outside 0 to 1 are clamped and read back
    // as the nearer end.
    const Case cases[] = {{0, 3000, 0}, {0.25f, 2250, 0.25f}, {1, 0, 1}, {1.5f, 0, 1}, {-1, 3000, 0}};
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.set);
        // Checked before any frame runs, since the setter moves the content at once. The second
        // check after the step makes sure the view's own update leaves it there.
        EXPECT_NEAR(Y(), c.y, 1e-2) << c.set;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.read, 1e-5) << c.set;
        host.Step();
        EXPECT_NEAR(Y(), c.y, 1e-2) << c.set << ": stays put on the next frame";
    }
}

TEST_F(ScrollRectTest, TurnedViewMeasuresItsContentInItsOwnPlane) {
    // Seen in perspective, the list still spans 3000 units more than the view, in the view's plane.
    scroll->Transform()->SetLocalEulerAngles({20, 40, 0});
    // Elastic makes a wrong measurement visible: if the turn changed the computed bounds, the
    // spring would pull the content away during the second that follows.
    scroll->movementType = ScrollRect::MovementType::Elastic;
    host.Step();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 2250, 0.1);
    host.StepSeconds(1);
    EXPECT_NEAR(Y(), 2250, 0.1) << "in bounds, nothing springs back";
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4);
}

TEST_F(ScrollRectTest, HorizontalNormalizedPositionRoundTripsZeroIsTheLeft) {
    // A strip 2000 wide, its left edge at the view's left: 1400 hidden to the right.
    content->SetAnchors({0, 0}, {0, 1});
    // With the pivot on the left edge, x = 0 lines up the two left edges. Scrolling right moves
    // the strip left, so x runs from 0 down to -1400 as the position goes from 0 to 1.
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({2000, 0});
    content->SetAnchoredPosition({0, 0});
    scroll->horizontal = true;
    scroll->vertical = false;
    host.Step();
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "fits vertically";
    // The vertical 0 asks for the bottom, but that axis is switched off and the strip is exactly
    // as tall as the view, so y must not change.
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_NEAR(content->AnchoredPosition().x, -1400, 1e-2);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().x, -700, 1e-2);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-5);
    EXPECT_EQ(content->AnchoredPosition().y, 0) << "vertical is off";
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewRestsAtTheTop) {
    struct Case {
        const char* name;
        ScrollRect::MovementType type;
    };
    const Case cases[] = {{"clamped", ScrollRect::MovementType::Clamped}, {"elastic", ScrollRect::MovementType::Elastic}};
    // 400 units of content in a view of 1000 leave nothing to scroll, so the position has no range
    // to divide by and is expected to read 1.
    content->SetSizeDelta({0, 400});
    for (const Case& c : cases) {
        scroll->movementType = c.type;
        // Placed 300 below its resting place by hand, so the view has to bring it back without any
        // drag.
        content->SetAnchoredPosition({0, -300});
        host.StepSeconds(1);
        EXPECT_NEAR(Y(), 0, 1e-3) << c.name;
        EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << c.name;
        // The press at y = 900 lands below the content, which covers 1060 to 1460 at rest. The
        // view's own Image catches it.
        host.Drag({540, 900}, {540, 1300}, 10);
        host.StepSeconds(1);
        EXPECT_NEAR(Y(), 0, 1e-3) << c.name << ": pushed up, it comes back to the top";
    }
}

TEST_F(ScrollRectTest, ValueChangedIsRaisedOnceAFrameWhenTheContentMoves) {
    // Declared before the subscription whose lambda writes to it, so it outlives that handle.
    std::vector<Vec2> raised;
    auto sub = scroll->ValueChanged().Subscribe([&](Vec2 p) { raised.push_back(p); });
    host.Step(3);
    EXPECT_TRUE(raised.empty()) << "nothing moved";
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Two changes before one frame must merge into a single notification that carries the last
    // value, 0.4.
    scroll->SetVerticalNormalizedPosition(0.4f);
    host.Step();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_NEAR(raised[0].y, 0.4f, 1e-5);
    host.Step(3);
    EXPECT_EQ(raised.size(), 1u);
    host.Events().Scroll({540, 960}, {0, -1});
    host.Step();
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(ScrollRectTest, DraggingAcrossAButtonScrollsWithoutClickingIt) {
    // Parented to the content, so the row moves with the list.
    auto* row = GameObject::Create("Row", content->GetGameObject());
    row->Transform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->Transform()->SetAnchoredPosition({0, -200});
    row->Transform()->SetSizeDelta({500, 150});
    row->AddComponent<Image>();
    auto* button = row->AddComponent<Button>();
    int clicks = 0;
    auto sub = button->Clicked().Subscribe([&] { ++clicks; });
    scroll->inertia = false;
    host.Step();

    Vec2 onButton = TestHost::CenterOf(row);
    host.Drag(onButton, onButton + Vec2{0, 300}, 10);
    // Ten steps of 30, the first of which starts the drag: 9 * 30 = 270.
    EXPECT_NEAR(Y(), 270, 1e-3);
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(button->CurrentState(), Button::State::Pressed);
    // The row's centre is now at 1460 - 200 + 270 = 1530, above the view's top edge. It can still
    // be tapped because this view has no RectMask.
    host.Tap(row);
    EXPECT_EQ(clicks, 1) << "a plain tap on the scrolled row still clicks";
}

}  // namespace
