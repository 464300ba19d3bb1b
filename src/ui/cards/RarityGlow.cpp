// Rarity glow: the rarity table's look, and the pulse.
#include "ui/cards/RarityGlow.hpp"

#include <algorithm>
#include <cmath>

#include "data/GameConfig.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "ui/cards/CardConfig.hpp"
#include "ui/cards/UIParticles.hpp"

namespace Tavolin::UI {

void RarityGlow::SetRarity(Data::CardRarity rarity) {
    // These three values are the look when there is no card config or no rarity table: white, full
    // intensity, 15 sparks.
    int count = DefaultParticleCount;
    _color = Engine::Color::White();
    _intensity = 1;
    const auto config = CardConfig::Current();
    if (config && config->rarity) {
        const Data::RarityConfig::Entry entry = config->rarity->Get(rarity);
        _color = entry.glowColor;
        _intensity = entry.glowIntensity;
        count = entry.particleCount;
    }
    // The rate follows the count: 15 sparks give 15 * 0.6 = 9 a second, and at the default
    // lifetimes, 1.7 s on average, that keeps about 15 alive, so the pool stays nearly full.
    if (particles) particles->Configure(_color, count, static_cast<float>(count) * EmissionPerParticle);
    if (glow) glow->GetGameObject()->SetActive(true);
}

void RarityGlow::Hide() {
    if (glow) glow->GetGameObject()->SetActive(false);
}

float RarityGlow::OpacityAt(double t) const {
    // The sine is squeezed into 0.5 to 1, so at intensity 1 the glow never fades out; at the
    // default speed one pulse takes 2π / 2.2, about 2.9 s. An intensity of 1.5 gives 0.75 to 1.5,
    // which the clamp flattens at 1.
    const float pulse = static_cast<float>(std::sin(t * pulseSpeed)) * 0.25f + 0.75f;
    return std::clamp(pulse * _intensity, 0.f, 1.f);
}

void RarityGlow::Update() {
    if (glow) glow->color = _color.WithAlpha(OpacityAt(Engine::Time::UnscaledTime()));
}

}  // namespace Tavolin::UI
