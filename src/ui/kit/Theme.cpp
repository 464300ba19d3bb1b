// Skins come from the painted pictures and their borders file; each is loaded once a launch.
#include "ui/kit/Theme.hpp"

#include <array>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/Bytes.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/ProceduralSprites.hpp"

namespace Tavolin::UI::Kit {

using namespace Engine;

namespace {

// Turns skin names into sprites and keeps the results in one static cache. SkinSprite looks in the
// cache first, reads the borders file on the first miss, then joins the picture to its borders, or
// falls back to a shape drawn in code. The disc, rounded rectangle and glow are drawn on first
// request into the same cache, while Picture asks the resource loader on every call.
constexpr const char* BordersPath = "Sprites/Skins/borders.json";

// The path is also the key into the borders map, so entries in the borders file must be spelled
// exactly like these strings.
const char* SkinPath(Skin skin) {
    switch (skin) {
        case Skin::ButtonPrimary: return "Sprites/Skins/ButtonPrimary";
        case Skin::ButtonSecondary: return "Sprites/Skins/ButtonSecondary";
        case Skin::ButtonDanger: return "Sprites/Skins/ButtonDanger";
        case Skin::ButtonDisabled: return "Sprites/Skins/ButtonDisabled";
        case Skin::Chip: return "Sprites/Skins/Chip";
        case Skin::ChipSelected: return "Sprites/Skins/ChipSelected";
        case Skin::Input: return "Sprites/Skins/Input";
        case Skin::Panel: return "Sprites/Skins/Panel";
        case Skin::PanelLight: return "Sprites/Skins/PanelLight";
    }
    return "";
}

// What a skin looks like when its picture is missing: the same shape, drawn in code.
std::shared_ptr<Sprite> FallbackSkin(Skin skin) {
    switch (skin) {
        case Skin::ButtonPrimary: return ProceduralSprites::RoundedRect(96, 30, Palette::Gold);
        case Skin::ButtonSecondary: return ProceduralSprites::RoundedRect(96, 30, Palette::Teal);
        case Skin::ButtonDanger: return ProceduralSprites::RoundedRect(96, 30, Palette::Crimson);
        case Skin::ButtonDisabled: return ProceduralSprites::RoundedRect(96, 30, Palette::Steel);
        case Skin::Chip: return ProceduralSprites::RoundedRect(64, 30, Palette::Panel, 3, Palette::BarEdge);
        case Skin::ChipSelected: return ProceduralSprites::RoundedRect(64, 30, Color::FromBytes(0x2f, 0x8f, 0xe0));
        case Skin::Input: return ProceduralSprites::RoundedRect(96, 22, Palette::Night, 3, Palette::BarEdge);
        case Skin::Panel: return ProceduralSprites::RoundedRect(96, 30, Palette::Panel.WithAlpha(0.92f));
        case Skin::PanelLight: return ProceduralSprites::RoundedRect(96, 30, Color::FromBytes(0x2a, 0x3d, 0x6b));
    }
    // Reached only by a value outside the enum, since the switch names every skin.
    return nullptr;
}

struct Cache {
    std::map<Skin, std::shared_ptr<const Sprite>> skins;
    std::shared_ptr<const Sprite> disc, rounded, glow;
    bool bordersRead = false;
    std::map<std::string, SpriteBorder> borders;
};

Cache& State() {
    static Cache cache;
    return cache;
}

void ReadBorders(Cache& cache) {
    // Set before the load, so a missing or malformed file is not tried again for each further
    // skin; only ResetStatics clears it.
    cache.bordersRead = true;
    auto bytes = Resources::Load<Bytes>(BordersPath);
    if (!bytes) return;
    // With exceptions off, broken JSON comes back as a discarded value, which is no object and so
    // ends the read at the next check.
    nlohmann::json j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!j.is_object()) return;
    for (auto& [path, value] : j.items()) {
        // An entry must be an array of exactly four numbers. Any other is skipped by itself, and
        // its skin is then drawn in code.
        if (!value.is_array() || value.size() != 4) continue;
        std::array<float, 4> b{};
        bool numbers = true;
        for (size_t i = 0; i < 4; ++i) {
            if (!value[i].is_number()) numbers = false;
            else b[i] = value[i].get<float>();
        }
        if (numbers) cache.borders[path] = SpriteBorder{b[0], b[1], b[2], b[3]};
    }
}

}  // namespace

std::shared_ptr<const Sprite> Theme::SkinSprite(Skin skin) {
    Cache& cache = State();
    if (auto it = cache.skins.find(skin); it != cache.skins.end()) return it->second;
    if (!cache.bordersRead) ReadBorders(cache);
    std::shared_ptr<const Sprite> result;
    const std::string path = SkinPath(skin);
    auto borders = cache.borders.find(path);
    // A picture counts only together with its borders: without an entry it is not even loaded.
    if (borders != cache.borders.end()) {
        if (auto picture = Resources::Load<Sprite>(path)) result = Sprite::FromTexture(picture->texture, borders->second);
    }
    if (!result) result = FallbackSkin(skin);
    // A fallback is cached like a painted skin, so a picture that turns up later is not seen until
    // ResetStatics.
    cache.skins[skin] = result;
    return result;
}

std::shared_ptr<const Sprite> Theme::Disc() {
    Cache& cache = State();
    if (!cache.disc) cache.disc = ProceduralSprites::Disc(128, Color::White());
    return cache.disc;
}

std::shared_ptr<const Sprite> Theme::Rounded() {
    Cache& cache = State();
    if (!cache.rounded) cache.rounded = ProceduralSprites::RoundedRect(96, 30, Color::White());
    return cache.rounded;
}

std::shared_ptr<const Sprite> Theme::SoftGlow() {
    Cache& cache = State();
    if (!cache.glow)
        cache.glow = ProceduralSprites::FromFunction(128, 128, [](float u, float v) {
            // The distance is scaled to reach 1 at the middle of each side, so the corners are
            // fully clear. Halfway out, at u 0.75 and v 0.5, it is 0.5 and the alpha is 0.25.
            float d = std::hypot(u - 0.5f, v - 0.5f) * 2;
            float a = d >= 1 ? 0.f : (1 - d) * (1 - d);
            return Color::White().WithAlpha(a);
        });
    return cache.glow;
}

std::shared_ptr<const Sprite> Theme::Picture(const std::string& path) {
    if (path.empty()) return nullptr;
    return Resources::Load<Sprite>(path);
}

// Sprites already handed out stay alive through their shared pointers; only later requests build
// new ones.
void Theme::ResetStatics() { State() = Cache{}; }

}  // namespace Tavolin::UI::Kit
