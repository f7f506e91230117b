#pragma once
// Conversions between the engine's maths and Bullet's. Both use right-handed axes and unit
// quaternions (x, y, z, w) with the same product, so values carry over unchanged.

#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace sr::detail {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

/// World position and rotation of a transform, without its scale: the frame of a body.
inline btTransform FrameOf(const Transform& t) {
    return btTransform(ToBt(t.Rotation()), ToBt(t.Position()));
}

inline bool SameTransform(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

} // namespace sr::detail
