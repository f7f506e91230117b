// Sound output: the SDL back end opening (on SDL's dummy driver, which every SDL build has, and on
// the machine's own device when there is one) or failing cleanly; and the game's music and effects
// mixed through its mixer at its own levels, measured as the sound device would receive them.

#include "content/game/GameMixer.hpp"
#include "content/game/GameSounds.hpp"
#include "content/game/SoundPlayers.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/SdlAudioBackend.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/World.hpp"
#include "game/AudioManager.hpp"
#include "game/GameManager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

using namespace sr;

namespace {

TEST(SdlAudioBackend, KeepsItsQueueTopUpAheadOfTheDevice) {
    // A whole second of latency: the device drains its queue in 1024-frame pulls on its own thread,
    // and on a loaded machine several pulls may pass between two lines here, so the checks leave
    // room for a few of them rather than racing the device.
    auto opened = SdlAudioBackend::Open({.sampleRate = 48000, .latency = 1.0, .driver = "dummy"});
    ASSERT_TRUE(opened) << opened.GetError().message;
    std::unique_ptr<SdlAudioBackend> backend = std::move(opened.Value());
    EXPECT_EQ(backend->Driver(), "dummy");
    ASSERT_EQ(backend->SampleRate(), 48000);
    EXPECT_EQ(backend->FramesWanted(1.0 / 60), 48000u) << "an empty queue wants the whole latency";

    // Through the mixer: a playing source fills the queue, which then wants only what was played.
    World world;
    AudioSystem& audio = world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<SilentBackend>()));
    SdlAudioBackend& device = *backend;
    audio.SetBackend(std::move(backend));
    Object& o = world.CreateObject("beep");
    AudioSource& source = o.AddComponent<AudioSource>();
    source.clip = std::make_shared<const AudioClip>("tone", 22050, std::vector<float>(22050, 0.25f));
    source.Play();
    world.Frame(1.0 / 60);
    size_t wanted = device.FramesWanted(1.0 / 60);
    size_t queued = device.QueuedFrames();
    EXPECT_GT(queued, 40000u) << "the frame filled the queue to its latency";
    EXPECT_LE(queued, 48000u);
    EXPECT_LT(wanted, 8000u);
    // The queue only shrinks between the two reads, so what was wanted never exceeds the room left.
    EXPECT_LE(wanted, 48000u - queued);
    // The device plays the queue out in real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_LT(device.QueuedFrames(), queued);
    EXPECT_GT(device.FramesWanted(1.0 / 60), wanted);
    // Back to silence before the device closes, as the windowed runner does.
    audio.SetBackend(std::make_unique<SilentBackend>());
}

TEST(SdlAudioBackend, WithoutADriverOrADeviceOpeningFailsAndSaysWhy) {
    const auto refused = SdlAudioBackend::Open({.driver = "no-such-driver"});
    ASSERT_FALSE(refused);
    EXPECT_FALSE(refused.GetError().message.empty());
    // The failed attempt leaves SDL able to open the next one.
    const auto opened = SdlAudioBackend::Open({.driver = "dummy"});
    EXPECT_TRUE(opened) << opened.GetError().message;
}

TEST(SdlAudioBackend, TheMachinesOwnDeviceOpensWhenThereIsOne) {
    auto opened = SdlAudioBackend::Open({});
    if (!opened) GTEST_SKIP() << "no sound device here: " << opened.GetError().message;
    const auto& backend = opened.Value();
    EXPECT_GT(backend->SampleRate(), 0);
    EXPECT_FALSE(backend->Driver().empty());
    EXPECT_GT(backend->FramesWanted(1.0 / 60), 0u);
}

/// Takes what a device at 48 kHz would take each frame and keeps all of it.
class Recorder : public AudioBackend {
public:
    int SampleRate() const override { return 48000; }
    size_t FramesWanted(double seconds) override { return size_t(std::lround(seconds * 48000)); }
    void Submit(std::span<const float> interleaved, size_t) override {
        samples.insert(samples.end(), interleaved.begin(), interleaved.end());
    }
    std::vector<float> samples;
};

struct Level {
    double rmsDb = -200;
    float peak = 0;
    double clipped = 0; // share of samples at full scale
};

Level Measure(const std::vector<float>& s, size_t from = 0) {
    double sum = 0;
    Level l;
    size_t n = 0, clipped = 0;
    for (size_t i = from; i < s.size(); ++i, ++n) {
        sum += double(s[i]) * s[i];
        l.peak = std::max(l.peak, std::abs(s[i]));
        clipped += std::abs(s[i]) >= 0.999f;
    }
    if (n && sum > 0) l.rmsDb = 10 * std::log10(sum / double(n));
    l.clipped = n ? double(clipped) / double(n) : 0;
    return l;
}

class GameSound : public ::testing::Test {
protected:
    void Run(double seconds) {
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i)
            world.Frame(1.0 / 60);
    }
    World world;
    AudioSystem& audio = world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<Recorder>()));
    Recorder& out = static_cast<Recorder&>(audio.Backend());
    std::shared_ptr<AudioMixer> mixer = content::CreateGameMixer();
    Object& musicPlayer = world.CreateObject("music");
    Object& effectsPlayer = world.CreateObject("effects");
};

TEST_F(GameSound, MusicAndEffectsAreHeardAtSaneLevels) {
    mixer->SetFloat(content::kMusicVolume, game::GameManager::kStartOnDb);
    mixer->SetFloat(content::kEffectsVolume, game::GameManager::kStartOnDb);
    content::AddMusicPlayer(musicPlayer, mixer);
    game::AudioManager& effects = content::AddEffectsPlayer(effectsPlayer, mixer);
    AudioSource& music = *musicPlayer.GetComponent<AudioSource>();
    Run(0.1); // the players start; the music player picks a track

    double loudestMusic = -200;
    for (const ClipRef& track : content::MusicTracks()) {
        SCOPED_TRACE(track->Name());
        music.clip = track;
        music.Play();
        size_t from = out.samples.size();
        Run(4);
        Level l = Measure(out.samples, from);
        loudestMusic = std::max(loudestMusic, l.rmsDb);
        std::printf("music %-12s RMS %6.1f dBFS, peak %.2f\n", track->Name().c_str(), l.rmsDb, l.peak);
        // Music sits under the effects (about 30 dB under full scale here) but stays well audible.
        EXPECT_GT(l.rmsDb, -36) << "audible at normal volume";
        EXPECT_LT(l.rmsDb, -14) << "leaves room for the effects";
        EXPECT_LT(l.peak, 0.9f);
    }

    music.Stop();
    for (int n = 0; n < game::kEffectCount; ++n) {
        const ClipRef& clip = content::EffectClips()[size_t(n)];
        SCOPED_TRACE(clip->Name());
        effects.PlayThisSound(n);
        size_t from = out.samples.size();
        Run(clip->Duration());
        Level l = Measure(out.samples, from);
        std::printf("effect %d %-12s RMS %6.1f dBFS, peak %.2f\n", n, clip->Name().c_str(), l.rmsDb, l.peak);
        EXPECT_GT(l.rmsDb, loudestMusic) << "heard over the music";
        EXPECT_LT(l.rmsDb, -6);
        EXPECT_EQ(l.clipped, 0);
    }

    // Everything at once, with both switches turned up: music under a run of effects stays clean.
    mixer->SetFloat(content::kMusicVolume, game::GameManager::kSwitchOnDb);
    mixer->SetFloat(content::kEffectsVolume, game::GameManager::kSwitchOnDb);
    music.Play();
    size_t from = out.samples.size();
    for (int n = 0; n < game::kEffectCount; ++n) {
        effects.PlayThisSound(n);
        Run(0.3);
    }
    Level all = Measure(out.samples, from);
    std::printf("music and effects at +3 dB: RMS %.1f dBFS, peak %.2f, clipped %.5f\n", all.rmsDb, all.peak,
                all.clipped);
    EXPECT_LT(all.clipped, 0.001);
}

TEST_F(GameSound, TheMusicSwitchMovesTheMixByItsDecibels) {
    content::AddMusicPlayer(musicPlayer, mixer);
    AudioSource& music = *musicPlayer.GetComponent<AudioSource>();
    Run(0.1);
    auto levelAt = [&](float db) {
        mixer->SetFloat(content::kMusicVolume, db);
        music.clip = content::MusicTracks()[0];
        music.Play();
        size_t from = out.samples.size();
        Run(2);
        return Measure(out.samples, from).rmsDb;
    };
    double on = levelAt(game::GameManager::kStartOnDb);
    EXPECT_NEAR(levelAt(game::GameManager::kSwitchOnDb) - on,
                game::GameManager::kSwitchOnDb - game::GameManager::kStartOnDb, 0.01);
    EXPECT_NEAR(levelAt(-10) - on, -10 - game::GameManager::kStartOnDb, 0.01);
    EXPECT_EQ(levelAt(game::GameManager::kOffDb), -200) << "off is silence, not just quiet";
}

} // namespace
