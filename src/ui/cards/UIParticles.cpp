// Spark simulation and its one-pass geometry.
#include "ui/cards/UIParticles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Geometry.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "ui/cards/CardSprites.hpp"

namespace Tavolin::UI {

using Engine::Color;
using Engine::Vec2;

namespace {
// The prewarm uses a fixed step, so its cloud doesn't depend on the frame rate; a lifetimeMax of
// 2.2 s takes about 66 steps.
constexpr float PrewarmStep = 1.f / 30.f;
constexpr float TwoPi = 6.2831853f;
}  // namespace

void UIParticles::Configure(Color colour, int maxParticles, float emissionRate) {
    _colour = colour;
    _emissionRate = std::max(0.f, emissionRate);
    _pool.resize(static_cast<size_t>(std::max(0, maxParticles)));
    // Must follow the resize: Restart reads the pool's size and sets _alive to zero, which could
    // otherwise point past the end of a pool that has just shrunk.
    Restart();
}

// The old entries stay in the pool as they are; Emit writes every field of a slot before it counts
// as alive again.
void UIParticles::Clear() { _alive = 0; }

void UIParticles::OnEnable() { Restart(); }

void UIParticles::OnDisable() {
    Clear();
    _carry = 0;
}

void UIParticles::Update() { Simulate(Engine::Time::UnscaledDeltaTime()); }

void UIParticles::Restart() {
    // FNV-1a over the object's path: stable from run to run, unlike std::hash.
    uint32_t place = 2166136261u;
    // The cast keeps bytes above 127 positive; with a signed char they would hash differently from
    // one platform to another.
    for (char c : GetGameObject()->Path()) place = (place ^ static_cast<unsigned char>(c)) * 16777619u;
    _rng = Engine::Random(seed ^ place);
    _alive = 0;
    _carry = 0;
    // An inactive emitter prewarms when it becomes active.
    if (!prewarm || _pool.empty() || _emissionRate <= 0 || !IsActiveAndEnabled()) return;
    // As many steps as the longest spark lives: the card shows a settled cloud at once.
    for (float t = 0; t < lifetimeMax; t += PrewarmStep) Simulate(PrewarmStep);
}

void UIParticles::Simulate(float dt) {
    if (dt <= 0) return;
    // Exponential damping gives the same loss however the time is cut into frames: at drag 0.6 a
    // full second leaves exp(-0.6), about 0.55 of the speed, in one step or in sixty.
    const float damping = std::exp(-drag * dt);
    for (int i = 0; i < _alive; ++i) {
        Particle& p = _pool[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.life) {
            // The last live spark fills the gap, which keeps the live ones at the front without
            // shifting the rest. The index then steps back so that the moved spark is aged in this
            // step too. With five alive and number 1 dying, number 4 moves to 1 and four remain.
            p = _pool[static_cast<size_t>(--_alive)];
            --i;
            continue;
        }
        p.velocity = p.velocity * damping + Vec2{0, rise * dt};
        p.position += p.velocity * dt;
    }
    // Whole sparks are taken out and the fraction is kept: 9 a second at a step of 1/30 adds 0.3
    // each time, so the first spark comes on the fourth step and 0.2 carries over. Emission comes
    // after the ageing loop, so a new spark first moves in the next step.
    _carry += _emissionRate * dt;
    while (_carry >= 1) {
        _carry -= 1;
        // A spark that finds the pool full is dropped, not owed, so no burst follows when slots
        // come free.
        if (_alive < static_cast<int>(_pool.size())) Emit();
    }
}

// Needs a free slot in the pool, which Simulate checks before calling. Each spark takes seven
// random draws in a fixed order; adding, removing or reordering one changes every spark after it
// for the same seed.
void UIParticles::Emit() {
    const Vec2 size = Transform()->Size();
    const float w = std::max(0.f, size.x), h = std::max(0.f, size.y);
    // A point on the rect's edge, walked round from the top-left corner, and the way out there.
    float s = Range(0, 2 * (w + h));
    Vec2 at, out;
    // Each failed test takes the side just passed off s, so s is then the distance along the next
    // side. On a 620 × 880 rect, s = 1000 passes the top, leaves 380 on the right side, and gives
    // the point (310, 60). The last branch takes off the bottom side itself.
    if (s < w) {
        at = {-w / 2 + s, h / 2};
        out = {0, 1};
    } else if ((s -= w) < h) {
        at = {w / 2, h / 2 - s};
        out = {1, 0};
    } else if ((s -= h) < w) {
        at = {w / 2 - s, -h / 2};
        out = {0, -1};
    } else {
        at = {-w / 2, -h / 2 + (s - w)};
        out = {-1, 0};
    }
    // The outward direction turned by a quarter. With at most 0.4 of the speed going sideways, a
    // spark leaves within about 22 degrees of straight out.
    const Vec2 along{-out.y, out.x};
    const float speed = Range(speedMin, speedMax);
    const float sideways = Range(-0.4f, 0.4f);
    Particle& p = _pool[static_cast<size_t>(_alive++)];
    p.position = at + out * Range(0, spread);
    p.velocity = out * speed + along * (speed * sideways);
    p.size = Range(sizeMin, sizeMax);
    p.life = Range(lifetimeMin, lifetimeMax);
    p.phase = Range(0, TwoPi);
    p.age = 0;
}

bool UIParticles::BuildGeometry(Engine::GeometryBuffer& out, const Engine::Texture*& texture,
                                const Engine::DrawContext& ctx) {
    const float alpha = _colour.a * color.a * ctx.alpha;
    if (_alive == 0 || alpha <= 0) return false;
    const Engine::Sprite* spark = sprite ? sprite.get() : CardSprites::Spark().get();
    if (!spark || !spark->texture) return false;
    texture = spark->texture.get();
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    const float u0 = spark->rect.x / tw, v0 = spark->rect.y / th;
    const float u1 = (spark->rect.x + spark->rect.width) / tw, v1 = (spark->rect.y + spark->rect.height) / th;

    // Sparks are placed by their fraction of the rect, through the rect's own screen quad: a card
    // turned in depth carries its sparks along in the same perspective.
    const Engine::Quad quad = ScreenQuad(ctx);
    const Vec2 size = Transform()->Size();
    if (size.x <= 0 || size.y <= 0) return false;
    // Lighter than the glow itself, so the sparks read against it.
    const Color tint = Color::Lerp(_colour * color, Color::White(), 0.45f);

    out.vertices.reserve(out.vertices.size() + static_cast<size_t>(_alive) * 4);
    out.indices.reserve(out.indices.size() + static_cast<size_t>(_alive) * 6);
    for (int i = 0; i < _alive; ++i) {
        const Particle& p = _pool[static_cast<size_t>(i)];
        // Simulate removes a spark once its age reaches its life, so t stays below 1 here and the
        // base of the power below stays positive.
        const float t = p.age / p.life;
        // Fades in over the first 12% of the life, then out along a curve: t = 0.06 gives 0.5 *
        // 0.94^1.3, about 0.46.
        const float fade = std::min(1.f, t / 0.12f) * std::pow(1 - t, 1.3f);
        const float twinkle = 0.8f + 0.2f * std::sin(p.age * 7.f + p.phase);
        const float half = p.size * (1 - 0.4f * t) * 0.5f;
        // Positions count from the centre, hence the 0.5. On a rect 620 wide, x = 310 gives 1, the
        // right edge, and sparks further out go beyond 1.
        const Vec2 lo{0.5f + (p.position.x - half) / size.x, 0.5f + (p.position.y - half) / size.y};
        const Vec2 hi{0.5f + (p.position.x + half) / size.x, 0.5f + (p.position.y + half) / size.y};
        const Color col = tint.WithAlpha(alpha * fade * twinkle);
        // The buffer may already hold vertices, so the indices start from its present size rather
        // than from zero.
        const int base = static_cast<int>(out.vertices.size());
        out.vertices.push_back({quad.PointAt(lo), col, {u0, v1}});
        out.vertices.push_back({quad.PointAt({lo.x, hi.y}), col, {u0, v0}});
        out.vertices.push_back({quad.PointAt(hi), col, {u1, v0}});
        out.vertices.push_back({quad.PointAt({hi.x, lo.y}), col, {u1, v1}});
        for (int k : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + k);
    }
    return true;
}

}  // namespace Tavolin::UI
