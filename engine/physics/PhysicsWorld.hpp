#pragma once
/// The physics bridge: rigid bodies, colliders, trigger events, hinge joints and position
/// constraints, simulated by Bullet.
///
/// Add it to a world before any object with a physics component is built:
///     world.AddSystem(std::make_unique<PhysicsWorld>());
/// Components find it with `GetWorld().GetSystem<PhysicsWorld>()` and join it while they are live
/// (OnEnable to OnDisable), so deactivated and destroyed objects leave the simulation.
///
/// One physics step (frame stage 4, after every component's OnPhysicsStep):
///   1. push what code changed since the last step: transforms whose WorldStamp grew, collider
///      sizes; moves by code are teleports;
///   2. apply the impulses collected since the last step;
///   3. one Bullet step: bodies integrated, contacts and joints solved;
///   4. remove joints whose force exceeded their break force (their components are destroyed);
///   5. write dynamic bodies back to their transforms, parents before children;
///   6. find the trigger overlaps that began in this step and deliver OnTriggerEnter.
/// Frame stage 8 (Constrain) moves the objects of active position constraints.
/// Nothing reaches game code while Bullet runs, so callbacks may add, remove and move freely.

#include "engine/core/Math.hpp"
#include "engine/core/System.hpp"

#include <cstddef>
#include <memory>

namespace sr {

namespace detail {
class PhysicsImpl;
}
struct PhysicsCensus;

struct PhysicsSettings {
    /// World units per second squared.
    Vec3 gravity{0, -9.81f, 0};
    /// Sequential-impulse iterations per step. 50 keeps a heavy body hanging from a light hinged
    /// link rigid; Bullet's default of 10 lets such a chain stretch (docs/engine.md, "Physics").
    int solverIterations = 50;
    /// A step's iterations end early once one whole iteration's corrections, squared and summed
    /// ((units/s)^2), fall below this: a converged chain stops paying for the other iterations.
    /// 1e-10 is below what a float velocity of a running hero can still take in.
    float solverTolerance = 1e-10f;
    /// Fraction of a joint's position error corrected per step (Bullet's ERP for joints).
    float jointErrorReduction = 0.2f;
};

class PhysicsWorld final : public System {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 Gravity() const;
    /// Applies to every body that uses gravity, at once.
    void SetGravity(Vec3 gravity);

    /// Live bodies, colliders and joints that joined the simulation.
    size_t BodyCount() const;
    size_t ColliderCount() const;
    /// Hinge joints whose Bullet constraint exists (both bodies are in the simulation).
    size_t JointCount() const;

    /// What the last step read again from the transforms: the bodies whose pose was pushed and
    /// the colliders refreshed (a change at or above their transform, or a new size).
    struct StepCounts {
        size_t bodiesPushed = 0;
        size_t collidersRefreshed = 0;
    };
    StepCounts LastStepCounts() const;
    /// Every body, collider and joint in the simulation now (PhysicsCensus.hpp).
    PhysicsCensus Census() const;

    void PhysicsStep(World& world, float dt) override;
    void Constrain(World& world) override;

    /// The bridge behind the engine's physics components; not for game code.
    detail::PhysicsImpl& Impl() { return *impl_; }

private:
    std::unique_ptr<detail::PhysicsImpl> impl_;
};

} // namespace sr
