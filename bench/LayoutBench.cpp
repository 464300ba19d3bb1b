// Cost of the layout pass for a long scrolling list: a vertical group of 1,000 fixed-height rows
// under a ContentSizeFitter, on a frame where nothing changed and after one row changed height.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

using namespace Tavolin::Engine;

namespace {

constexpr int Rows = 1000;

// Canvas > Content (column + fitter) > rows; `withLayout` false builds the same tree bare, to
// show what a frame costs without any layout components.
struct List {
    GameObject* content = nullptr;
    std::vector<LayoutElement*> rows;

    explicit List(bool withLayout) {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        content = GameObject::Create("Content", canvas);
        RectTransform* t = content->Transform();
        t->SetAnchors({0, 1}, {1, 1});
        t->SetPivot({0.5f, 1});
        t->SetSizeDelta({0, 0});
        if (withLayout) {
            auto* column = content->AddComponent<VerticalLayoutGroup>();
            column->spacing = 8;
            column->childForceExpandHeight = false;
            content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        }
        for (int i = 0; i < Rows; ++i) {
            auto* row = GameObject::Create("Row", content);
            row->Transform()->SetSizeDelta({1000, 120});
            if (withLayout) {
                auto* e = row->AddComponent<LayoutElement>();
                e->preferredHeight = 120;
                rows.push_back(e);
            }
        }
    }
};

void FrameWithoutLayout(benchmark::State& state) {
    TestHost host;
    List list(false);
    host.Step(2);
    for (auto _ : state) host.Step();
}
BENCHMARK(FrameWithoutLayout)->Unit(benchmark::kMicrosecond);

void LayoutIdleFrame(benchmark::State& state) {
    TestHost host;
    List list(true);
    host.Step(2);
    uint64_t before = LayoutRebuilder::RebuildCount();
    for (auto _ : state) host.Step();
    state.counters["rebuilds"] = static_cast<double>(LayoutRebuilder::RebuildCount() - before);
}
BENCHMARK(LayoutIdleFrame)->Unit(benchmark::kMicrosecond);

// The pass alone, nothing to do: the price of noticing that.
void LayoutIdlePassOnly(benchmark::State& state) {
    TestHost host;
    List list(true);
    host.Step(2);
    for (auto _ : state) LayoutRebuilder::PerformPendingLayout();
}
BENCHMARK(LayoutIdlePassOnly)->Unit(benchmark::kMicrosecond);

void LayoutFrameAfterOneRowChanged(benchmark::State& state) {
    TestHost host;
    List list(true);
    host.Step(2);
    int i = 0;
    uint64_t before = LayoutRebuilder::RebuildCount();
    for (auto _ : state) {
        LayoutElement* row = list.rows[(i * 379) % Rows];
        row->SetPreferredHeight(row->preferredHeight == 120 ? 160 : 120);
        ++i;
        host.Step();
    }
    benchmark::DoNotOptimize(list.content->Transform()->Size());
    state.counters["rebuilds/frame"] =
        static_cast<double>(LayoutRebuilder::RebuildCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(LayoutFrameAfterOneRowChanged)->Unit(benchmark::kMicrosecond);

// The same change, the pass alone (no update loop, no drawing).
void LayoutPassAfterOneRowChanged(benchmark::State& state) {
    TestHost host;
    List list(true);
    host.Step(2);
    int i = 0;
    for (auto _ : state) {
        LayoutElement* row = list.rows[(i * 379) % Rows];
        row->SetPreferredHeight(row->preferredHeight == 120 ? 160 : 120);
        ++i;
        LayoutRebuilder::PerformPendingLayout();
    }
    benchmark::DoNotOptimize(list.content->Transform()->Size());
}
BENCHMARK(LayoutPassAfterOneRowChanged)->Unit(benchmark::kMicrosecond);

// What redoing the whole list costs, which is what every frame would pay without change tracking.
void LayoutForcedRebuild(benchmark::State& state) {
    TestHost host;
    List list(true);
    host.Step(2);
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(list.content->Transform());
}
BENCHMARK(LayoutForcedRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
