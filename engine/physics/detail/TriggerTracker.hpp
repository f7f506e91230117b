#pragma once
// Trigger overlaps: a broadphase of its own holding every live collider (solid or trigger), with
// the exact volumes tested only for pairs that the trigger rule allows.
//
// Colliders fall in four groups (trigger or solid, on a body or static); the broadphase's group
// and mask bits keep only pairs with at least one trigger and at least one body, so 400 static
// colliders never pair with each other. Each pair keeps "overlapping" in the broadphase pair
// itself: a pair made anew (a collider joined, or changed group) starts as not overlapping, which
// is what makes an overlap that begins again fire again. Only pairs with a collider touched in
// this step are tested; the rest keep their state.
//
// Fast bodies: a collider moved by the solver is tested along its path as well (Bullet's GJK
// convex cast from its pose at the start of the step to its pose at the end, against the other
// collider's own path), so a body that crosses a thin trigger within one step still meets it.

#include "engine/physics/detail/Records.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <utility>
#include <vector>

class btDispatcher;

namespace sr::detail {

class TriggerTracker {
public:
    explicit TriggerTracker(btDispatcher& dispatcher) : dispatcher_(dispatcher) {}
    TriggerTracker(const TriggerTracker&) = delete;
    TriggerTracker& operator=(const TriggerTracker&) = delete;

    /// Enters a collider with its current world pose and group.
    void Add(ColliderRecord& collider);
    void Remove(ColliderRecord& collider);
    /// Takes a touched collider's new bounds (a swept collider's bounds cover its whole path).
    void Update(ColliderRecord& collider);
    /// Appends the pairs whose overlap began in this step.
    void CollectEnters(std::vector<std::pair<ColliderRecord*, ColliderRecord*>>& out);

    /// Exact volumes overlap (touching counts).
    static bool Overlap(const ColliderRecord& a, const ColliderRecord& b);
    /// The two volumes meet somewhere along their straight paths in this step.
    static bool MeetAlongPaths(const ColliderRecord& a, const ColliderRecord& b);

private:
    btDbvtBroadphase broadphase_;
    btDispatcher& dispatcher_;
};

} // namespace sr::detail
