// The hero stops the bomber through the level driver and lets it go on at a continue.

#include "goblin/Goblin.hpp"
#include "hero/Spider.hpp"
#include "level/LevelTestWorld.hpp"
#include "level/PlayManager.hpp"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(GoblinStop, AKnockOutStopsTheBomberOnTheEndlessStreetAndAContinueResumesIt) {
    for (bool tutoDone : {true, false}) {
        SCOPED_TRACE(tutoDone);
        LevelTestWorld t;
        t.manager.tutoDone = tutoDone;
        auto& pm = t.world.CreateObject("PlayManager").AddComponent<PlayManager>();
        Goblin& goblin = t.world.CreateObject("Goblin").AddComponent<Goblin>();
        goblin.playing = true;
        pm.goblin = &goblin;
        Spider& hero = t.world.CreateObject("Hero").AddComponent<Spider>();
        hero.TakeBombDamage(false, nullptr);
        EXPECT_EQ(goblin.playing, !tutoDone) << "only the endless street has a chase to stop";
        hero.RewardContinue();
        EXPECT_TRUE(goblin.playing);
    }
}

} // namespace
} // namespace game::test
