#pragma once
/// What the physics holds at one moment, as plain values: every body, collider and joint in the
/// simulation with its pose. For measuring the bridge against Bullet on its own (the benchmark
/// that steps the same load in a bare Bullet world), not for game code.

#include "engine/core/Math.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <vector>

namespace sr {

struct PhysicsCensus {
    struct Body {
        Vec3 position{};
        Quat rotation{};
        Vec3 velocity{}, angularVelocity{};
        float mass = 1;
        bool kinematic = false;
        /// In Bullet's dynamics world (bodies with solid colliders, and every dynamic one).
        bool inWorld = false;
        /// Bullet's damping and gravity as the bridge gave them.
        float linearDamping = 0, angularDamping = 0;
        Vec3 gravity{};
        /// Bullet's per-axis factors: 0 where a lock holds the body.
        Vec3 linearFactor{1, 1, 1}, angularFactor{1, 1, 1};
    };
    struct Collider {
        int body = -1; ///< index into `bodies`; -1 for a static collider
        WorldShape shape{};
        Vec3 position{};
        Quat rotation{};
        bool trigger = false;
    };
    struct Joint {
        int body = 0;     ///< index into `bodies`
        int partner = -1; ///< -1: held to the world
        /// The hinge's frames in the world (its axis is their z), at the two bodies.
        Vec3 pivot{}, partnerPivot{};
        Quat frame{}, partnerFrame{};
        bool spring = false;
    };
    PhysicsSettings settings;
    std::vector<Body> bodies;
    std::vector<Collider> colliders;
    std::vector<Joint> joints;
};

} // namespace sr
