#include "engine/render/ParticleEffect.hpp"

#include "engine/core/Object.hpp"

#include <algorithm>
#include <cmath>

namespace sr {
namespace {
// Seeds for the effects' own sources, in creation order, so runs repeat.
uint32_t NextSeed() {
    static uint32_t counter = 0x9e3779b9u;
    counter += 0x6d2b79f5u;
    return counter | 1u;
}
} // namespace

ParticleEffect::ParticleEffect(ParticleSettings s) : settings(s), rng_(NextSeed()) {}

float ParticleEffect::Uniform() {
    // xorshift32: small, fast and good enough for sparks.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return float(rng_ >> 8) / float(1u << 24);
}

void ParticleEffect::Play() {
    emitting_ = true;
    elapsed_ = 0;
    rateCarry_ = 0;
    // The burst leaves at the next Advance, so it starts where the object is in that frame.
    burstDue_ = true;
}

void ParticleEffect::Stop(bool clear) {
    emitting_ = false;
    burstDue_ = false;
    if (clear) particles_.clear();
}

void ParticleEffect::Emit(int count) {
    const Transform& t = GetTransform();
    Vec3 origin = t.Position();
    Quat rotation = t.Rotation();
    float cosMax = std::cos(Clamp(settings.spread, 0, 180) * kDeg2Rad);
    for (int i = 0; i < count && int(particles_.size()) < settings.maxParticles; ++i) {
        // Uniform over the cap of the unit sphere around +y.
        float c = 1 - Uniform() * (1 - cosMax);
        float s = std::sqrt(std::max(0.0f, 1 - c * c));
        float phi = 2 * kPi * Uniform();
        Vec3 dir = rotation * Vec3{s * std::sin(phi), c, s * std::cos(phi)};
        float speed = settings.speed * (1 + settings.speedSpread * (2 * Uniform() - 1));
        particles_.push_back({origin, dir * speed, 0, std::max(settings.lifetime, 1e-3f)});
    }
}

void ParticleEffect::Advance(float dt) {
    // Age and move the live particles first, so new ones start exactly at the origin.
    Vec3 pull{0, -9.81f * settings.gravity * dt, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += pull;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;

    if (burstDue_) {
        Emit(settings.burst);
        burstDue_ = false;
    }
    float duration = std::max(settings.duration, 1e-3f);
    float remaining = dt;
    while (emitting_ && remaining > 0) {
        // The duration may have been shortened during the play: never step backwards.
        float step = std::clamp(duration - elapsed_, 0.0f, remaining);
        rateCarry_ += settings.rate * step;
        int n = int(rateCarry_);
        rateCarry_ -= float(n);
        Emit(n);
        elapsed_ += step;
        remaining -= step;
        if (elapsed_ >= duration) {
            if (!settings.loop) {
                emitting_ = false;
            } else {
                elapsed_ = 0;
                Emit(settings.burst);
            }
        }
    }
}

} // namespace sr
