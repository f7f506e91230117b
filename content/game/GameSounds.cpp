#include "content/game/GameSounds.hpp"

#include "engine/audio/Synth.hpp"
#include "game/AudioManager.hpp"

#include <array>
#include <string>

namespace content {
namespace {

using sr::synth::AddNote;
using sr::synth::Envelope;
using sr::synth::Instrument;
using sr::synth::MidiToHz;
using sr::synth::Note;
using sr::synth::Wave;

// Effects ----------------------------------------------------------------------------------------

const Instrument kBlip{Wave::Square, {0.002f, 0.04f, 0.5f, 0.06f}, 0.4f};
const Instrument kBell{Wave::Triangle, {0.002f, 0.08f, 0.4f, 0.15f}, 0.6f};
const Instrument kSweep{Wave::Sine, {0.005f, 0.05f, 0.8f, 0.05f}, 0.7f};
const Instrument kSpring{Wave::Triangle, {0.003f, 0.05f, 0.8f, 0.08f}, 0.7f, 0.08f};
const Instrument kBrass{Wave::Saw, {0.01f, 0.08f, 0.7f, 0.12f}, 0.35f};
const Instrument kNoise{Wave::Noise, {0.002f, 0.15f, 0.3f, 0.2f}, 0.5f};
const Instrument kBoom{Wave::Sine, {0.002f, 0.2f, 0.5f, 0.25f}, 0.9f};

sr::ClipRef Effect(const char* name, std::initializer_list<std::pair<const Instrument&, Note>> notes) {
    std::vector<float> samples;
    uint32_t noise = 0x1234567u;
    for (const auto& [instrument, note] : notes)
        AddNote(samples, kSoundRate, instrument, note, noise);
    return sr::synth::MakeClip(name, kSoundRate, std::move(samples), 0.8f);
}

std::vector<sr::ClipRef> BuildEffects() {
    std::vector<sr::ClipRef> clips(game::kEffectCount);
    // A rising major arpeggio: a slice of pizza.
    clips[game::kEffectPizza] = Effect("pizza", {{kBell, {0.00, 0.06, MidiToHz(72)}},
                                                 {kBell, {0.07, 0.06, MidiToHz(76)}},
                                                 {kBell, {0.14, 0.06, MidiToHz(79)}},
                                                 {kBell, {0.21, 0.15, MidiToHz(84)}}});
    clips[game::kEffectClick] = Effect("click", {{kBlip, {0.0, 0.02, 1200.0f}}});
    // Two quick high notes, the second held: a coin.
    clips[game::kEffectCoin] =
        Effect("coin", {{kBlip, {0.00, 0.06, MidiToHz(83)}}, {kBlip, {0.07, 0.22, MidiToHz(88)}}});
    clips[game::kEffectThud] = Effect("thud", {{kBoom, {0.0, 0.08, 90.0f, 50.0f}}});
    clips[game::kEffectJump] = Effect("jump", {{kSweep, {0.0, 0.18, 300.0f, 720.0f}}});
    // A wobbling fall in pitch: the coil springs.
    clips[game::kEffectCoil] = Effect("coil", {{kSpring, {0.0, 0.35, 820.0f, 220.0f}}});
    clips[game::kEffectStageStart] = Effect("stage start", {{kBrass, {0.00, 0.12, MidiToHz(67)}},
                                                            {kBrass, {0.14, 0.12, MidiToHz(72)}},
                                                            {kBrass, {0.28, 0.12, MidiToHz(76)}},
                                                            {kBrass, {0.42, 0.45, MidiToHz(79)}}});
    // A burst of noise over a falling boom: a bomb.
    clips[game::kEffectBombHit] =
        Effect("bomb hit", {{kNoise, {0.0, 0.35, 1.0f}}, {kBoom, {0.0, 0.4, 130.0f, 38.0f}}});
    clips[game::kEffectTrick] =
        Effect("trick", {{kNoise, {0.0, 0.25, 1.0f, 0.0f, 0.4f}}, {kSweep, {0.0, 0.3, 420.0f, 1250.0f}}});
    return clips;
}

// Music ------------------------------------------------------------------------------------------

struct Chord {
    int root; // MIDI note of the chord's root, in the bass octave
    bool minor;
};

struct TrackStyle {
    const char* name;
    float bpm;
    std::array<Chord, 4> chords; // one per bar, played twice over eight bars
    Instrument bass;
    Instrument arpeggio;
    Instrument lead;
    int arpeggioPerBeat; // notes of the arpeggio per beat
};

constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;

const Instrument kKick{Wave::Sine, {0.001f, 0.08f, 0.0f, 0.05f}, 0.9f};
const Instrument kHat{Wave::Noise, {0.001f, 0.03f, 0.0f, 0.02f}, 0.18f};
const Instrument kSnare{Wave::Noise, {0.001f, 0.1f, 0.1f, 0.08f}, 0.35f};

// The lead's melody: chord-tone steps (0 root, 1 third, 2 fifth, 3 octave; -1 rest) per half beat.
constexpr std::array<int, 16> kMelody{3, -1, 2, 1, 2, -1, 0, -1, 1, 2, 3, -1, 2, 1, 0, -1};

int ChordTone(const Chord& chord, int step) {
    static constexpr int kMajor[] = {0, 4, 7, 12};
    static constexpr int kMinor[] = {0, 3, 7, 12};
    return chord.root + (chord.minor ? kMinor : kMajor)[step & 3];
}

size_t LoopLength(const TrackStyle& style) {
    const double bar = 60.0 / style.bpm * kBeatsPerBar;
    return static_cast<size_t>(bar * kBars * kSoundRate);
}

std::vector<float> RenderTrack(const TrackStyle& style) {
    const double beat = 60.0 / style.bpm;
    const double bar = beat * kBeatsPerBar;
    const size_t loopLength = LoopLength(style);
    std::vector<float> samples(loopLength, 0.0f);
    uint32_t noise = 0xC0FFEEu;
    for (int b = 0; b < kBars; ++b) {
        const Chord& chord = style.chords[static_cast<size_t>(b) % style.chords.size()];
        const double start = b * bar;
        // Bass: eighth notes on the root, the fifth on the last one of each beat pair.
        for (int e = 0; e < kBeatsPerBar * 2; ++e) {
            int midi = chord.root + (e % 4 == 3 ? 7 : 0);
            AddNote(samples, kSoundRate, style.bass,
                    {start + e * beat / 2, beat * 0.4, MidiToHz(static_cast<float>(midi))}, noise);
        }
        // Arpeggio two octaves up, cycling through the chord.
        int perBar = kBeatsPerBar * style.arpeggioPerBeat;
        for (int a = 0; a < perBar; ++a) {
            int midi = ChordTone(chord, a) + 24;
            double step = beat / style.arpeggioPerBeat;
            AddNote(samples, kSoundRate, style.arpeggio,
                    {start + a * step, step * 0.6, MidiToHz(static_cast<float>(midi))}, noise);
        }
        // Lead an octave above the arpeggio's root, in the bars of the second half only.
        if (b >= kBars / 2)
            for (size_t h = 0; h < kMelody.size() / 2; ++h) {
                int tone = kMelody[(static_cast<size_t>(b % 2) * 8 + h) % kMelody.size()];
                if (tone < 0) continue;
                AddNote(samples, kSoundRate, style.lead,
                        {start + static_cast<double>(h) * beat / 2, beat * 0.45,
                         MidiToHz(static_cast<float>(ChordTone(chord, tone) + 36))},
                        noise);
            }
        // Drums: kick on every beat, snare on two and four, hats on the off-beats.
        for (int k = 0; k < kBeatsPerBar; ++k) {
            double t = start + k * beat;
            AddNote(samples, kSoundRate, kKick, {t, 0.1, 150.0f, 45.0f}, noise);
            if (k % 2 == 1) AddNote(samples, kSoundRate, kSnare, {t, 0.08, 1.0f}, noise);
            AddNote(samples, kSoundRate, kHat, {t + beat / 2, 0.02, 1.0f}, noise);
        }
    }
    // Tails that ring past the end fold back onto the start, so the loop joins without a click.
    for (size_t i = loopLength; i < samples.size(); ++i)
        samples[i - loopLength] += samples[i];
    samples.resize(loopLength);
    sr::synth::Normalize(samples, 0.7f);
    return samples;
}

std::vector<sr::ClipRef> BuildMusic() {
    const Instrument bassSaw{Wave::Saw, {0.005f, 0.1f, 0.6f, 0.05f}, 0.3f};
    const Instrument bassTri{Wave::Triangle, {0.005f, 0.1f, 0.7f, 0.06f}, 0.45f};
    const Instrument arpSquare{Wave::Square, {0.002f, 0.05f, 0.3f, 0.04f}, 0.08f};
    const Instrument arpTri{Wave::Triangle, {0.002f, 0.06f, 0.4f, 0.05f}, 0.14f};
    const Instrument leadSine{Wave::Sine, {0.01f, 0.1f, 0.7f, 0.1f}, 0.25f, 0.006f};
    const Instrument leadSquare{Wave::Square, {0.01f, 0.08f, 0.6f, 0.08f}, 0.08f, 0.004f};
    const TrackStyle styles[] = {
        {"rooftops",
         128.0f,
         {{{45, true}, {41, false}, {48, false}, {43, false}}},
         bassSaw,
         arpSquare,
         leadSine,
         4},
        {"night street",
         100.0f,
         {{{38, true}, {46, false}, {41, false}, {48, false}}},
         bassTri,
         arpTri,
         leadSquare,
         2},
        {"chase",
         150.0f,
         {{{40, true}, {48, false}, {50, false}, {47, true}}},
         bassSaw,
         arpTri,
         leadSquare,
         4},
    };
    std::vector<sr::ClipRef> tracks;
    // Each track is synthesised when it is first heard.
    for (const TrackStyle& s : styles)
        tracks.push_back(std::make_shared<const sr::AudioClip>(s.name, kSoundRate, LoopLength(s),
                                                               [s] { return RenderTrack(s); }));
    return tracks;
}

} // namespace

const std::vector<sr::ClipRef>& EffectClips() {
    static const std::vector<sr::ClipRef> clips = BuildEffects();
    return clips;
}

const std::vector<sr::ClipRef>& MusicTracks() {
    static const std::vector<sr::ClipRef> tracks = BuildMusic();
    return tracks;
}

} // namespace content
