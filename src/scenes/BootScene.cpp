// Layout of the boot screen on the 1080 × 1920 reference canvas. Every picture is drawn in
// code, so the screen needs no asset at all and shows even when the content is missing.
#include "scenes/BootScene.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "boot/BootController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ProceduralSprites.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "scenes/Palette.hpp"
#include "scenes/SceneBuild.hpp"
#include "localization/Loc.hpp"

namespace Tavolin::Scenes {

using namespace Engine;

namespace {

using namespace Palette;
constexpr Color Crystal = Palette::Cyan;

// This screen's own tones: a stormy night over Windgrad.
constexpr Color Night = Color::FromBytes(0x0f, 0x15, 0x26);
constexpr Color Dusk = Color::FromBytes(0x3b, 0x24, 0x52);
constexpr Color Cliff = Color::FromBytes(0x0a, 0x0e, 0x1a);
constexpr Color Panel = Color::FromBytes(0x16, 0x1d, 0x33);

constexpr Vec2 BarSize{760, 64};
constexpr float BarInset = 10;

float Smooth(float edge0, float edge1, float x) {
    float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

float Hash(float k) {
    float x = std::sin(k * 12.9898f) * 43758.5453f;
    return x - std::floor(x);
}

// The sky: night above, violet dusk towards the horizon and a crystal glow behind the city;
// along the bottom the dark cliffs of Windgrad with their towers, and a bridge over the chasm.
std::shared_ptr<Sprite> MakeSky() {
    constexpr int Width = 360, Height = 640;
    return ProceduralSprites::FromFunction(Width, Height, [](float u, float v) {
        Color sky = Color::Lerp(Night, Dusk, Smooth(0.f, 0.62f, v));
        sky = Color::Lerp(sky, Violet, Smooth(0.62f, 0.9f, v));
        float glow = std::exp(-std::pow((v - 0.86f) / 0.1f, 2.f)) * (0.6f + 0.4f * std::sin(u * 3.1f + 0.5f));
        sky = Color::Lerp(sky, Crystal, 0.25f * glow);

        // A few fixed glints of falling crystals high in the sky.
        if (v < 0.7f) {
            float cellU = std::floor(u * 36), cellV = std::floor(v * 64);
            float h = Hash(cellU * 71 + cellV * 13);
            if (h > 0.975f) {
                // Cells are 10 × 10 pixels; the glint is a dot of about a pixel and a half.
                float du = (u * 36 - cellU - 0.5f) * 10, dv = (v * 64 - cellV - 0.5f) * 10;
                float star = Clamp01(1.2f - std::hypot(du, dv) * 0.8f);
                sky = Color::Lerp(sky, Crystal, 0.9f * star * (h - 0.975f) * 40);
            }
        }

        // Cliffs: two plateaus with steep inner faces and a chasm between them.
        float left = 0.86f + 0.012f * std::sin(u * 23.f) + 0.6f * Smooth(0.30f, 0.40f, u);
        float right = 0.88f + 0.010f * std::sin(u * 31.f + 1) + 0.6f * Smooth(0.70f, 0.60f, u);
        float ground = std::min(left, right);
        // Towers on the plateaus, one per narrow column, some of them tall.
        float column = std::floor(u * 48);
        float h = Hash(column + 3);
        bool onPlateau = u < 0.29f || u > 0.71f;
        float tower = onPlateau && h > 0.3f ? 0.015f + 0.05f * h * h : 0;
        float roof = ground - tower;
        // Anti-aliased edges: coverage over one pixel of the picture.
        float solid = Clamp01((v - roof) * Height + 0.5f);

        // The bridge: a deck sagging a little between the cliff tops, a pylon at each end and a
        // cable hanging from the pylons down to the middle of the deck.
        float t = (u - 0.285f) / 0.43f;
        if (t > -0.01f && t < 1.01f) {
            float sag = std::sin(3.14159f * Clamp01(t));
            float deck = 0.862f + 0.02f * t + 0.02f * sag;
            float cable = deck - 0.05f * (1 - sag);
            float deckCover = Clamp01(2.5f - std::fabs(v - deck) * Height);
            float cableCover = Clamp01(1.f - std::fabs(v - cable) * Height);
            bool pylon = (t < 0.012f || t > 0.988f) && v > deck - 0.055f && v < deck;
            solid = std::max({solid, deckCover, 0.8f * cableCover, pylon ? 1.f : 0.f});
        }
        Color c = Color::Lerp(sky, Cliff, solid);

        // Lit windows in the towers.
        if (tower > 0 && v > roof + 0.006f && v < ground) {
            float wu = u * 48 - column, wv = (v - roof) * 160;
            bool window = wu > 0.3f && wu < 0.7f && wv - std::floor(wv) < 0.45f;
            if (window && Hash(column * 7 + std::floor(wv)) > 0.45f) c = Color::Lerp(c, Gold, 0.8f);
        }
        return c;
    });
}

// A sky-crystal: an elongated gem with a lit facet, the game's emblem.
std::shared_ptr<Sprite> MakeGem() {
    return ProceduralSprites::FromFunction(160, 220, [](float u, float v) {
        float x = (u - 0.5f) * 2, y = (v - 0.45f) * 2;
        float shape = std::fabs(x) / 0.8f + (y < 0 ? -y / 0.9f : y / 1.1f);
        float coverage = Clamp01((1 - shape) * 40);
        Color c = x < 0 ? Color::Lerp(Crystal, Color::White(), 0.35f * (1 + y)) : Color::Lerp(Crystal, Teal, 0.5f);
        if (std::fabs(x) < 0.03f + 0.02f * (1 - std::fabs(y))) c = Color::Lerp(c, Color::White(), 0.6f);
        return c.WithAlpha(coverage);
    });
}

// The bar's fill: a capsule of exactly the fill's size, teal to crystal, so a horizontal fill
// keeps round ends and an unstretched highlight.
std::shared_ptr<Sprite> MakeBarFill(int width, int height) {
    return ProceduralSprites::FromFunction(width, height, [width, height](float u, float v) {
        float x = u * float(width), y = v * float(height), r = float(height) / 2;
        float cx = std::clamp(x, r, float(width) - r);
        float d = std::hypot(x - cx, y - r) - r;
        Color c = Color::Lerp(Teal, Crystal, u);
        c = Color::Lerp(c, Color::White(), 0.35f * Smooth(0.5f, 0.1f, v));
        return c.WithAlpha(Clamp01(0.5f - d));
    });
}

struct Skins {
    std::shared_ptr<Sprite> sky = MakeSky();
    std::shared_ptr<Sprite> gem = MakeGem();
    std::shared_ptr<Sprite> track = ProceduralSprites::RoundedRect(96, 32, Panel, 4, Gold);
    std::shared_ptr<Sprite> fill = MakeBarFill(int(BarSize.x - 2 * BarInset), int(BarSize.y - 2 * BarInset));
};

Text* AddLabel(GameObject* object, std::string text, float size, FontStyle style, Color color,
               TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* label = object->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->fontStyle = style;
    label->color = color;
    label->alignment = alignment;
    label->wrap = false;
    return label;
}

void Build(Scene&) {
    static const Skins skins;

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();

    auto* background = GameObject::Create("Background", canvas);
    background->Transform()->Stretch();
    auto* sky = background->AddComponent<Image>();
    sky->sprite = skins.sky;
    sky->raycastTarget = false;

    auto* gem = Box("Emblem", canvas, {0.5f, 0.5f}, {0, 420}, {160, 220});
    auto* gemImage = gem->AddComponent<Image>();
    gemImage->sprite = skins.gem;
    gemImage->raycastTarget = false;

    AddLabel(Box("Title", canvas, {0.5f, 0.5f}, {0, 200}, {1000, 180}), "TAVOLIN", 150, FontStyle::Bold, Gold);
    AddLabel(Box("Subtitle", canvas, {0.5f, 0.5f}, {0, 90}, {1000, 70}),
             Loc::Get("Небесные кристаллы Ветрограда", "Sky crystals of Windgrad"), 44, FontStyle::Regular, Crystal);

    auto* track = Box("ProgressBar", canvas, {0.5f, 0}, {0, 560}, BarSize);
    auto* trackImage = track->AddComponent<Image>();
    trackImage->sprite = skins.track;
    trackImage->type = ImageType::Sliced;
    trackImage->raycastTarget = false;

    auto* fill = GameObject::Create("Fill", track);
    fill->Transform()->Stretch(BarInset, BarInset, BarInset, BarInset);
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->sprite = skins.fill;
    fillImage->type = ImageType::Filled;
    fillImage->fillMethod = FillMethod::Horizontal;
    fillImage->fillOrigin = FillOrigin::Left;
    fillImage->fillAmount = 0;
    fillImage->raycastTarget = false;

    Text* percent = AddLabel(Box("Progress", canvas, {0.5f, 0}, {0, 650}, {760, 70}), "", 44, FontStyle::Bold,
                             Color::White());
    Text* version = AddLabel(Box("Version", canvas, {1, 0}, {-290, 60}, {520, 50}), "", 30, FontStyle::Regular,
                             Color::White().WithAlpha(0.6f), TextAnchor::MiddleRight);

    auto* controller = canvas->AddComponent<Boot::BootController>();
    controller->progressFill = fillImage;
    controller->progressLabel = percent;
    controller->versionLabel = version;
}

}  // namespace

void RegisterBootScene() { SceneManager::Register(BootSceneName, Build); }

}  // namespace Tavolin::Scenes
