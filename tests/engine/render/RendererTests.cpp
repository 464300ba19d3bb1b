// Back ends: where triangles land on the offscreen target, clipping, blending, culling and counting,
// and that textures outlive the renderers they were drawn with.
#include "engine/render/Geometry.hpp"
#include "engine/render/NullRenderer.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/WindowRenderer.hpp"
#include "RenderTestSupport.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace Tavolin::Engine;
using namespace RenderTest;

namespace {

// Each call issues one DrawGeometry of its own, so the tests can equate quads with draws when they
// read the counters. Without a texture the quad is plain colour.
void DrawQuad(Renderer& renderer, const Quad& quad, Color color, const Texture* texture = nullptr) {
    GeometryBuffer buffer;
    Geometry::AppendSimple(buffer, quad, color, nullptr);
    renderer.DrawGeometry(texture, buffer.vertices, buffer.indices);
}

// Turns the corners about the centre and lists them bottom-left, top-left, top-right,
// bottom-right, as seen before the turn. With y down, positive degrees turn clockwise on screen.
// At 90 degrees a corner (-50, 10) around (100, 100) lands at (90, 50). The size passed along
// stays the unrotated one.
Quad Rotated(Vec2 centre, float halfWidth, float halfHeight, float degrees) {
    const float rad = degrees * 3.14159265f / 180.f, c = std::cos(rad), s = std::sin(rad);
    auto at = [&](float x, float y) { return Vec2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
    // y down: the rect's bottom is at +halfHeight
    return {{at(-halfWidth, halfHeight), at(-halfWidth, -halfHeight), at(halfWidth, -halfHeight), at(halfWidth, halfHeight)},
            {2 * halfWidth, 2 * halfHeight}};
}

// Every test starts inside an open black frame, so a pixel that nothing has touched reads as
// black.
class RenderOffscreen : public ::testing::Test {
protected:
    OffscreenRenderer renderer{200, 200};
    void SetUp() override { renderer.BeginFrame(Color::Black()); }
};

}  // namespace

// The quad covers columns 10 to 39 and rows 20 to 59: the far edges 10 + 30 = 40 and 20 + 40 = 60
// are already outside. Two opposite corners are checked, then one pixel just beyond each side.
TEST_F(RenderOffscreen, QuadCoversExactlyItsPixels) {
    DrawQuad(renderer, Quad::FromScreenRect(10, 20, 30, 40), Color(1, 0, 0));
    renderer.EndFrame();
    EXPECT_TRUE(Near(renderer.Pixel(10, 20), Red));
    EXPECT_TRUE(Near(renderer.Pixel(39, 59), Red));
    EXPECT_TRUE(Near(renderer.Pixel(9, 30), Black));
    EXPECT_TRUE(Near(renderer.Pixel(40, 30), Black));
    EXPECT_TRUE(Near(renderer.Pixel(20, 19), Black));
    EXPECT_TRUE(Near(renderer.Pixel(20, 60), Black));
}

TEST_F(RenderOffscreen, RotatedQuadTurnsAboutItsCentre) {
    // A 100 x 20 bar turned a quarter turn stands upright.
    DrawQuad(renderer, Rotated({100, 100}, 50, 10, 90), Color(1, 0, 0));
    // After the turn the bar spans x 90 to 110 and y 50 to 150. The two red points lie near its
    // ends; the two black ones would be red if it had not turned.
    EXPECT_TRUE(Near(renderer.Pixel(100, 55), Red));
    EXPECT_TRUE(Near(renderer.Pixel(100, 145), Red));
    EXPECT_TRUE(Near(renderer.Pixel(60, 100), Black));
    EXPECT_TRUE(Near(renderer.Pixel(140, 100), Black));
}

TEST_F(RenderOffscreen, TextureIsUprightAndFollowsRotation) {
    // Top half red, bottom half green, as stored in the file.
    auto texture = PaintedTexture(2, 2, [](int, int y) { return y == 0 ? Red : Green; });
    // Two texels are stretched over 100 rows, so smoothing would blend red into green over much of
    // the quad. Point filtering keeps each half flat.
    texture->SetFilter(TextureFilter::Point);
    auto sprite = Sprite::FromTexture(texture);
    GeometryBuffer buffer;
    Geometry::AppendSimple(buffer, Quad::FromScreenRect(0, 0, 100, 100), Color::White(), sprite.get());
    // Both quads go into one buffer and are drawn by one call, since they use the same texture.
    Geometry::AppendSimple(buffer, Rotated({150, 150}, 40, 40, 180), Color::White(), sprite.get());
    renderer.DrawGeometry(texture.get(), buffer.vertices, buffer.indices);
    EXPECT_TRUE(Near(renderer.Pixel(50, 20), Red));
    EXPECT_TRUE(Near(renderer.Pixel(50, 80), Green));
    // Upside down, the red half is now at the bottom.
    EXPECT_TRUE(Near(renderer.Pixel(150, 130), Green));
    // The turned quad covers y 110 to 190, so row 170 is in its lower half.
    EXPECT_TRUE(Near(renderer.Pixel(150, 170), Red));
}

TEST_F(RenderOffscreen, TextureTurnsWithTheQuadInEveryQuarter) {
    // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    auto texture = PaintedTexture(16, 16, [](int x, int y) {
        // Each colour fills an 8 x 8 block and is sampled at the middle of that block, away from
        // the borders where filtering could mix neighbours.
        return y < 8 ? (x < 8 ? Red : Green) : (x < 8 ? Blue : Rgba8{255, 255, 255, 255});
    });
    auto sprite = Sprite::FromTexture(texture);
    const struct {
        Vec2 fraction;  // local, y up
        Rgba8 colour;
    } quadrants[] = {{{0.25f, 0.75f}, Red}, {{0.75f, 0.75f}, Green}, {{0.25f, 0.25f}, Blue}, {{0.75f, 0.25f}, {255, 255, 255, 255}}};
    // The last angle is no multiple of 90, so it also covers a quad whose edges are not parallel
    // to the axes.
    for (float degrees : {0.f, 90.f, 180.f, 270.f, 30.f}) {
        // Repaints the target, so a quad left over from the previous angle cannot satisfy the
        // checks.
        renderer.BeginFrame(Color::Black());
        const Quad quad = Rotated({100, 100}, 60, 60, degrees);
        GeometryBuffer buffer;
        Geometry::AppendSimple(buffer, quad, Color::White(), sprite.get());
        renderer.DrawGeometry(texture.get(), buffer.vertices, buffer.indices);
        for (const auto& q : quadrants) {
            // The fraction is taken inside the quad and turns with it, so the expected colour
            // stays the same at every angle. Unturned, the quad spans 40 to 160 and (0.25, 0.75)
            // is pixel (70, 70), in the red quarter.
            const Vec2 at = quad.PointAt(q.fraction);
            EXPECT_TRUE(Near(renderer.Pixel(static_cast<int>(at.x), static_cast<int>(at.y)), q.colour)) << degrees << " degrees";
        }
    }
}

TEST_F(RenderOffscreen, ClipLimitsDrawsUntilCleared) {
    renderer.SetClip(RectInt{0, 0, 50, 50});
    DrawQuad(renderer, Quad::FromScreenRect(0, 0, 200, 200), Color(1, 0, 0));
    // The quad fills the whole target, so only the clip can keep the points right of it and below
    // it black.
    EXPECT_TRUE(Near(renderer.Pixel(25, 25), Red));
    EXPECT_TRUE(Near(renderer.Pixel(75, 25), Black));
    EXPECT_TRUE(Near(renderer.Pixel(25, 75), Black));
    renderer.SetClip(std::nullopt);
    // Lies entirely outside the old 50 x 50 clip, so any green proves that the clip is gone.
    DrawQuad(renderer, Quad::FromScreenRect(100, 100, 50, 50), Color(0, 1, 0));
    EXPECT_TRUE(Near(renderer.Pixel(125, 125), Green));
}

TEST_F(RenderOffscreen, NextFrameStartsWithoutTheClip) {
    renderer.SetClip(RectInt{0, 0, 10, 10});
    renderer.EndFrame();
    renderer.BeginFrame(Color::Black());
    // Starting a frame drops the clip by itself; a caller that wants one must set it again after
    // BeginFrame.
    EXPECT_FALSE(renderer.Clip().has_value());
    DrawQuad(renderer, Quad::FromScreenRect(0, 0, 200, 200), Color(1, 0, 0));
    EXPECT_TRUE(Near(renderer.Pixel(150, 150), Red));
}

TEST_F(RenderOffscreen, VertexColourTintsAndBlends) {
    // Starts the frame again on blue, because blending over black would not show how much of the
    // background remains.
    renderer.BeginFrame(Color(0, 0, 1));
    auto grey = PaintedTexture(4, 4, [](int, int) { return Rgba8{200, 200, 200, 255}; });
    // Texel times vertex colour: 200 * 1, 200 * 0.5 and 200 * 0 give (200, 100, 0).
    DrawQuad(renderer, Quad::FromScreenRect(0, 0, 50, 50), Color(1, 0.5f, 0), grey.get());
    // Half-transparent red over blue leaves about half of each: 128 red and 127 blue.
    DrawQuad(renderer, Quad::FromScreenRect(100, 0, 50, 50), Color(1, 0, 0, 0.5f));
    // Here the transparency comes from the texture instead: alpha 128 of 255 lets through 128 of
    // the green and keeps 127 of the blue. Near's default tolerance of 3 absorbs the rounding.
    auto halfClear = PaintedTexture(4, 4, [](int, int) { return Rgba8{255, 255, 255, 128}; });
    DrawQuad(renderer, Quad::FromScreenRect(0, 100, 50, 50), Color(0, 1, 0), halfClear.get());
    EXPECT_TRUE(Near(renderer.Pixel(25, 25), {200, 100, 0, 255}));
    EXPECT_TRUE(Near(renderer.Pixel(125, 25), {128, 0, 127, 255}));
    EXPECT_TRUE(Near(renderer.Pixel(25, 125), {0, 128, 127, 255}));
}

TEST_F(RenderOffscreen, ResizeGivesAFreshTargetAndTexturesStillDraw) {
    auto texture = PaintedTexture(2, 2, [](int, int) { return Red; });
    DrawQuad(renderer, Quad::FromScreenRect(0, 0, 20, 20), Color::White(), texture.get());
    const uint64_t before = renderer.Generation();
    renderer.Resize(64, 32);
    // Only a different value is required, not a particular step.
    EXPECT_NE(renderer.Generation(), before);
    EXPECT_EQ(renderer.OutputSize(), (PixelSize{64, 32}));
    // Read before BeginFrame: the new target is empty, neither black nor holding the red drawn
    // before the resize.
    EXPECT_TRUE(Near(renderer.Pixel(5, 5), Transparent));
    renderer.BeginFrame(Color::Black());
    // The same texture was already drawn on the old target, so this shows it can be drawn again on
    // the new one.
    DrawQuad(renderer, Quad::FromScreenRect(0, 0, 20, 20), Color::White(), texture.get());
    EXPECT_TRUE(Near(renderer.Pixel(5, 5), Red));
    EXPECT_TRUE(Near(renderer.Pixel(30, 5), Black));
}

TEST_F(RenderOffscreen, SavesWhatWasDrawnAsPng) {
    // Paints the left half of the 200 x 200 target, so the saved file has both a red and a black
    // side to check.
    DrawQuad(renderer, Quad::FromScreenRect(0, 0, 100, 200), Color(1, 0, 0));
    const std::string path = ::testing::TempDir() + "offscreen-shot.png";
    ASSERT_TRUE(renderer.SavePng(path));
    // The file is read back as raw bytes and decoded, so the check covers what was really written.
    // Binary mode matters, as text mode could alter bytes on some platforms.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::vector<uint8_t> bytes(static_cast<size_t>(SDL_RWsize(file)));
    SDL_RWread(file, bytes.data(), 1, bytes.size());
    SDL_RWclose(file);
    auto shot = Texture::FromEncoded(bytes);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(Near(shot->PixelAt(10, 10), Red));
    EXPECT_TRUE(Near(shot->PixelAt(150, 10), Black));
    // A path that cannot be written is reported through the return value.
    EXPECT_FALSE(renderer.SavePng(::testing::TempDir() + "no-such-folder/shot.png"));
}

TEST(RenderTextureLifetime, OutlivesTheRendererItWasDrawnWith) {
    auto texture = PaintedTexture(2, 2, [](int, int) { return Green; });
    // The texture lives outside the loop and the renderer inside it, so rounds 1 and 2 draw a
    // texture whose previous renderer is already gone.
    for (int round = 0; round < 3; ++round) {
        // Each renderer frees the GPU copies made for it; the texture must not reuse a freed one,
        // even when SDL hands the next renderer the same address.
        OffscreenRenderer renderer(32, 32);
        renderer.BeginFrame(Color::Black());
        DrawQuad(renderer, Quad::FromScreenRect(0, 0, 32, 32), Color::White(), texture.get());
        EXPECT_TRUE(Near(renderer.Pixel(16, 16), Green)) << "round " << round;
    }
    // By now no renderer that drew the texture is left, and destroying it must still work.
    texture->Destroy();
    EXPECT_TRUE(texture->IsDestroyed());
}

TEST(RenderTextureLifetime, DestroyedWhileTheRendererLivesIsCulled) {
    OffscreenRenderer renderer(32, 32);
    renderer.BeginFrame(Color::Black());
    auto texture = PaintedTexture(2, 2, [](int, int) { return Green; });
    DrawQuad(renderer, Quad::FromScreenRect(0, 0, 16, 16), Color::White(), texture.get());
    texture->Destroy();
    // The second Destroy checks that repeating it does no harm.
    texture->Destroy();
    // Drawing a destroyed texture counts as a culled draw and leaves its pixels black. The quad
    // drawn before the destruction stays on the target.
    DrawQuad(renderer, Quad::FromScreenRect(16, 16, 16, 16), Color::White(), texture.get());
    EXPECT_EQ(renderer.FrameStats().drawCalls, 1);
    EXPECT_EQ(renderer.FrameStats().culledDraws, 1);
    EXPECT_TRUE(Near(renderer.Pixel(8, 8), Green));
    EXPECT_TRUE(Near(renderer.Pixel(24, 24), Black));
}

TEST(RenderNullCounting, CountsDrawsAndVerticesPerFrame) {
    NullRenderer renderer(100, 100);
    renderer.BeginFrame(Color::Black());
    DrawQuad(renderer, Quad::FromScreenRect(0, 0, 10, 10), Color::White());
    DrawQuad(renderer, Quad::FromScreenRect(20, 20, 10, 10), Color::White());
    renderer.EndFrame();
    // The counts remain readable after EndFrame. A quad is four vertices and two triangles, so two
    // quads make 8 and 4.
    EXPECT_EQ(renderer.FrameStats().drawCalls, 2);
    EXPECT_EQ(renderer.FrameStats().vertices, 8);
    EXPECT_EQ(renderer.FrameStats().triangles, 4);
    // The counters go back to zero when a frame begins, not when it ends.
    renderer.BeginFrame(Color::Black());
    EXPECT_EQ(renderer.FrameStats().drawCalls, 0);
    EXPECT_EQ(renderer.FrameStats().vertices, 0);
    EXPECT_EQ(renderer.Kind(), RendererKind::Null);
}

// Each case draws one quad on a 100 x 100 output, and that draw must be counted either as drawn or
// as culled.
TEST(RenderNullCounting, SkipsWhatCannotShow) {
    struct Case {
        const char* name;
        std::optional<RectInt> clip;
        Quad quad;
        float alpha;
        bool drawn;
    };
    // The edges decide: a quad from y 100 starts one row past the last, 99, and one from x -30 of
    // width 20 ends at -10. The quad from 45 to 55 shares 50 to 55 with the clip, so it is drawn.
    // Alpha 0.01 is small but not zero, so it still counts as visible, while a clip of zero width
    // lets nothing through.
    const Case cases[] = {
        {"inside", std::nullopt, Quad::FromScreenRect(10, 10, 10, 10), 1, true},
        {"transparent", std::nullopt, Quad::FromScreenRect(10, 10, 10, 10), 0, false},
        {"barely visible", std::nullopt, Quad::FromScreenRect(10, 10, 10, 10), 0.01f, true},
        {"left of the output", std::nullopt, Quad::FromScreenRect(-30, 10, 20, 10), 1, false},
        {"below the output", std::nullopt, Quad::FromScreenRect(10, 100, 10, 10), 1, false},
        {"straddling the edge", std::nullopt, Quad::FromScreenRect(-5, 10, 10, 10), 1, true},
        {"outside the clip", RectInt{50, 50, 20, 20}, Quad::FromScreenRect(10, 10, 10, 10), 1, false},
        {"touching the clip", RectInt{50, 50, 20, 20}, Quad::FromScreenRect(45, 45, 10, 10), 1, true},
        {"under an empty clip", RectInt{50, 50, 0, 20}, Quad::FromScreenRect(0, 0, 100, 100), 1, false},
    };
    for (const Case& c : cases) {
        // A new renderer for each case keeps counts and clip from leaking into the next one.
        NullRenderer renderer(100, 100);
        renderer.BeginFrame(Color::Black());
        renderer.SetClip(c.clip);
        DrawQuad(renderer, c.quad, Color(1, 1, 1, c.alpha));
        EXPECT_EQ(renderer.FrameStats().drawCalls, c.drawn ? 1 : 0) << c.name;
        EXPECT_EQ(renderer.FrameStats().culledDraws, c.drawn ? 0 : 1) << c.name;
    }
}

TEST(RenderNullCounting, DropsMalformedGeometry) {
    NullRenderer renderer(100, 100);
    renderer.BeginFrame(Color::Black());
    const Vertex v[4] = {{{0, 0}, Color::White(), {}}, {{10, 0}, Color::White(), {}},
                         {{10, 10}, Color::White(), {}}, {{0, 10}, Color::White(), {}}};
    // Four vertices have indices 0 to 3, so 4 is one past the end.
    const int outOfRange[] = {0, 1, 4};
    // Two indices make no whole triangle.
    const int partial[] = {0, 1};
    renderer.DrawGeometry(nullptr, v, outOfRange);
    renderer.DrawGeometry(nullptr, v, partial);
    renderer.DrawGeometry(nullptr, std::span(v, 4));  // four vertices are no whole triangles
    EXPECT_EQ(renderer.FrameStats().drawCalls, 0);
    // Without indices, each three vertices in a row form a triangle, so this call is accepted
    // where the four above were not.
    renderer.DrawGeometry(nullptr, std::span(v, 3));
    EXPECT_EQ(renderer.FrameStats().drawCalls, 1);
    EXPECT_EQ(renderer.FrameStats().triangles, 1);
}

TEST(RenderWindowStartup, OpensAndDrawsUnderAnyVideoDriver) {
    // Null means that no window could be opened, which on a machine without a display is a reason
    // to skip and not a failure.
    auto window = WindowRenderer::Create("Tavolin test", 120, 80);
    if (!window) GTEST_SKIP() << "no video driver here (run with SDL_VIDEODRIVER=dummy): " << SDL_GetError();
    EXPECT_NE(window->Window(), nullptr);
    EXPECT_EQ(window->Kind(), RendererKind::Window);
    EXPECT_FALSE(window->BackendName().empty());
    const PixelSize size = window->OutputSize();
    // At least, not exactly: on a high-density display the output can have more pixels than the
    // size asked for.
    EXPECT_GE(size.w, 120);
    EXPECT_GE(size.h, 80);
    auto texture = PaintedTexture(2, 2, [](int, int) { return Red; });
    window->BeginFrame(Color::Black());
    DrawQuad(*window, Quad::FromScreenRect(0, 0, 60, 40), Color::White(), texture.get());
    window->EndFrame();
    EXPECT_EQ(window->FrameStats().drawCalls, 1);
    window.reset();
    EXPECT_FALSE(texture->IsDestroyed());  // the renderer's GPU copy went, the picture did not
    EXPECT_TRUE(Near(texture->PixelAt(0, 0), Red));
}
