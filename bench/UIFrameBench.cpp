// One whole frame (update, layout, draw submission) of a screen of 300 pictures and 300
// labels, on the null renderer and on the offscreen surface used for screenshots.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/render/ProceduralSprites.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

using namespace Tavolin::Engine;

namespace {

// A grid of 300 card-sized tiles (60 x 84 px at 540 x 960), each with a caption.
void BuildGrid() {
    static auto skin = ProceduralSprites::RoundedRect(64, 16, Color::White());
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 300; ++i) {
        auto* tile = GameObject::Create("Tile", canvas);
        auto* t = tile->Transform();
        t->SetAnchors({0, 1}, {0, 1});
        t->SetPivot({0, 1});
        t->SetAnchoredPosition({float(i % 15) * 72 + 4, -float(i / 15) * 96 - 4});
        t->SetSizeDelta({120, 168});
        auto* image = tile->AddComponent<Image>();
        image->sprite = skin;
        image->type = ImageType::Sliced;
        image->color = Color{0.2f + 0.002f * float(i), 0.6f, 0.5f, 0.9f};
        auto* captionObject = GameObject::Create("Caption", tile);
        captionObject->Transform()->Stretch(6, 6, 6, 120);
        auto* caption = captionObject->AddComponent<Text>();
        caption->text = "Карта " + std::to_string(i + 1);
        caption->fontSize = 28;
    }
}

void UIFrameNullRenderer(benchmark::State& state) {
    TestHost host;
    host.SetScreenSize(540, 960);
    BuildGrid();
    host.Step(2);  // labels rasterised once
    for (auto _ : state) host.Step();
}
BENCHMARK(UIFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void UIFrameOffscreen540x960(benchmark::State& state) {
    TestHost host;
    host.UseOffscreen(540, 960);
    BuildGrid();
    host.Step(2);
    for (auto _ : state) host.Step();
}
BENCHMARK(UIFrameOffscreen540x960)->Unit(benchmark::kMillisecond);

}  // namespace
