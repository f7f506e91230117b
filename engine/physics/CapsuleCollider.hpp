/*
 * Keeps a capsule's unscaled dimensions and derives the scaled shape from them on request. Setters
 * store values as given and call ShapeChanged only on a real change; limits are applied in Scaled,
 * so getters may return a negative or too short dimension.
 */
#pragma once
/// A capsule collider: a cylinder with half-sphere ends along one local axis, around `center`.

#include "engine/physics/Collider.hpp"

#include <algorithm>
#include <cmath>

namespace sr {

struct CapsuleColliderDef {
    float radius = 0.5f;
    /// Tip to tip along `axis`; a height below twice the radius makes a sphere.
    float height = 2.0f;
    CapsuleAxis axis = CapsuleAxis::Y;
    Vec3 center{};
    bool isTrigger = false;
};

class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(CapsuleColliderDef def = {})
        : Collider(ColliderShape::Capsule, def.center, def.isTrigger), radius_(def.radius),
          height_(def.height), axis_(def.axis) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        if (radius == radius_) return;
        radius_ = radius;
        ShapeChanged();
    }
    float Height() const { return height_; }
    void SetHeight(float height) {
        if (height == height_) return;
        height_ = height;
        ShapeChanged();
    }
    CapsuleAxis Axis() const { return axis_; }
    void SetAxis(CapsuleAxis axis) {
        if (axis == axis_) return;
        axis_ = axis;
        ShapeChanged();
    }

    WorldShape Scaled(Vec3 s) const override {
        const float a[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
        // Relies on the CapsuleAxis values being 0 to 2 in the x, y, z order of `a`.
        const int along = static_cast<int>(axis_);
        WorldShape w;
        w.shape = ColliderShape::Capsule;
        w.axis = axis_;
        // The ends must stay round, so the larger of the two cross-axis scales wins: radius 0.5
        // along Y at scale (2, 3, 1) gives 1.
        w.radius = std::max(radius_, 0.0f) * std::max(a[(along + 1) % 3], a[(along + 2) % 3]);
        // Never shorter than its two end caps: height 2 at scale (4, 1, 1) with radius 2 becomes
        // 4, a sphere.
        w.height = std::max(height_ * a[along], 2.0f * w.radius);
        return w;
    }

private:
    float radius_;
    float height_;
    CapsuleAxis axis_;
};

} // namespace sr
