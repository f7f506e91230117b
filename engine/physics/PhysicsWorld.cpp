/*
 * Forwards the public physics interface to the PhysicsImpl that the constructor builds from the
 * settings and this object owns.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/physics/detail/PhysicsImpl.hpp"

namespace sr {

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : impl_(std::make_unique<detail::PhysicsImpl>(settings)) {}

// Defaulted here because unique_ptr needs the complete PhysicsImpl type to delete it, and the
// header only declares that class.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::Gravity() const {
    return impl_->Gravity();
}
void PhysicsWorld::SetGravity(Vec3 gravity) {
    impl_->SetGravity(gravity);
}
size_t PhysicsWorld::BodyCount() const {
    return impl_->BodyCount();
}
size_t PhysicsWorld::ColliderCount() const {
    return impl_->ColliderCount();
}
size_t PhysicsWorld::JointCount() const {
    return impl_->JointCount();
}

PhysicsWorld::StepCounts PhysicsWorld::LastStepCounts() const {
    return impl_->LastStepCounts();
}

PhysicsCensus PhysicsWorld::Census() const {
    return impl_->Census();
}

// The world argument is not needed, as the implementation steps what has been added to it.
void PhysicsWorld::PhysicsStep(World& /*world*/, float dt) {
    impl_->Step(dt);
}
void PhysicsWorld::Constrain(World& /*world*/) {
    impl_->Constrain();
}

} // namespace sr
