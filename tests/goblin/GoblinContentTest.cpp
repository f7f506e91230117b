// The designer's bomber: its throwing clip arms a bomb in the hand and then throws it.

#include "content/Systems.hpp"
#include "content/goblin/GoblinTemplates.hpp"
#include "engine/physics/RigidBody.hpp"
#include "goblin/Goblin.hpp"
#include "goblin/GoblinBomb.hpp"
#include "hero/Spider.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(GoblinContent, TheThrowingClipArmsABombAndThenThrowsIt) {
    sr::test::TestWorld t;
    sr::World& world = t.world;
    content::AddGameSystems(world);
    sr::test::TraceRecording trace; // off again however the test ends
    sr::Object& heroO = world.CreateObject("Hero");
    heroO.GetTransform().SetPosition({0, 30, 30});
    Spider& hero = heroO.AddComponent<Spider>();
    Goblin& goblin = *world.Instantiate(content::GoblinTemplate(), {0, 30, 0}, sr::Quat::Identity())
                          .GetComponent<Goblin>();
    t.Steps();
    goblin.Bomb();
    for (int i = 0; i < 60 && !goblin.tempBomb; ++i)
        t.Steps();
    ASSERT_TRUE(goblin.tempBomb) << "the clip never armed a bomb";
    EXPECT_EQ(goblin.tempBomb->GetTransform().Parent(), goblin.bombBornPos.Get());
    // No hero yet: the clip's release leaves the bomb in the hand.
    t.Steps(30);
    EXPECT_FALSE(goblin.tempBomb->GetComponent<GoblinBomb>()->throwed);

    goblin.StartGlidin(heroO.GetTransform());
    hero.spiderSpeed = 0;
    goblin.Bomb();
    for (int i = 0; i < 60 && sr::Trace::EventsNamed("bomb thrown").empty(); ++i)
        t.Steps();
    ASSERT_EQ(sr::Trace::EventsNamed("bomb thrown").size(), 1u);
    ASSERT_EQ(sr::Trace::EventsNamed("bomb armed").size(), 2u);
    EXPECT_EQ(goblin.tempBomb->GetTransform().Parent(), nullptr);
    t.Steps();
    EXPECT_GT(goblin.tempBomb->GetComponent<sr::RigidBody>()->Velocity().z, 39.0f);
}

} // namespace
} // namespace game::test
