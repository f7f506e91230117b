// The effects player and the music player.

#include "content/game/GameSounds.hpp"
#include "content/game/SoundPlayers.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/AudioManager.hpp"
#include "game/RandomMusic.hpp"
#include "tests/game/GameTestWorld.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::GameTestWorld;

TEST(RandomMusic, ADrawOfTheLastTrackMovesToANeighbour) {
    struct Case {
        // When the draw equals the last track, 0 moves up to 1, 2 moves down to 1 and 1 moves to
        // 0. Otherwise the draw stands, as with 1 after 0. A last track of -1 equals no draw, so 2
        // stays 2.
        int32_t draw, last, track;
    } cases[] = {{0, 0, 1}, {2, 2, 1}, {1, 1, 0}, {1, 0, 1}, {0, 2, 0}, {2, -1, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(NextTrack(c.draw, c.last), c.track) << c.draw << " after " << c.last;
}

struct MusicFixture : GameTestWorld {
    GameManager& manager = MakeManager();

    RandomMusic& Player(size_t tracks) {
        sr::Object& o = world.CreateObject("Music");
        RandomMusic& music = content::AddMusicPlayer(o, manager.mixer);
        // The list is resized before a frame runs, so the player's first choice is made from the
        // number of tracks the test asked for.
        music.clips.resize(tracks);
        for (size_t i = 0; i < tracks; ++i)
            music.clips[i] = content::MusicTracks()[i % 3];
        return music;
    }
};

TEST(RandomMusic, TwoTracksAlternateEverySixtySecondsOfGameTime) {
    MusicFixture t;
    RandomMusic& music = t.Player(2);
    t.Frames(1);
    auto* source = music.GetComponent<sr::AudioSource>();
    ASSERT_TRUE(source->IsPlaying());
    // The number and the clip must agree, because the rest of the test follows the music by num
    // alone.
    EXPECT_EQ(source->PlayingClip(), music.clips[static_cast<size_t>(music.num)]);
    std::vector<int32_t> played{music.num};
    double lastChange = t.world.GetTime().time;
    uint64_t starts = source->PlayCount();
    for (int frame = 0; frame < 1600; ++frame) { // 400 s
        t.Frames(1, 0.25);
        // A rise in the play count marks a new start. This would also catch a restart of the same
        // track, which comparing num would miss.
        if (source->PlayCount() == starts) continue;
        starts = source->PlayCount();
        double now = t.world.GetTime().time;
        // Frames are 0.25 s long, so the change falls at 60 or 60.25 s. The allowed range of 59.9
        // to 60.3 admits both but not a frame later.
        EXPECT_NEAR(now - lastChange, 60.1, 0.2) << "a new track every 60 s, at the frame that passes it";
        lastChange = now;
        played.push_back(music.num);
        EXPECT_EQ(t.manager.lastMusic, music.num);
    }
    // The first track plus six changes: at 60.25 s each the sixth comes after 361.5 s, and a
    // seventh would need more than the 400 s played.
    ASSERT_EQ(played.size(), 7u);
    for (size_t i = 1; i < played.size(); ++i)
        EXPECT_NE(played[i], played[i - 1]) << "change " << i;

    t.world.SetTimeScale(0);
    int32_t now = music.num;
    // These frames make 150 s of unscaled time, enough for two changes if the player counted that
    // instead of game time.
    t.Frames(600, 0.25);
    EXPECT_EQ(music.num, now) << "no new track while time stands still";
    EXPECT_TRUE(source->IsPlaying()) << "the looping track plays on";
}

TEST(RandomMusic, ANewSceneStartsWithAnotherTrackThanTheLastOne) {
    MusicFixture t;
    // The choice is drawn at random, so one scene could pass by luck; twenty in a row make that
    // unlikely.
    for (int scene = 0; scene < 20; ++scene) {
        // The manager outlives each player and remembers its track, which is how the next player
        // knows what to avoid.
        int32_t before = t.manager.lastMusic;
        RandomMusic& music = t.Player(3);
        t.Frames(1);
        EXPECT_NE(music.num, before);
        EXPECT_GE(music.num, 0);
        EXPECT_LT(music.num, 3);
        t.world.Destroy(music.GetObject());
    }
}

TEST(AudioManager, TheLastEffectAskedForInAFrameIsTheOneHeard) {
    GameTestWorld t;
    GameManager& manager = t.MakeManager();
    sr::Object& hud = t.world.CreateObject("Hud");
    AudioManager& effects = content::AddEffectsPlayer(hud, manager.mixer);
    ASSERT_EQ(effects.clips.size(), 9u) << "numbers 0 to 8 index the list";
    t.Frames(1);
    auto* source = hud.GetComponent<sr::AudioSource>();
    effects.PlayThisSound(game::kEffectCoin);
    // Both requests go to the same source with no frame between them, so the second takes the
    // place of the first.
    effects.PlayThisSound(game::kEffectJump);
    EXPECT_EQ(source->PlayingClip(), effects.clips[game::kEffectJump]);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->output, manager.mixer->FindGroup("Fx"));

    // One past the last index: the call is logged and the clip already chosen stays.
    effects.PlayThisSound(9);
    EXPECT_TRUE(t.Logged("PlayThisSound: no effect 9"));
    EXPECT_EQ(source->PlayingClip(), effects.clips[game::kEffectJump]);
}

TEST(AudioManager, TheEffectsAreHeardFromWhereTheHeroIsAndFromTheMiddleWithoutHim) {
    GameTestWorld t;
    GameManager& manager = t.MakeManager();
    sr::Object& hud = t.world.CreateObject("Hud");
    AudioManager& effects = content::AddEffectsPlayer(hud, manager.mixer);
    t.world.CreateObject("Camera").AddComponent<sr::AudioListener>(); // looks along +z
    sr::Object& hero = t.world.CreateObject("Hero");
    t.Frames(1);
    auto* source = hud.GetComponent<sr::AudioSource>();
    // The hero is 6 to the left at a distance of 10, clearly to one side. The bound of 0.2 checks
    // the side and leaves the exact panning law open.
    hero.GetTransform().SetPosition({-6, 0, 8}); // ahead, to the left
    effects.from = &hero.GetTransform();
    effects.PlayThisSound(game::kEffectCoin);
    EXPECT_LT(source->pan, -0.2f);
    hero.GetTransform().SetPosition({6, 0, 8});
    effects.PlayThisSound(game::kEffectCoin);
    EXPECT_GT(source->pan, 0.2f);
    // The pan must go back to 0 here, not keep the value left by the previous sound.
    effects.from = {};
    effects.PlayThisSound(game::kEffectCoin);
    EXPECT_EQ(source->pan, 0.0f);
}

TEST(GameSounds, EveryEffectAndTrackHasSound) {
    for (const auto* list : {&content::EffectClips(), &content::MusicTracks()})
        for (const sr::ClipRef& clip : *list) {
            ASSERT_NE(clip, nullptr);
            float peak = 0;
            for (float s : clip->Samples())
                peak = std::max(peak, std::abs(s));
            EXPECT_GT(clip->Duration(), 0.02) << clip->Name();
            // The lower bound rejects silent or very faint clips, and the upper one keeps samples
            // within full scale, where they do not clip.
            EXPECT_GT(peak, 0.5f) << clip->Name();
            EXPECT_LE(peak, 1.0f) << clip->Name();
        }
    // The music tests pick their clips with i % 3, so indexes 0 to 2 must exist.
    EXPECT_GE(content::MusicTracks().size(), 3u);
}

} // namespace
} // namespace game
