#include "street/RotateObj.hpp"

#include "engine/core/Object.hpp"

namespace game {

void RotateObj::OnUpdate() {
    sr::Transform& t = GetTransform();
    t.SetLocalEulerAngles(t.LocalEulerAngles() + rotateVector);
}

} // namespace game
