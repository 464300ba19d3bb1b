// What a renderer counts per frame for --stats: texture changes between drawn calls.
#include "engine/render/Geometry.hpp"
#include "engine/render/NullRenderer.hpp"
#include "RenderTestSupport.hpp"

#include <gtest/gtest.h>

using namespace Tavolin::Engine;
using namespace RenderTest;

TEST(RenderStats, CountsTextureChangesBetweenDrawnCalls) {
    NullRenderer renderer(100, 100);
    auto a = PaintedTexture(1, 1, [](int, int) { return Red; });
    auto b = PaintedTexture(1, 1, [](int, int) { return Blue; });
    auto draw = [&](const Texture* texture, float x) {
        GeometryBuffer buffer;
        Geometry::AppendSimple(buffer, Quad::FromScreenRect(x, 10, 10, 10), Color::White(), nullptr);
        renderer.DrawGeometry(texture, buffer.vertices, buffer.indices);
    };
    for (int frame = 0; frame < 2; ++frame) {
        renderer.BeginFrame(Color::Black());
        draw(a.get(), 0);      // the first bind
        draw(a.get(), 10);     // same texture: no change
        draw(b.get(), 20);     // a change
        draw(b.get(), 500);    // culled: not drawn, so no change
        draw(nullptr, 30);     // plain colour is a change too
        draw(a.get(), 40);     // and back
        EXPECT_EQ(renderer.FrameStats().drawCalls, 5);
        EXPECT_EQ(renderer.FrameStats().textureChanges, 4) << "frame " << frame;
    }
}
