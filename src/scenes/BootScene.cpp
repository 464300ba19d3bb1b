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
#include "engine/render/Font.hpp"
#include "engine/render/ProceduralSprites.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/kit/Sky.hpp"
#include "ui/kit/Theme.hpp"
#include "ui/kit/Widgets.hpp"
#include "localization/Loc.hpp"

namespace Tavolin::Scenes {

using namespace Engine;

namespace {

using namespace UI::Kit::Palette;
using UI::Kit::Box;
constexpr Color Crystal = Cyan;

constexpr Vec2 BarSize{760, 64};
constexpr float BarInset = 10;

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
        c = Color::Lerp(c, Color::White(), 0.35f * UI::Kit::SmoothStep(0.5f, 0.1f, v));
        return c.WithAlpha(Clamp01(0.5f - d));
    });
}

struct Skins {
    std::shared_ptr<Sprite> gem = MakeGem();
    std::shared_ptr<Sprite> track = ProceduralSprites::RoundedRect(96, 32, Panel, 4, Gold);
    std::shared_ptr<Sprite> fill = MakeBarFill(int(BarSize.x - 2 * BarInset), int(BarSize.y - 2 * BarInset));
};

// Drawn once, by whichever thread asks first; the others wait for it.
const Skins& BootSkins() {
    static const Skins skins;
    return skins;
}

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
    const Skins& skins = BootSkins();

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();

    auto* background = GameObject::Create("Background", canvas);
    background->Transform()->Stretch();
    auto* sky = background->AddComponent<Image>();
    sky->sprite = UI::Kit::WindgradSky();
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

void PrepareBootScreen() {
    BootSkins();
    UI::Kit::WindgradSky();
    // Fontconfig reads its whole configuration on the first lookup; the answer itself is not
    // kept here, the text renderer asks again and then finds it quickly.
    FontLibrary::FindFile(FontLibrary::PrimaryFamily, FontStyle::Regular);
}

}  // namespace Tavolin::Scenes
