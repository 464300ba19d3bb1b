// Frame cost of the object model: many live routines, a large tree of updating behaviours.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/World.hpp"
#include "engine/host/TestHost.hpp"

using namespace Tavolin::Engine;

namespace {

struct Ticker : Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

Routine Loop(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

void RoutinesResumedPerFrame(benchmark::State& state) {
    TestHost host;
    const int count = static_cast<int>(state.range(0));
    int counter = 0;
    // Spread over 100 behaviours, as screens full of widgets do.
    std::vector<Ticker*> owners;
    for (int i = 0; i < 100; ++i) owners.push_back(GameObject::Create("Owner")->AddComponent<Ticker>());
    for (int i = 0; i < count; ++i) owners[i % owners.size()]->StartRoutine(Loop(&counter));
    host.Step();
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations() * count);
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(RoutinesResumedPerFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ObjectTreeUpdatedPerFrame(benchmark::State& state) {
    TestHost host;
    const int count = static_cast<int>(state.range(0));
    // A canvas with rows of ten: the shape of a scrolling grid of cards.
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* row = nullptr;
    for (int i = 1; i < count; ++i) {
        if (i % 10 == 1) {
            row = GameObject::Create("Row", root);
            row->Transform()->SetAnchors({0, 1}, {1, 1});
            continue;
        }
        auto* item = GameObject::Create("Item", row);
        item->AddComponent<Ticker>();
        item->Transform()->SetSizeDelta({90, 120});
    }
    host.Step();
    for (auto _ : state) {
        host.Step();
        // A moving parent invalidates its subtree, as scrolling does.
        root->Child(0)->Transform()->SetAnchoredPosition({0, float(state.iterations() % 7)});
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ObjectTreeUpdatedPerFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
