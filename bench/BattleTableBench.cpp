// One frame of the battle table at its busiest: a full player hand, the bot's row of backs, a
// dozen field cards (the rarest, so with glows and sparks), a banner and float texts, on the null
// and the offscreen renderers at 540 x 960, with the pixels it blends counted in screens.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/battle/BattleController.hpp"
#include "ui/battle/BattleLayout.hpp"
#include "services/GameServices.hpp"
#include "data/CardDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRenderer.hpp"
#include "localization/Loc.hpp"
#include "ui/Statics.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/kit/Widgets.hpp"

using namespace Tavolin;
using Engine::GameObject;

namespace {

// Counts the pixels a frame would blend: on the CPU rasteriser behind the window that, not the
// number of calls, is what a frame costs. Each triangle counts half the part of its bounding box
// that is on screen and inside the clip, exact for the quads the interface is made of.
class BlendedPixels final : public Engine::Renderer {
public:
    BlendedPixels(int width, int height) : _size{width, height} {}
    double pixels = 0;

    Engine::PixelSize OutputSize() const override { return _size; }
    Engine::RendererKind Kind() const override { return Engine::RendererKind::Null; }

protected:
    void OnBeginFrame(Engine::Color) override { pixels = 0; }
    void OnDrawGeometry(const Engine::Texture*, std::span<const Engine::Vertex> vertices, std::span<const int> indices) override {
        const size_t count = indices.empty() ? vertices.size() : indices.size();
        auto at = [&](size_t i) { return vertices[indices.empty() ? i : static_cast<size_t>(indices[i])].position; };
        for (size_t t = 0; t + 2 < count; t += 3) {
            const Engine::Vec2 a = at(t), b = at(t + 1), c = at(t + 2);
            const float x0 = std::max({std::min({a.x, b.x, c.x}), _visible.x0}), x1 = std::min({std::max({a.x, b.x, c.x}), _visible.x1});
            const float y0 = std::max({std::min({a.y, b.y, c.y}), _visible.y0}), y1 = std::min({std::max({a.y, b.y, c.y}), _visible.y1});
            if (x1 > x0 && y1 > y0) pixels += 0.5 * (x1 - x0) * (y1 - y0);
        }
    }
    void OnSetClip(const std::optional<Engine::RectInt>& clip) override {
        Engine::RectInt r{0, 0, _size.w, _size.h};
        if (clip) r = Engine::RectInt::Intersect(r, *clip);
        _visible = {float(r.x), float(r.x + r.width), float(r.y), float(r.y + r.height)};
    }
    void OnEndFrame() override {}

private:
    Engine::PixelSize _size;
    struct {
        float x0, x1, y0, y1;
    } _visible{0, float(_size.w), 0, float(_size.h)};
};

void BusyTable(benchmark::State& state, bool offscreen) {
    Engine::TestHost host;
    if (offscreen) host.UseOffscreen(540, 960);
    else host.SetScreenSize(540, 960);
    Engine::LogCapture quiet;
    UI::ResetAllStatics();
    Services::GameServices::Initialize();
    std::vector<const Data::CardDefinition*> rare, any;
    if (const Data::CardDatabase* db = Services::GameServices::Cards())
        for (const Data::CardDefinition& card : db->cards) {
            any.push_back(&card);
            if (card.rarity >= Data::CardRarity::SuperRare) rare.push_back(&card);
        }
    if (rare.size() < 12 || any.size() < 10) return state.SkipWithError("the shipped catalogue did not load");

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    GameObject* layer = UI::Kit::Fill("Battle", canvas);
    auto* battle = layer->AddComponent<UI::BattleController>();
    UI::BuildBattleLayer(layer, battle);
    battle->SetEnabled(false);  // the moment is built by hand and held still
    battle->gamePanel->SetActive(true);

    // Ten hand cards, six backs, three cards in each lane.
    for (size_t i = 0; i < 10; ++i) {
        GameObject* card = battle->CreateCardWidget(battle->playerHand, any[i], battle->handCardSize, "HandCard");
        card->Transform()->SetAnchoredPosition({-440 + 96.f * static_cast<float>(i), 0});
    }
    for (int i = 0; i < 6; ++i) {
        auto* back = UI::Kit::Box("BotCard", battle->botHand, {0.5f, 0.5f}, {60 + 150.f * i - 450, 0}, battle->botCardSize);
        back->AddComponent<Engine::Image>()->sprite = battle->cardBack;
        back->Transform()->SetLocalEulerAngles({0, 0, 180});
    }
    for (size_t i = 0; i < 12; ++i) {
        GameObject* lane = battle->sections[i / 3].cards;
        GameObject* card = battle->CreateCardWidget(lane, rare[i], battle->fieldCardSize, "FieldCard");
        card->Transform()->SetAnchoredPosition({-230 + 230.f * static_cast<float>(i % 3), 0});
        card->Transform()->SetLocalEulerAngles({0, 0, i % 2 ? 9.f : -3.f});
    }
    battle->banner->GetGameObject()->SetActive(true);
    battle->banner->alpha = 1;
    battle->bannerLabel->text = "Раунд 2";
    for (int i = 0; i < 6; ++i) {
        auto* box = UI::Kit::Box("FloatText", battle->fxLayer, {0.5f, 0.5f}, {-400 + 160.f * i, -300}, {300, 100});
        Engine::Text* text = UI::Kit::Label(box, "Text", UI::Kit::TextRole::Number);
        // Built in place: g++ 12 misreads "+" + std::to_string(...) as an overlapping copy (-Wrestrict).
        text->text = std::to_string(10 + i);
        text->text.insert(text->text.begin(), '+');
    }
    for (int frame = 0; frame < 200 && UI::CardArtCache::QueuedCount() + Engine::Resources::PendingCount() > 0; ++frame) {
        Engine::Resources::WaitForPendingReads();
        host.Step();
    }
    host.Step(3);
    for (auto _ : state) host.Step();
    state.counters["draws/frame"] = host.GetRenderer().FrameStats().drawCalls;
    BlendedPixels blended(540, 960);
    blended.BeginFrame(Engine::Color::Black());
    Engine::UIRenderer::Draw(blended);
    blended.EndFrame();
    state.counters["screens/frame"] = blended.pixels / (540.0 * 960.0);
    UI::ResetAllStatics();
}
void BattleTableBusyFrameNull(benchmark::State& state) { BusyTable(state, false); }
void BattleTableBusyFrameOffscreen(benchmark::State& state) { BusyTable(state, true); }
BENCHMARK(BattleTableBusyFrameNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleTableBusyFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
