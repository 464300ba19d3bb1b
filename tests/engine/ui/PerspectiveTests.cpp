// Cards turned in depth: upright UI untouched, perspective foreshortening, a subdivided picture
// that follows the projection, hits and local points that agree with what is drawn, culling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/render/NullRenderer.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/ProceduralSprites.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Text.hpp"
#include "engine/render/RenderTestSupport.hpp"

using namespace Tavolin::Engine;

namespace {

GameObject* MakeCanvas() {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

// A rect centred at `centre` (the parent's lower-left is the origin), turned by `euler`.
template <class G = Image>
G* MakeCard(const char* name, GameObject* parent, Vec2 centre, Vec2 size, Vec3 euler = {}) {
    auto* go = GameObject::Create(name, parent);
    auto* t = go->Transform();
    t->SetAnchors({0, 0}, {0, 0});
    t->SetAnchoredPosition(centre);
    t->SetSizeDelta(size);
    t->SetLocalEulerAngles(euler);
    return go->AddComponent<G>();
}

GeometryBuffer Build(Graphic& g, const Texture*& texture) {
    GeometryBuffer buffer;
    DrawContext ctx;
    ctx.screenHeight = Screen::Height();
    g.BuildGeometry(buffer, texture, ctx);
    return buffer;
}

GeometryBuffer Build(Graphic& g) {
    const Texture* texture = nullptr;
    return Build(g, texture);
}

// A renderer pixel (y down) for a point of the UI's y-up screen.
Vec2 ToPixels(Vec2 screen) { return {screen.x, static_cast<float>(Screen::Height()) - screen.y}; }

}  // namespace

TEST(Perspective, UprightHierarchyDrawsExactlyAsWithoutDepth) {
    TestHost host;
    host.SetScreenSize(540, 960);  // canvas scale 0.5, so layout units are not pixels
    auto* canvas = MakeCanvas();
    auto skin = ProceduralSprites::RoundedRect(64, 16, Color::White());
    // Scaled and rotated in the screen plane: every corner lands off the pixel grid.
    auto* panel = MakeCard("Panel", canvas, {430, 910}, {700, 900}, {0, 0, 30});
    panel->Transform()->SetLocalScale({1.3f, 0.9f, 1});
    panel->sprite = skin;
    auto* sliced = MakeCard("Sliced", panel->GetGameObject(), {200, 300}, {300, 170}, {0, 0, -12});
    sliced->sprite = skin;
    sliced->type = ImageType::Sliced;
    auto* radial = MakeCard("Radial", panel->GetGameObject(), {500, 300}, {150, 150});
    radial->sprite = skin;
    radial->type = ImageType::Filled;
    radial->fillMethod = FillMethod::Radial360;
    radial->fillAmount = 0.6f;
    auto* round = MakeCard("Round", panel->GetGameObject(), {500, 600}, {180, 180});
    round->type = ImageType::Round;
    auto* raw = MakeCard<RawImage>("Raw", panel->GetGameObject(), {200, 650}, {220, 140});
    raw->uvRect = Rect{0.1f, 0.2f, 0.5f, 0.6f};
    auto* label = MakeCard<Text>("Label", panel->GetGameObject(), {350, 820}, {500, 80});
    label->text = "Карта без поворота";
    host.Step(2);

    using Expected = std::function<void(GeometryBuffer&, const Quad&)>;
    const Color white = Color::White();
    struct Case {
        Graphic* graphic;
        Expected expected;  // the drawing layer's own shape for the plain quad
    };
    const Case cases[] = {
        {panel, [&](GeometryBuffer& b, const Quad& q) { Geometry::AppendSimple(b, q, white, skin.get()); }},
        {sliced, [&](GeometryBuffer& b, const Quad& q) { Geometry::AppendSliced(b, q, white, skin.get()); }},
        {radial,
         [&](GeometryBuffer& b, const Quad& q) {
             Geometry::AppendFilled(b, q, white, skin.get(), {FillMethod::Radial360, FillOrigin::Left, 0.6f, true});
         }},
        {round, [&](GeometryBuffer& b, const Quad& q) { Geometry::AppendRound(b, q, white, nullptr); }},
        {raw, [&](GeometryBuffer& b, const Quad& q) { Geometry::AppendSimple(b, q, white, nullptr, {raw->uvRect}); }},
        {label, nullptr},
    };
    for (const Case& c : cases) {
        const std::string name = c.graphic->GetGameObject()->Name();
        const RectTransform* t = c.graphic->Transform();
        EXPECT_FALSE(t->HasDepth()) << name;
        const auto world = t->GetWorldCorners();
        const auto screen = t->GetScreenCorners();
        DrawContext ctx;
        ctx.screenHeight = 960;
        const Quad quad = c.graphic->ScreenQuad(ctx);
        Quad plain{{}, t->Size()};
        for (size_t i = 0; i < 4; ++i) {
            plain.corners[i] = {world[i].x, 960 - world[i].y};
            EXPECT_EQ(quad.corners[i], plain.corners[i]) << name << " corner " << i;
            EXPECT_EQ(screen[i], world[i].XY()) << name << " corner " << i;
        }
        EXPECT_FALSE(quad.HasPerspective()) << name;
        const GeometryBuffer drawn = Build(*c.graphic);
        if (!c.expected) {
            EXPECT_EQ(drawn.vertices.size(), 4u) << name;  // one quad, not cut up
            continue;
        }
        GeometryBuffer expected;
        c.expected(expected, plain);
        ASSERT_EQ(drawn.vertices.size(), expected.vertices.size()) << name;
        EXPECT_EQ(drawn.indices, expected.indices) << name;
        for (size_t i = 0; i < drawn.vertices.size(); ++i) {
            EXPECT_EQ(drawn.vertices[i].position, expected.vertices[i].position) << name << " vertex " << i;
            EXPECT_EQ(drawn.vertices[i].uv, expected.vertices[i].uv) << name << " vertex " << i;
        }
    }
}

TEST(Perspective, TurnedCardShowsItsNearEdgeLarger) {
    TestHost host;
    auto* canvas = MakeCanvas();  // 1080 x 1920 at scale 1: the eye is 1920 px from the screen
    struct Case {
        Vec3 euler;
        int near0, near1, far0, far1;  // corner indices of the near and the far edge
        float nearDepth, farDepth;     // the edges' z, from the card's half size and the angle
    };
    const float s60 = std::sin(60 * 3.14159265f / 180), s50 = std::sin(50 * 3.14159265f / 180);
    const Case cases[] = {
        {{0, 60, 0}, 2, 3, 0, 1, -200 * s60, 200 * s60},   // positive yaw brings the right edge forward
        {{0, -60, 0}, 0, 1, 2, 3, -200 * s60, 200 * s60},  // negative: the left
        {{50, 0, 0}, 0, 3, 1, 2, -280 * s50, 280 * s50},   // positive pitch tips the top away
        {{-50, 0, 0}, 1, 2, 0, 3, -280 * s50, 280 * s50},
    };
    for (const Case& c : cases) {
        auto* card = MakeCard("Card", canvas, {540, 960}, {400, 560}, c.euler);
        const RectTransform* t = card->Transform();
        const auto corners = t->GetScreenCorners();
        const float nearLength = Vec2::Distance(corners[size_t(c.near0)], corners[size_t(c.near1)]);
        const float farLength = Vec2::Distance(corners[size_t(c.far0)], corners[size_t(c.far1)]);
        // Sizes on screen go inversely with the distance from the eye.
        const float expectedRatio = (1920 + c.farDepth) / (1920 + c.nearDepth);
        EXPECT_GT(nearLength, farLength * 1.15f) << c.euler.x << "," << c.euler.y;
        EXPECT_NEAR(nearLength / farLength, expectedRatio, 1e-3) << c.euler.x << "," << c.euler.y;
        // The axis the card turns about lies in the screen plane and stays in place.
        const Vec2 centre = t->LocalToScreenPoint({0, 0});
        EXPECT_NEAR(centre.x, 540, 1e-3);
        EXPECT_NEAR(centre.y, 960, 1e-3);
        // What is drawn is what the transform projects.
        DrawContext ctx;
        ctx.screenHeight = 1920;
        const Quad quad = card->ScreenQuad(ctx);
        EXPECT_TRUE(quad.HasPerspective());
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(quad.corners[i].x, ToPixels(corners[i]).x, 1e-3);
            EXPECT_NEAR(quad.corners[i].y, ToPixels(corners[i]).y, 1e-3);
        }
        Object::Destroy(card->GetGameObject());
    }
}

TEST(Perspective, SubdividedCardFollowsTheProjectionAndKeepsLinesStraight) {
    TestHost host;
    auto* canvas = MakeCanvas();
    // Nearly the whole screen, turned both ways and off the centre: the strongest foreshortening.
    auto* card = MakeCard("Card", canvas, {500, 1000}, {900, 1300});
    const RectTransform* t = card->Transform();
    const Rect r = t->GetRect();
    struct Case {
        const char* name;
        ImageType type;
    };
    for (const Case& c : {Case{"simple", ImageType::Simple}, Case{"round", ImageType::Round}, Case{"radial fill", ImageType::Filled}}) {
        card->type = c.type;
        card->fillMethod = FillMethod::Radial360;
        card->fillAmount = 0.7f;
        card->Transform()->SetLocalEulerAngles({});
        const size_t flatVertices = Build(*card).vertices.size();
        card->Transform()->SetLocalEulerAngles({20, 50, 0});
        const GeometryBuffer drawn = Build(*card);
        EXPECT_GT(drawn.vertices.size(), flatVertices) << c.name;
        if (c.type == ImageType::Simple) {
            EXPECT_LE(drawn.vertices.size(), 81u) << "at most 8 x 8 pieces";
        }

        // Without a sprite, uv is the local fraction (v counted from the top).
        const Vec2 bl = ToPixels(t->LocalToScreenPoint(r.Min())), tr = ToPixels(t->LocalToScreenPoint(r.Max()));
        bool sawCentre = false;
        for (const Vertex& v : drawn.vertices) {
            const Vec2 fraction{v.uv.x, 1 - v.uv.y};
            const Vec2 expected = ToPixels(t->LocalToScreenPoint(r.Min() + Vec2::Scale(r.Size(), fraction)));
            EXPECT_NEAR(v.position.x, expected.x, 1e-2) << c.name << " " << fraction.x << "," << fraction.y;
            EXPECT_NEAR(v.position.y, expected.y, 1e-2) << c.name << " " << fraction.x << "," << fraction.y;
            if (std::abs(fraction.x - fraction.y) > 1e-6f) continue;
            // On the diagonal: on the straight line between the projected corners, where bilinear
            // interpolation of the corners would bow away from it.
            const Vec2 along = tr - bl, off = v.position - bl;
            EXPECT_NEAR((along.x * off.y - along.y * off.x) / along.Length(), 0, 1e-2) << c.name << " " << fraction.x;
            if (std::abs(fraction.x - 0.5f) > 1e-6f) continue;
            sawCentre = true;
            // The midpoint of the diagonal in 3-D is the card's centre, not the flat midpoint.
            const Vec2 centre = ToPixels(t->LocalToScreenPoint(r.Center()));
            EXPECT_NEAR(v.position.x, centre.x, 1e-2) << c.name;
            EXPECT_NEAR(v.position.y, centre.y, 1e-2) << c.name;
            EXPECT_GT(Vec2::Distance(Vec2::Lerp(bl, tr, 0.5f), centre), 20) << c.name;
        }
        EXPECT_TRUE(sawCentre) << c.name;
    }
}

TEST(Perspective, SlicedAndTextPiecesLieOnStraightLinesOfTheCardsPlane) {
    TestHost host;
    auto* canvas = MakeCanvas();
    auto* card = MakeCard("Card", canvas, {420, 1100}, {700, 980}, {-25, 55, 10});
    card->sprite = ProceduralSprites::RoundedRect(64, 16, Color::White());
    card->type = ImageType::Sliced;
    auto* labelObject = GameObject::Create("Label", card->GetGameObject());
    labelObject->Transform()->Stretch(40, 300, 40, 300);
    auto* label = labelObject->AddComponent<Text>();
    label->text = "Повёрнутая карта, и текст на ней";
    label->fontSize = 60;
    host.Step(2);

    struct Case {
        Graphic* graphic;
        size_t unturnedVertices;
    };
    for (const Case& c : {Case{card, 16}, Case{label, 4}}) {
        const std::string name = c.graphic->GetGameObject()->Name();
        const GeometryBuffer drawn = Build(*c.graphic);
        EXPECT_GT(drawn.vertices.size(), c.unturnedVertices) << name;
        // Back in the card's plane, every vertex with one texture column shares one local x (and
        // rows one y): the pieces form a grid in the card, not on the screen.
        std::vector<std::pair<float, float>> columns, rows;  // uv -> local coordinate
        for (const Vertex& v : drawn.vertices) {
            Vec2 local;
            ASSERT_TRUE(card->Transform()->ScreenPointToLocalPoint(ToPixels(v.position), local)) << name;
            auto check = [&](std::vector<std::pair<float, float>>& seen, float key, float value, const char* axis) {
                for (auto& [k, val] : seen)
                    if (std::abs(k - key) < 1e-6f) {
                        EXPECT_NEAR(value, val, 0.05f) << name << " " << axis << " at uv " << key;
                        return;
                    }
                seen.emplace_back(key, value);
            };
            check(columns, v.uv.x, local.x, "x");
            check(rows, v.uv.y, local.y, "y");
        }
    }
}

TEST(Perspective, TapOnATurnedCardLandsWhereItIsDrawn) {
    TestHost host;
    auto* canvas = MakeCanvas();
    auto* card = MakeCard("Card", canvas, {540, 960}, {400, 560}, {0, 60, 0});
    EventSystem& es = host.Events();
    const auto corners = card->Transform()->GetScreenCorners();
    const Vec2 centre{540, 960};
    // Flat, the corners would be at x 440 / 640 and y 680 / 1240: the near (right) edge shows
    // beyond that, the far (left) one inside it.
    struct Case {
        const char* what;
        Vec2 point;
        bool hits;
    };
    const Case cases[] = {
        {"just inside the near top corner", Vec2::Lerp(centre, corners[2], 0.97f), true},
        {"just inside the near bottom corner", Vec2::Lerp(centre, corners[3], 0.97f), true},
        {"just past the near top corner", Vec2::Lerp(centre, corners[2], 1.03f), false},
        {"where the far top corner would be if flat", Vec2::Lerp(centre, Vec2{440, 1240}, 0.97f), false},
        {"just inside the far bottom corner", Vec2::Lerp(centre, corners[0], 0.97f), true},
    };
    EXPECT_GT(Vec2::Lerp(centre, corners[2], 0.97f).y, 1240);  // the first case is outside the flat card
    for (const Case& c : cases) EXPECT_EQ(es.Raycast(c.point) == card->GetGameObject(), c.hits) << c.what;
}

TEST(Perspective, LocalPositionRoundTripsAtEveryTurn) {
    TestHost host;
    auto* canvas = MakeCanvas();
    // Holders: flat but scaled and rotated; and itself turned, so its child turns with it.
    auto* flatHolder = MakeCard("Flat", canvas, {300, 1400}, {500, 500}, {0, 0, 10});
    flatHolder->Transform()->SetLocalScale({1.2f, 0.8f, 1});
    auto* turnedHolder = MakeCard("Turned", canvas, {760, 600}, {500, 500}, {0, 20, 0});
    const Vec3 turns[] = {{0, 30, 0}, {0, 60, 0},  {0, -80, 0}, {35, 0, 0},   {-60, 0, 0},
                          {25, -40, 0}, {30, 60, 15}, {0, 150, 0}, {-10, 200, -30}, {0, 0, 30}};
    const Vec2 points[] = {{0, 0}, {-148, -208}, {148, 208}, {-148, 208}, {100, -50}, {-30, 170}};
    for (GameObject* holder : {flatHolder->GetGameObject(), turnedHolder->GetGameObject()})
        for (const Vec3 turn : turns) {
            auto* card = MakeCard("Card", holder, {320, 180}, {300, 420}, turn);
            const RectTransform& t = *card->Transform();
            for (const Vec2 p : points) {
                PointerEventData e;
                e.position = t.LocalToScreenPoint(p);
                Vec2 back;
                ASSERT_TRUE(e.LocalPosition(t, back)) << holder->Name() << " " << turn.x << "," << turn.y << "," << turn.z;
                EXPECT_NEAR(back.x, p.x, 0.02f) << holder->Name() << " " << turn.x << "," << turn.y << "," << turn.z;
                EXPECT_NEAR(back.y, p.y, 0.02f) << holder->Name() << " " << turn.x << "," << turn.y << "," << turn.z;
            }
            Object::Destroy(card->GetGameObject());
        }
}

TEST(Perspective, CullingAndMasksUseWhereTurnedRectsShow) {
    TestHost host;
    auto& renderer = static_cast<NullRenderer&>(host.GetRenderer());
    auto* canvas = MakeCanvas();
    // Flat, this card would lie wholly right of the screen (x 1105..1255); its far left edge
    // draws in towards the centre and shows.
    auto* card = MakeCard("Card", canvas, {1180, 960}, {300, 420}, {0, 60, 0});
    host.Step();
    EXPECT_EQ(renderer.FrameStats().drawCalls, 1);
    EXPECT_LT(card->Transform()->GetScreenCorners()[0].x, 1080);

    // A turned mask clips to the bounds of where it shows, not of its flat corners.
    card->GetGameObject()->SetActive(false);
    auto* viewport = MakeCard("Viewport", canvas, {540, 960}, {400, 400}, {0, 60, 0});
    auto* mask = viewport->GetGameObject()->AddComponent<RectMask>();
    const Rect clip = mask->ScreenRect();
    const auto corners = viewport->Transform()->GetScreenCorners();
    EXPECT_NEAR(clip.x + clip.width, corners[2].x, 1e-3);
    EXPECT_NEAR(clip.y + clip.height, std::max(corners[1].y, corners[2].y), 1e-3);
    EXPECT_GT(clip.y + clip.height, 1160);  // beyond the flat top edge
}

TEST(Perspective, CheckerboardOnATurnedCardHasNoKink) {
    TestHost host;
    OffscreenRenderer& offscreen = host.UseOffscreen(540, 960);
    auto* canvas = MakeCanvas();
    // 8 x 8 squares of 32 texels in four colours, so a square's neighbours all differ from it.
    const Rgba8 palette[4] = {RenderTest::Red, RenderTest::Green, RenderTest::Blue, Rgba8{255, 255, 255, 255}};
    auto colourAt = [](int x, int y) { return (x / 32) % 2 + 2 * ((y / 32) % 2); };
    auto texture = RenderTest::PaintedTexture(256, 256, [&](int x, int y) { return palette[colourAt(x, y)]; });
    texture->SetFilter(TextureFilter::Point);
    // Nearly the window's width (310 px here), above the centre, so it is skewed as well.
    auto* card = MakeCard<RawImage>("Card", canvas, {540, 1150}, {620, 620});
    card->texture = texture;
    const RectTransform* t = card->Transform();
    const Rect r = t->GetRect();
    // The square a pixel (y down) should show, from the ray through it; -1 off the card.
    auto expectedAt = [&](float x, float y) {
        Vec2 local;
        if (!t->ScreenPointToLocalPoint({x, 960 - y}, local)) return -1;
        const Vec2 f{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
        if (f.x <= 0 || f.x >= 1 || f.y <= 0 || f.y >= 1) return -1;
        return colourAt(static_cast<int>(f.x * 256), static_cast<int>((1 - f.y) * 256));
    };
    for (float yaw : {30.f, 60.f}) {
        card->Transform()->SetLocalEulerAngles({0, yaw, 0});
        host.Step();
        // Every pixel more than 2 px from the edge of its square shows that square's colour: the
        // picture bends nowhere by more than that (two triangles would be off by tens of pixels).
        int checked = 0, wrong = 0;
        std::string firstWrong;
        float top = 960, bottom = 0, left = 540, right = 0;
        for (const Vec2 corner : t->GetScreenCorners()) {
            const Vec2 p = ToPixels(corner);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y), left = std::min(left, p.x), right = std::max(right, p.x);
        }
        for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
            for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                const int expected = expectedAt(cx, cy);
                if (expected < 0) continue;
                ++checked;
                if (RenderTest::Near(offscreen.Pixel(x, y), palette[expected])) continue;
                // Within 2 px of the square's edge, rasterising and texel rounding decide.
                bool clear = true;
                for (const Vec2 d : {Vec2{2, 0}, Vec2{-2, 0}, Vec2{0, 2}, Vec2{0, -2}, Vec2{1.5f, 1.5f},
                                     Vec2{-1.5f, 1.5f}, Vec2{1.5f, -1.5f}, Vec2{-1.5f, -1.5f}})
                    clear = clear && expectedAt(cx + d.x, cy + d.y) == expected;
                if (clear && wrong++ == 0) firstWrong = std::to_string(x) + "," + std::to_string(y);
            }
        EXPECT_GT(checked, 30000) << yaw;
        EXPECT_EQ(wrong, 0) << "yaw " << yaw << ", first at " << firstWrong;
    }
}
