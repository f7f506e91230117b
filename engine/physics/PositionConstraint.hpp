#pragma once
/// Moves its object to the weighted average of its sources' world positions, every frame after
/// animation (frame stage 8), while the component is live and the constraint is active.
///
/// Sources are weak: a destroyed source is skipped. With no live source, or weights summing to 0,
/// the object stays where it is. A body on the object is teleported there at the next step.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

#include <cstddef>
#include <vector>

namespace sr {

namespace detail {
class PhysicsImpl;
}

class Object;
class Transform;

struct ConstraintSource {
    ConstraintSource() = default;
    ConstraintSource(Transform& from, float sourceWeight = 1.0f);
    Ref<Object> source;
    float weight = 1.0f;
};

struct PositionConstraintDef {
    bool constraintActive = true;
    std::vector<ConstraintSource> sources{};
};

class PositionConstraint final : public Component {
public:
    explicit PositionConstraint(PositionConstraintDef def = {}) : def_(std::move(def)) {}

    bool ConstraintActive() const { return def_.constraintActive; }
    void SetConstraintActive(bool on) { def_.constraintActive = on; }

    /// Appends a source; returns its index.
    size_t AddSource(ConstraintSource source);
    void RemoveSource(size_t index);
    void SetSource(size_t index, ConstraintSource source);
    size_t SourceCount() const { return def_.sources.size(); }
    const ConstraintSource& GetSource(size_t index) const { return def_.sources.at(index); }

    /// Moves the object now (the physics system calls this in frame stage 8).
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsImpl;
    PositionConstraintDef def_;
    detail::PhysicsImpl* physics_ = nullptr;
};

} // namespace sr
