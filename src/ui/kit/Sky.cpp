// The Windgrad sky, drawn from coordinates: no picture file is needed, so the boot screen
// shows even when the content is missing.
#include "ui/kit/Sky.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/ProceduralSprites.hpp"
#include "ui/kit/Theme.hpp"

namespace Tavolin::UI::Kit {

using namespace Engine;
using namespace Palette;

float SmoothStep(float edge0, float edge1, float x) {
    float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

namespace {

constexpr Color Cliff = Color::FromBytes(0x0a, 0x0e, 0x1a);
constexpr Color Crystal = Cyan;

float Hash(float k) {
    float x = std::sin(k * 12.9898f) * 43758.5453f;
    return x - std::floor(x);
}

// The sky: night above, violet dusk towards the horizon and a crystal glow behind the city;
// along the bottom the dark cliffs of Windgrad with their towers, and a bridge over the chasm.
std::shared_ptr<Sprite> DrawSky() {
    constexpr int Width = 360, Height = 640;
    return ProceduralSprites::FromFunction(Width, Height, [](float u, float v) {
        Color sky = Color::Lerp(Night, Dusk, SmoothStep(0.f, 0.62f, v));
        sky = Color::Lerp(sky, Violet, SmoothStep(0.62f, 0.9f, v));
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
        float left = 0.86f + 0.012f * std::sin(u * 23.f) + 0.6f * SmoothStep(0.30f, 0.40f, u);
        float right = 0.88f + 0.010f * std::sin(u * 31.f + 1) + 0.6f * SmoothStep(0.70f, 0.60f, u);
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

}  // namespace

std::shared_ptr<const Sprite> WindgradSky() {
    static const std::shared_ptr<const Sprite> sky = DrawSky();
    return sky;
}

}  // namespace Tavolin::UI::Kit
