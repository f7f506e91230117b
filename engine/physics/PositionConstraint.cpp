/*
 * Moves an object to the weighted mean position of its sources. The component is registered with
 * the physics bridge while live, and Apply does the move. Sources are addressed by their index in
 * a list.
 */
#include "engine/physics/PositionConstraint.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/detail/PhysicsImpl.hpp"

#include <cmath>

namespace sr {

ConstraintSource::ConstraintSource(Transform& from, float sourceWeight)
    : source(&from.GetObject()), weight(sourceWeight) {}

size_t PositionConstraint::AddSource(ConstraintSource source) {
    def_.sources.push_back(source);
    return def_.sources.size() - 1;
}

// Later sources shift down one, so their indices from AddSource go stale.
void PositionConstraint::RemoveSource(size_t index) {
    if (index < def_.sources.size())
        def_.sources.erase(def_.sources.begin() + static_cast<std::ptrdiff_t>(index));
}

void PositionConstraint::SetSource(size_t index, ConstraintSource source) {
    def_.sources.at(index) = source;
}

void PositionConstraint::Apply() {
    if (!def_.constraintActive) return;
    Vec3 sum{};
    float total = 0;
    // Sources whose object is gone count in neither sum: x = 0 at weight 1 and x = 10 at weight 3
    // give 30 / 4 = 7.5.
    for (const ConstraintSource& s : def_.sources)
        if (Object* o = s.source.Get()) {
            sum += o->GetTransform().Position() * s.weight;
            total += s.weight;
        }
    // With no sources, or weights that cancel out, the object stays put.
    if (std::fabs(total) < 1e-12f) return;
    const Vec3 target = sum / total;
    // Unchanged places leave the stamp alone, so a resting constraint costs the physics nothing.
    if (target != GetTransform().Position()) GetTransform().SetPosition(target);
}

void PositionConstraint::OnEnable() {
    if (auto* system = GetWorld().GetSystem<PhysicsWorld>()) {
        physics_ = &system->Impl();
        physics_->AddConstraint(*this);
    }
}

void PositionConstraint::OnDisable() {
    if (physics_) physics_->RemoveConstraint(*this);
    physics_ = nullptr;
}

} // namespace sr
