/*
 * Adds a fixed step to remembered Euler angles at each update and writes them to the transform.
 */
#include "street/RotateObj.hpp"

#include "engine/core/Object.hpp"

namespace game {

void RotateObj::OnUpdate() {
    sr::Transform& t = GetTransform();
    const sr::Quat now = t.LocalRotation();
    const bool same = now.x == given_.x && now.y == given_.y && now.z == given_.z && now.w == given_.w;
    if (!known_ || !same) angles_ = t.LocalEulerAngles();
    const sr::Vec3 a = angles_ + rotateVector;
    angles_ = {sr::WrapDegrees(a.x), sr::WrapDegrees(a.y), sr::WrapDegrees(a.z)};
    t.SetLocalEulerAngles(angles_);
    // Read back after the set, because the exact comparison above needs the rotation as the
    // transform itself returns it.
    given_ = t.LocalRotation();
    known_ = true;
}

} // namespace game
