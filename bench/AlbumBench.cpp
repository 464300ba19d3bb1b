// What scrolling the album costs: the real album of the shipped catalogue on the main scene,
// and a grid of 5,000 card cells, both moved a steady 40 units a frame like a long fling. The
// counters say how many cells were bound per row scrolled (a row is 3 cells in the album, 4 in
// the deck builder) and how many times the album rebuilt its list while only scrolling (none).
// Also: filtering and sorting a 5,000-card catalogue, the work a search keystroke costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "data/CardDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/ObjectPath.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "localization/Loc.hpp"
#include "scenes/MainScene.hpp"
#include "services/GameServices.hpp"
#include "ui/Statics.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/collection/AlbumView.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ui/collection/CollectionFilter.hpp"
#include "ui/collection/RecyclingGrid.hpp"
#include "ui/collection/RecyclingGridLayout.hpp"
#include "ui/kit/Theme.hpp"
#include "ui/shell/MainMenuController.hpp"

using namespace Tavolin;
using Engine::GameObject;

namespace {

void ResetLaunch() {
    UI::ResetAllStatics();
}

// `count` cards made from the shipped ones in turn, each with an id and order of its own, so
// that every cell of the grid shows another card and the shipped art.
std::vector<Data::CardDefinition> SyntheticCatalogue(int count) {
    std::vector<Data::CardDefinition> cards;
    const Data::CardDatabase* shipped = Services::GameServices::Cards();
    if (!shipped || shipped->cards.empty()) return cards;
    for (int i = 0; i < count; ++i) {
        Data::CardDefinition card = shipped->cards[static_cast<size_t>(i) % shipped->cards.size()];
        card.id = std::to_string(i + 1);
        card.order = i + 1;
        cards.push_back(std::move(card));
    }
    return cards;
}

// Moves the content 40 units a frame, down to the end and back up, and reports the cells bound
// per row scrolled.
void Fling(benchmark::State& state, Engine::TestHost& host, UI::RecyclingGrid& grid, int columns) {
    Engine::RectTransform* content = grid.Content();
    const float travel = content->Size().y - grid.scrollRect->ViewRect()->Size().y;
    const float row = grid.CellSize().y + grid.spacing.y;
    float y = content->AnchoredPosition().y, direction = 1, scrolled = 0;
    const long bindsBefore = grid.BindCalls();
    for (auto _ : state) {
        y += direction * 40;
        if (y > travel || y < 0) direction = -direction, y = std::clamp(y, 0.f, travel);
        const float before = content->AnchoredPosition().y;
        content->SetAnchoredPosition({0, y});
        host.Step();
        // What the content really moved, the scroll view's own spring included.
        scrolled += std::fabs(content->AnchoredPosition().y - before);
        y = content->AnchoredPosition().y;
    }
    const double rows = scrolled / row;
    state.counters["binds/row"] = benchmark::Counter(static_cast<double>(grid.BindCalls() - bindsBefore) / rows);
    state.counters["cells"] = benchmark::Counter(static_cast<double>(grid.Items().size()));
    state.counters["columns"] = benchmark::Counter(columns);
}

void AlbumFlingShippedCatalogue(benchmark::State& state) {
    Engine::LogCapture quiet;
    ResetLaunch();
    {
        Engine::TestHost host;
        Services::GameServices::Initialize();
        Scenes::RegisterMainScene();
        if (!Engine::SceneManager::LoadScene(Scenes::MainSceneName)) return state.SkipWithError("no main scene");
        host.Step(3);
        UI::MainMenuController::Instance()->ShowScreen(UI::MainMenuController::CollectionIndex);
        host.Step(10);
        GameObject* object = Engine::ObjectPath::Find("Canvas//AlbumView").object;
        auto* album = object ? object->GetComponent<UI::AlbumView>() : nullptr;
        if (!album || album->Visible().empty()) return state.SkipWithError("the album did not fill");
        const long rebuilds = album->RebuildCount();
        Fling(state, host, *album->grid, 3);
        state.counters["rebuilds"] = benchmark::Counter(static_cast<double>(album->RebuildCount() - rebuilds));
        state.counters["cards"] = benchmark::Counter(static_cast<double>(album->Visible().size()));
    }
    ResetLaunch();
}
BENCHMARK(AlbumFlingShippedCatalogue)->Unit(benchmark::kMicrosecond);

void CardGridFlingSynthetic(benchmark::State& state) {
    Engine::LogCapture quiet;
    ResetLaunch();
    {
        Engine::TestHost host;
        Services::GameServices::Initialize();
        const std::vector<Data::CardDefinition> cards = SyntheticCatalogue(static_cast<int>(state.range(0)));
        if (cards.empty()) return state.SkipWithError("the shipped catalogue did not load");
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        // The album's grid at its size on the reference canvas.
        auto* frame = GameObject::Create("Frame", canvas);
        frame->Transform()->Stretch(48, 270, 48, 650);
        UI::RecyclingGrid* grid = UI::BuildCardGrid(frame, 0, 3);
        grid->Setup([&cards](Engine::RectTransform* cell, int index) {
            if (auto* item = cell->GetGameObject()->GetComponent<UI::CollectionCardItem>())
                item->Bind(cards[static_cast<size_t>(index)], index % 3, {}, true);
        });
        host.Step();
        grid->SetCount(static_cast<int>(cards.size()), true);
        host.Step();
        Fling(state, host, *grid, 3);
    }
    ResetLaunch();
}
BENCHMARK(CardGridFlingSynthetic)->Arg(5000)->Unit(benchmark::kMicrosecond);

// One search keystroke's work: filter 5,000 cards by a search text and sort them by title.
void CollectionFilterSearchAndSort(benchmark::State& state) {
    Engine::LogCapture quiet;
    ResetLaunch();
    Services::GameServices::Initialize();
    const std::vector<Data::CardDefinition> cards = SyntheticCatalogue(static_cast<int>(state.range(0)));
    if (cards.empty()) return state.SkipWithError("the shipped catalogue did not load");
    UI::CollectionFilter filter;
    filter.search = "дракон";
    filter.sort = Data::CardSortMode::Title;
    size_t found = 0;
    for (auto _ : state) {
        found = filter.Apply(std::span<const Data::CardDefinition>(cards), nullptr).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found));
    ResetLaunch();
}
BENCHMARK(CollectionFilterSearchAndSort)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
