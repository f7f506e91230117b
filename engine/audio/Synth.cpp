#include "engine/audio/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sr::synth {
namespace {

float NextNoise(uint32_t& state) {
    // xorshift32: cheap, and the same sequence on every machine.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float Oscillator(Wave wave, double phase, uint32_t& noise) {
    double frac = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return static_cast<float>(std::sin(2.0 * std::numbers::pi * frac));
    case Wave::Square:
        return frac < 0.5 ? 1.0f : -1.0f;
    case Wave::Triangle:
        return static_cast<float>(frac < 0.5 ? 4.0 * frac - 1.0 : 3.0 - 4.0 * frac);
    case Wave::Saw:
        return static_cast<float>(2.0 * frac - 1.0);
    case Wave::Noise:
        return NextNoise(noise);
    }
    return 0.0f;
}

float EnvelopeAt(const Envelope& e, double t, double held) {
    auto level = [&](double u) -> double {
        if (u < e.attack) return e.attack > 0 ? u / e.attack : 1.0;
        u -= e.attack;
        if (u < e.decay) return 1.0 - (1.0 - e.sustain) * (u / e.decay);
        return e.sustain;
    };
    if (t < held) return static_cast<float>(level(t));
    double r = t - held;
    if (r >= e.release) return 0.0f;
    return static_cast<float>(level(held) * (1.0 - r / e.release));
}

} // namespace

float MidiToHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

void AddNote(std::vector<float>& buffer, int sampleRate, const Instrument& instrument, const Note& note,
             uint32_t& noise) {
    if (sampleRate <= 0 || note.length < 0 || note.start < 0) return;
    const double rate = sampleRate;
    const double total = note.length + instrument.envelope.release;
    const size_t first = static_cast<size_t>(note.start * rate);
    const size_t count = static_cast<size_t>(total * rate);
    if (buffer.size() < first + count) buffer.resize(first + count, 0.0f);
    if (noise == 0) noise = 0x9E3779B9u;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        double hz = note.hz;
        if (note.glideToHz > 0 && note.length > 0)
            hz = note.hz + (note.glideToHz - note.hz) * std::min(1.0, t / note.length);
        if (instrument.vibrato > 0)
            hz *= 1.0 + instrument.vibrato * std::sin(2.0 * std::numbers::pi * 5.5 * t);
        float value = Oscillator(instrument.wave, phase, noise);
        buffer[first + i] +=
            value * EnvelopeAt(instrument.envelope, t, note.length) * instrument.level * note.level;
        phase += hz / rate;
    }
}

ClipRef MakeClip(std::string name, int sampleRate, std::vector<float> samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0f) {
        float scale = peak / loudest;
        for (float& s : samples)
            s *= scale;
    }
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
}

} // namespace sr::synth
