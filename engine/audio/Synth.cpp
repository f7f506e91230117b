#include "engine/audio/Synth.hpp"

#include <algorithm>
#include <cmath>

namespace sr::synth {
namespace {

float NextNoise(uint32_t& state) {
    // xorshift32: cheap, and the same sequence on every machine.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

/// sin(2 pi phase) for a phase in [0, 1), within 0.1 %: a parabola with one correction, which is
/// several times cheaper than std::sin and more than good enough for synthesised sound.
float FastSine(double phase) {
    float x = static_cast<float>(phase < 0.5 ? phase : phase - 1.0) * 2.0f; // sin(pi x), x in [-1, 1)
    float y = 4.0f * x * (1.0f - std::abs(x));
    return y * (0.775f + 0.225f * std::abs(y));
}

/// What a note's oscillator carries from one envelope segment to the next.
struct VoiceState {
    double phase = 0;     // in [0, 1)
    double advance = 0;   // phase per sample
    double glideStep = 0; // change of the advance per held sample
    size_t held = 0;      // samples before the release
    float vibrato = 0;
    double vibratoPhase = 0;
    double vibratoAdvance = 0;
    uint32_t noise = 1;
};

/// Adds samples `from` to `to` of a note of wave W, its level moving by `step` per sample. The wave
/// is a template argument so that the loop carries no switch.
template <Wave W>
void RenderSegment(float* out, size_t from, size_t to, float level, float step, float gain, VoiceState& v) {
    double phase = v.phase, advance = v.advance, vibratoPhase = v.vibratoPhase;
    uint32_t noise = v.noise;
    for (size_t i = from; i < to; ++i, level += step) {
        double a = advance;
        if (v.vibrato > 0) {
            a *= 1.0 + v.vibrato * FastSine(vibratoPhase);
            vibratoPhase += v.vibratoAdvance;
            if (vibratoPhase >= 1.0) vibratoPhase -= 1.0;
        }
        float value = 0;
        if constexpr (W == Wave::Sine) value = FastSine(phase);
        if constexpr (W == Wave::Square) value = phase < 0.5 ? 1.0f : -1.0f;
        if constexpr (W == Wave::Triangle)
            value = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        if constexpr (W == Wave::Saw) value = static_cast<float>(2.0 * phase - 1.0);
        if constexpr (W == Wave::Noise) value = NextNoise(noise);
        out[i] += value * level * gain;
        phase += a;
        if (phase >= 1.0) phase -= std::floor(phase);
        if (i < v.held) advance += v.glideStep;
    }
    v.phase = phase, v.advance = advance, v.vibratoPhase = vibratoPhase, v.noise = noise;
}

void Render(Wave wave, float* out, size_t from, size_t to, float level, float step, float gain,
            VoiceState& v) {
    switch (wave) {
    case Wave::Sine:
        return RenderSegment<Wave::Sine>(out, from, to, level, step, gain, v);
    case Wave::Square:
        return RenderSegment<Wave::Square>(out, from, to, level, step, gain, v);
    case Wave::Triangle:
        return RenderSegment<Wave::Triangle>(out, from, to, level, step, gain, v);
    case Wave::Saw:
        return RenderSegment<Wave::Saw>(out, from, to, level, step, gain, v);
    case Wave::Noise:
        return RenderSegment<Wave::Noise>(out, from, to, level, step, gain, v);
    }
}

} // namespace

float MidiToHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

void AddNote(std::vector<float>& buffer, int sampleRate, const Instrument& instrument, const Note& note,
             uint32_t& noise) {
    if (sampleRate <= 0 || note.length < 0 || note.start < 0) return;
    const double rate = sampleRate;
    const Envelope& e = instrument.envelope;
    const size_t first = static_cast<size_t>(note.start * rate);
    const size_t held = static_cast<size_t>(note.length * rate);
    const size_t count = held + static_cast<size_t>(e.release * rate);
    if (buffer.size() < first + count) buffer.resize(first + count, 0.0f);
    if (noise == 0) noise = 0x9E3779B9u;
    float* out = buffer.data() + first;

    const float gain = instrument.level * note.level;
    VoiceState v;
    v.advance = note.hz / rate;
    // A glide changes the phase's advance by a fixed step per held sample.
    v.glideStep =
        note.glideToHz > 0 && held > 0 ? (note.glideToHz - note.hz) / rate / rate / note.length : 0.0;
    v.held = held;
    v.vibrato = instrument.vibrato;
    v.vibratoAdvance = 5.5 / rate;
    v.noise = noise;
    // The envelope in straight segments (attack, decay, sustain, release), each rendered with a
    // level that moves by a fixed step per sample.
    auto render = [&](size_t from, size_t to, float level, float step) {
        Render(instrument.wave, out, from, to, level, step, gain, v);
    };
    const size_t attackEnd = std::min(held, static_cast<size_t>(e.attack * rate));
    const size_t decayEnd = std::min(held, attackEnd + static_cast<size_t>(e.decay * rate));
    const auto steps = [](float from, float to, size_t n) {
        return n ? (to - from) / static_cast<float>(n) : 0.0f;
    };
    const float attackLevel = attackEnd > 0 ? 0.0f : 1.0f;
    render(0, attackEnd, attackLevel, steps(0.0f, 1.0f, attackEnd));
    const size_t decayN = static_cast<size_t>(e.decay * rate);
    const float decayStep = steps(1.0f, e.sustain, decayN);
    render(attackEnd, decayEnd, 1.0f, decayStep);
    const float heldLevel = decayEnd - attackEnd < decayN
                                ? 1.0f + decayStep * static_cast<float>(decayEnd - attackEnd)
                                : e.sustain;
    render(decayEnd, held, heldLevel, 0.0f);
    render(held, count, heldLevel, steps(heldLevel, 0.0f, count - held));
    noise = v.noise;
}

void Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0f) {
        float scale = peak / loudest;
        for (float& s : samples)
            s *= scale;
    }
}

ClipRef MakeClip(std::string name, int sampleRate, std::vector<float> samples, float peak) {
    Normalize(samples, peak);
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
}

} // namespace sr::synth
