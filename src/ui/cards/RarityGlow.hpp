// The pulsing coloured glow behind a card, with sparks, in the look its rarity is given by the
// rarity table. Pulses on unscaled time, so it keeps breathing while the game is paused.
#pragma once

#include "data/CardDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Engine {
class Image;
}

namespace Tavolin::UI {

class UIParticles;

class RarityGlow final : public Engine::Behaviour {
public:
    // Sparks per second for each spark alive at most.
    static constexpr float EmissionPerParticle = 0.6f;
    // Without a rarity table.
    static constexpr int DefaultParticleCount = 15;

    // --- Authored ---
    Engine::Image* glow = nullptr;
    UIParticles* particles = nullptr;  // may be absent
    float pulseSpeed = 2.2f;

    // Takes the rarity's colour, intensity and spark count, and shows the glow.
    void SetRarity(Data::CardRarity rarity);
    void Hide();

    Engine::Color GlowColor() const { return _color; }
    float Intensity() const { return _intensity; }
    // The glow's opacity at unscaled time t.
    float OpacityAt(double t) const;

protected:
    void Update() override;

private:
    Engine::Color _color = Engine::Color::White();
    float _intensity = 1;
};

}  // namespace Tavolin::UI
