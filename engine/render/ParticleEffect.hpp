#pragma once
/// A particle effect: CPU particles thrown from its object's world position, drawn as small
/// camera-facing squares that change size and colour over their life.
///
/// Particles live in world space (moving the object later does not drag them along) and in
/// scaled time. Each effect has its own random source, so effects never disturb the world's
/// seeded draws, and a run repeats exactly.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Color.hpp"

#include <cstdint>
#include <vector>

namespace sr {

struct ParticleSettings {
    /// Seconds of emission per play; with `loop` the emission starts over after each period.
    float duration = 1;
    bool loop = false;
    /// Particles thrown at once at the start of each period.
    int burst = 20;
    /// Particles per second while emitting, on top of the burst.
    float rate = 0;
    /// Seconds each particle lives.
    float lifetime = 1;
    /// Start speed in world units per second; each particle draws from speed * (1 +- speedSpread).
    float speed = 3;
    float speedSpread = 0.5f;
    /// Half-angle in degrees of the cone of directions around the object's +y; 180: all around.
    float spread = 180;
    /// Multiplies the pull of 9.81 downwards.
    float gravity = 0;
    /// Edge length of a particle's square in world units, at birth and at death.
    float startSize = 0.2f, endSize = 0.05f;
    Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
    /// Particles beyond this many are not emitted.
    int maxParticles = 1000;
    /// Plays when the component starts.
    bool playOnStart = false;
};

class ParticleEffect : public Component {
public:
    struct Particle {
        Vec3 position, velocity;
        float age = 0, lifetime = 1;
    };

    explicit ParticleEffect(ParticleSettings settings = {});

    ParticleSettings settings;

    /// Starts emitting from the beginning; particles of an earlier play keep flying.
    void Play();
    /// Stops emitting; the live particles finish their life unless `clear`.
    void Stop(bool clear = false);
    /// Emitting, or particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsEmitting() const { return emitting_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    /// Called once a frame by the render system with the frame's scaled duration.
    void Advance(float dt);

    /// Every live (active and enabled) effect of every world, in the order they became live.
    static const std::vector<ParticleEffect*>& Live() { return live_; }

protected:
    void OnStart() override {
        if (settings.playOnStart) Play();
    }
    void OnEnable() override { live_.push_back(this); }
    void OnDisable() override { std::erase(live_, this); }

private:
    void Emit(int count);
    float Uniform(); // 0..1

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float rateCarry_ = 0;
    bool burstDue_ = false;
    uint32_t rng_;
    static inline std::vector<ParticleEffect*> live_;
};

} // namespace sr
