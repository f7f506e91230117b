#pragma once
/// Building blocks for synthesised sound: oscillators, envelopes and notes rendered into PCM
/// buffers. The game's effects and music are made from these at start-up.

#include "engine/audio/AudioClip.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace sr::synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// Attack, decay and release in seconds; sustain as a level from 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

/// An instrument: a wave shape, its envelope and its level.
struct Instrument {
    Wave wave = Wave::Sine;
    Envelope envelope;
    float level = 0.5f;
    /// Depth of a 5.5 Hz vibrato, as a fraction of the pitch (0: none).
    float vibrato = 0.0f;
};

/// One note: when it starts and how long it is held (seconds), its pitch, and an optional glide
/// to a second pitch over the held time. The release sounds after the held time.
struct Note {
    double start = 0;
    double length = 0.1;
    float hz = 440.0f;
    float glideToHz = 0.0f; // 0: no glide
    float level = 1.0f;
};

/// The pitch of a MIDI note number (69 is A4, 440 Hz).
float MidiToHz(float midi);

/// Adds `note` played by `instrument` into `buffer` (mono, at `sampleRate`), growing the buffer
/// when the note runs past its end. `noise` is the state of the noise generator, so that a
/// rendering repeats exactly.
void AddNote(std::vector<float>& buffer, int sampleRate, const Instrument& instrument, const Note& note,
             uint32_t& noise);

/// Scales `samples` so that the loudest reaches `peak` (a silent buffer stays silent).
void Normalize(std::vector<float>& samples, float peak);

/// A clip of `samples`, normalized to `peak`.
ClipRef MakeClip(std::string name, int sampleRate, std::vector<float> samples, float peak = 0.9f);

} // namespace sr::synth
