// Rect-transform math: anchors, pivots, rotated corners, screen/local conversion, canvas scale.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"

using namespace Tavolin::Engine;

namespace {
// Takes a world point but compares x and y only; depth is ignored, which matters for cards turned
// out of the screen plane. The label names the failing case.
void ExpectNear(Vec3 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// A root of 1000 x 800 at the lower-left of the screen, pivot at its centre.
GameObject* MakeParent() {
    // With the pivot at the centre, the left edge is 500 - 500 = 0 and the lower edge 400 - 400 =
    // 0, so world positions of children can be read directly as distances from this parent's
    // lower-left corner.
    auto* p = GameObject::Create("Parent");
    auto* t = p->Transform();
    t->SetAnchors({0, 0}, {0, 0});
    t->SetPivot({0.5f, 0.5f});
    t->SetSizeDelta({1000, 800});
    t->SetAnchoredPosition({500, 400});
    return p;
}
}  // namespace

TEST(RectTransformMath, AnchorsAndPivotsPlaceTheRect) {
    TestHost host;
    auto* parent = MakeParent();
    // The first five vectors are the input; worldMin and size are the expected lower-left corner
    // and extent.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 worldMin, size;
    };
    // The position runs from the anchor to the pivot, and sizeDelta is added to the span between
    // the anchors. Top-left row: anchor (0, 800) plus (10, -20) puts the top-left pivot at (10,
    // 780), so the lower edge is 780 - 50 = 730. Stretch row: 1000 - 40 = 960 wide and 800 - 20 =
    // 780 high, centred, leaving 20 and 10 at the sides.
    const Case cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 375}, {100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 730}, {100, 50}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10}, {960, 780}},
        {"horizontal stretch strip at bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 120}, {0, 5}, {1000, 120}},
        {"pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {200, 100}, {790, 10}, {200, 100}},
    };
    for (const Case& c : cases) {
        auto* child = GameObject::Create(c.name, parent);
        auto* t = child->Transform();
        t->SetAnchors(c.anchorMin, c.anchorMax);
        t->SetPivot(c.pivot);
        t->SetAnchoredPosition(c.position);
        t->SetSizeDelta(c.sizeDelta);
        auto corners = t->GetWorldCorners();
        // Corner 0 is the rect's lower-left and corner 2 its upper-right, so these two fix an
        // unrotated rect completely.
        ExpectNear(corners[0], c.worldMin, c.name);
        ExpectNear(corners[2], c.worldMin + c.size, c.name);
        EXPECT_NEAR(t->Size().x, c.size.x, 1e-3) << c.name;
        EXPECT_NEAR(t->Size().y, c.size.y, 1e-3) << c.name;
    }
}

TEST(RectTransformMath, ChildrenFollowWhenTheParentResizes) {
    TestHost host;
    auto* parent = MakeParent();
    auto* child = GameObject::Create("Fill", parent);
    child->Transform()->Stretch(10, 10, 10, 10);
    // A frame passes before the watcher is added, so that its count covers only the resize made
    // below.
    host.Step();
    EXPECT_EQ(child->Transform()->Size(), (Vec2{980, 780}));

    // Counts the callbacks, to show that a child is told about a resize of its parent although
    // nothing was set on the child itself.
    struct SizeWatcher : Behaviour {
        int changes = 0;
        void OnRectTransformDimensionsChange() override { ++changes; }
    };
    auto* watcher = child->AddComponent<SizeWatcher>();
    parent->Transform()->SetSizeDelta({500, 400});
    // The new size can be read at once, before any frame has run: 500 - 20 by 400 - 20. The
    // callback is checked only after the next step.
    EXPECT_EQ(child->Transform()->Size(), (Vec2{480, 380}));
    host.Step();
    EXPECT_EQ(watcher->changes, 1);
    // A second frame without changes must not repeat the callback.
    host.Step();
    EXPECT_EQ(watcher->changes, 1);
}

// The turn maps an offset (x, y) from the pivot to (-y, x). The card's own bottom-left, (-100,
// -50), becomes (50, -100), which is (550, 300) in the world. Corners keep their index when the
// rect turns, so corner 0 is now at the lower right on screen.
TEST(RectTransformMath, RotatedCornersAndScreenPointRoundTrip) {
    TestHost host;
    auto* parent = MakeParent();
    auto* card = GameObject::Create("Card", parent);
    auto* t = card->Transform();
    t->SetSizeDelta({200, 100});
    t->SetLocalEulerAngles({0, 0, 90});
    auto corners = t->GetWorldCorners();
    // A quarter turn counter-clockwise about the centre (500, 400).
    ExpectNear(corners[0], {550, 300}, "bottom-left");
    ExpectNear(corners[2], {450, 500}, "top-right");

    Vec2 local;
    // Undoes the turn: (520, 480) is (20, 80) from the centre, and turning that back a quarter
    // gives (80, -20), within the half size of 100 by 50.
    ASSERT_TRUE(t->ScreenPointToLocalPoint({520, 480}, local));
    EXPECT_NEAR(local.x, 80, 1e-3);
    EXPECT_NEAR(local.y, -20, 1e-3);
    EXPECT_TRUE(t->ContainsScreenPoint({520, 480}));
    EXPECT_FALSE(t->ContainsScreenPoint({590, 400}));  // inside the unrotated rect only
    // Converting back must return the original screen point, so both directions apply the same
    // rotation and offset.
    Vec2 back = t->LocalToScreenPoint(local);
    EXPECT_NEAR(back.x, 520, 1e-3);
    EXPECT_NEAR(back.y, 480, 1e-3);
}

// Unlike a turn in the screen plane, a tilt brings depth into play: the conversion depends on
// where the eye is, and it can fail, which the boolean result reports.
TEST(RectTransformMath, TurningAboutTheVerticalAxisNarrowsAndEdgeOnCannotBeHit) {
    TestHost host;
    auto* parent = MakeParent();
    auto* t = GameObject::Create("Card", parent)->Transform();
    t->SetSizeDelta({200, 100});
    t->SetLocalEulerAngles({0, 60, 0});
    auto corners = t->GetWorldCorners();
    EXPECT_NEAR(corners[2].x - corners[0].x, 100, 1e-2);  // cos 60 = 0.5
    EXPECT_NEAR(corners[2].y - corners[0].y, 100, 1e-3);
    // The narrowed card reaches about 50 to either side of x = 500, so a point 40 away hits and
    // one 80 away misses, though the card reached 100 before the turn.
    EXPECT_TRUE(t->ContainsScreenPoint({540, 400}));
    EXPECT_FALSE(t->ContainsScreenPoint({580, 400}));

    // Turned a quarter, the card (at x = 500) is seen from a little to its side, past the edge of
    // the screen's centre axis (x = 540): a sliver shows, and it can be hit.
    t->SetLocalEulerAngles({0, 90, 0});
    Vec2 local;
    ASSERT_TRUE(t->ScreenPointToLocalPoint({500, 420}, local));
    EXPECT_NEAR(local.x, 0, 1e-2);
    EXPECT_NEAR(local.y, 20, 1e-2);
    // On the centre axis the eye lies in the card's plane: edge-on, no point of it is meant.
    t->SetAnchoredPosition({40, 0});
    // The parent's centre is at x = 500, so the offset of 40 puts the card exactly at 540.
    EXPECT_FALSE(t->ScreenPointToLocalPoint({540, 420}, local));
    EXPECT_FALSE(t->ContainsScreenPoint({540, 400}));
    // Pitched a quarter on the axis through the screen's centre height, the same.
    t->SetAnchoredPosition({0, 560});
    t->SetLocalEulerAngles({90, 0, 0});
    // 400 + 560 = 960 is the height of the eye, so the pitched card is again seen edge-on and the
    // lookup must return false.
    EXPECT_FALSE(t->ScreenPointToLocalPoint({500, 960}, local));
}

TEST(RectTransformMath, ScaleAppliesAroundThePivot) {
    TestHost host;
    auto* parent = MakeParent();
    auto* t = GameObject::Create("Button", parent)->Transform();
    t->SetSizeDelta({100, 100});
    t->SetPivot({0, 0});
    // The pivot sits at the parent's centre, (500, 400), and scaling leaves it there; the 100-unit
    // sides shrink to 50 and the far corner lands at (550, 450).
    t->SetLocalScale(0.5f);
    auto corners = t->GetWorldCorners();
    ExpectNear(corners[0], {500, 400}, "pivot stays");
    ExpectNear(corners[2], {550, 450}, "half size");
}

TEST(CanvasScale, ReferenceCanvasFitsTheWindow) {
    struct Case {
        Vec2 screen;
        float expected;
    };
    // A match of 0.5 blends the two ratios by their geometric mean, not their average. 2160 x 960
    // gives ratios 2 and 0.5, whose mean is 1 where an average would be 1.25; 1080 x 960 gives 1
    // and 0.5, so the square root of 0.5.
    for (Case c : {Case{{1080, 1920}, 1.f}, Case{{540, 960}, 0.5f}, Case{{2160, 960}, 1.f}, Case{{1080, 960}, 0.70710678f}})
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, {1080, 1920}, 0.5f), c.expected, 1e-5)
            << c.screen.x << "x" << c.screen.y;

    TestHost host;
    Screen::SetSize(540, 960);
    auto* root = GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    auto* button = GameObject::Create("Button", root)->Transform();
    button->SetAnchors({1, 1}, {1, 1});
    button->SetPivot({1, 1});
    button->SetSizeDelta({200, 100});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    // The root's size stays in reference units while world corners are in window pixels, so
    // children are laid out against 1080 x 1920 whatever the window.
    EXPECT_EQ(root->Transform()->Size(), (Vec2{1080, 1920}));
    ExpectNear(button->GetWorldCorners()[2], {540, 960}, "top-right of the window");
    ExpectNear(button->GetWorldCorners()[0], {440, 910}, "reference size halved");

    // No frame is stepped in between: the corners are right as soon as they are asked for. At
    // scale 1 the button takes its full 200 x 100, giving 1080 - 200 and 1920 - 100.
    Screen::SetSize(1080, 1920);
    ExpectNear(button->GetWorldCorners()[0], {880, 1820}, "follows a resize");
}
