// The widget showcase renders offscreen: something is drawn, and the same frame gives the same
// pixels every time (screenshots are only useful for comparison when they are repeatable).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "scenes/DemoScene.hpp"

using namespace Tavolin::Engine;

namespace {
std::vector<Rgba8> RenderDemo(int frames) {
    TestHost host;
    OffscreenRenderer& offscreen = host.UseOffscreen(270, 480);
    Tavolin::Scenes::RegisterDemoScene();
    SceneManager::LoadScene(Tavolin::Scenes::DemoSceneName);
    host.Step(frames);
    std::vector<Rgba8> pixels;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 270; ++x) pixels.push_back(offscreen.Pixel(x, y));
    return pixels;
}

uint32_t Packed(Rgba8 p) { return uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a; }
}  // namespace

TEST(DemoScreenshot, IsNotBlankAndRepeatsExactly) {
    std::vector<Rgba8> first = RenderDemo(3);
    std::set<uint32_t> colours;
    for (Rgba8 p : first) colours.insert(Packed(p));
    // Gradient sky, text, skins and art: far more than a cleared frame's single colour.
    EXPECT_GT(colours.size(), 200u);
    std::vector<Rgba8> second = RenderDemo(3);
    ASSERT_EQ(first.size(), second.size());
    size_t differing = 0;
    for (size_t i = 0; i < first.size(); ++i) differing += first[i] == second[i] ? 0 : 1;
    EXPECT_EQ(differing, 0u);
}
