#pragma once
// A headless world with physics, and helpers that keep physics tests short.

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/PositionConstraint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace sr::test {

/// Names parameterised cases after their `name` field.
struct CaseName {
    template <class T> std::string operator()(const testing::TestParamInfo<T>& p) const {
        return p.param.name;
    }
};

/// Counts OnTriggerEnter and keeps the other collider's object names.
class TriggerLog : public Component {
public:
    std::vector<std::string> others;
    int Count() const { return static_cast<int>(others.size()); }

protected:
    void OnTriggerEnter(Collider& other) override { others.push_back(other.GetObject().Name()); }
};

struct PhysicsTestWorld : TestWorld {
    explicit PhysicsTestWorld(PhysicsSettings settings = {})
        : physics(world.AddSystem(std::make_unique<PhysicsWorld>(settings))) {}

    PhysicsWorld& physics;

    /// A static solid box whose top face is at `topY`.
    Object& CreateFloor(float topY = 0, Vec3 size = {200, 1, 200}) {
        Object& o = world.CreateObject("floor");
        o.GetTransform().SetPosition({0, topY - size.y * 0.5f, 0});
        o.AddComponent<BoxCollider>(BoxColliderDef{.size = size});
        return o;
    }

    /// An object with a body and a sphere collider, with a trigger log.
    Object& CreateBall(std::string name, Vec3 position, RigidBodyDef body = {},
                       SphereColliderDef sphere = {}) {
        Object& o = world.CreateObject(std::move(name));
        o.GetTransform().SetPosition(position);
        o.AddComponent<RigidBody>(body);
        o.AddComponent<SphereCollider>(sphere);
        o.AddComponent<TriggerLog>();
        return o;
    }

    /// An object with a box collider and a trigger log, static unless `body` is given.
    Object& CreateBox(std::string name, Vec3 position, BoxColliderDef box,
                      const RigidBodyDef* body = nullptr) {
        Object& o = world.CreateObject(std::move(name));
        o.GetTransform().SetPosition(position);
        if (body) o.AddComponent<RigidBody>(*body);
        o.AddComponent<BoxCollider>(box);
        o.AddComponent<TriggerLog>();
        return o;
    }

    static int Hits(Object& o) { return o.GetComponent<TriggerLog>()->Count(); }
};

} // namespace sr::test
