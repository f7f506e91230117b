// One physics step with the level scene's load: 400 static colliders (buildings, pickups and
// markers), 100 kinematic trigger cars moving every step, 30 catch boxes resized every step,
// 5 dynamic bodies (the hero hanging on his strand, two bombs, a probe) and 2 hinge joints.

#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace sr;

constexpr float kDt = Time::kStep;

struct LevelLoad {
    World world;
    PhysicsWorld& physics = world.AddSystem(std::make_unique<PhysicsWorld>());
    std::vector<Object*> cars;
    std::vector<BoxCollider*> catchBoxes;
    std::vector<Object*> bombs;
    Object* probe = nullptr;
    int step = 0;

    Object& Place(const char* name, Vec3 at) {
        Object& o = world.CreateObject(name);
        o.GetTransform().SetPosition(at);
        return o;
    }

    LevelLoad() {
        // 300 buildings in two rows, 60 pickups and 40 markers along the street: 400 static.
        for (int i = 0; i < 150; ++i)
            for (float side : {-1.0f, 1.0f}) {
                const float height = 20 + static_cast<float>(i % 5) * 5;
                Place("building", {side * 28, height * 0.5f, static_cast<float>(i) * 10})
                    .AddComponent<BoxCollider>(BoxColliderDef{.size = {8, height, 8}});
            }
        for (int i = 0; i < 60; ++i)
            Place("pickup", {0, 4 + static_cast<float>(i % 3) * 2, static_cast<float>(i) * 25})
                .AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f, .isTrigger = true});
        for (int i = 0; i < 40; ++i)
            Place("marker", {i % 2 ? 7.5f : 0.0f, 5, static_cast<float>(i) * 37.5f})
                .AddComponent<BoxCollider>(BoxColliderDef{.size = {10, 10, 0.5f}, .isTrigger = true});
        // 30 catch boxes by the buildings, resized every step as the hero's height changes.
        for (int i = 0; i < 30; ++i)
            catchBoxes.push_back(
                &Place("catch", {24.4f, 12, static_cast<float>(i) * 10})
                     .AddComponent<BoxCollider>(BoxColliderDef{.size = {2, 8, 8}, .isTrigger = true}));
        // 100 kinematic cars with trigger boxes on four lanes beside the hero's line.
        const float lanes[] = {-10, -7, 7, 10};
        for (int i = 0; i < 100; ++i) {
            const int row = i / 4;
            Object& car = Place("car", {lanes[i % 4], 0.75f, static_cast<float>(row) * 60});
            car.AddComponent<RigidBody>(RigidBodyDef{.isKinematic = true});
            car.AddComponent<BoxCollider>(BoxColliderDef{.size = {2, 1.5f, 4}, .isTrigger = true});
            cars.push_back(&car);
        }
        // The hero hanging on a strand from a kinematic anchor: two hinges.
        Object& anchor = Place("anchor", {0, 30, 20});
        auto& anchorBody = anchor.AddComponent<RigidBody>(RigidBodyDef{.isKinematic = true});
        Object& strand = Place("strand", {0, 16, 20});
        auto& strandBody = strand.AddComponent<RigidBody>(RigidBodyDef{.mass = 5});
        strand.AddComponent<SphereCollider>(
            SphereColliderDef{.radius = 0.3f, .center = {0, 14, 0}, .isTrigger = true});
        strand.AddComponent<HingeJoint>(HingeJointDef{.connectedBody = &anchorBody,
                                                      .massScale = 0.01f,
                                                      .anchor = {0, 14, 0},
                                                      .useSpring = true,
                                                      .spring = {.spring = 2000}});
        Object& hero = Place("hero", {0, 15, 20});
        auto& heroBody =
            hero.AddComponent<RigidBody>(RigidBodyDef{.mass = 15, .lockRotation = {true, true, true}});
        hero.AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.4f, .height = 1.8f});
        hero.AddComponent<HingeJoint>(
            HingeJointDef{.connectedBody = &strandBody, .massScale = 1.5f, .connectedMassScale = 2});
        heroBody.SetVelocity({0, 0, 8});
        // Two bombs at 70 units a second and a falling probe.
        for (int i = 0; i < 2; ++i) {
            Object& bomb = Place("bomb", {0, 10, 0});
            bomb.AddComponent<RigidBody>(RigidBodyDef{.useGravity = false});
            bomb.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.3f, .isTrigger = true});
            bombs.push_back(&bomb);
        }
        probe = &Place("probe", {0, 20, 0});
        probe->AddComponent<RigidBody>();
        probe->AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.3f, .isTrigger = true});
    }

    /// What game code does between two steps: cars drive, catch boxes follow the hero, bombs and
    /// probes are thrown again.
    void Move() {
        ++step;
        for (Object* car : cars) {
            Transform& t = car->GetTransform();
            t.Translate({0, 0, -5 * kDt});
            if (t.Position().z < -60) t.Translate({0, 0, 1500});
        }
        const float size = 8 + 2 * std::sin(static_cast<float>(step) * 0.1f);
        for (BoxCollider* box : catchBoxes)
            box->SetSize({2, size, 8});
        if (step % 40 == 0)
            for (size_t i = 0; i < bombs.size(); ++i) {
                bombs[i]->GetTransform().SetPosition({0, 8 + static_cast<float>(i), 0});
                bombs[i]->GetComponent<RigidBody>()->SetVelocity({0, 0, 70});
            }
        if (step % 100 == 0) {
            probe->GetTransform().SetPosition({0, 20, 0});
            probe->GetComponent<RigidBody>()->SetVelocity({0, 0, 20});
        }
    }
};

void BM_PhysicsLevelStep(benchmark::State& state) {
    LevelLoad level;
    for (int i = 0; i < 50; ++i) {
        level.Move();
        level.physics.PhysicsStep(level.world, kDt);
    }
    for (auto _ : state) {
        level.Move();
        level.physics.PhysicsStep(level.world, kDt);
    }
    state.counters["bodies"] = static_cast<double>(level.physics.BodyCount());
    state.counters["colliders"] = static_cast<double>(level.physics.ColliderCount());
    state.counters["joints"] = static_cast<double>(level.physics.JointCount());
}
BENCHMARK(BM_PhysicsLevelStep)->Unit(benchmark::kMicrosecond);

} // namespace
