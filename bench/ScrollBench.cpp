// Frame cost of dragging a long scroll list: 1,000 rows moved one frame per drag step, with
// the pointer's hit test, the content's bounds and the redrawn rows all included.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"

using namespace Tavolin::Engine;

namespace {

void ScrollRectDraggedPerFrame(benchmark::State& state) {
    TestHost host;
    const int rows = static_cast<int>(state.range(0));
    constexpr float RowHeight = 120;

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* view = GameObject::Create("Scroll", canvas);
    view->Transform()->Stretch(0, 200, 0, 200);
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();  // as every list in the game clips its rows
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* content = GameObject::Create("Content", view);
    content->Transform()->SetAnchors({0, 1}, {1, 1});
    content->Transform()->SetPivot({0.5f, 1});
    content->Transform()->SetSizeDelta({0, rows * RowHeight});
    for (int i = 0; i < rows; ++i) {
        auto* row = GameObject::Create("Row", content);
        row->Transform()->SetAnchors({0, 1}, {1, 1});
        row->Transform()->SetPivot({0.5f, 1});
        row->Transform()->SetAnchoredPosition({0, -i * RowHeight});
        row->Transform()->SetSizeDelta({-40, RowHeight - 10});
        row->AddComponent<Image>();
    }
    scroll->content = content->Transform();
    host.Step();

    // Hold one finger down and sweep it up and down the screen, one frame per step.
    EventSystem& events = host.Events();
    Vec2 at{540, 400};
    events.PointerDown(0, at);
    host.Step();
    float direction = 1;
    for (auto _ : state) {
        at.y += direction * 12;
        if (at.y > 1500 || at.y < 400) direction = -direction;
        events.PointerMove(0, at);
        host.Step();
    }
    events.PointerUp(0, at);
    state.SetItemsProcessed(state.iterations());
    benchmark::DoNotOptimize(scroll->NormalizedPosition());
}
BENCHMARK(ScrollRectDraggedPerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
