#pragma once
// Bullet's hinge plus what the engine's hinge joint adds: an implicit spring row and per-joint
// mass scales, and the solver that honours those scales.
//
// Bullet's sequential-impulse solver takes every body's inverse mass from the body, shared by all
// of its constraints. JointSolver replaces the solver's routine for joint rows: rows of a
// ScaledHinge are solved with the joint's scaled inverse masses (in the row's effective mass and
// in the impulse given to each body); every other row goes to Bullet's own routine.

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace sr::detail {

/// The turn of A relative to B about the hinge axis since joining, in radians in (-pi, pi]
/// (HingeJoint::Angle and the spring row both read it). `join` is B^-1 * A at the moment of
/// joining and `axisA` the unit hinge axis in A's frame.
btScalar HingeTwist(const btQuaternion& rotationA, const btQuaternion& rotationB, const btQuaternion& join,
                    const btVector3& axisA);

class ScaledHinge final : public btHingeConstraint {
public:
    /// Marks constraints whose rows JointSolver scales (btTypedConstraint's user type).
    static constexpr int kUserType = 0x48494e47;

    /// `frameA` and `frameB` hold the hinge axis as their z column, as Bullet's hinge wants.
    ScaledHinge(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB,
                const btQuaternion& join, const btVector3& axisA);

    btScalar massScaleA = 1;
    btScalar massScaleB = 1;
    bool springOn = false;
    /// N m per radian, N m s per radian, radians.
    btScalar stiffness = 0;
    btScalar damping = 0;
    btScalar target = 0;

    /// Current angle from the bodies' simulated rotations, radians.
    btScalar Twist() const;

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;

private:
    bool SpringActive() const { return springOn && (stiffness > 0 || damping > 0); }

    btQuaternion join_;
    btVector3 axisA_;
    int baseRows_ = 0;
};

class JointSolver final : public btSequentialImpulseConstraintSolver {
public:
    struct Scales {
        const void* constraint;
        btScalar a;
        btScalar b;
    };
    /// What a joint row's impulse does to its two bodies, worked out at the step's set-up (a row's
    /// bodies, axes and masses do not change between the step's iterations).
    struct RowResponse {
        btVector3 linearA, angularA, linearB, angularB;
        /// The same with each body's axis locks applied: what a unit impulse adds to its velocities.
        btVector3 pushLinearA{0, 0, 0}, pushAngularA{0, 0, 0}, pushLinearB{0, 0, 0}, pushAngularB{0, 0, 0};
        btScalar denominator = 0;
        /// The row's target velocity: Bullet stores it as an impulse under the unscaled effective
        /// mass, and neither changes between iterations.
        btScalar targetVelocity = 0;
        /// False for a row with nothing to solve (no effective mass): it gives no impulse.
        bool solvable = false;
        const Scales* scales = nullptr; ///< null: not a row of ours
    };

protected:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                          btPersistentManifold** manifolds, int numManifolds,
                                          btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info,
                                          btIDebugDraw* debugDrawer) override;

private:
    static btScalar ResolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);

    std::vector<Scales> scales_;
    std::vector<RowResponse> responses_;
    btSingleConstraintRowSolver bulletRow_ = nullptr;
};

} // namespace sr::detail
