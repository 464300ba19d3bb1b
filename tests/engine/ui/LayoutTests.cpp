// Layout groups, fitters and the layout pass: where children end up, what groups report about
// their own size, and that the pass redoes a layout exactly when something it depends on changed.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/ui/RatioFitter.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

using namespace Tavolin::Engine;

namespace {

// Where a child sits in its parent, measured from the parent's top-left corner with y down,
// the way layouts are authored.
struct Placed {
    float left, top, width, height;
};

// Rects are measured from each rect's own pivot with y up, and LocalPosition from the parent's
// pivot, so both pivots drop out of the result. The child has to have a parent rect, as ParentRect
// is dereferenced.
Placed PlacedIn(const RectTransform& child) {
    Rect parent = child.ParentRect()->GetRect();
    Rect own = child.GetRect();
    Vec2 at = child.LocalPosition();
    // For example, a 100 x 40 child whose rect starts at (-50, -20), placed at (200, 185) in a 400
    // x 300 parent whose rect starts at (0, 0), gives left 200 - 50 - 0 = 150 and top 300 - (185 -
    // 20 + 40) = 95.
    return {at.x + own.x - parent.x, parent.y + parent.height - (at.y + own.y + own.height), own.width, own.height};
}

void ExpectPlaced(const RectTransform& child, Placed expected, const std::string& what) {
    Placed p = PlacedIn(child);
    EXPECT_NEAR(p.left, expected.left, 1e-3) << what << ": left";
    EXPECT_NEAR(p.top, expected.top, 1e-3) << what << ": top";
    EXPECT_NEAR(p.width, expected.width, 1e-3) << what << ": width";
    EXPECT_NEAR(p.height, expected.height, 1e-3) << what << ": height";
}

// A root rect of the given size with its lower-left corner at the screen's.
GameObject* MakePanel(Vec2 size, const char* name = "Panel") {
    auto* panel = GameObject::Create(name);
    RectTransform* t = panel->Transform();
    // With both anchors on one point the size delta is the panel's size itself, so the tests can
    // resize a panel through SetSizeDelta.
    t->SetAnchors({0, 0}, {0, 0});
    t->SetPivot({0, 0});
    t->SetAnchoredPosition({0, 0});
    t->SetSizeDelta(size);
    return panel;
}

// What a child says about its size; unset values stay "no opinion".
struct ChildSpec {
    // ownSize shows in the result only on an axis the layout does not set: under a group without
    // control of it, or for a child that is ignored.
    Vec2 ownSize{100, 100};
    float minW = -1, prefW = -1, flexW = -1;
    float minH = -1, prefH = -1, flexH = -1;
};

ChildSpec Own(float w, float h) { return {.ownSize = {w, h}}; }
ChildSpec Pref(float w, float h) { return {.prefW = w, .prefH = h}; }

GameObject* AddChild(GameObject* parent, const ChildSpec& spec, const char* name = "Child") {
    auto* child = GameObject::Create(name, parent);
    child->Transform()->SetSizeDelta(spec.ownSize);
    auto* e = child->AddComponent<LayoutElement>();
    // These fields are written before the first layout pass over the new child, so the pass finds
    // them in place. On a child already laid out, a change needs a setter or SetDirty.
    e->minWidth = spec.minW;
    e->preferredWidth = spec.prefW;
    e->flexibleWidth = spec.flexW;
    e->minHeight = spec.minH;
    e->preferredHeight = spec.prefH;
    e->flexibleHeight = spec.flexH;
    return child;
}

// Another element on the same object, at priority 0, as a text or an image would be.
struct NaturalSize : Behaviour, ILayoutElement {
    float minWidth = -1, preferredWidth = -1, flexibleWidth = -1;
    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
};

// Like wrapped text: the narrower the rect, the taller it wants to be.
struct WrapsToWidth : Behaviour, ILayoutElement {
    float area = 20000;
    // The answer depends on the current width: 400 gives 50 and 200 gives 100. The width has to be
    // set before the height is asked for.
    float PreferredHeight() const override { return area / Transform()->Size().x; }
};

// Children fill the column's width and take their preferred heights; height left over is not
// shared out, so the positions in the tests are plain sums of heights and spacing. Padding is left
// to the caller.
VerticalLayoutGroup* AddColumn(GameObject* o, float spacing = 0) {
    auto* g = o->AddComponent<VerticalLayoutGroup>();
    g->spacing = spacing;
    g->childControlWidth = g->childControlHeight = true;
    g->childForceExpandWidth = true;
    g->childForceExpandHeight = false;
    return g;
}

}  // namespace

// --- Horizontal and vertical groups ---

TEST(LayoutGroups, PlaceChildrenByPaddingSpacingAlignmentAndControl) {
    TestHost host;
    struct Case {
        const char* name;
        bool vertical;
        RectOffset padding;
        float spacing;
        TextAnchor alignment;
        bool controlW, controlH, expandW, expandH, reverse;
        std::vector<ChildSpec> children;
        std::vector<Placed> expected;  // in a 400 x 300 panel
    };
    // Vertical cases, in order. Widths are 400 - 30 = 370 and the second child starts at 30 + 50 +
    // 5 = 85. The centred block is 40 + 10 + 60 = 110 high and starts at (300 - 110) / 2 = 95.
    // Sharing 300 - 150 = 150 adds 75 to each height, giving 125 and 175. Without control the
    // shares are 40 + 100 = 140 and 60 + 100 = 160, so the children sit at 50 and at 140 + 50 =
    // 190.
    const Case cases[] = {
        {"vertical: preferred heights stacked inside padding, widths fill",
         true, {10, 20, 30, 40}, 5, TextAnchor::UpperLeft, true, true, true, false, false,
         {Pref(100, 50), Pref(100, 70)},
         {{10, 30, 370, 50}, {10, 85, 370, 70}}},
        {"vertical: fixed-size children centred as a block",
         true, {}, 10, TextAnchor::MiddleCenter, false, false, false, false, false,
         {Own(100, 40), Own(200, 60)},
         {{150, 95, 100, 40}, {100, 145, 200, 60}}},
        {"vertical: force-expand shares the spare height equally",
         true, {}, 0, TextAnchor::UpperLeft, true, true, true, true, false,
         {Pref(-1, 50), Pref(-1, 100)},
         {{0, 0, 400, 125}, {0, 125, 400, 175}}},
        {"vertical: force-expand without control centres each child in its share",
         true, {}, 0, TextAnchor::MiddleCenter, false, false, false, true, false,
         {Own(100, 40), Own(100, 60)},
         {{150, 50, 100, 40}, {150, 190, 100, 60}}},
        {"horizontal: flexible widths split the surplus by weight",
         false, {10, 10, 0, 0}, 20, TextAnchor::UpperLeft, true, true, false, false, false,
         {{.prefW = 60, .flexW = 1, .prefH = 50}, {.prefW = 40, .flexW = 3, .prefH = 80}},
         {{10, 0, 125, 50}, {155, 0, 235, 80}}},
        {"horizontal: short of room, children shrink towards min alike; min beats the room",
         false, {}, 0, TextAnchor::UpperLeft, true, true, false, false, false,
         {{.minW = 100, .prefW = 300, .prefH = 40}, {.minW = 50, .prefW = 250, .minH = 350, .flexH = 1}},
         {{0, 0, 225, 40}, {225, 0, 175, 350}}},
        {"horizontal: reversed and aligned lower right",
         false, {0, 10, 0, 10}, 5, TextAnchor::LowerRight, false, false, false, false, true,
         {Own(50, 20), Own(80, 40)},
         {{340, 270, 50, 20}, {255, 250, 80, 40}}},
    };
    // Horizontal cases, in order. Padding and spacing leave 360; the 260 beyond the preferred 100
    // is 65 per unit of weight, so the widths are 60 + 65 = 125 and 40 + 195 = 235. In the short
    // row 400 lies 0.625 of the way from the minimum total 150 to the preferred 550, giving 100 +
    // 125 = 225 and 50 + 125 = 175. In the reversed row the block of 135 ends at 390, so the
    // second child lands at 255 and the first at 340.
    for (const Case& c : cases) {
        GameObject* panel = MakePanel({400, 300});
        HorizontalOrVerticalLayoutGroup* g;
        if (c.vertical) g = panel->AddComponent<VerticalLayoutGroup>();
        else g = panel->AddComponent<HorizontalLayoutGroup>();
        g->padding = c.padding;
        g->spacing = c.spacing;
        g->childAlignment = c.alignment;
        g->childControlWidth = c.controlW;
        g->childControlHeight = c.controlH;
        g->childForceExpandWidth = c.expandW;
        g->childForceExpandHeight = c.expandH;
        g->reverseArrangement = c.reverse;
        std::vector<GameObject*> children;
        for (const ChildSpec& spec : c.children) children.push_back(AddChild(panel, spec));
        host.Step();
        for (size_t i = 0; i < children.size(); ++i)
            ExpectPlaced(*children[i]->Transform(), c.expected[i], std::string(c.name) + ", child " + std::to_string(i));
        Object::Destroy(panel);
    }
}

TEST(LayoutGroups, ReportTheirSizeFromChildrenPaddingAndSpacing) {
    TestHost host;
    GameObject* panel = MakePanel({400, 300});
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->padding = {10, 20, 5, 5};
    row->spacing = 8;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    AddChild(panel, {.minW = 30, .prefW = 50, .flexW = 2, .minH = 10, .prefH = 40});
    // The preferred 10 is below the minimum 20, so this child counts as 20 wide, which is what
    // makes the row's preferred width 50 + 20 + 8 + 30 = 108.
    AddChild(panel, {.minW = 20, .prefW = 10, .prefH = 60, .flexH = 1});
    host.Step();
    const RectTransform& t = *panel->Transform();
    // Along the row: sums plus spacing; a child's preferred is never below its min.
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(t, Axis::Horizontal), 30 + 30 + 8 + 20);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(t, Axis::Horizontal), 30 + 50 + 8 + 20);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleSize(t, Axis::Horizontal), 2);
    // Across it: the largest child.
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(t, Axis::Vertical), 10 + 10);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(t, Axis::Vertical), 10 + 60);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleSize(t, Axis::Vertical), 1);

    // A LayoutElement on the group's object outranks the group's own figures.
    auto* over = panel->AddComponent<LayoutElement>();
    over->SetPreferredWidth(500);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(t, Axis::Horizontal), 500);
    // The added element only speaks for the preferred width, so the minimum is still the row's
    // own: 30 + 20 + 8 + 30 = 88.
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(t, Axis::Horizontal), 88);
}

TEST(LayoutUtility, HighestPriorityOpinionWins) {
    TestHost host;
    GameObject* o = MakePanel({100, 100});
    const RectTransform& t = *o->Transform();
    EXPECT_EQ(LayoutUtility::GetPreferredSize(t, Axis::Horizontal), 0) << "no elements";

    auto* natural = o->AddComponent<NaturalSize>();
    natural->preferredWidth = 80;
    natural->flexibleWidth = 1;
    auto* element = o->AddComponent<LayoutElement>();
    EXPECT_EQ(LayoutUtility::GetPreferredSize(t, Axis::Horizontal), 80) << "-1 leaves it to the others";

    element->SetPreferredWidth(50);
    EXPECT_EQ(LayoutUtility::GetPreferredSize(t, Axis::Horizontal), 50) << "priority 1 beats 0";
    EXPECT_EQ(LayoutUtility::GetFlexibleSize(t, Axis::Horizontal), 1) << "each value is decided alone";

    element->SetLayoutPriority(0);
    EXPECT_EQ(LayoutUtility::GetPreferredSize(t, Axis::Horizontal), 80) << "equal priority: the larger";
    element->SetPreferredWidth(90);
    EXPECT_EQ(LayoutUtility::GetPreferredSize(t, Axis::Horizontal), 90) << "equal priority: the larger";

    element->SetLayoutPriority(1);
    element->SetMinWidth(120);
    EXPECT_EQ(LayoutUtility::GetPreferredSize(t, Axis::Horizontal), 120) << "preferred is at least min";

    element->SetEnabled(false);
    EXPECT_EQ(LayoutUtility::GetPreferredSize(t, Axis::Horizontal), 80) << "a disabled element has no say";
    EXPECT_EQ(LayoutUtility::GetMinSize(t, Axis::Horizontal), 0);
}

// --- Which children take part ---

TEST(LayoutChildren, IgnoredInactiveAndDestroyedChildrenAreLeftOut) {
    TestHost host;
    GameObject* panel = MakePanel({400, 300});
    AddColumn(panel, 10);
    GameObject* a = AddChild(panel, Pref(-1, 50), "A");
    GameObject* ignored = AddChild(panel, Own(77, 33), "Ignored");
    ignored->GetComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* inactive = AddChild(panel, Pref(-1, 40), "Inactive");
    inactive->SetActive(false);
    GameObject* d = AddChild(panel, Pref(-1, 60), "D");
    host.Step();
    ExpectPlaced(*a->Transform(), {0, 0, 400, 50}, "A");
    ExpectPlaced(*d->Transform(), {0, 60, 400, 60}, "D after the gap of A only");
    ExpectPlaced(*ignored->Transform(), {161.5f, 133.5f, 77, 33}, "ignored child keeps its own rect");
    EXPECT_EQ(ignored->Transform()->AnchorMin(), (Vec2{0.5f, 0.5f}));

    // Nothing tells the group about a plain activation; it notices on the next frame.
    inactive->SetActive(true);
    host.Step();
    ExpectPlaced(*inactive->Transform(), {0, 60, 400, 40}, "activated child");
    // A ends at 50, the activated child runs from 60 to 100, and another gap of 10 puts D at 110.
    ExpectPlaced(*d->Transform(), {0, 110, 400, 60}, "D after the activated child");

    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(false);
    host.Step();
    // Its spec has no preferred height and the column controls heights, so it is 0 high, but as a
    // member it still brings a gap of 10.
    ExpectPlaced(*ignored->Transform(), {0, 60, 400, 0}, "no longer ignored, no preferred height");

    Object::Destroy(a);
    host.Step();
    ExpectPlaced(*ignored->Transform(), {0, 0, 400, 0}, "after A was destroyed");
    // The formerly ignored child takes 0, a gap of 10 follows, the activated child runs from 10 to
    // 50 and D starts at 60.
    ExpectPlaced(*d->Transform(), {0, 60, 400, 60}, "D after A was destroyed");
}

// --- Nesting and fitting ---

TEST(LayoutNesting, RowsFeedAContentSizeFitterThatGrowsTheContent) {
    TestHost host;
    GameObject* viewport = MakePanel({500, 400}, "Viewport");
    // Scroll content: full width, hanging from the top, height from what it holds.
    auto* content = GameObject::Create("Content", viewport);
    RectTransform* ct = content->Transform();
    // Anchored along the parent's top edge, the content is as wide as the viewport when its width
    // delta is 0; with the pivot at the top, a change of height moves only the bottom edge.
    ct->SetAnchors({0, 1}, {1, 1});
    ct->SetPivot({0.5f, 1});
    ct->SetSizeDelta({0, 0});
    auto* column = AddColumn(content, 10);
    column->padding = {10, 10, 20, 20};
    // The fitter writes the height that the column on the same object reports, so sizes pass up a
    // chain: cells give the row its height, rows the column, and the column the content.
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    auto addRow = [&](std::vector<float> cellHeights) {
        auto* row = GameObject::Create("Row", content);
        auto* g = row->AddComponent<HorizontalLayoutGroup>();
        g->spacing = 5;
        g->childForceExpandWidth = g->childForceExpandHeight = false;
        for (float h : cellHeights) AddChild(row, Pref(100, h), "Cell");
        return row;
    };
    GameObject* first = addRow({40, 60});
    GameObject* second = addRow({30});
    host.Step();
    ExpectPlaced(*ct, {0, 0, 500, 20 + 60 + 10 + 30 + 20}, "content");
    ExpectPlaced(*first->Transform(), {10, 20, 480, 60}, "first row");
    // The width is 500 - 20 = 480 and the top 20 + 60 + 10 = 90. The first row is 60 high because
    // its tallest cell is.
    ExpectPlaced(*second->Transform(), {10, 90, 480, 30}, "second row");
    ExpectPlaced(*first->Child(1)->Transform(), {105, 0, 100, 60}, "second cell of the first row");
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*ct, Axis::Horizontal), 20 + 205);

    // New rows and taller cells grow the content the next frame, from the top down.
    GameObject* third = addRow({50});
    host.Step();
    ExpectPlaced(*ct, {0, 0, 500, 200}, "content with a third row");
    ExpectPlaced(*third->Transform(), {10, 130, 480, 50}, "third row");

    // This change has to travel up through the row and the column to the fitter in one frame: the
    // first row goes from 60 to 100 and the rows below it move down by 40.
    first->Child(0)->GetComponent<LayoutElement>()->SetPreferredHeight(100);
    host.Step();
    ExpectPlaced(*ct, {0, 0, 500, 240}, "content after a cell grew");
    ExpectPlaced(*third->Transform(), {10, 170, 480, 50}, "third row after a cell grew");
}

TEST(LayoutNesting, ContentSizeFitterUsesMinOrPreferredPerAxis) {
    TestHost host;
    GameObject* panel = MakePanel({400, 300});
    auto* box = GameObject::Create("Box", panel);
    box->Transform()->SetSizeDelta({10, 10});
    auto* e = box->AddComponent<LayoutElement>();
    e->minWidth = 40;
    e->preferredWidth = 90;
    e->minHeight = 25;
    e->preferredHeight = 70;
    auto* fitter = box->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::MinSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    host.Step();
    EXPECT_EQ(box->Transform()->Size(), (Vec2{40, 70}));

    // Unconstrained leaves the width where the last fit put it, so it stays 40 and does not go
    // back to the original 10.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    e->SetPreferredHeight(20);  // below min: min wins
    host.Step();
    EXPECT_EQ(box->Transform()->Size(), (Vec2{40, 25}));
}

TEST(LayoutPass, HeightsFollowWidthsSetEarlierInTheSamePass) {
    TestHost host;
    GameObject* panel = MakePanel({400, 300});
    auto* inner = GameObject::Create("Column", panel);
    inner->Transform()->Stretch();  // follows the panel's size without telling anyone
    AddColumn(inner);
    auto* label = GameObject::Create("Label", inner);
    label->AddComponent<WrapsToWidth>();
    host.Step();
    EXPECT_EQ(label->Transform()->Size(), (Vec2{400, 50}));

    // Only the panel is changed; the column is resized by its anchors, and the pass has to notice
    // that. It must set the label's width to 200 before asking for the height, or 20000 / 400 = 50
    // would come out instead of 100.
    panel->Transform()->SetSizeDelta({200, 300});
    host.Step();
    EXPECT_EQ(label->Transform()->Size(), (Vec2{200, 100})) << "resized parent relaid out in the same frame";
}

// --- Grid ---

TEST(GridLayout, FixedColumnsFillFromTheStartCorner) {
    TestHost host;
    using Corner = GridLayoutGroup::Corner;
    using StartAxis = GridLayoutGroup::StartAxis;
    // column and row are counted from the panel's upper left whatever the start corner is, so {0,
    // 2, 2} means the first child sits in the lower right cell.
    struct Cell {
        int child, column, row;
    };
    struct Case {
        const char* name;
        Corner corner;
        StartAxis axis;
        std::vector<Cell> cells;
    };
    // Seven children in three columns: rows of three, three, one.
    const Case cases[] = {
        {"upper left, rows first", Corner::UpperLeft, StartAxis::Horizontal, {{0, 0, 0}, {2, 2, 0}, {3, 0, 1}, {6, 0, 2}}},
        {"upper right, rows first", Corner::UpperRight, StartAxis::Horizontal, {{0, 2, 0}, {2, 0, 0}, {3, 2, 1}, {6, 2, 2}}},
        {"lower left, rows first", Corner::LowerLeft, StartAxis::Horizontal, {{0, 0, 2}, {4, 1, 1}, {6, 0, 0}}},
        {"upper left, columns first", Corner::UpperLeft, StartAxis::Vertical, {{0, 0, 0}, {1, 0, 1}, {3, 1, 0}, {6, 2, 0}}},
        {"lower right, columns first", Corner::LowerRight, StartAxis::Vertical, {{0, 2, 2}, {1, 2, 1}, {6, 0, 2}}},
    };
    // With upper right and rows first, child 6 is alone in the last row and sits at column 2. With
    // lower right and columns first, children 0 to 2 fill column 2 from the bottom up, and child 6
    // starts column 0 at row 2.
    for (const Case& c : cases) {
        GameObject* panel = MakePanel({400, 400});
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->padding = {5, 5, 5, 5};
        grid->cellSize = {100, 50};
        grid->spacing = {10, 5};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        for (int i = 0; i < 7; ++i) AddChild(panel, {});
        host.Step();
        // Cells repeat every 100 + 10 across and 50 + 5 down, after 5 of padding: column 2, row 1
        // is at (225, 60).
        for (const Cell& cell : c.cells)
            ExpectPlaced(*panel->Child(cell.child)->Transform(), {5.f + 110 * cell.column, 5.f + 55 * cell.row, 100, 50},
                         std::string(c.name) + ", child " + std::to_string(cell.child));
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*panel->Transform(), Axis::Horizontal), 10 + 300 + 20) << c.name;
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*panel->Transform(), Axis::Vertical), 10 + 150 + 10) << c.name;
        Object::Destroy(panel);
    }
}

TEST(GridLayout, FlexibleGridFitsColumnsToItsWidth) {
    TestHost host;
    GameObject* panel = MakePanel({400, 600});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->childAlignment = TextAnchor::UpperCenter;
    for (int i = 0; i < 6; ++i) AddChild(panel, {});
    host.Step();
    // Four cells of 100 fill the width of 400 exactly. Alignment moves the grid as a whole, so the
    // short second row still begins at 0 and child 5 is at 100 and not centred.
    ExpectPlaced(*panel->Child(3)->Transform(), {300, 0, 100, 100}, "fourth in the first row of four");
    ExpectPlaced(*panel->Child(5)->Transform(), {100, 100, 100, 100}, "last in the second row");
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(*panel->Transform(), Axis::Vertical), 200);

    panel->Transform()->SetSizeDelta({250, 600});
    host.Step();
    // Two columns fit; the pair is centred in the spare 50.
    ExpectPlaced(*panel->Child(5)->Transform(), {125, 200, 100, 100}, "last in the third row of two");
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(*panel->Transform(), Axis::Vertical), 300);
}

// --- Aspect ratio ---

TEST(AspectRatioFitting, EachModeShapesTheRect) {
    TestHost host;
    using Mode = AspectRatioFitter::AspectMode;
    struct Case {
        const char* name;
        Mode mode;
        float ratio;
        Placed expected;  // a 300 x 120 rect centred in a 400 x 200 parent to begin with
    };
    // Modes that derive one side from the other keep the centre: 300 / 2 = 150 high starts at (200
    // - 150) / 2 = 25, and 120 x 0.5 = 60 wide at (400 - 60) / 2 = 170. The parent's ratio is 2.
    // Fitting inside with ratio 1 is held by the height, 200 x 200, and with ratio 4 by the width,
    // 400 x 100. Enveloping takes the other side, 400 x 400 or 800 x 200, and the overhang gives
    // the negative offsets.
    const Case cases[] = {
        {"none leaves the rect alone", Mode::None, 2, {50, 40, 300, 120}},
        {"width controls height", Mode::WidthControlsHeight, 2, {50, 25, 300, 150}},
        {"height controls width", Mode::HeightControlsWidth, 0.5f, {170, 40, 60, 120}},
        {"fit in a wider parent", Mode::FitInParent, 1, {100, 0, 200, 200}},
        {"fit in a narrower parent", Mode::FitInParent, 4, {0, 50, 400, 100}},
        {"envelope a wider parent", Mode::EnvelopeParent, 1, {0, -100, 400, 400}},
        {"envelope a narrower parent", Mode::EnvelopeParent, 4, {-200, 0, 800, 200}},
    };
    for (const Case& c : cases) {
        GameObject* panel = MakePanel({400, 200});
        auto* picture = GameObject::Create("Picture", panel);
        picture->Transform()->SetSizeDelta({300, 120});
        auto* fitter = picture->AddComponent<AspectRatioFitter>();
        fitter->aspectMode = c.mode;
        fitter->aspectRatio = c.ratio;
        host.Step();
        ExpectPlaced(*picture->Transform(), c.expected, c.name);
        Object::Destroy(panel);
    }
}

TEST(AspectRatioFitting, FitInParentFollowsTheParentsSize) {
    TestHost host;
    GameObject* panel = MakePanel({400, 200});
    auto* picture = GameObject::Create("Picture", panel);
    auto* fitter = picture->AddComponent<AspectRatioFitter>();
    fitter->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    host.Step();
    ExpectPlaced(*picture->Transform(), {100, 0, 200, 200}, "in 400 x 200");
    // The fitter is not told about the resize. Width becomes the tighter side, so the square stays
    // 200 and moves to (400 - 200) / 2 = 100 from the top.
    panel->Transform()->SetSizeDelta({200, 400});
    host.Step();
    ExpectPlaced(*picture->Transform(), {0, 100, 200, 200}, "in 200 x 400");
    fitter->SetAspectRatio(2);
    host.Step();
    ExpectPlaced(*picture->Transform(), {0, 150, 200, 100}, "ratio 2 in 200 x 400");
}

// --- When layout is redone ---

TEST(LayoutPass, RebuildsOnlyWhenSomethingChanged) {
    TestHost host;
    GameObject* panel = MakePanel({400, 300});
    auto* column = AddColumn(panel);
    GameObject* a = AddChild(panel, Pref(-1, 50), "A");
    GameObject* b = AddChild(panel, Pref(-1, 50), "B");
    host.Step();
    // The count is taken after the first layout, so the checks below measure rebuilds since then
    // and not from zero.
    uint64_t settled = LayoutRebuilder::RebuildCount();
    host.Step(5);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled) << "idle frames";

    auto* e = a->GetComponent<LayoutElement>();
    e->SetPreferredHeight(50);  // the same value
    host.Step();
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled) << "a setter that changes nothing";

    e->SetPreferredHeight(80);
    host.Step();
    // One changed value costs one rebuild, not one for each child or axis.
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled + 1);
    ExpectPlaced(*b->Transform(), {0, 80, 400, 50}, "B below the taller A");

    // Written straight to the field, the change waits for SetDirty.
    e->preferredHeight = 20;
    host.Step();
    ExpectPlaced(*b->Transform(), {0, 80, 400, 50}, "before SetDirty");
    e->SetDirty();
    host.Step();
    ExpectPlaced(*b->Transform(), {0, 20, 400, 50}, "after SetDirty");

    column->SetSpacing(7);
    host.Step();
    ExpectPlaced(*b->Transform(), {0, 27, 400, 50}, "after the group's spacing changed");

    // A child resized behind the group's back is noticed and put back.
    b->Transform()->SetAnchoredPosition({3, -3});
    b->Transform()->SetSizeDelta({10, 10});
    host.Step();
    ExpectPlaced(*b->Transform(), {0, 27, 400, 50}, "after other code resized B");
}

TEST(LayoutPass, DisabledGroupLeavesChildrenAndReenabledGroupTakesThemBack) {
    TestHost host;
    GameObject* panel = MakePanel({400, 300});
    auto* column = AddColumn(panel);
    GameObject* a = AddChild(panel, Pref(-1, 50), "A");
    host.Step();
    column->SetEnabled(false);
    a->Transform()->SetSizeDelta({10, 10});
    host.Step();
    EXPECT_EQ(a->Transform()->Size(), (Vec2{10, 10}));
    column->SetEnabled(true);
    host.Step();
    ExpectPlaced(*a->Transform(), {0, 0, 400, 50}, "A under the re-enabled group");
}

TEST(LayoutRebuilder, ForcedRebuildGivesSizesAtOnce) {
    TestHost host;
    GameObject* panel = MakePanel({400, 300});
    auto* content = GameObject::Create("Content", panel);
    AddColumn(content, 4);
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    AddChild(content, Pref(120, 30));
    AddChild(content, Pref(90, 40));
    // No Step comes first, so the sizes have to come from this call alone: the fitter sizes the
    // content and the column places the children inside it.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content->Transform());
    // The width is the larger of 120 and 90, and the height 30 + 4 + 40 = 74.
    EXPECT_EQ(content->Transform()->Size(), (Vec2{120, 74}));
    // The narrower child asked for 90 but fills the fitted width of 120, so the content has to be
    // sized before its children are placed across it.
    ExpectPlaced(*content->Child(1)->Transform(), {0, 34, 120, 40}, "second child, before any frame");
}
