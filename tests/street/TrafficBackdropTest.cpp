// The traffic's lanes and loop-back, the backdrop's rows and the prop spawner.

#include "content/Systems.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "street/BackBuildingsManager.hpp"
#include "street/CarManager.hpp"
#include "street/MoveCar.hpp"
#include "street/OtoObjCreator.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace game::test {
namespace {

using sr::test::kStep;

// A car without gravity that is moved by its own component. Its 4-unit length lies along x in the
// template, and the loop-back test counts on that length pointing along z once the car is laid.
sr::ObjectTemplate CarTemplate(const char* name) {
    return {
        name, [](sr::Object& root) {
            root.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.useGravity = false, .isKinematic = true});
            root.AddComponent<sr::BoxCollider>(sr::BoxColliderDef{.size = {4, 1.5f, 2}, .isTrigger = true});
            root.AddComponent<sr::MeshRenderer>();
            auto& car = root.AddComponent<MoveCar>();
            // Pure red and pure blue share no channel, so a test can tell from the material which
            // one was taken.
            car.colors = {{1, 0, 0}, {0, 0, 1}};
        }};
}

struct TrafficWorld : ::testing::Test, sr::test::TestWorld {
    CarManager* manager = nullptr;

    TrafficWorld() { content::AddGameSystems(world); }

    // Without volume the marker is only a position for the manager to read. With it, a trigger 60
    // wide and 1 deep spans all four lanes and carries the CarEndTrigger that sends cars back.
    sr::Object& Marker(const char* name, float z, bool volume) {
        sr::Object& m = world.CreateObject(name);
        m.GetTransform().SetPosition({0, 0, z});
        if (volume) {
            m.AddComponent<sr::BoxCollider>(sr::BoxColliderDef{.size = {60, 10, 1}, .isTrigger = true});
            m.AddComponent<CarEndTrigger>();
        }
        return m;
    }
    /// A traffic manager whose stretch runs from z `born` to z `back`; the -z cars come back at `front`.
    void MakeManager(float born, float front, float back) {
        sr::Object& o = world.CreateObject("Traffic");
        // The object stays inactive while its fields are filled; each test switches it on when the
        // manager is complete.
        o.SetActive(false);
        manager = &o.AddComponent<CarManager>();
        manager->carEndTriggerBorn = &Marker("Born", born, false);
        manager->carEndTriggerDeadFrontCars = &Marker("Front", front, false);
        manager->carEndTriggerDeadBackCars = &Marker("Back", back, false);
        manager->cars = {CarTemplate("CarA"), CarTemplate("CarB")};
        manager->carHeight = 0.75f;
        sr::Transform* lanes[4];
        // From x -6 to 6 for one to four, so a car's x tells its lane.
        const float xs[4] = {-6, -2, 2, 6};
        for (int i = 0; i < 4; ++i) {
            lanes[i] = &world.CreateObject("Lane", &o).GetTransform();
            lanes[i]->SetLocalPosition({xs[i], 0, 0});
        }
        manager->one = lanes[0];
        manager->two = lanes[1];
        manager->three = lanes[2];
        manager->four = lanes[3];
        manager->carsT = &world.CreateObject("Cars", &o).GetTransform();
    }
};

TEST_F(TrafficWorld, LaysAWholeCarForEveryFortyUnitsInEachLaneFromTheStartMarker) {
    MakeManager(100, 1000, 1100);
    manager->GetObject().SetActive(true);
    Steps(1);
    // The stretch from 100 to 1100 is 1000 long, and 1000 / 40 gives 25 cars in each lane, 100 in
    // all.
    EXPECT_EQ(manager->tempCarCount, 25);
    ASSERT_EQ(manager->carsT->ChildCount(), 100u);
    std::map<float, int> perLane;
    std::map<float, float> firstZ;
    for (sr::Transform* car : manager->carsT->Children()) {
        const sr::Vec3 p = car->Position();
        EXPECT_FLOAT_EQ(p.y, 0.75f);
        // Children come in laying order, so the first car seen at a given x is the first one laid
        // in that lane. The cars of a lane share exactly the same x, which is what makes it usable
        // as a key.
        if (perLane[p.x]++ == 0) firstZ[p.x] = p.z;
    }
    ASSERT_EQ(perLane.size(), 4u);
    for (auto [x, n] : perLane) {
        EXPECT_EQ(n, 25) << "lane " << x;
        EXPECT_NEAR(firstZ[x], 100, 0.2) << "the first car stands at the start marker";
    }
    // Each car lies (j - 1) times its own spacing from the start: 35 to 39 units a slot.
    const auto& cars = manager->carsT->Children();
    for (size_t j = 1; j < 25; ++j) {
        // Index 0 is the car at the start, so car j is j slots away. For j = 2 the offset lies
        // between 70 and 78, and the 0.2 allows for the step already driven.
        const float offset = cars[j]->Position().z - 100;
        EXPECT_GE(offset, 35.0f * static_cast<float>(j) - 0.2f);
        EXPECT_LE(offset, 39.0f * static_cast<float>(j) + 0.2f);
    }
    // Lanes one and three drive toward +z, two and four toward -z; both loop back where stated.
    Steps(1);
    // With 25 cars per lane laid one lane after another, index 5 is in lane one and index 30 in
    // lane two.
    const float z0 = cars[5]->Position().z, z1 = cars[30]->Position().z;
    Steps(10);
    EXPECT_NEAR(cars[5]->Position().z - z0, 5 * 10 * kStep, 1e-3);
    EXPECT_NEAR(cars[30]->Position().z - z1, -5 * 10 * kStep, 1e-3);
    // A car heading for +z returns to the start marker at 100, one heading for -z to the front
    // marker at 1000.
    EXPECT_FLOAT_EQ(cars[5]->GetObject().GetComponent<MoveCar>()->bornAgainPosZ, 100);
    EXPECT_FLOAT_EQ(cars[30]->GetObject().GetComponent<MoveCar>()->bornAgainPosZ, 1000);
}

TEST_F(TrafficWorld, AStretchShorterThanFortyUnitsHasNoCarsAndARelayClearsTheOldOnes) {
    // 39.5 / 40 is cut to 0, so not even one car fits.
    MakeManager(0, 30, 39.5f);
    manager->GetObject().SetActive(true);
    Steps(1);
    EXPECT_EQ(manager->carsT->ChildCount(), 0u);
    manager->FindStartandFinishPos(0, 80);
    Steps(1);
    // A stretch of 80 holds two cars in each of the four lanes.
    EXPECT_EQ(manager->carsT->ChildCount(), 8u);
    manager->FindStartandFinishPos(0, 40);
    Steps(1);
    // One car per lane. If the earlier cars were kept, 12 would be counted here.
    EXPECT_EQ(manager->carsT->ChildCount(), 4u);
}

TEST_F(TrafficWorld, ACarAtAnEndMarkerJumpsBackWithItsColliderOffForOneSecond) {
    // A stretch of 40 gives a single car per lane, so child 0 is the one car of lane one.
    MakeManager(0, 500, 40);
    manager->GetObject().SetActive(true);
    Steps(1);
    ASSERT_EQ(manager->carsT->ChildCount(), 4u);
    sr::Transform& car = *manager->carsT->GetChild(0); // lane one, toward +z
    MoveCar& move = *car.GetObject().GetComponent<MoveCar>();
    // The return point is moved below zero, so the loop can recognise the jump by z no longer
    // being above 0.
    move.bornAgainPosZ = -20;
    car.SetPosition({-6, 0.75f, 7});
    Marker("End", 10, true);
    // Reaches the marker's face after about 0.2 s (half its 4-unit length ahead of z 8).
    int frames = 0;
    // The limit keeps the test from running forever if the car is never sent back; the assertion
    // after it reports that case.
    while (car.Position().z > 0 && frames < 200) {
        Steps(1);
        ++frames;
    }
    ASSERT_LT(frames, 200) << "the car never looped back";
    // The tolerance covers what the car drives on after the jump within the same step.
    EXPECT_NEAR(car.Position().z, -20, 0.2);
    EXPECT_FLOAT_EQ(car.Position().x, -6);
    EXPECT_TRUE(car.GetObject().ActiveSelf());
    EXPECT_FALSE(move.boxCollider->Enabled());
    // These 45 steps still fall within the second and the 10 after them lead past it, so the
    // moment the collider returns is bracketed from both sides.
    Steps(45);
    EXPECT_FALSE(move.boxCollider->Enabled());
    Steps(10);
    EXPECT_TRUE(move.boxCollider->Enabled());
}

TEST_F(TrafficWorld, AnotherBodyDoesNotSendACarBack) {
    MakeManager(0, 500, 40);
    manager->GetObject().SetActive(true);
    Steps(1);
    sr::Transform& car = *manager->carsT->GetChild(0);
    car.SetPosition({-6, 0.75f, 7});
    sr::Object& other = world.CreateObject("Hero");
    // The body spans z 7 to 9 and the car's box reaches it from the first step, so the overlap is
    // there at once. It carries no CarEndTrigger, and that is why the car must drive on.
    other.GetTransform().SetPosition({-6, 0.75f, 8});
    other.AddComponent<sr::BoxCollider>(sr::BoxColliderDef{.size = {2, 2, 2}, .isTrigger = true});
    Steps(5);
    // A car sent back would be near z 0, so any z above 7 shows that it kept going.
    EXPECT_GT(car.Position().z, 7);
    EXPECT_TRUE(car.GetObject().GetComponent<MoveCar>()->boxCollider->Enabled());
}

TEST_F(TrafficWorld, ACarTakesOneOfItsColours) {
    MakeManager(0, 500, 400);
    manager->GetObject().SetActive(true);
    Steps(1);
    int red = 0, blue = 0;
    for (sr::Transform* car : manager->carsT->Children()) {
        const sr::Color c =
            car->GetObject().GetComponent<sr::MeshRenderer>()->material.GetColor(sr::Material::kBaseColor);
        if (c.r == 1 && c.b == 0) ++red;
        if (c.r == 0 && c.b == 1) ++blue;
    }
    // 400 / 40 makes 10 cars in each of four lanes. A total of 40 shows that no car has a third
    // colour or a mixture of the two.
    EXPECT_EQ(red + blue, 40);
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
}

struct BackdropWorld : ::testing::Test, sr::test::TestWorld {};

TEST_F(BackdropWorld, SixteenRowsFromFiveHundredTwelveBeforeTheStart) {
    sr::Object& o = world.CreateObject("Backdrop");
    auto& backdrop = o.AddComponent<BackBuildingsManager>();
    backdrop.buildingsTemplates = {{"Tall", [](sr::Object&) {}}, {"Wide", [](sr::Object&) {}}};
    // No step is taken afterwards, so the buildings must stand when the call returns. The start
    // moves 512 back and the end 1024 on: 0 becomes -512 and 600 becomes 1624.
    backdrop.FindStartAndEndPos(0, 600);
    EXPECT_EQ(backdrop.startPosZ, -512);
    EXPECT_EQ(backdrop.endPosZ, 1624);
    EXPECT_EQ(backdrop.tempBuildingCount, 17);
    // 16 rows of 17 buildings.
    ASSERT_EQ(o.GetTransform().ChildCount(), 272u);
    std::map<float, int> perRow;
    float lowest = 1e9f, highest = -1e9f;
    for (size_t k = 0; k < 272; ++k) {
        const sr::Vec3 p = o.GetTransform().GetChild(k)->Position();
        ++perRow[p.x];
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
        // Heights are whole numbers.
        EXPECT_EQ(p.y, std::floor(p.y));
        // Buildings are laid row by row, 17 to a row, so the remainder is the place within the
        // row.
        const size_t j = k % 17;
        if (j == 0) {
            EXPECT_EQ(p.z, -512);
        }
        // Each place adds its own spacing of 80 to 119 units. The third building, j = 2, lies
        // between -352 and -274.
        EXPECT_GE(p.z, -512 + 80.0f * static_cast<float>(j));
        EXPECT_LE(p.z, -512 + 119.0f * static_cast<float>(j));
    }
    ASSERT_EQ(perRow.size(), 16u);
    EXPECT_EQ(perRow.begin()->first, -1600);
    EXPECT_EQ(perRow.rbegin()->first, -100);
    EXPECT_GE(lowest, -100);
    EXPECT_LE(highest, 129);
    EXPECT_LT(lowest, 0) << "some stand partly below the ground";

    // Bounds are cut toward zero, and a second call adds to the first backdrop.
    backdrop.FindStartAndEndPos(-0.9f, -400.7f);
    EXPECT_EQ(backdrop.startPosZ, -512);
    EXPECT_EQ(backdrop.endPosZ, 624);
    EXPECT_EQ(backdrop.tempBuildingCount, 9);
    // The second call adds 16 rows of 9, so 144, and the 272 from the first stay.
    EXPECT_EQ(o.GetTransform().ChildCount(), 272u + 144u);
}

TEST_F(BackdropWorld, APropSpawnerPlacesOneOfItsPropsAsItsChild) {
    std::map<std::string, int> seen;
    for (int i = 0; i < 40; ++i) {
        sr::Object& spot = world.CreateObject("Spot");
        spot.GetTransform().SetPosition({10, 0, static_cast<float>(i)});
        auto& spawner = spot.AddComponent<OtoObjCreator>();
        spawner.objTemplates = {{"Bench",
                                 [](sr::Object& r) {
                                     // The prop sets its own local offset. It must keep that under
                                     // the spot, so the spawner may not reset the local position.
                                     r.GetTransform().SetLocalPosition({0, 0.5f, 0});
                                 }},
                                {"Lamp", [](sr::Object& r) {
                                     r.GetTransform().SetLocalPosition({0, 0.5f, 0});
                                 }}};
        Steps();
        ASSERT_EQ(spot.GetTransform().ChildCount(), 1u);
        sr::Transform& prop = *spot.GetTransform().GetChild(0);
        EXPECT_EQ(prop.LocalPosition(), (sr::Vec3{0, 0.5f, 0}));
        ++seen[prop.GetObject().Name()];
    }
    // Over 40 spots both props must turn up; missing one by chance is practically impossible at
    // even odds.
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
} // namespace game::test
