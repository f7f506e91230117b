/*
 * Each function describes one sound as a list of instrument and note pairs, and Render turns the
 * list into a clip. The clip is kept in a function-local static, so the first call pays for the
 * synthesis and later calls return the same clip. Callers therefore share it and should not treat
 * it as their own copy.
 */
#include "content/hero/HeroSounds.hpp"

#include "content/game/GameSounds.hpp"
#include "engine/audio/Synth.hpp"

#include <initializer_list>
#include <utility>
#include <vector>

namespace content::hero {
namespace {

using sr::synth::Instrument;
using sr::synth::Note;
using sr::synth::Wave;

// Runs the notes in list order through one sample buffer, then makes the clip from the finished
// buffer. The noise state starts from the same constant at each call and is handed to every note
// of the clip, so a sound does not depend on which others were rendered before it.
sr::ClipRef Render(const char* name, std::initializer_list<std::pair<Instrument, Note>> notes) {
    std::vector<float> samples;
    uint32_t noise = 0x2468aceu;
    for (const auto& [instrument, note] : notes)
        sr::synth::AddNote(samples, content::kSoundRate, instrument, note, noise);
    return sr::synth::MakeClip(name, content::kSoundRate, std::move(samples), 0.8f);
}

} // namespace

sr::ClipRef ThrowSound() {
    // A short hiss over a falling whistle: the strand leaving the hand.
    static const sr::ClipRef clip =
        Render("strand", {{{Wave::Noise, {0.002f, 0.06f, 0.2f, 0.05f}, 0.35f}, {0.0, 0.08, 1.0f}},
                          {{Wave::Sine, {0.002f, 0.05f, 0.6f, 0.04f}, 0.4f}, {0.0, 0.12, 1800.0f, 900.0f}}});
    return clip;
}

// A sine falling from 160 to 60 gives the thump, and a noise note half as long gives the slap at
// its start.
sr::ClipRef KickSound() {
    static const sr::ClipRef clip =
        Render("kick", {{{Wave::Sine, {0.001f, 0.08f, 0.3f, 0.1f}, 0.9f}, {0.0, 0.06, 160.0f, 60.0f}},
                        {{Wave::Noise, {0.001f, 0.03f, 0.1f, 0.04f}, 0.4f}, {0.0, 0.03, 1.0f}}});
    return clip;
}

sr::ClipRef FlySound() {
    static const sr::ClipRef clip =
        Render("flight", {{{Wave::Saw, {0.02f, 0.1f, 0.7f, 0.2f}, 0.3f, 0.02f}, {0.0, 0.5, 220.0f, 660.0f}},
                          {{Wave::Noise, {0.05f, 0.2f, 0.3f, 0.2f}, 0.2f}, {0.0, 0.5, 1.0f}}});
    return clip;
}

// The second voice runs at twice the pitch of the first at both ends (1040 over 520, 660 over
// 330), so it stays an octave above throughout the fall.
sr::ClipRef FinishCry() {
    static const sr::ClipRef clip = Render(
        "aahh", {{{Wave::Triangle, {0.03f, 0.1f, 0.8f, 0.3f}, 0.6f, 0.03f}, {0.0, 0.7, 520.0f, 330.0f}},
                 {{Wave::Saw, {0.03f, 0.1f, 0.5f, 0.3f}, 0.15f, 0.03f}, {0.0, 0.7, 1040.0f, 660.0f}}});
    return clip;
}

sr::ClipRef StickSound() {
    static const sr::ClipRef clip =
        Render("stick", {{{Wave::Noise, {0.04f, 0.08f, 0.5f, 0.12f}, 0.5f}, {0.0, 0.16, 1.0f}},
                         {{Wave::Sine, {0.03f, 0.06f, 0.5f, 0.1f}, 0.25f}, {0.0, 0.14, 300.0f, 620.0f}}});
    return clip;
}

sr::ClipRef ChargeSound() {
    // The rise takes the 20 frames of the power's ramp; the hold lasts as long as any press does.
    constexpr double kRise = 20.0 / 60.0, kHold = 2.5;
    // The second note starts at kRise, a third of a second in, on the 880 where the first one
    // ends, so the pitch does not jump between rise and hold. Change both numbers together.
    static const sr::ClipRef clip = Render(
        "charge", {{{Wave::Triangle, {0.01f, 0.05f, 0.8f, 0.05f}, 0.35f}, {0.0, kRise, 330.0f, 880.0f}},
                   {{Wave::Triangle, {0.0f, 0.05f, 0.8f, 0.2f}, 0.35f, 0.03f}, {kRise, kHold, 880.0f}}});
    return clip;
}

} // namespace content::hero
