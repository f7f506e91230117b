#pragma once
/// A box collider: `size` along the object's local axes, centred on `center`.

#include "engine/physics/Collider.hpp"

#include <cmath>

namespace sr {

struct BoxColliderDef {
    /// Local units, before the object's scale.
    Vec3 size{1, 1, 1};
    Vec3 center{};
    bool isTrigger = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(BoxColliderDef def = {})
        : Collider(ColliderShape::Box, def.center, def.isTrigger), size_(def.size) {}

    Vec3 Size() const { return size_; }
    /// May change every frame; the simulation takes the new size at the next step.
    void SetSize(Vec3 size) {
        if (size == size_) return;
        size_ = size;
        ShapeChanged();
    }

    WorldShape Scaled(Vec3 s) const override {
        WorldShape w;
        w.shape = ColliderShape::Box;
        w.halfExtents = {std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f,
                         std::fabs(size_.z * s.z) * 0.5f};
        return w;
    }

private:
    Vec3 size_;
};

} // namespace sr
