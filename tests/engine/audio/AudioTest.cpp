// The audio model: mixer parameters and gains, sources in real time, mixing, synthesis.

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sr {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// At the default rate of 1000 a frame lasts one millisecond, so 250 frames are 0.25 s. Equal
// samples make each mixed value a plain sum of gains times values.
ClipRef Constant(float value, size_t frames, int rate = 1000) {
    return std::make_shared<const AudioClip>("constant", rate, std::vector<float>(frames, value));
}

/// Takes a fixed number of frames each game frame and keeps them.
class CaptureBackend : public AudioBackend {
public:
    explicit CaptureBackend(int rate, size_t perFrame) : rate_(rate), perFrame_(perFrame) {}
    int SampleRate() const override { return rate_; }
    // Ignores the time passed, so each game frame mixes the same number of frames and the tests
    // can work out which sample lands where.
    size_t FramesWanted(double) override { return perFrame_; }
    void Submit(std::span<const float> interleaved, size_t) override {
        captured.assign(interleaved.begin(), interleaved.end());
    }
    // Holds the last submitted block only. Samples are interleaved in stereo: frame i has its left
    // sample at 2 * i and its right one at 2 * i + 1.
    std::vector<float> captured;

private:
    int rate_;
    size_t perFrame_;
};

TEST(AudioMixer, ParametersAreClampedDecibelsAndUnknownNamesChangeNothing) {
    AudioMixer mixer;
    mixer.ExposeVolume("musVol", mixer.AddGroup("Music"));
    // Values are held between -80 and 20 dB, so -200 reads back as -80 and 45 as 20. Not-a-number
    // becomes -80, the silent end, and so cannot reach the mix.
    struct Case {
        float set;
        float read;
    } cases[] = {{3.0f, 3.0f},      {1.0f, 1.0f},   {-80.0f, -80.0f},
                 {-200.0f, -80.0f}, {45.0f, 20.0f}, {std::numeric_limits<float>::quiet_NaN(), -80.0f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(mixer.SetFloat("musVol", c.set));
        EXPECT_EQ(mixer.GetFloat("musVol"), c.read) << "set " << c.set;
    }
    EXPECT_FALSE(mixer.SetFloat("fxVol", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("fxVol").has_value());
    // Still the value from the last case: the refused name touched no other parameter.
    EXPECT_EQ(mixer.GetFloat("musVol"), -80.0f);
}

TEST(AudioMixer, GainMultipliesDownTheGroupChainAndSilenceIsZero) {
    AudioMixer mixer;
    auto music = mixer.AddGroup("Music");
    mixer.ExposeVolume("musVol", music);
    EXPECT_FLOAT_EQ(music->Gain(), 1.0f);
    // A gain is 10 to the power dB / 20, so -6.0206 dB is one half. Master and music at one half
    // each give 0.25.
    mixer.Master()->SetVolumeDb(-6.0206f);
    mixer.SetFloat("musVol", -6.0206f);
    EXPECT_NEAR(music->Gain(), 0.25f, 1e-4f);
    mixer.SetFloat("musVol", -80.0f);
    // By the formula -80 dB would be 0.0001. The bottom of the range counts as full silence
    // instead, hence the exact comparison.
    EXPECT_EQ(music->Gain(), 0.0f);
    EXPECT_EQ(mixer.FindGroup("Music"), music);
}

TEST(AudioSource, PlaysInRealTimeAndAStartCutsOffTheSoundBefore) {
    // This world has no AudioSystem: the source keeps its own clock, and nothing is mixed.
    World world;
    Object& object = world.CreateObject("speaker");
    auto& source = object.AddComponent<AudioSource>();
    ClipRef shortClip = Constant(0.1f, 250); // 0.25 s at 1000 Hz
    ClipRef longClip = Constant(0.1f, 1000);
    world.SetTimeScale(0); // sound runs on while the game's time stands still

    source.clip = shortClip;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Six frames of 1/60 s make 0.1 s, well inside the 0.25 s clip, so the next Play cuts off a
    // sound still running.
    for (int i = 0; i < 6; ++i)
        world.Frame(kFrame);
    EXPECT_NEAR(source.PlaybackTime(), 0.1, 1e-6);
    source.clip = longClip;
    source.Play();
    EXPECT_EQ(source.PlayingClip(), longClip);
    EXPECT_EQ(source.PlaybackTime(), 0.0);
    for (int i = 0; i < 30; ++i)
        world.Frame(kFrame);
    EXPECT_TRUE(source.IsPlaying()) << "0.5 s into a 1 s clip";
    // With the 30 before, 61 frames or about 1.017 s: one frame past the clip's end, so rounding
    // cannot decide the result.
    for (int i = 0; i < 31; ++i)
        world.Frame(kFrame);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    // About 3.3 s, more than three passes of the 1 s clip.
    for (int i = 0; i < 200; ++i)
        world.Frame(kFrame);
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSystem, MixesSourcesAtTheirGroupsGainAndDropsFinishedOnes) {
    World world;
    auto& system = world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<CaptureBackend>(1000, 40)));
    // The cast holds because the line above made the backend with this type. The system owns the
    // backend and the world owns the system, so the reference is good while the world lives.
    auto& backend = static_cast<CaptureBackend&>(system.Backend());
    AudioMixer mixer;
    auto fx = mixer.AddGroup("Fx");
    mixer.ExposeVolume("fxVol", fx);
    mixer.SetFloat("fxVol", -6.0206f);

    auto& a = world.CreateObject("a").AddComponent<AudioSource>();
    a.clip = Constant(0.5f, 60);
    a.output = fx;
    auto& b = world.CreateObject("b").AddComponent<AudioSource>();
    b.clip = Constant(0.2f, 1000);
    a.Play();
    b.Play();
    world.Frame(kFrame);
    ASSERT_EQ(backend.captured.size(), 80u);
    // Source a gives 0.5 times the group's one half, and b, with no group, its full 0.2. Index 0
    // is the first left sample and 79 the last right one.
    EXPECT_NEAR(backend.captured[0], 0.25f + 0.2f, 1e-4f);
    EXPECT_NEAR(backend.captured[79], 0.25f + 0.2f, 1e-4f);
    world.Frame(kFrame); // a runs out after 20 of these 40 frames
    // The first block took 40 of a's 60 frames, so frame 19 of this block is its last and frame 20
    // holds b alone.
    EXPECT_NEAR(backend.captured[2 * 19], 0.45f, 1e-4f);
    EXPECT_NEAR(backend.captured[2 * 20], 0.2f, 1e-4f);

    mixer.SetFloat("fxVol", -80.0f);
    // The output is changed while b plays, and the next block already uses the new group's gain.
    b.output = fx;
    world.Frame(kFrame);
    EXPECT_EQ(backend.captured[0], 0.0f);
    // A silent voice still counts and is still read: b is the one left.
    EXPECT_EQ(system.VoiceCount(), 1u) << "a was read to its end";
    // Three blocks have already read 120 frames; 22 more make 25 * 40 = 1000. A voice advances by
    // the frames mixed and not by the game's clock, which has moved only about 0.42 s.
    for (int i = 0; i < 22; ++i)
        world.Frame(kFrame); // b's 1000 frames, 40 a frame
    EXPECT_EQ(system.VoiceCount(), 0u);
}

TEST(AudioSystem, APlacedSourceIsHeardFromItsSideOfTheListenerAndTheMiddleKeepsBothSpeakers) {
    World world;
    auto& system = world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<CaptureBackend>(1000, 10)));
    auto& backend = static_cast<CaptureBackend&>(system.Backend());
    auto& source = world.CreateObject("bang").AddComponent<AudioSource>();
    source.clip = Constant(0.5f, 1000);
    source.placed = true;
    source.Play();
    world.Frame(kFrame);
    EXPECT_FLOAT_EQ(source.pan, 0) << "no listener: from the middle";
    EXPECT_FLOAT_EQ(backend.captured[0], 0.5f);
    EXPECT_FLOAT_EQ(backend.captured[1], 0.5f);

    // The listener looks along +z from the origin: +x is its right hand.
    auto& listener = world.CreateObject("ears").AddComponent<AudioListener>();
    listener.width = 1;
    struct Case {
        Vec3 at;
        float pan, left, right;
    };
    // With a width of 1, the pan is the sideways part of the direction: 5 / sqrt(50) = 0.707 in
    // the last case. Only the far speaker is turned down, to 0.5 * (1 - 0.707) = 0.146 on the
    // left, while the near one keeps 0.5. Height alone moves nothing.
    for (const Case& c :
         {Case{{10, 0, 0}, 1, 0, 0.5f}, Case{{-10, 0, 0}, -1, 0.5f, 0}, Case{{0, 3, 10}, 0, 0.5f, 0.5f},
          Case{{5, 0, 5}, std::sqrt(0.5f), 0.5f * (1 - std::sqrt(0.5f)), 0.5f}}) {
        source.GetTransform().SetPosition(c.at);
        world.Frame(kFrame);
        EXPECT_NEAR(source.pan, c.pan, 1e-5f);
        // The same rule can be asked for a bare point, without a source there.
        EXPECT_NEAR(AudioSystem::PanAt(world, c.at), c.pan, 1e-5f);
        EXPECT_NEAR(backend.captured[0], c.left, 1e-5f);
        EXPECT_NEAR(backend.captured[1], c.right, 1e-5f);
    }
    // A source not placed keeps the pan it was given.
    source.placed = false;
    source.pan = -0.5f;
    world.Frame(kFrame);
    EXPECT_NEAR(backend.captured[0], 0.5f, 1e-5f);
    // A pan of -0.5 leaves the left speaker full and halves the right one.
    EXPECT_NEAR(backend.captured[1], 0.25f, 1e-5f);
}

TEST(AudioSystem, ResamplesAClipToTheOutputRate) {
    World world;
    auto& system = world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<CaptureBackend>(2000, 8)));
    auto& backend = static_cast<CaptureBackend&>(system.Backend());
    auto& s = world.CreateObject("s").AddComponent<AudioSource>();
    s.clip =
        std::make_shared<const AudioClip>("ramp", 1000, std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.8f});
    s.Play();
    world.Frame(kFrame);
    // Output runs at twice the clip's rate, so output frame i reads clip position i / 2 and blends
    // the two neighbours. Frame 3 reads position 1.5, midway between 0.2 and 0.4, and gives 0.3.
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(backend.captured[2 * i], expected[i], 1e-5f) << i;
}

TEST(AudioClip, ADeferredClipIsMadeOnceWhenFirstMixedAndKeepsItsDeclaredLength) {
    int renders = 0;
    // Each clip declares 6 frames, whatever its render returns. The counter is captured by
    // reference and declared before the worlds, so it outlives them.
    auto make = [&renders](const std::vector<float>& made) {
        return std::make_shared<const AudioClip>("later", 1000, 6, [&renders, made] {
            ++renders;
            return made;
        });
    };
    // Played silently (no mixing), the source's clock runs on the declared length alone.
    {
        World world;
        auto& s = world.CreateObject("s").AddComponent<AudioSource>();
        s.clip = make({1, 1, 1, 1, 1, 1});
        EXPECT_EQ(s.clip->FrameCount(), 6u);
        EXPECT_DOUBLE_EQ(s.clip->Duration(), 0.006);
        s.Play();
        world.Frame(kFrame);
        // One game frame is about 16.7 ms and the declared length 6 ms, so the sound is over
        // without a single render.
        EXPECT_FALSE(s.IsPlaying());
        EXPECT_EQ(renders, 0);
    }
    // Mixed: made at the first mix only; a render that comes out long is cut, one short padded.
    World world;
    auto& system = world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<CaptureBackend>(1000, 8)));
    auto& backend = static_cast<CaptureBackend&>(system.Backend());
    auto& longer = world.CreateObject("long").AddComponent<AudioSource>();
    longer.clip = make({0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    auto& shorter = world.CreateObject("short").AddComponent<AudioSource>();
    shorter.clip = make({0.2f, 0.2f});
    longer.Play();
    shorter.Play();
    world.Frame(kFrame);
    EXPECT_EQ(renders, 2);
    // Both sound in the first two frames, 0.1 + 0.2. The short clip is padded with zeros after
    // that, and the long one is cut at 6 frames, so the last two are silent.
    const float expected[] = {0.3f, 0.3f, 0.1f, 0.1f, 0.1f, 0.1f, 0, 0};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(backend.captured[2 * i], expected[i], 1e-6f) << i;
    EXPECT_EQ(longer.clip->Samples().size(), 6u);
    EXPECT_EQ(renders, 2) << "made once";
}

TEST(Synth, NoteHasItsPitchLengthAndRelease) {
    std::vector<float> buffer;
    uint32_t noise = 1;
    synth::Instrument sine{synth::Wave::Sine, {0.0f, 0.0f, 1.0f, 0.5f}, 1.0f};
    synth::AddNote(buffer, 44100, sine, {0.5, 1.0, 441.0f}, noise);
    // The buffer starts empty and grows to fit the note: 0.5 s before it, 1 s held and 0.5 s of
    // release.
    ASSERT_EQ(buffer.size(), static_cast<size_t>(44100 * 2.0));
    EXPECT_EQ(buffer[1000], 0.0f) << "silent before the note starts";
    int crossings = 0;
    // The held part starts at sample 22050, which is 0.5 s in, and lasts 44100 samples. A sine
    // crosses zero twice a cycle, so 441 Hz gives 882 crossings in that second; the tolerance
    // covers the two ends.
    for (size_t i = 22050 + 1; i < 22050 + 44100; ++i)
        if ((buffer[i - 1] < 0) != (buffer[i] < 0)) ++crossings;
    EXPECT_NEAR(crossings, 882, 2);
    // 11025 samples are 0.25 s, half the release. The point is 551.25 cycles after the note's
    // start, at a crest of the sine, so the sample shows the envelope's level directly.
    EXPECT_NEAR(std::abs(buffer[22050 + 44100 + 11025]), 0.5f, 0.02f) << "halfway through the release";

    ClipRef clip = synth::MakeClip("n", 44100, buffer, 0.8f);
    float peak = 0;
    for (float s : clip->Samples())
        peak = std::max(peak, std::abs(s));
    // MakeClip scales the buffer so that its loudest sample has the level asked for.
    EXPECT_NEAR(peak, 0.8f, 1e-5f);
    // Note 69 is the A at 440 Hz, and 12 semitones up double the frequency.
    EXPECT_NEAR(synth::MidiToHz(69), 440.0f, 1e-3f);
    EXPECT_NEAR(synth::MidiToHz(81), 880.0f, 1e-2f);
}

} // namespace
} // namespace sr
