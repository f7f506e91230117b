#pragma once
/// Placement of an object: local position, rotation and scale under an optional parent.
///
/// World values are derived from the parent chain on request. Scale follows the usual lossy rule:
/// a child's position is scaled by its parent's world scale per axis, and world scale is the
/// product of the local scales along the chain.

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace sr {

class Object;
class MoveLog;
/// What a system mirroring transforms keeps for one of them (defined by that system).
struct TransformMirror;

/// Handled, so game code can hold a `Ref<Transform>` that empties with its object.
class Transform : public Handled {
public:
    /// `log` is the owner's world's move log, told of every change.
    Transform(Object& owner, MoveLog& log) : owner_(owner), log_(log) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return owner_; }

    // Local placement, relative to the parent.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    /// Local Euler angles in degrees, each in [0, 360).
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World placement.
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(Quat q);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    /// World scale: the product of the local scales along the parent chain.
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }

    /// Local point to world point (with scale), direction to world direction (without scale).
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    /// TransformPoint in two parts, for a caller that keeps the first while the transform's own
    /// rotation and scale stay: TransformPoint(p) is ParentToWorld(LocalPosition() + TurnAndScale(p)),
    /// to the bit.
    Vec3 TurnAndScale(Vec3 local) const {
        return plain_ ? local : localRotation_ * Scale(localScale_, local);
    }
    Vec3 ParentToWorld(Vec3 p) const { return parent_ ? parent_->TransformPoint(p) : p; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

    /// Moves by `delta` in world space.
    void Translate(Vec3 delta);
    /// No parent on the chain turns or scales: a move in the world is the same move locally. It
    /// holds for as long as WorldTurnStamp stays the same.
    bool ParentsPlain() const;
    /// Turns by Euler angles about world axes (z, x, then y), applied after the current rotation.
    void RotateWorld(Vec3 degrees) { SetRotation(Quat::Euler(degrees) * Rotation()); }
    /// Turns by Euler angles about the object's own axes.
    void RotateLocal(Vec3 degrees) { SetLocalRotation(localRotation_ * Quat::Euler(degrees)); }

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    /// Reparents; with keepWorld the world placement stays, else the local values stay.
    void SetParent(Transform* parent, bool keepWorld = true);
    size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    /// Direct child with this name, or nullptr.
    Transform* Find(std::string_view name) const;
    const std::vector<Transform*>& Children() const { return children_; }
    size_t SiblingIndex() const;
    bool IsChildOf(const Transform& ancestor) const;

    /// Grows whenever this transform or one of its ancestors changed (position, rotation, scale or
    /// parent; setting the value it already has is no change). Systems that mirror transforms compare it with
    /// the value they saw last.
    uint64_t WorldStamp() const;
    /// Like WorldStamp, but grows only when a rotation, a scale or a parent on the chain changed:
    /// while it stays, the world rotation and scale stay, whatever moved.
    uint64_t WorldTurnStamp() const;
    /// Both stamps from one walk up the chain.
    struct Stamps {
        uint64_t world = 0;
        uint64_t turn = 0;
    };
    Stamps WorldStamps() const;
    /// Grows whenever any transform anywhere changes its parent: a cache of what lies above a
    /// transform holds while it stays the same.
    static uint64_t HierarchyEpoch();

    /// What the system mirroring this transform keeps for it (the physics: the bodies and
    /// colliders on it), or null. Counted along the chain, so that a walk down from a changed
    /// transform skips the subtrees nothing mirrors. One system mirrors transforms.
    void SetMirror(TransformMirror* mirror);
    TransformMirror* Mirror() const { return mirror_; }
    /// Mirrored here or anywhere below.
    bool MirroredAtOrBelow() const { return mirrorsBelow_ > 0; }

private:
    friend class Object;
    friend class World;
    friend class MoveLog;
    void Touch();
    void TouchTurn();
    void DetachFromParent();
    void UpdatePlain();
    void CountMirrorsAbove(int delta) const;

    Object& owner_;
    MoveLog& log_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    // No turn and no scale of its own (most containers): points pass through with a translation.
    bool plain_ = true;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t stamp_ = 0;
    uint64_t turnStamp_ = 0;
    // In its world's move log, not yet taken, while this is the log's round (MoveLog::round_):
    // taking the log starts a new round instead of clearing a flag on every transform it held.
    uint64_t loggedRound_ = 0;
    uint32_t logIndex_ = 0;
    uint32_t mirrorsBelow_ = 0; // mirrored transforms here and in the whole subtree
    TransformMirror* mirror_ = nullptr;
};

} // namespace sr
