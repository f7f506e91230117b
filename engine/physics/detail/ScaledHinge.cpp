#include "engine/physics/detail/ScaledHinge.hpp"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sr::detail {
namespace {

// Bullet calls row routines through a plain function pointer; the solver whose set-up ran last
// is the one solving (one thread, one solve at a time).
thread_local const std::vector<JointSolver::Scales>* t_scales = nullptr;
thread_local btSingleConstraintRowSolver t_bulletRow = nullptr;
// The step's joint rows (Bullet's pool, contiguous) and the response worked out for each.
thread_local const btSolverConstraint* t_rows = nullptr;
thread_local size_t t_rowCount = 0;
thread_local JointSolver::RowResponse* t_responses = nullptr;

btScalar WrapPi(btScalar a) {
    while (a > SIMD_PI)
        a -= SIMD_2_PI;
    while (a <= -SIMD_PI)
        a += SIMD_2_PI;
    return a;
}

} // namespace

btScalar HingeTwist(const btQuaternion& rotationA, const btQuaternion& rotationB, const btQuaternion& join,
                    const btVector3& axisA) {
    // A's rotation in B's frame now, relative to the same at joining; its twist about the axis
    // (seen in B's frame) is the hinge angle.
    const btQuaternion delta = rotationB.inverse() * rotationA * join.inverse();
    const btVector3 axis = quatRotate(join, axisA);
    const btScalar along = delta.x() * axis.x() + delta.y() * axis.y() + delta.z() * axis.z();
    return WrapPi(2 * btAtan2(along, delta.w()));
}

ScaledHinge::ScaledHinge(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB,
                         const btQuaternion& join, const btVector3& axisA)
    : btHingeConstraint(a, b, frameA, frameB, false), join_(join), axisA_(axisA) {
    setUserConstraintType(kUserType);
}

btScalar ScaledHinge::Twist() const {
    return HingeTwist(m_rbA.getCenterOfMassTransform().getRotation(),
                      m_rbB.getCenterOfMassTransform().getRotation(), join_, axisA_);
}

void ScaledHinge::getInfo1(btConstraintInfo1* info) {
    btHingeConstraint::getInfo1(info);
    baseRows_ = info->m_numConstraintRows;
    if (SpringActive()) ++info->m_numConstraintRows;
}

void ScaledHinge::getInfo2(btConstraintInfo2* info) {
    btHingeConstraint::getInfo2(info);
    if (!SpringActive()) return;
    // One more angular row about the hinge axis, as a soft constraint: with step h, stiffness k
    // and damping c, an error reduction of h k / (h k + c) and a constraint force mixing of
    // 1 / (h (h k + c)) make the row an implicit spring-damper, stable at any stiffness.
    // JointSolver reads this row's cfm in velocity per impulse.
    const int row = baseRows_ * info->rowskip;
    const btScalar h = 1 / info->fps;
    const btScalar soft = h * stiffness + damping;
    const btVector3 axis = m_rbA.getCenterOfMassTransform().getBasis() * axisA_;
    for (int i = 0; i < 3; ++i) {
        info->m_J1angularAxis[row + i] = axis[i];
        info->m_J2angularAxis[row + i] = -axis[i];
    }
    info->m_constraintError[row] = stiffness * WrapPi(target - Twist()) / soft;
    info->cfm[row] = 1 / (h * soft);
}

namespace {

const JointSolver::Scales* ScalesOf(const btSolverConstraint& row) {
    // Joint rows carry their constraint in m_originalContactPoint (friction rows carry null);
    // only pointers listed at set-up are taken as ours, nothing else is dereferenced.
    if (row.m_originalContactPoint)
        for (const JointSolver::Scales& s : *t_scales)
            if (s.constraint == row.m_originalContactPoint) return &s;
    return nullptr;
}

/// Response of each body to a unit impulse of the row, with the joint's scales.
JointSolver::RowResponse ResponseOf(const btSolverBody& a, const btSolverBody& b,
                                    const btSolverConstraint& row, const JointSolver::Scales* scales) {
    JointSolver::RowResponse r;
    r.scales = scales;
    if (!scales) return r;
    r.linearA = row.m_contactNormal1 * a.internalGetInvMass() * scales->a;
    r.angularA = row.m_angularComponentA * scales->a;
    r.linearB = row.m_contactNormal2 * b.internalGetInvMass() * scales->b;
    r.angularB = row.m_angularComponentB * scales->b;
    btScalar k = 0;
    if (a.m_originalBody)
        k += (r.linearA * a.m_linearFactor).dot(row.m_contactNormal1) +
             (r.angularA * a.m_angularFactor).dot(row.m_relpos1CrossNormal);
    if (b.m_originalBody)
        k += (r.linearB * b.m_linearFactor).dot(row.m_contactNormal2) +
             (r.angularB * b.m_angularFactor).dot(row.m_relpos2CrossNormal);
    r.denominator = k + row.m_cfm;
    r.solvable = r.denominator > SIMD_EPSILON && row.m_jacDiagABInv != 0;
    if (r.solvable) r.targetVelocity = row.m_rhs / row.m_jacDiagABInv;
    // What one unit of impulse adds to each body's velocities, the bodies' axis locks applied
    // (zero for a body that is the world).
    if (a.m_originalBody) {
        r.pushLinearA = r.linearA * a.m_linearFactor;
        r.pushAngularA = r.angularA * a.m_angularFactor;
    }
    if (b.m_originalBody) {
        r.pushLinearB = r.linearB * b.m_linearFactor;
        r.pushAngularB = r.angularB * b.m_angularFactor;
    }
    return r;
}

} // namespace

btScalar JointSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                                   btPersistentManifold** manifolds, int numManifolds,
                                                   btTypedConstraint** constraints, int numConstraints,
                                                   const btContactSolverInfo& info,
                                                   btIDebugDraw* debugDrawer) {
    // The base set-up may pick its row routines afresh (when the solver mode changed); ours goes
    // in after it, keeping Bullet's for the rows it does not scale.
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
    if (m_resolveSingleConstraintRowGeneric != &JointSolver::ResolveRow)
        bulletRow_ = m_resolveSingleConstraintRowGeneric;
    m_resolveSingleConstraintRowGeneric = &JointSolver::ResolveRow;
    scales_.clear();
    for (int i = 0; i < numConstraints; ++i)
        if (constraints[i]->getUserConstraintType() == ScaledHinge::kUserType) {
            const auto* hinge = static_cast<const ScaledHinge*>(constraints[i]);
            scales_.push_back({hinge, hinge->massScaleA, hinge->massScaleB});
        }
    t_scales = &scales_;
    t_bulletRow = bulletRow_;
    // What each joint row's impulse does to its bodies, worked out once for the step's iterations
    // (a row's bodies, axes and masses do not change between them).
    const int rows = m_tmpSolverNonContactConstraintPool.size();
    responses_.resize(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        const btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
        responses_[static_cast<size_t>(i)] =
            ResponseOf(m_tmpSolverBodyPool[row.m_solverBodyIdA], m_tmpSolverBodyPool[row.m_solverBodyIdB],
                       row, ScalesOf(row));
    }
    t_rows = rows > 0 ? &m_tmpSolverNonContactConstraintPool[0] : nullptr;
    t_rowCount = static_cast<size_t>(rows);
    t_responses = responses_.data();
    return result;
}

namespace {

// The row's inner loop, run 50 times a step for every row of a held strand: four dot products
// and two velocity updates, done four lanes at a time where the machine has them. btVector3
// keeps its three components in the first lanes of four floats.
#if defined(__SSE2__)
__m128 Lanes(const btVector3& v) {
    return _mm_loadu_ps(&v.m_floats[0]);
}

btScalar RowVelocity(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    const __m128 sum = _mm_add_ps(
        _mm_add_ps(_mm_mul_ps(Lanes(row.m_contactNormal1), Lanes(a.internalGetDeltaLinearVelocity())),
                   _mm_mul_ps(Lanes(row.m_relpos1CrossNormal), Lanes(a.internalGetDeltaAngularVelocity()))),
        _mm_add_ps(_mm_mul_ps(Lanes(row.m_contactNormal2), Lanes(b.internalGetDeltaLinearVelocity())),
                   _mm_mul_ps(Lanes(row.m_relpos2CrossNormal), Lanes(b.internalGetDeltaAngularVelocity()))));
    // x + y + z; the fourth lane is not a component.
    const __m128 y = _mm_shuffle_ps(sum, sum, _MM_SHUFFLE(1, 1, 1, 1));
    const __m128 z = _mm_shuffle_ps(sum, sum, _MM_SHUFFLE(2, 2, 2, 2));
    return _mm_cvtss_f32(_mm_add_ss(_mm_add_ss(sum, y), z));
}

void Push(btSolverBody& body, const btVector3& linear, const btVector3& angular, btScalar impulse) {
    // The pushes' fourth lanes are zero, so the velocities' fourth lanes keep what they hold.
    const __m128 scale = _mm_set1_ps(impulse);
    btVector3& v = body.internalGetDeltaLinearVelocity();
    btVector3& w = body.internalGetDeltaAngularVelocity();
    _mm_storeu_ps(&v.m_floats[0], _mm_add_ps(Lanes(v), _mm_mul_ps(Lanes(linear), scale)));
    _mm_storeu_ps(&w.m_floats[0], _mm_add_ps(Lanes(w), _mm_mul_ps(Lanes(angular), scale)));
}
#else
btScalar RowVelocity(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return row.m_contactNormal1.dot(a.internalGetDeltaLinearVelocity()) +
           row.m_relpos1CrossNormal.dot(a.internalGetDeltaAngularVelocity()) +
           row.m_contactNormal2.dot(b.internalGetDeltaLinearVelocity()) +
           row.m_relpos2CrossNormal.dot(b.internalGetDeltaAngularVelocity());
}

void Push(btSolverBody& body, const btVector3& linear, const btVector3& angular, btScalar impulse) {
    body.internalGetDeltaLinearVelocity() += linear * impulse;
    body.internalGetDeltaAngularVelocity() += angular * impulse;
}
#endif

} // namespace

btScalar JointSolver::ResolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    // Rows of ours are all in the step's joint row pool; friction rows and the rows of other
    // constraints go to Bullet's routine.
    if (!t_rows || &row < t_rows || &row >= t_rows + t_rowCount) return t_bulletRow(a, b, row);
    const RowResponse* response = &t_responses[&row - t_rows];
    if (!response->scales) return t_bulletRow(a, b, row);
    if (!response->solvable) return 0;
    const btScalar denominator = response->denominator;
    const btScalar targetVelocity = response->targetVelocity;
    const btScalar velocity = RowVelocity(a, b, row);
    const btScalar applied = row.m_appliedImpulse;
    btScalar delta = (targetVelocity - velocity - row.m_cfm * applied) / denominator;
    const btScalar sum = applied + delta;
    if (sum < row.m_lowerLimit) {
        delta = row.m_lowerLimit - applied;
        row.m_appliedImpulse = row.m_lowerLimit;
    } else if (sum > row.m_upperLimit) {
        delta = row.m_upperLimit - applied;
        row.m_appliedImpulse = row.m_upperLimit;
    } else {
        row.m_appliedImpulse = sum;
    }
    if (a.m_originalBody) Push(a, response->pushLinearA, response->pushAngularA, delta);
    if (b.m_originalBody) Push(b, response->pushLinearB, response->pushAngularB, delta);
    return delta * denominator;
}

} // namespace sr::detail
