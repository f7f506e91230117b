#include "engine/physics/detail/TriggerTracker.hpp"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace sr::detail {
namespace {

// One bit per group; a mask names the groups a collider may pair with.
enum Group : int {
    TriggerOnBody = 1,
    StaticTrigger = 2,
    SolidOnBody = 4,
    StaticSolid = 8,
};

int GroupOf(const ColliderRecord& c) {
    if (c.component->IsTrigger()) return c.body ? TriggerOnBody : StaticTrigger;
    return c.body ? SolidOnBody : StaticSolid;
}

int MaskOf(int group) {
    switch (group) {
    case TriggerOnBody:
        return TriggerOnBody | StaticTrigger | SolidOnBody | StaticSolid;
    case StaticTrigger:
        return TriggerOnBody | SolidOnBody;
    case SolidOnBody:
        return TriggerOnBody | StaticTrigger;
    default:
        return TriggerOnBody;
    }
}

// Kept in each broadphase pair (btBroadphasePair::m_internalTmpValue, zero for a new pair).
enum PairState : int {
    Tested = 1,
    Overlapping = 2,
};

/// Proxies are this much larger than their collider on every side: a car moving 0.1 units a step
/// is put back into the tree every few steps instead of every step.
constexpr btScalar kFat = 0.5f;
/// How many of its last moves a moved proxy reaches ahead, and at most how far: a car is put back
/// into the tree (about 2,500 instructions: the tree's update and its pairs found anew) every 150
/// steps or so. Longer proxies only add pairs whose exact test fails, so what meets stays the same.
constexpr btScalar kLookAhead = 32;
constexpr btScalar kMaxAhead = 20;

/// Shapes whose bounds are their origin plus and minus a reach that depends on the rotation only.
bool Centred(const btConvexShape& shape) {
    const int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

void ExactBounds(ColliderRecord& c) {
    // Moved without turning (the traffic): the same reach about the new origin, to the bit what
    // the shape's own bounds give.
    if (!c.swept && Centred(c.Exact())) {
        if (!c.reachKnown) {
            btVector3 lo;
            c.Exact().getAabb(btTransform(c.world.getBasis()), lo, c.reach);
            c.reachKnown = true;
        }
        c.boundsMin = c.world.getOrigin() - c.reach;
        c.boundsMax = c.world.getOrigin() + c.reach;
        return;
    }
    c.Exact().getAabb(c.world, c.boundsMin, c.boundsMax);
    if (c.swept) {
        btVector3 lo, hi;
        c.Exact().getAabb(c.previous, lo, hi);
        c.boundsMin.setMin(lo);
        c.boundsMax.setMax(hi);
    }
}

bool Inside(const btVector3& lo, const btVector3& hi, const btBroadphaseProxy& p) {
    return p.m_aabbMin.x() <= lo.x() && p.m_aabbMin.y() <= lo.y() && p.m_aabbMin.z() <= lo.z() &&
           hi.x() <= p.m_aabbMax.x() && hi.y() <= p.m_aabbMax.y() && hi.z() <= p.m_aabbMax.z();
}

/// Every axis of the basis lies along a world axis (rotations by multiples of 90 degrees).
bool AxisAligned(const btMatrix3x3& basis) {
    constexpr btScalar kAlong = 1e-5f;
    for (int r = 0; r < 3; ++r) {
        int along = 0;
        for (int c = 0; c < 3; ++c) {
            const btScalar v = btFabs(basis[r][c]);
            if (v > 1 - kAlong)
                ++along;
            else if (v > kAlong)
                return false;
        }
        if (along != 1) return false;
    }
    return true;
}

/// A box turned only by quarter turns fills its bounds exactly.
bool FillsBounds(const ColliderRecord& c) {
    return c.Exact().getShapeType() == BOX_SHAPE_PROXYTYPE && AxisAligned(c.world.getBasis());
}

bool BoundsOverlap(const ColliderRecord& a, const ColliderRecord& b) {
    return a.boundsMin.x() <= b.boundsMax.x() && b.boundsMin.x() <= a.boundsMax.x() &&
           a.boundsMin.y() <= b.boundsMax.y() && b.boundsMin.y() <= a.boundsMax.y() &&
           a.boundsMin.z() <= b.boundsMax.z() && b.boundsMin.z() <= a.boundsMax.z();
}

} // namespace

void TriggerTracker::Add(ColliderRecord& c) {
    ExactBounds(c);
    const btVector3 fat(kFat, kFat, kFat);
    const int group = GroupOf(c);
    c.proxy = broadphase_.createProxy(c.boundsMin - fat, c.boundsMax + fat, c.Exact().getShapeType(), &c,
                                      group, MaskOf(group), &dispatcher_);
}

void TriggerTracker::Remove(ColliderRecord& c) {
    if (!c.proxy) return;
    broadphase_.destroyProxy(c.proxy, &dispatcher_);
    c.proxy = nullptr;
}

void TriggerTracker::Update(ColliderRecord& c) {
    ExactBounds(c);
    if (Inside(c.boundsMin, c.boundsMax, *c.proxy)) return;
    // The new proxy also reaches ahead along the way the collider went since its last one, so a
    // collider moving steadily (a car) is put back into the tree every few dozen steps.
    const btVector3 shift = (c.boundsMin + c.boundsMax - c.proxy->m_aabbMin - c.proxy->m_aabbMax) * 0.5f;
    btVector3 lo = c.boundsMin - btVector3(kFat, kFat, kFat);
    btVector3 hi = c.boundsMax + btVector3(kFat, kFat, kFat);
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar ahead = btMin(btFabs(shift[axis]) * kLookAhead, kMaxAhead);
        if (shift[axis] > 0)
            hi[axis] += ahead;
        else
            lo[axis] -= ahead;
    }
    broadphase_.setAabb(c.proxy, lo, hi, &dispatcher_);
}

bool TriggerTracker::Overlap(const ColliderRecord& a, const ColliderRecord& b) {
    // GJK on the cores (a sphere's centre, a capsule's segment, a margin-free box); the margins
    // (a sphere's or capsule's radius) are added back by hand. Cores that intersect, or a GJK that
    // gives up because the shapes just touch, count as overlapping.
    // Two boxes that fill their bounds (most of a street) overlap exactly when the bounds do.
    if (FillsBounds(a) && FillsBounds(b)) {
        btVector3 aLo, aHi, bLo, bHi;
        a.Exact().getAabb(a.world, aLo, aHi);
        b.Exact().getAabb(b.world, bLo, bHi);
        return aLo.x() <= bHi.x() && bLo.x() <= aHi.x() && aLo.y() <= bHi.y() && bLo.y() <= aHi.y() &&
               aLo.z() <= bHi.z() && bLo.z() <= aHi.z();
    }
    const btConvexShape& sa = a.Exact();
    const btConvexShape& sb = b.Exact();
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = b.world.getOrigin() - a.world.getOrigin();
    if (!btGjkEpaSolver2::Distance(&sa, a.world, &sb, b.world, guess, result)) return true;
    return result.distance <= sa.getMargin() + sb.getMargin();
}

bool TriggerTracker::MeetAlongPaths(const ColliderRecord& a, const ColliderRecord& b) {
    btVoronoiSimplexSolver simplex;
    btGjkConvexCast cast(&a.Exact(), &b.Exact(), &simplex);
    btConvexCast::CastResult result;
    // The cast moves both shapes in a straight line at their end rotation.
    const btTransform fromA(a.world.getBasis(), a.previous.getOrigin());
    const btTransform fromB(b.world.getBasis(), b.previous.getOrigin());
    return cast.calcTimeOfImpact(fromA, a.world, fromB, b.world, result) && result.m_fraction <= 1;
}

void TriggerTracker::CollectEnters(std::vector<std::pair<ColliderRecord*, ColliderRecord*>>& out) {
    broadphase_.calculateOverlappingPairs(&dispatcher_);
    btBroadphasePairArray& pairs = broadphase_.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphasePair& pair = pairs[i];
        auto* a = static_cast<ColliderRecord*>(pair.m_pProxy0->m_clientObject);
        auto* b = static_cast<ColliderRecord*>(pair.m_pProxy1->m_clientObject);
        int& state = pair.m_internalTmpValue;
        if (!a->touched && !b->touched && (state & Tested)) continue;
        bool now = false;
        bool met = false;
        if (BoundsOverlap(*a, *b)) {
            now = Overlap(*a, *b);
            if (!now && !(state & Overlapping) && (a->swept || b->swept)) met = MeetAlongPaths(*a, *b);
        }
        if ((now || met) && !(state & Overlapping)) out.emplace_back(a, b);
        state = Tested | (now ? Overlapping : 0);
    }
}

} // namespace sr::detail
