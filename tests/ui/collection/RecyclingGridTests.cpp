// The recycling grid: cell size and content height, which indices are bound as the list
// scrolls, how few cells it makes and binds, and the narrow and empty cases.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "ui/Statics.hpp"
#include "ui/collection/RecyclingGrid.hpp"
#include "ui/kit/Theme.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::Tests {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using UI::RecyclingGrid;

// A view 1000 wide and 1200 high with the default grid: cells 301.33 × 427.89, rows 451.89
// apart, so the view shows about 2.7 rows and 12 cells (one row above, two below) are bound.
class RecyclingGridTest : public ::testing::Test {
protected:
    static constexpr float Step = 427.8933f + 24;

    void SetUp() override {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        UI::Kit::ScrollParts parts = UI::Kit::MakeScrollView(canvas, "Grid");
        UI::Kit::Place(parts.object, {0.5f, 0.5f}, {0, 0}, {1000, 1200});
        view = parts.object->Transform();
        scroll = parts.scroll;
        // As the layouts do: fields first, then the object wakes.
        parts.object->SetActive(false);
        grid = parts.object->AddComponent<RecyclingGrid>();
        grid->scrollRect = scroll;
        grid->itemPrefab = [](GameObject* parent) { return GameObject::Create("Item", parent); };
        grid->Setup([this](RectTransform* cell, int index) { bound[cell] = index, ++binds; });
        parts.object->SetActive(true);
        host.Step();
    }
    void TearDown() override { UI::ResetAllStatics(); }

    std::set<int> ActiveIndices() const {
        std::set<int> indices;
        for (RectTransform* cell : grid->Items())
            if (cell->GetGameObject()->ActiveSelf()) indices.insert(grid->BoundIndex(cell));
        return indices;
    }
    static std::set<int> Range(int first, int last) {
        std::set<int> out;
        for (int i = first; i <= last; ++i) out.insert(i);
        return out;
    }
    void ScrollTo(float y) {
        RectTransform* content = grid->Content();
        content->SetAnchoredPosition({content->AnchoredPosition().x, y});
        host.Step();  // the scroll view reports the move, the grid follows
    }

    Engine::LogCapture quiet;
    Engine::TestHost host;
    RectTransform* view = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    RecyclingGrid* grid = nullptr;
    std::map<RectTransform*, int> bound;
    int binds = 0;
};

TEST_F(RecyclingGridTest, CellSizeAndContentHeightFollowTheWidthAndCount) {
    grid->SetCount(10, true);
    EXPECT_NEAR(grid->CellSize().x, 301.333f, 0.01f);
    EXPECT_NEAR(grid->CellSize().y, 427.893f, 0.01f);
    EXPECT_NEAR(grid->Content()->Size().y, 24 + 24 + 4 * 427.893f + 3 * 24, 0.05f);
    // Every index in a cell at its row and column, under the top padding.
    for (RectTransform* cell : grid->Items()) {
        const int index = grid->BoundIndex(cell);
        ASSERT_GE(index, 0);
        EXPECT_NEAR(cell->AnchoredPosition().x, 24 + (301.333f + 24) * static_cast<float>(index % 3), 0.01f);
        EXPECT_NEAR(cell->AnchoredPosition().y, -(24 + Step * static_cast<float>(index / 3)), 0.05f);
        EXPECT_EQ(bound[cell], index);
    }
    EXPECT_EQ(ActiveIndices(), Range(0, 9));
}

TEST_F(RecyclingGridTest, OnlyTheRowsNearTheViewAreMadeAndBound) {
    grid->SetCount(5000, true);
    EXPECT_EQ(grid->Items().size(), 12u);
    EXPECT_EQ(ActiveIndices(), Range(0, 11));
    EXPECT_EQ(grid->Items().front()->GetGameObject()->Name(), "Cell0");

    // Far down the list: one row above the view and two below, and still no new cells.
    ScrollTo(Step * 100 + 24 + 10);
    EXPECT_EQ(ActiveIndices(), Range(297, 311));
    EXPECT_EQ(grid->Items().size(), 15u);
    ScrollTo(Step * 40 + 24 + 10);
    EXPECT_EQ(grid->Items().size(), 15u);
    for (RectTransform* cell : grid->Items()) EXPECT_EQ(bound[cell], grid->BoundIndex(cell));
}

TEST_F(RecyclingGridTest, ScrollingBindsOnlyTheCellsThatChangeIndex) {
    grid->SetCount(300, true);
    // Rows start just above the view's top and end two thirds down a row at its bottom, so a
    // move of 0.3 rows crosses no row edge at either end.
    const float start = 24 + Step * 10.01f;
    ScrollTo(start);
    binds = 0;
    ScrollTo(start + Step * 0.3f);
    EXPECT_EQ(binds, 0);
    ScrollTo(start + Step);  // one row further than at the start
    EXPECT_EQ(binds, 3);
    ScrollTo(start + Step * 4);  // three rows in one frame
    EXPECT_EQ(binds, 3 + 9);
    ScrollTo(start + Step);  // and back up
    EXPECT_EQ(binds, 3 + 9 + 9);

    // A refresh binds every visible cell again where it is.
    binds = 0;
    const std::set<int> before = ActiveIndices();
    grid->RefreshVisible();
    EXPECT_EQ(binds, static_cast<int>(before.size()));
    EXPECT_EQ(ActiveIndices(), before);
}

TEST_F(RecyclingGridTest, ALongFlingBindsAtMostOneRowPerRowScrolled) {
    grid->SetCount(5000, true);
    const float travel = grid->Content()->Size().y - view->Size().y;
    binds = 0;
    float distance = 0;
    // Down to the end and back up, in frames of 37 units (rows start at every offset).
    for (float y = 37; y < travel; y += 37) ScrollTo(y), distance += 37;
    for (float y = travel; y > 0; y -= 37) ScrollTo(y), distance += 37;
    EXPECT_LE(binds, 3 * distance / Step);
    EXPECT_GT(binds, 3 * distance / Step * 0.95);
    // At most six rows are ever near the view: 2.6 rows in it, one above, two below.
    EXPECT_EQ(grid->Items().size(), 18u);
}

TEST_F(RecyclingGridTest, NewCountRebindsAndResetScrollGoesToTheTop) {
    grid->SetCount(300, true);
    ScrollTo(Step * 20);
    grid->SetCount(200, false);
    EXPECT_NEAR(grid->Content()->AnchoredPosition().y, Step * 20, 0.01f);
    grid->SetCount(200, true);
    EXPECT_NEAR(grid->Content()->AnchoredPosition().y, 0, 0.01f);
    EXPECT_EQ(ActiveIndices(), Range(0, 11));

    // Fewer indices than cells: the rest are put away, not destroyed.
    const size_t made = grid->Items().size();
    grid->SetCount(2, true);
    EXPECT_EQ(grid->Items().size(), made);
    EXPECT_EQ(ActiveIndices(), Range(0, 1));
}

TEST_F(RecyclingGridTest, NegativeCountShowsNothing) {
    grid->SetCount(-5, true);
    EXPECT_EQ(grid->Count(), 0);
    EXPECT_TRUE(ActiveIndices().empty());
    EXPECT_NEAR(grid->Content()->Size().y, 48, 0.01f);
}

TEST_F(RecyclingGridTest, WidthChangeLaysOutAgainAndNarrowCellsStayTenWide) {
    grid->SetCount(30, true);
    binds = 0;
    view->SetSizeDelta({40, 1200});
    host.Step();
    EXPECT_FLOAT_EQ(grid->CellSize().x, 10);
    EXPECT_FLOAT_EQ(grid->CellSize().y, 14.2f);
    EXPECT_GT(binds, 0);
    for (RectTransform* cell : grid->Items())
        if (cell->GetGameObject()->ActiveSelf()) {
            EXPECT_FLOAT_EQ(cell->SizeDelta().x, 10);
        }

    // The same width again changes nothing.
    binds = 0;
    host.Step(3);
    EXPECT_EQ(binds, 0);
}

}  // namespace
}  // namespace Tavolin::Tests
