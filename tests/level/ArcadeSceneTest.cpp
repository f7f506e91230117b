/*
 * Builds the arcade scene from its real content and checks what that data wires together, then
 * checks how the rival starts. The fixture registers the scene, loads it, runs three frames and
 * only then looks up the manager and the HUD, which the tests use to reach the hero, part ends,
 * segments and camera. The first test reads the standing scene without playing; the second clicks
 * the start control and lets the run go on.
 */
#include "LevelTestWorld.hpp"

#include "content/arcade/ArcadeScene.hpp"
#include "content/street/StreetTuning.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/Scenes.hpp"
#include "hero/AISpider.hpp"
#include "hero/Spider.hpp"
#include "hero/Web1.hpp"
#include "level/ArcadeManager.hpp"
#include "level/FollowTarget.hpp"
#include "level/Hud.hpp"
#include "street/Elevator.hpp"
#include "street/Elevator1.hpp"
#include "street/EndlessColors.hpp"
#include "street/EndlessPart.hpp"
#include "street/Triggerer.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::test;

namespace {

struct ArcadeScene : LevelTestWorld {
    sr::ui::UiSystem& ui = *world.GetSystem<sr::ui::UiSystem>();
    ArcadeManager* arcade = nullptr;
    Hud* hud = nullptr;

    // The lookups come after the load and its frames because they search for objects that the
    // scene's builder creates. Either pointer is null if its component is absent, which the first
    // test asserts before using them.
    ArcadeScene() {
        manager.tutoDone = true;
        world.RegisterScene(game::kArcadeScene, content::arcade::BuildArcadeScene);
        world.LoadScene(game::kArcadeScene);
        Frames(3);
        arcade = world.FindFirst<ArcadeManager>();
        hud = world.FindFirst<Hud>();
    }
    AISpider* Rival() const { return world.FindFirst<AISpider>(); }
};

} // namespace

TEST(ArcadeSceneData, TheRunManagerHasItsHeroesPartsColoursSegmentsHudAndCamera) {
    ArcadeScene t;
    ASSERT_TRUE(t.arcade && t.hud);
    EXPECT_TRUE(t.hud->isArcade);
    EXPECT_EQ(t.hud->arcadeManager.Get(), t.arcade);
    EXPECT_EQ(t.arcade->spiderTemplates.size(), 3u);
    ASSERT_EQ(t.arcade->points.size(), 5u);
    // Each part end carries the marker of the part that begins there.
    float z = t.arcade->born->Position().z;
    // The comparison starts from the birth point, so the first end must lie ahead of it and each
    // later end ahead of the one before. Marker numbers run from 11 for index 0 to 15 for index 4.
    for (size_t i = 0; i < 5; ++i) {
        const sr::Transform& point = *t.arcade->points[i];
        EXPECT_GT(point.Position().z, z);
        z = point.Position().z;
        ASSERT_NE(point.GetObject().GetComponent<Triggerer>(), nullptr);
        EXPECT_EQ(point.GetObject().GetComponent<Triggerer>()->trigNum, 11 + static_cast<int>(i));
    }
    EXPECT_GE(t.arcade->endlessColors->camColors.size(), 5u);
    EXPECT_GE(t.arcade->endlessColors->fogColors.size(), 5u);
    EXPECT_EQ(t.arcade->cam->backgroundColor, t.arcade->endlessColors->camColors[0]);
    EXPECT_EQ(t.arcade->cam->GetComponent<FollowTarget>()->target.Get(), &t.arcade->spider->GetTransform());
    // The segments' middle markers move them on, and pizzas are among their pickups.
    for (const sr::Ref<sr::Object>& end : {t.arcade->end1, t.arcade->end2}) {
        auto* part = end->GetComponent<EndlessPart>();
        ASSERT_NE(part, nullptr);
        // The flag is or-ed over the whole list, so one pickup named Pizza is enough.
        bool pizza = false;
        for (const sr::ObjectTemplate& take : part->takesPre)
            pizza |= take.name == "Pizza";
        EXPECT_TRUE(pizza);
        EXPECT_FALSE(part->buildsPreN.empty());
    }
    for (const char* name :
         {"start", "power", "jump", "pause", "continue", "give-up", "again", "leaderboard", "exit"})
        EXPECT_EQ(t.Named(name).size(), 1u) << name;
    EXPECT_EQ(t.hud->stars.size(), 5u);
    EXPECT_TRUE(t.hud->scoreText && t.hud->carpanText && t.hud->miniMap);
}

TEST(ArcadeSceneData, TheRivalWaitsInHisOwnPlaneAndStartsWithTheHero) {
    ArcadeScene t;
    AISpider* rival = t.Rival();
    ASSERT_NE(rival, nullptr);
    Spider& body = *rival->spider;
    EXPECT_FLOAT_EQ(body.GetTransform().Position().x, content::street::kRivalPlaneX);
    EXPECT_FALSE(body.Watched());
    // Hero and rival are both Spider bodies, so the HUD could bind to the wrong one.
    EXPECT_NE(t.hud->spider.Get(), &body);
    EXPECT_NE(body.webTemplate.name, t.arcade->spider->webTemplate.name);
    EXPECT_FALSE(rival->playing);
    // The laid buildings hold both kinds of catch box.
    EXPECT_FALSE(t.world.FindAll<Elevator>().empty());
    EXPECT_EQ(t.world.FindAll<Elevator1>().size(), t.world.FindAll<Elevator>().size());

    ASSERT_TRUE(t.ui.Click("start"));
    t.Frames(2);
    EXPECT_TRUE(rival->playing);
    // At 60 frames a second this is four seconds of play, after which the rival must have thrown
    // and still be in his plane.
    t.Frames(240);
    EXPECT_FALSE(sr::Trace::EventsNamed("probe thrown").empty());
    EXPECT_FLOAT_EQ(body.GetTransform().Position().x, content::street::kRivalPlaneX);
}
