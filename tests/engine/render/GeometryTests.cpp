// Quad geometry as it lands on screen: nine-slice borders, fill amounts, round masks, letterboxing,
// and the same shapes on turned rects.
#include "engine/render/Geometry.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "RenderTestSupport.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tavolin::Engine;
using namespace RenderTest;

namespace {

// 30 x 30 with a 10-pixel frame: red corners, green edges, blue centre.
std::shared_ptr<Sprite> FramedSprite() {
    auto texture = PaintedTexture(30, 30, [](int x, int y) {
        // Columns and rows 0 to 9 and 20 to 29 belong to the frame. A pixel in both bands is a
        // corner, in one an edge, in neither the centre.
        const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
        return edgeX && edgeY ? Red : (edgeX || edgeY) ? Green : Blue;
    });
    // Without point sampling, stretching would blend neighbouring colours and the probes near a
    // border would match none of them.
    texture->SetFilter(TextureFilter::Point);
    return Sprite::FromTexture(texture, {10, 10, 10, 10});
}

// Draws shapes into a 300 x 300 offscreen target and reads pixels back. A test appends geometry to
// buffer and calls Draw, which submits and empties it; the pixels can then be probed in screen
// coordinates, with y running down.
class RenderShapes : public ::testing::Test {
protected:
    OffscreenRenderer renderer{300, 300};
    GeometryBuffer buffer;
    void SetUp() override { renderer.BeginFrame(Color::Black()); }
    void Draw(const Sprite* sprite) {
        // A null sprite, or one without a texture, draws in plain vertex colour.
        renderer.DrawGeometry(sprite && sprite->texture ? sprite->texture.get() : nullptr, buffer.vertices, buffer.indices);
        // Without this, the next shape in a loop would be added to the previous one and both would
        // be drawn.
        buffer.Clear();
    }
};

}  // namespace

TEST_F(RenderShapes, SlicedCornersKeepTheirSizeAsTheRectGrows) {
    auto sprite = FramedSprite();
    for (float size : {60.f, 120.f, 250.f}) {
        // Clears the previous size's pixels, so a missing piece shows as black and not as an old
        // colour.
        renderer.BeginFrame(Color::Black());
        Geometry::AppendSliced(buffer, Quad::FromScreenRect(0, 0, size, size), Color::White(), sprite.get());
        Draw(sprite.get());
        const int far = static_cast<int>(size) - 1;
        EXPECT_TRUE(Near(renderer.Pixel(2, 2), Red)) << size;
        EXPECT_TRUE(Near(renderer.Pixel(8, 8), Red)) << size;
        EXPECT_TRUE(Near(renderer.Pixel(12, 2), Green)) << size;   // the corner ends at 10 px
        // At size 60, far is 59: pixel 51 lies in the far corner, which starts at 50, and the next
        // probe at 47 lies just before it.
        EXPECT_TRUE(Near(renderer.Pixel(far - 8, far - 8), Red)) << size;
        EXPECT_TRUE(Near(renderer.Pixel(far - 12, far - 2), Green)) << size;
        EXPECT_TRUE(Near(renderer.Pixel(static_cast<int>(size) / 2, static_cast<int>(size) / 2), Blue)) << size;
    }
}

TEST_F(RenderShapes, SlicedBordersFollowPixelsPerUnitAndMultiplier) {
    // The border on screen is 10 x 100 / (pixelsPerUnit x multiplier): 100 and 2 give 5, 50 and 1
    // give 20, 200 and 0.5 give 10.
    struct Case {
        float pixelsPerUnit, multiplier;
        int cornerPixels;
    };
    for (const Case c : {Case{100, 1, 10}, Case{100, 2, 5}, Case{50, 1, 20}, Case{200, 0.5f, 10}}) {
        auto sprite = FramedSprite();
        sprite->pixelsPerUnit = c.pixelsPerUnit;
        renderer.BeginFrame(Color::Black());
        Geometry::AppendSliced(buffer, Quad::FromScreenRect(0, 0, 200, 200), Color::White(), sprite.get(), c.multiplier);
        Draw(sprite.get());
        // The probes sit 2 pixels either side of the expected corner edge, so an error of a few
        // pixels in width changes one of them.
        EXPECT_TRUE(Near(renderer.Pixel(c.cornerPixels - 2, 1), Red)) << c.pixelsPerUnit << " x" << c.multiplier;
        EXPECT_TRUE(Near(renderer.Pixel(c.cornerPixels + 2, 1), Green)) << c.pixelsPerUnit << " x" << c.multiplier;
    }
}

TEST_F(RenderShapes, SlicedBordersShrinkTogetherInATooSmallRect) {
    auto sprite = FramedSprite();
    // 12 x 30: the two 10-pixel side borders share 12 pixels, 6 each; nothing of the centre shows.
    Geometry::AppendSliced(buffer, Quad::FromScreenRect(0, 0, 12, 30), Color::White(), sprite.get());
    Draw(sprite.get());
    // With 6 pixels each, the left corner covers columns 0 to 5 and the right one 6 to 11.
    EXPECT_TRUE(Near(renderer.Pixel(1, 1), Red));
    EXPECT_TRUE(Near(renderer.Pixel(10, 1), Red));
    // At half height both side borders show green and meet at column 6. Blue would mean that a
    // strip of centre was left between them.
    EXPECT_TRUE(Near(renderer.Pixel(3, 15), Green));
    EXPECT_TRUE(Near(renderer.Pixel(9, 15), Green));
    // Column 12 is the first outside the rect, so borders kept at their full 10 pixels would spill
    // over here.
    EXPECT_TRUE(Near(renderer.Pixel(12, 15), Black));
}

TEST_F(RenderShapes, SlicedWithoutCentreLeavesAHole) {
    auto sprite = FramedSprite();
    // The last argument leaves out the centre cell, while the borders are drawn as usual.
    Geometry::AppendSliced(buffer, Quad::FromScreenRect(0, 0, 100, 100), Color::White(), sprite.get(), 1, false);
    Draw(sprite.get());
    EXPECT_TRUE(Near(renderer.Pixel(50, 50), Black));
    EXPECT_TRUE(Near(renderer.Pixel(50, 5), Green));
}

TEST(RenderSlicedGeometry, BordersRunAlongATurnedRect) {
    auto sprite = FramedSprite();
    // 100 x 50 rect turned 30 degrees about its bottom-left corner at (200, 200).
    const float rad = 30 * 3.14159265f / 180, c = std::cos(rad), s = std::sin(rad);
    // Takes local coordinates with y up from the bottom-left corner and gives screen points with y
    // down, hence the minus sign. at(0, 50), the top-left corner, lands near (225, 156.7).
    auto at = [&](float x, float y) { return Vec2{200 + x * c + y * s, 200 + x * s - y * c}; };
    // Corners go bottom-left, top-left, top-right, bottom-right. The size is passed separately
    // because a turned rect's bounding box no longer tells its width and height.
    const Quad quad{{at(0, 0), at(0, 50), at(100, 50), at(100, 0)}, {100, 50}};
    GeometryBuffer buffer;
    Geometry::AppendSliced(buffer, quad, Color::White(), sprite.get());
    // Nine cells share a 4 x 4 grid of vertices stored row by row from the bottom, so (column,
    // row) is at row * 4 + column. Stopping here on a wrong count protects the indexing below.
    ASSERT_EQ(buffer.vertices.size(), 16u);
    // Grid vertex (1, 0) sits 10 units along the bottom edge, (3, 2) 10 units below the top-right.
    const Vec2 alongBottom = buffer.vertices[1].position, belowTopRight = buffer.vertices[2 * 4 + 3].position;
    EXPECT_NEAR(alongBottom.x, at(10, 0).x, 1e-3);
    EXPECT_NEAR(alongBottom.y, at(10, 0).y, 1e-3);
    EXPECT_NEAR(belowTopRight.x, at(100, 40).x, 1e-3);
    EXPECT_NEAR(belowTopRight.y, at(100, 40).y, 1e-3);
    // Texture stays with the sprite: the grid's (1, 0) samples 10 pixels in from the bottom-left.
    EXPECT_NEAR(buffer.vertices[1].uv.x, 10.f / 30, 1e-5);
    // Texture y runs down, so the bottom edge samples at 1.
    EXPECT_NEAR(buffer.vertices[1].uv.y, 1.f, 1e-5);
}

TEST_F(RenderShapes, FillAmountsCutTheSprite) {
    struct Case {
        const char* name;
        FillSettings fill;
        bool topLeft, topRight, bottomLeft, bottomRight;  // which quarters of the rect show
    };
    // A radial fill sweeps from its origin: a clockwise quarter from the top covers the top-right,
    // and a clockwise half from the bottom covers first the bottom-left and then the top-left. An
    // amount of 3 acts as 1.
    const Case cases[] = {
        {"horizontal 0", {FillMethod::Horizontal, FillOrigin::Left, 0}, 0, 0, 0, 0},
        {"horizontal 0.5 from left", {FillMethod::Horizontal, FillOrigin::Left, 0.5f}, 1, 0, 1, 0},
        {"horizontal 0.5 from right", {FillMethod::Horizontal, FillOrigin::Right, 0.5f}, 0, 1, 0, 1},
        {"horizontal 1", {FillMethod::Horizontal, FillOrigin::Left, 1}, 1, 1, 1, 1},
        {"vertical 0.5 from bottom", {FillMethod::Vertical, FillOrigin::Bottom, 0.5f}, 0, 0, 1, 1},
        {"vertical 0.5 from top", {FillMethod::Vertical, FillOrigin::Top, 0.5f}, 1, 1, 0, 0},
        {"radial 0", {FillMethod::Radial360, FillOrigin::Top, 0}, 0, 0, 0, 0},
        {"radial 0.25 clockwise", {FillMethod::Radial360, FillOrigin::Top, 0.25f, true}, 0, 1, 0, 0},
        {"radial 0.25 anticlockwise", {FillMethod::Radial360, FillOrigin::Top, 0.25f, false}, 1, 0, 0, 0},
        {"radial 0.5 clockwise", {FillMethod::Radial360, FillOrigin::Top, 0.5f, true}, 0, 1, 0, 1},
        {"radial 0.75 clockwise", {FillMethod::Radial360, FillOrigin::Top, 0.75f, true}, 0, 1, 1, 1},
        {"radial 0.5 from bottom", {FillMethod::Radial360, FillOrigin::Bottom, 0.5f, true}, 1, 0, 1, 0},
        {"radial 1", {FillMethod::Radial360, FillOrigin::Top, 1}, 1, 1, 1, 1},
        {"radial over 1", {FillMethod::Radial360, FillOrigin::Top, 3}, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        renderer.BeginFrame(Color::Black());
        // 200 x 200 around (150, 150); the probes keep clear of the centre lines and diagonals.
        Geometry::AppendFilled(buffer, Quad::FromScreenRect(50, 50, 200, 200), Color(1, 0, 0), nullptr, c.fill);
        // Zero must append nothing at all, not triangles without area that would happen to draw
        // nothing.
        if (c.fill.amount <= 0) {
            EXPECT_TRUE(buffer.Empty()) << c.name;
        }
        Draw(nullptr);
        // This probe is 60 pixels left of the centre and 40 above it; the others mirror it.
        EXPECT_TRUE(Near(renderer.Pixel(90, 110), c.topLeft ? Red : Black)) << c.name << ", top-left";
        EXPECT_TRUE(Near(renderer.Pixel(210, 110), c.topRight ? Red : Black)) << c.name << ", top-right";
        EXPECT_TRUE(Near(renderer.Pixel(90, 190), c.bottomLeft ? Red : Black)) << c.name << ", bottom-left";
        EXPECT_TRUE(Near(renderer.Pixel(210, 190), c.bottomRight ? Red : Black)) << c.name << ", bottom-right";
    }
}

TEST_F(RenderShapes, RadialFillStopsAtItsAngle) {
    // 0.125 clockwise from the top ends on the diagonal to the top-right corner.
    Geometry::AppendFilled(buffer, Quad::FromScreenRect(0, 0, 200, 200), Color(1, 0, 0), nullptr,
                           {FillMethod::Radial360, FillOrigin::Top, 0.125f, true});
    Draw(nullptr);
    // From the centre (100, 100) this is 40 right and 80 up, about 27 degrees from the top and
    // inside the 45 degree sweep. The next probe, 90 right and 60 up, is at about 56 degrees and
    // outside it.
    EXPECT_TRUE(Near(renderer.Pixel(140, 20), Red));    // just right of the top middle, above the diagonal
    EXPECT_TRUE(Near(renderer.Pixel(190, 40), Black));  // below the diagonal
    EXPECT_TRUE(Near(renderer.Pixel(60, 20), Black));   // left of the start
}

TEST_F(RenderShapes, FilledPartKeepsItsTexelsInPlace) {
    // Left half red, right half green: a half fill from the left shows only red, not a squeezed whole.
    auto texture = PaintedTexture(2, 1, [](int x, int) { return x == 0 ? Red : Green; });
    texture->SetFilter(TextureFilter::Point);
    auto sprite = Sprite::FromTexture(texture);
    Geometry::AppendFilled(buffer, Quad::FromScreenRect(0, 0, 200, 100), Color::White(), sprite.get(),
                           {FillMethod::Horizontal, FillOrigin::Left, 0.5f});
    Draw(sprite.get());
    // Column 90 of 200 samples at 0.45, in the red texel. If the whole texture were squeezed into
    // the filled half, it would sample at 0.9 and be green.
    EXPECT_TRUE(Near(renderer.Pixel(90, 50), Red));
    EXPECT_TRUE(Near(renderer.Pixel(110, 50), Black));
}

TEST_F(RenderShapes, RoundMaskLeavesCornersTransparent) {
    auto texture = PaintedTexture(8, 8, [](int, int) { return Red; });
    auto sprite = Sprite::FromTexture(texture);
    // The fixture clears to opaque black, which would hide whether the corners are really
    // transparent.
    renderer.BeginFrame(Color::Clear());
    Geometry::AppendRound(buffer, Quad::FromScreenRect(0, 0, 100, 100), Color::White(), sprite.get());
    Draw(sprite.get());
    // The circle has radius 50 around (50, 50). (12, 12) is about 54 away and so outside, while
    // (20, 20) in the list below is about 42 away and inside.
    for (auto [x, y] : {std::pair{2, 2}, {97, 2}, {2, 97}, {97, 97}, {12, 12}})
        EXPECT_TRUE(Near(renderer.Pixel(x, y), Transparent)) << x << "," << y;
    for (auto [x, y] : {std::pair{50, 50}, {50, 2}, {2, 50}, {97, 50}, {50, 97}, {20, 20}})
        EXPECT_TRUE(Near(renderer.Pixel(x, y), Red)) << x << "," << y;
}

TEST(RenderRoundGeometry, RimStaysWithinAFractionOfAPixelAt300) {
    GeometryBuffer buffer;
    const Quad quad = Quad::FromScreenRect(0, 0, 300, 300);
    Geometry::AppendRound(buffer, quad, Color::White(), nullptr);
    // A plain quad has four vertices, so more are needed for a rim.
    ASSERT_GT(buffer.vertices.size(), 4u);
    const Vec2 centre{150, 150};
    // Midpoints of the rim's chords are where a polygon strays furthest inside the circle.
    float worst = 0;
    // Relies on the layout of the triangles: the second and third index of each are neighbours on
    // the rim, so together they form one chord.
    for (size_t t = 0; t + 2 < buffer.indices.size(); t += 3) {
        const Vec2 a = buffer.vertices[static_cast<size_t>(buffer.indices[t + 1])].position;
        const Vec2 b = buffer.vertices[static_cast<size_t>(buffer.indices[t + 2])].position;
        EXPECT_NEAR(Vec2::Distance(a, centre), 150, 1e-2);
        // The gap between chord and circle is 150 * (1 - cos(pi / n)) for n equal chords. Staying
        // below 0.3 takes at least 50 of them, as 50 give about 0.296.
        worst = std::max(worst, 150 - Vec2::Distance((a + b) * 0.5f, centre));
    }
    EXPECT_LT(worst, 0.3f);
    // uv follows position: the rim's top point samples the texture's top edge.
    bool sawTop = false;
    for (const Vertex& v : buffer.vertices)
        if (std::abs(v.position.y) < 1e-3f) {
            // Remembers that a top point was found; without it the checks in this loop could pass
            // by not running.
            sawTop = true;
            EXPECT_NEAR(v.uv.x, 0.5f, 1e-4);
            EXPECT_NEAR(v.uv.y, 0.f, 1e-4);
        }
    EXPECT_TRUE(sawTop);
}

TEST_F(RenderShapes, PreserveAspectLetterboxesCentred) {
    auto texture = PaintedTexture(20, 10, [](int, int) { return Red; });
    auto sprite = Sprite::FromTexture(texture);
    // A 2:1 sprite in a 100 x 200 rect: 100 x 50, centred vertically (rows 75..125).
    Geometry::AppendSimple(buffer, Quad::FromScreenRect(0, 0, 100, 200), Color::White(), sprite.get(), {.preserveAspect = true});
    Draw(sprite.get());
    EXPECT_TRUE(Near(renderer.Pixel(50, 100), Red));
    // Rows 77 and 72 straddle the top edge at 75, and row 128 lies just past the bottom edge at
    // 125.
    EXPECT_TRUE(Near(renderer.Pixel(50, 77), Red));
    EXPECT_TRUE(Near(renderer.Pixel(50, 72), Black));
    EXPECT_TRUE(Near(renderer.Pixel(50, 128), Black));
    // The width is what limits the size, so the picture still reaches the side of the rect.
    EXPECT_TRUE(Near(renderer.Pixel(2, 100), Red));
}

TEST(RenderSimpleGeometry, UvRectPicksAPartOfTheTexture) {
    GeometryBuffer buffer;
    // The top-right quarter, in y-up normalised coordinates.
    Geometry::AppendSimple(buffer, Quad::FromScreenRect(0, 0, 10, 10), Color::White(), nullptr,
                           {.uvRect = Rect(0.5f, 0.5f, 0.5f, 0.5f)});
    ASSERT_EQ(buffer.vertices.size(), 4u);
    // Corners in order bottom-left, top-left, top-right, bottom-right; texture y runs down.
    EXPECT_EQ(buffer.vertices[0].uv, Vec2(0.5f, 0.5f));
    // The y-up rect spans 0.5 to 1, and flipping it gives texture y from 0.5 at the bottom to 0 at
    // the top. These fractions are exact in binary, so plain equality works.
    EXPECT_EQ(buffer.vertices[1].uv, Vec2(0.5f, 0.f));
    EXPECT_EQ(buffer.vertices[2].uv, Vec2(1.f, 0.f));
    EXPECT_EQ(buffer.vertices[3].uv, Vec2(1.f, 0.5f));
    // Screen y runs down too, so the bottom-left vertex has y 10 and the top-right has y 0.
    EXPECT_EQ(buffer.vertices[0].position, Vec2(0, 10));
    EXPECT_EQ(buffer.vertices[2].position, Vec2(10, 0));
}

TEST(RenderSimpleGeometry, SpriteRectOfAnAtlasMapsToItsTexels) {
    auto atlas = PaintedTexture(100, 50, [](int, int) { return Red; });
    Sprite sprite{atlas, Rect(20, 10, 40, 30), {}, 100};
    GeometryBuffer buffer;
    Geometry::AppendSimple(buffer, Quad::FromScreenRect(0, 0, 10, 10), Color::White(), &sprite);
    // Columns 20 to 60 of 100 give 0.2 and 0.6. The 30 rows leave 10 on either side in a height of
    // 50, giving 0.2 and 0.8. Using the whole texture would give 0 and 1.
    EXPECT_NEAR(buffer.vertices[1].uv.x, 0.2f, 1e-6);  // top-left of the rect
    EXPECT_NEAR(buffer.vertices[1].uv.y, 0.2f, 1e-6);
    EXPECT_NEAR(buffer.vertices[3].uv.x, 0.6f, 1e-6);  // bottom-right
    EXPECT_NEAR(buffer.vertices[3].uv.y, 0.8f, 1e-6);
}
