#pragma once
/// A sphere collider of `radius` around `center`.

#include "engine/physics/Collider.hpp"

#include <algorithm>
#include <cmath>

namespace sr {

struct SphereColliderDef {
    /// Local units; scaled by the largest axis of the object's world scale.
    float radius = 0.5f;
    Vec3 center{};
    bool isTrigger = false;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(SphereColliderDef def = {})
        : Collider(ColliderShape::Sphere, def.center, def.isTrigger), radius_(def.radius) {}

    float Radius() const { return radius_; }
    /// May change every step; negative values count as 0.
    void SetRadius(float radius) {
        if (radius == radius_) return;
        radius_ = radius;
        ShapeChanged();
    }

    WorldShape Scaled(Vec3 s) const override {
        WorldShape w;
        w.shape = ColliderShape::Sphere;
        w.radius = std::max(radius_, 0.0f) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        return w;
    }

private:
    float radius_;
};

} // namespace sr
