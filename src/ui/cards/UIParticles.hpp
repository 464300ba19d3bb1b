// Sparks behind a glowing card: small soft dots that leave the card's edge, drift outwards and
// fade. A pooled, seeded simulation drawn as one batch of quads with a single texture.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Graphic.hpp"

namespace Tavolin::Engine {
struct Sprite;
}

namespace Tavolin::UI {

class UIParticles final : public Engine::Graphic {
public:
    UIParticles() { raycastTarget = false; }

    // --- Authored ---
    std::shared_ptr<const Engine::Sprite> sprite;  // null: the soft spark made in code
    // With the object's place in the scene it decides the sparks: the same seed and place give the
    // same sparks every run, and neighbouring cards still differ.
    uint32_t seed = 20240;
    float lifetimeMin = 1.2f, lifetimeMax = 2.2f;  // seconds
    float speedMin = 12, speedMax = 40;            // layout units per second, away from the edge
    float sizeMin = 18, sizeMax = 40;              // layout units across
    float spread = 10;                             // how far outside the edge sparks are born
    float drag = 0.6f;                             // share of the speed lost per second, roughly
    float rise = 8;                                // upward drift, layout units per second squared
    bool prewarm = true;                           // start as if it had been running a while

    // Colour of the sparks, most alive at once, and how many leave per second. Restarts the
    // simulation from the seed; the pool is the only allocation.
    void Configure(Engine::Color colour, int maxParticles, float emissionRate);
    // Drops every live spark; emission goes on.
    void Clear();

    int AliveCount() const { return _alive; }
    int MaxParticles() const { return static_cast<int>(_pool.size()); }
    float EmissionRate() const { return _emissionRate; }
    Engine::Color ParticleColor() const { return _colour; }
    // Advances the sparks by dt seconds (the frame does it on unscaled time).
    void Simulate(float dt);

    bool BuildGeometry(Engine::GeometryBuffer& out, const Engine::Texture*& texture,
                       const Engine::DrawContext& ctx) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Engine::Vec2 position;  // from the rect's centre, layout units
        Engine::Vec2 velocity;
        float age, life, size, phase;
    };

    void Restart();
    void Emit();
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(_rng.NextDouble()); }

    Engine::Color _colour = Engine::Color::White();
    float _emissionRate = 0;
    std::vector<Particle> _pool;  // the first _alive entries are alive
    int _alive = 0;
    float _carry = 0;  // part of the next emission, so low rates still emit
    Engine::Random _rng{seed};
};

}  // namespace Tavolin::UI
