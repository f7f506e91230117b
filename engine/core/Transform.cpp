/*
 * Stores only local placement and works out world values by walking the parent chain on request. A
 * setter that changes bits stores the value and takes a fresh stamp from one counter shared by the
 * whole program; WorldStamp and its relatives return the largest stamp on the chain, so a parent's
 * move shows in its descendants without visiting them. plain_ lets the walks skip identity turns
 * and scales. SetParent brings child lists, mirror counts and stamps in step before it tells the
 * owner.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/MoveLog.hpp"
#include "engine/core/Object.hpp"

#include <algorithm>
#include <cstring>

namespace sr {
namespace {
uint64_t g_stampCounter = 0;
// Grows whenever any transform changes its parent.
uint64_t g_hierarchyEpoch = 0;

/// The very same bits: setting them again changes nothing (a move of zero, a turn of none).
template <class T> bool Same(const T& a, const T& b) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is compared
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// An axis whose divisor is 1e-12 or smaller in size gives 0 instead of a huge or infinite value,
// so a flattened axis yields local 0 whatever the world point.
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    auto d = [](float x, float y) { return std::fabs(y) > 1e-12f ? x / y : 0.0f; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
} // namespace

void Transform::Touch() {
    stamp_ = ++g_stampCounter;
    if (loggedRound_ != log_.round_ && log_.Watched()) log_.Note(*this);
}

void Transform::TouchTurn() {
    // Touch is about to take this same next value: with the counter at 7, both stamps become 8.
    turnStamp_ = g_stampCounter + 1;
    Touch();
}

uint64_t Transform::HierarchyEpoch() {
    return g_hierarchyEpoch;
}

uint64_t Transform::WorldStamp() const {
    // Stamps come from one growing counter, so the largest stamp on the chain grows whenever any
    // link of the chain changes.
    uint64_t s = stamp_;
    for (const Transform* p = parent_; p; p = p->parent_)
        s = std::max(s, p->stamp_);
    return s;
}

Transform::Stamps Transform::WorldStamps() const {
    Stamps s{stamp_, turnStamp_};
    for (const Transform* p = parent_; p; p = p->parent_) {
        s.world = std::max(s.world, p->stamp_);
        s.turn = std::max(s.turn, p->turnStamp_);
    }
    return s;
}

uint64_t Transform::WorldTurnStamp() const {
    uint64_t s = turnStamp_;
    for (const Transform* p = parent_; p; p = p->parent_)
        s = std::max(s, p->turnStamp_);
    return s;
}

void Transform::SetLocalPosition(Vec3 p) {
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(Quat q) {
    const Quat n = q.Normalized();
    if (Same(n, localRotation_)) return;
    localRotation_ = n;
    UpdatePlain();
    TouchTurn();
}
void Transform::SetLocalScale(Vec3 s) {
    if (Same(s, localScale_)) return;
    localScale_ = s;
    UpdatePlain();
    TouchTurn();
}

void Transform::UpdatePlain() {
    const Quat& q = localRotation_;
    plain_ = q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1 && localScale_.x == 1 && localScale_.y == 1 &&
             localScale_.z == 1;
}

Vec3 Transform::Position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

bool Transform::ParentsPlain() const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (!t->plain_) return false;
    return true;
}

void Transform::Translate(Vec3 delta) {
    // localPosition_ lies in the parent's space, so the transform's own turn and scale don't
    // matter here; with plain parents the sum avoids a round trip through world space.
    if (ParentsPlain())
        SetLocalPosition(localPosition_ + delta);
    else
        SetPosition(Position() + delta);
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quat Transform::Rotation() const {
    Quat q = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_)
        if (!t->plain_) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quat q) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_)
        s = Scale(s, t->localScale_);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = local;
    // Each level scales, turns, then shifts: under position (5, 0, 0) and scale 2 with no turn,
    // (1, 0, 0) becomes (7, 0, 0).
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localPosition_ + t->TurnAndScale(p);
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The recursion undoes the root first and this transform last, the reverse of TransformPoint;
    // in the example there, (7, 0, 0) loses 5 and is halved to (1, 0, 0).
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    if (plain_) return p - localPosition_;
    return SafeDivide(localRotation_.Inverse() * (p - localPosition_), localScale_);
}

void Transform::SetMirror(TransformMirror* mirror) {
    // 1 when a mirror appears, -1 when it goes, 0 when one replaces another, which leaves the
    // counts alone.
    const int delta = (mirror != nullptr) - (mirror_ != nullptr);
    mirror_ = mirror;
    if (delta == 0) return;
    mirrorsBelow_ = static_cast<uint32_t>(static_cast<int64_t>(mirrorsBelow_) + delta);
    CountMirrorsAbove(delta);
}

void Transform::CountMirrorsAbove(int delta) const {
    for (Transform* p = parent_; p; p = p->parent_)
        p->mirrorsBelow_ = static_cast<uint32_t>(static_cast<int64_t>(p->mirrorsBelow_) + delta);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    // The whole subtree's count leaves the old ancestors, so this must run while parent_ still
    // leads to them.
    if (mirrorsBelow_) CountMirrorsAbove(-static_cast<int>(mirrorsBelow_));
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return; // would make a cycle
    ++g_hierarchyEpoch;
    // Read before the detach, while the old chain still defines them.
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (mirrorsBelow_) CountMirrorsAbove(static_cast<int>(mirrorsBelow_));
    if (keepWorld) {
        // Per axis: a world scale of 6 under a parent scale of 2 stores 3.
        localScale_ = parent ? SafeDivide(worldScale, parent->LossyScale()) : worldScale;
        localRotation_ = parent ? (parent->Rotation().Inverse() * worldRot).Normalized() : worldRot;
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        UpdatePlain();
    }
    // Needed even when the local values stay, since the new chain can place the subtree elsewhere.
    TouchTurn();
    owner_.OnParentChanged();
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->owner_.Name() == name) return c;
    return nullptr;
}

size_t Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

} // namespace sr
