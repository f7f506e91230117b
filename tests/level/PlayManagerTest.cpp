/*
 * Tests the play manager on a small scene built in code: which street becomes active, where the
 * finish object, the hero and the bomber land, and what a new start resets. A table test also
 * covers the stage lookup by play count. The other tests share one fixture, whose Build writes the
 * saved progress into the game manager, creates and wires the scene, and then runs one frame for
 * the set-up. Build has to come first, because the fixture's pointers are null until then. After
 * it a test disturbs the scene or calls StartGame, CreatePortal or StartGoblin directly, and reads
 * the resulting objects back.
 */
#include "LevelTestWorld.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/RenderSystem.hpp"
#include "level/FollowTarget.hpp"
#include "level/PlayManager.hpp"
#include "street/Elevator.hpp"
#include "street/Portal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

using namespace game;
using namespace game::test;

namespace {

TEST(StageTable, EveryRowAndTheLongStages) {
    struct Row {
        int32_t count;
        StageRow stage;
    };
    // The first number of a stage is the finish distance. From count 10 on, these rows fit 500 *
    // count + 500: 10 gives 5500, 11 gives 6000 and 25 gives 13000. For INT32_MAX that sum would
    // not fit in an int32_t, so the expected distance is the largest value instead.
    const Row rows[] = {
        {0, {600, 0, 0}},
        {1, {1000, 4, 6}},
        {2, {2500, 10, 15}},
        {3, {1200, 13, 18}},
        {4, {1400, 15, 20}},
        {5, {2000, 18, 23}},
        {6, {800, 20, 25}},
        {7, {4500, 20, 25}},
        {8, {2000, 22, 27}},
        {9, {3000, 24, 29}},
        {10, {5500, 26, 31}},
        {11, {6000, 26, 31}},
        {25, {13000, 26, 31}},
        // A count no play reaches (a save file edited by hand) keeps the distance in range.
        {INT32_MAX, {INT32_MAX, 26, 31}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(StageFor(row.count), row.stage) << "count " << row.count;
    // A negative count yields an empty optional, so a caller has to pick its own fallback before
    // reading the stage.
    EXPECT_FALSE(StageFor(-1).has_value());
}

/// A level scene in small: both street roots with their four children, templates that make
/// named objects, a floor, a follow camera and the finish object.
struct LevelFixture : LevelTestWorld {
    PlayManager* pm = nullptr;
    sr::Object* tuto = nullptr;
    sr::Object* endless = nullptr;
    sr::Object* floor = nullptr;
    sr::Object* finish = nullptr;
    FollowTarget* camera = nullptr;

    // Builds one street. The caller gives each street its own spawn z, so the position of a
    // spawned hero or bomber shows which street the play manager used.
    sr::Object& Root(const char* name, float spawnZ) {
        sr::Object& root = world.CreateObject(name);
        sr::Object& roof = world.CreateObject("SpawnRoof", &root);
        world.CreateObject("BornPos", &roof).GetTransform().SetPosition({30, 21, spawnZ});
        sr::Object& buildings = world.CreateObject("Buildings", &root);
        // One catch box on a building, one deeper in a building block.
        world.CreateObject("Elevator", &world.CreateObject("Building", &buildings)).AddComponent<Elevator>();
        // This box sits one level deeper than the first, so a search of fixed depth under
        // Buildings would find only one of the two.
        sr::Object& block = world.CreateObject("Block", &world.CreateObject("Row", &buildings));
        world.CreateObject("Elevator", &block).AddComponent<Elevator>();
        sr::Object& pickups = world.CreateObject("Pickups", &root);
        // Pickups start inactive, so finding them active later proves that a start switched them
        // on.
        for (const char* pickup : {"Coin", "Shield", "Coin"})
            world.CreateObject(pickup, &pickups).SetActive(false);
        world.CreateObject("FinishMarker", &root).GetTransform().SetPosition({30, 0, 600});
        return root;
    }

    /// Builds the scene with `tutoDone` and `count` in the game manager, and runs the set-up.
    void Build(bool tutoDone, int32_t count, int32_t designerFinishDis = 0) {
        // The progress goes in before the frame at the end of Build, because the set-up picks the
        // street and the distance from it.
        manager.tutoDone = tutoDone;
        manager.endlessDoneCount = count;
        tuto = &Root("TutoLevel", 5);
        endless = &Root("EndlessLevel", 8);
        floor = &world.CreateObject("Floor");
        floor->SetActive(false);
        finish = &world.CreateObject("Finish");
        // Only z is expected to change in the set-up. The 1 is a start value to be replaced, while
        // x = 30 and y = 2 must survive.
        finish->GetTransform().SetPosition({30, 2, 1});
        sr::Object& cam = world.CreateObject("Main Camera");
        cam.GetTransform().SetEulerAngles({10, 270, 0});
        camera = &cam.AddComponent<FollowTarget>();
        sr::Object& o = world.CreateObject("PlayManager");
        pm = &o.AddComponent<PlayManager>();
        pm->finishDis = designerFinishDis;
        pm->floor = floor;
        pm->tutoLevel = tuto;
        pm->endlessLevel = endless;
        pm->finishO = &finish->GetTransform();
        pm->mainCam = camera;
        // Heroes and bombers come out as plain named objects, so no behaviour of their own moves
        // them between a spawn and the check of its position.
        auto bare = [](sr::Object&) {};
        pm->spiderP = {"Hero", bare};
        pm->goblinP = {"Goblin", bare};
        // The portal template adds a real Portal, because CreatePortal fills in fields of that
        // component.
        pm->portalP = {"Portal", [](sr::Object& portal) { portal.AddComponent<Portal>(); }};
        // Everything the component refers to must be wired before this frame, since the set-up
        // runs in it.
        Frames(1);
    }
};

// The count decides the distance and a value already in finishDis is overwritten: with count -1
// and 77 preset, the result is 600.
TEST(PlayManagerSetUp, FinishObjectMovesToTheStageDistance) {
    struct Case {
        int32_t count;
        int32_t designerValue;
        float finishZ;
    };
    // A negative count (a save file edited by hand) is stage 0, not a finish at the spawn point.
    for (const Case& c : {Case{0, 0, 600}, Case{9, 0, 3000}, Case{25, 0, 13000}, Case{-1, 77, 600},
                          Case{INT32_MIN, 0, 600}}) {
        // The log is reached without a world and so outlives each fixture. Clearing it limits the
        // count below to this case.
        sr::Log::Clear();
        LevelFixture t;
        t.Build(true, c.count, c.designerValue);
        EXPECT_EQ(t.pm->finishDis, static_cast<int32_t>(c.finishZ)) << "count " << c.count;
        sr::Vec3 p = t.finish->GetTransform().Position();
        EXPECT_EQ(p, (sr::Vec3{30, 2, c.finishZ})) << "count " << c.count;
        EXPECT_EQ(t.manager.endlessDoneCount, std::max(c.count, 0)) << "the next booking makes it 1";
        const std::string logged =
            "PlayManager: endlessDoneCount " + std::to_string(c.count) + " is below 0; taken as 0";
        const auto& lines = sr::Log::Lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), logged), c.count < 0 ? 1 : 0);
    }
}

// With the tutorial not done, the set-up alone must leave a running play, as the test makes no
// StartGame call of its own. The hero stands exactly on the tutorial street's BornPos, z = 5.
TEST(PlayManagerSetUp, TutorialStreetSpawnsTheHeroOnlyInFog) {
    LevelFixture t;
    t.Build(false, 0);
    EXPECT_TRUE(t.tuto->ActiveSelf());
    EXPECT_FALSE(t.endless->ActiveSelf());
    EXPECT_TRUE(t.world.GetSystem<sr::RenderSystem>()->Settings().fog);
    ASSERT_EQ(t.Named("Hero").size(), 1u);
    EXPECT_TRUE(t.Named("Goblin").empty());
    sr::Transform& hero = t.Named("Hero")[0]->GetTransform();
    EXPECT_EQ(hero.Position(), (sr::Vec3{30, 21, 5}));
    EXPECT_EQ(t.pm->tempSpider.Get(), t.Named("Hero")[0]);
    EXPECT_EQ(t.pm->bornPos->GetObject().Name(), "BornPos");
    EXPECT_EQ(t.pm->builds->Name(), "Buildings");
    EXPECT_EQ(t.pm->takes->Name(), "Pickups");
    EXPECT_EQ(t.pm->finPos->GetObject().Name(), "FinishMarker");
    EXPECT_TRUE(t.floor->ActiveSelf());
    EXPECT_EQ(t.camera->target.Get(), &hero);
    ASSERT_EQ(t.pm->elevators.size(), 2u);
    // Both boxes must hold the hero's transform, the deeper one included.
    for (const auto& elevator : t.pm->elevators)
        EXPECT_EQ(elevator->spider.Get(), &hero);
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(t.manager.playing);
}

TEST(PlayManagerStartGame, EndlessStreetRemakesTheBomberBehindTheSpawnPoint) {
    LevelFixture t;
    t.Build(true, 0);
    EXPECT_FALSE(t.tuto->ActiveSelf());
    EXPECT_TRUE(t.endless->ActiveSelf());
    EXPECT_FALSE(t.world.GetSystem<sr::RenderSystem>()->Settings().fog);
    ASSERT_EQ(t.Named("Goblin").size(), 1u);
    sr::Object* first = t.Named("Goblin")[0];
    // The bomber keeps the spawn point's x and y and stands 30 units behind it in z: 8 - 30 = -22.
    EXPECT_EQ(first->GetTransform().Position(), (sr::Vec3{30, 21, 8 - 30}));

    // A second start must replace the bomber, not add one: the count stays 1 while the object is a
    // different one.
    t.pm->StartGame();
    t.Frames(1);
    ASSERT_EQ(t.Named("Goblin").size(), 1u);
    EXPECT_NE(t.Named("Goblin")[0], first);
    EXPECT_EQ(t.Named("Goblin")[0]->GetTransform().Position(), (sr::Vec3{30, 21, 8 - 30}));
    // The hero of the earlier start stays where he was.
    EXPECT_EQ(t.Named("Hero").size(), 2u);
}

TEST(PlayManagerStartGame, BringsBackEveryPickupAndStartsTime) {
    LevelFixture t;
    t.Build(false, 0);
    for (sr::Transform* pickup : t.pm->takes->GetTransform().Children())
        EXPECT_TRUE(pickup->GetObject().ActiveSelf());

    // Undoes by hand what a start sets up: one pickup taken, the floor off, time stopped and play
    // ended. StartGame has to restore each of them.
    t.pm->takes->GetTransform().GetChild(1)->GetObject().SetActive(false);
    t.floor->SetActive(false);
    t.world.SetTimeScale(0);
    t.manager.playing = false;
    t.pm->StartGame();
    for (sr::Transform* pickup : t.pm->takes->GetTransform().Children())
        EXPECT_TRUE(pickup->GetObject().ActiveSelf());
    EXPECT_TRUE(t.floor->ActiveSelf());
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(t.manager.playing);
    // StartGame spawned a new hero, so a camera still holding the earlier one would fail here.
    EXPECT_EQ(t.camera->target.Get(), &t.pm->tempSpider->GetTransform());
    // The catch boxes follow the newest hero.
    for (const auto& elevator : t.pm->elevators)
        EXPECT_EQ(elevator->spider.Get(), &t.pm->tempSpider->GetTransform());
}

TEST(PlayManager, PortalOpensTwentyUnitsAheadOfTheHero) {
    LevelFixture t;
    t.Build(false, 0);
    sr::Object& hero = t.world.CreateObject("Runner");
    hero.GetTransform().SetPosition({31, 14, 587});
    // The portal keeps the hero's x and y and adds 20 to z, so 587 becomes 607. A rotation with w
    // = 1 is no rotation at all.
    t.pm->CreatePortal(hero.GetTransform());
    ASSERT_TRUE(t.pm->tempPortal);
    EXPECT_EQ(t.pm->tempPortal->GetTransform().Position(), (sr::Vec3{31, 14, 607}));
    EXPECT_EQ(t.pm->tempPortal->GetTransform().Rotation().w, 1.0f);
    Portal* portal = t.pm->tempPortal->GetComponent<Portal>();
    EXPECT_TRUE(portal->suck);
    EXPECT_EQ(portal->spiderT.Get(), &hero.GetTransform());
}

// A frame lasts a sixtieth of a second, so 59 frames stay just short of the second and 61 are just
// past it. The margin of one frame on each side keeps rounding in the summed time from deciding
// the result. On the endless street the shot also stops time; on the tutorial street StartGoblin
// has no such effect.
TEST(PlayManager, BomberShotOnlyOnTheEndlessStreetAfterOneScaledSecond) {
    for (bool endless : {false, true}) {
        LevelFixture t;
        t.Build(endless, 0);
        t.pm->StartGoblin();
        t.Frames(59);
        EXPECT_FALSE(t.camera->lookingAtGoblin);
        t.Frames(2);
        EXPECT_EQ(t.camera->lookingAtGoblin, endless) << "endless " << endless;
        EXPECT_EQ(t.world.GetTime().timeScale, endless ? 0.0f : 1.0f);
    }
}

} // namespace
