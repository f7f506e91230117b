/*
 * Holds the run's single set of options with a revision counter that lets readers notice changes,
 * and converts volumes to decibels.
 */
#include "game/PlayerOptions.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kSilentDb = -80.0f;
constexpr float kLowestRenderScale = 0.5f;

struct Held {
    PlayerOptions options;
    uint64_t revision = 0;
};
Held& Current() {
    static Held held;
    return held;
}

// NaN and both infinities become `hi`, since std::clamp would let NaN through.
float Clamped(float v, float lo, float hi) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : hi;
}

} // namespace

const PlayerOptions& Options() {
    return Current().options;
}

uint64_t OptionsRevision() {
    return Current().revision;
}

// The revision moves even when the new options equal the old.
void ChangeOptions(const PlayerOptions& options) {
    PlayerOptions o = options;
    o.musicVolume = Clamped(o.musicVolume, 0, 1);
    o.effectsVolume = Clamped(o.effectsVolume, 0, 1);
    o.renderScale = Clamped(o.renderScale, kLowestRenderScale, 1);
    Current().options = std::move(o);
    ++Current().revision;
}

float VolumeDb(float volume) {
    // Written as a negation so that NaN is silent too.
    if (!(volume > 0)) return kSilentDb;
    // For example, 0.5 gives about -6 dB and 0.0001 gives -80.
    return std::max(kSilentDb, 20.0f * std::log10(std::min(volume, 1.0f)));
}

} // namespace game
