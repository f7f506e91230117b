// The designer's bomber: its throwing clip arms a bomb in the hand and then throws it.

#include "content/Systems.hpp"
#include "content/goblin/GoblinTemplates.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "engine/physics/RigidBody.hpp"
#include "goblin/Goblin.hpp"
#include "goblin/GoblinBomb.hpp"
#include "hero/Spider.hpp"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(GoblinContent, TheThrowingClipArmsABombAndThenThrowsIt) {
    sr::TestDevice device;
    sr::World world{&device};
    content::AddGameSystems(world);
    sr::Trace::KeepInMemory(true);
    sr::Trace::ClearEvents();
    sr::Object& heroO = world.CreateObject("Hero");
    heroO.GetTransform().SetPosition({0, 30, 30});
    Spider& hero = heroO.AddComponent<Spider>();
    Goblin& goblin = *world.Instantiate(content::GoblinTemplate(), {0, 30, 0}, sr::Quat::Identity())
                          .GetComponent<Goblin>();
    world.Frame(0.02);
    goblin.Bomb();
    for (int i = 0; i < 60 && !goblin.tempBomb; ++i)
        world.Frame(0.02);
    ASSERT_TRUE(goblin.tempBomb) << "the clip never armed a bomb";
    EXPECT_EQ(goblin.tempBomb->GetTransform().Parent(), goblin.bombBornPos.Get());
    // No hero yet: the clip's release leaves the bomb in the hand.
    for (int i = 0; i < 30; ++i)
        world.Frame(0.02);
    EXPECT_FALSE(goblin.tempBomb->GetComponent<GoblinBomb>()->throwed);

    goblin.StartGlidin(heroO.GetTransform());
    hero.spiderSpeed = 0;
    goblin.Bomb();
    for (int i = 0; i < 60 && sr::Trace::EventsNamed("bomb thrown").empty(); ++i)
        world.Frame(0.02);
    ASSERT_EQ(sr::Trace::EventsNamed("bomb thrown").size(), 1u);
    ASSERT_EQ(sr::Trace::EventsNamed("bomb armed").size(), 2u);
    EXPECT_EQ(goblin.tempBomb->GetTransform().Parent(), nullptr);
    world.Frame(0.02);
    EXPECT_GT(goblin.tempBomb->GetComponent<sr::RigidBody>()->Velocity().z, 39.0f);
    sr::Trace::KeepInMemory(false);
}

} // namespace
} // namespace game::test
