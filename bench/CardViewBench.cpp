// What card views cost: binding another card to a view with its art already cached (the
// binding alone, and with the frame that draws its new labels), binding the card already shown,
// and one whole frame of 24 card views with glows and sparks on the null and offscreen renderers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/CardDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextCache.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/Statics.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/CardViewLayout.hpp"
#include "ui/cards/RarityGlow.hpp"

using namespace Tavolin;
using Engine::GameObject;

namespace {

// The shipped content with the services up and every card's art decoded and pinned.
struct Catalogue {
    Engine::LogCapture quiet;
    std::vector<const Data::CardDefinition*> cards;

    explicit Catalogue(Engine::TestHost& host) {
        UI::ResetAllStatics();
        Services::GameServices::Initialize();
        if (const Data::CardDatabase* db = Services::GameServices::Cards())
            for (const Data::CardDefinition& card : db->cards) cards.push_back(&card);
        for (const Data::CardDefinition* card : cards) UI::CardArtCache::Acquire(card->artPath);
        for (int frame = 0; frame < 200 && UI::CardArtCache::QueuedCount() + Engine::Resources::PendingCount() > 0; ++frame) {
            Engine::Resources::WaitForPendingReads();
            host.Step();
        }
    }
    ~Catalogue() { UI::ResetAllStatics(); }
};

GameObject* MakeCanvas() {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    return canvas;
}

// A card of design size in the middle of the reference canvas, glow behind it.
UI::CardView* MakeView(GameObject* canvas) {
    UI::CardView* view = UI::BuildCardView(canvas);
    UI::BuildRarityGlow(view);
    return view;
}

// Binding alone, or with the frame that shows it: the new labels are rasterised there, once.
void BindAnotherCard(benchmark::State& state, bool draw) {
    Engine::TestHost host;
    Catalogue catalogue(host);
    if (catalogue.cards.size() < 2) return state.SkipWithError("the shipped catalogue did not load");
    UI::CardView* view = MakeView(MakeCanvas());
    size_t next = 0;
    const uint64_t before = Engine::TextCache::RasterizationCount();
    for (auto _ : state) {
        view->SetCard(catalogue.cards[next++ % catalogue.cards.size()]);
        if (draw) host.Step();
    }
    state.counters["rasterised/card"] = benchmark::Counter(
        static_cast<double>(Engine::TextCache::RasterizationCount() - before) / static_cast<double>(state.iterations()));
}
void CardViewBindAnotherCard(benchmark::State& state) { BindAnotherCard(state, false); }
void CardViewBindAnotherCardAndDraw(benchmark::State& state) { BindAnotherCard(state, true); }
BENCHMARK(CardViewBindAnotherCard)->Unit(benchmark::kMicrosecond);
BENCHMARK(CardViewBindAnotherCardAndDraw)->Unit(benchmark::kMillisecond);

void CardViewBindSameCard(benchmark::State& state) {
    Engine::TestHost host;
    Catalogue catalogue(host);
    if (catalogue.cards.empty()) return state.SkipWithError("the shipped catalogue did not load");
    UI::CardView* view = MakeView(MakeCanvas());
    view->SetCard(catalogue.cards.front());
    for (auto _ : state) view->SetCard(catalogue.cards.front());
}
BENCHMARK(CardViewBindSameCard)->Unit(benchmark::kNanosecond);

// 24 cards of the rarest kinds (most sparks) in six columns, as a table or an album page shows them.
void Frame24Cards(benchmark::State& state, bool offscreen) {
    Engine::TestHost host;
    if (offscreen) host.UseOffscreen(540, 960);
    else host.SetScreenSize(540, 960);
    Catalogue catalogue(host);
    std::vector<const Data::CardDefinition*> rare;
    for (const Data::CardDefinition* card : catalogue.cards)
        if (card->rarity >= Data::CardRarity::SuperRare) rare.push_back(card);
    if (rare.size() < 24) return state.SkipWithError("the shipped catalogue has fewer than 24 rare cards");
    GameObject* canvas = MakeCanvas();
    for (int i = 0; i < 24; ++i) {
        auto* cell = GameObject::Create("Cell" + std::to_string(i), canvas);
        Engine::RectTransform* t = cell->Transform();
        t->SetAnchors({0, 1}, {0, 1});
        t->SetPivot({0, 1});
        t->SetAnchoredPosition({10 + 178.f * static_cast<float>(i % 6), -200 - 300.f * static_cast<float>(i / 6)});
        t->SetSizeDelta({170, 241});
        UI::CardView* view = UI::BuildFittedCardView(cell);
        UI::BuildRarityGlow(view)->SetRarity(rare[static_cast<size_t>(i)]->rarity);
        view->SetCard(rare[static_cast<size_t>(i)]);
    }
    host.Step(3);  // laid out, art in, labels rasterised
    const uint64_t before = Engine::TextCache::RasterizationCount();
    for (auto _ : state) host.Step();
    state.counters["rasterised/frame"] = benchmark::Counter(
        static_cast<double>(Engine::TextCache::RasterizationCount() - before) / static_cast<double>(state.iterations()));
    state.counters["draws/frame"] = host.GetRenderer().FrameStats().drawCalls;
}
void Frame24CardsNullRenderer(benchmark::State& state) { Frame24Cards(state, false); }
void Frame24CardsOffscreen540x960(benchmark::State& state) { Frame24Cards(state, true); }
BENCHMARK(Frame24CardsNullRenderer)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame24CardsOffscreen540x960)->Unit(benchmark::kMillisecond);

}  // namespace
