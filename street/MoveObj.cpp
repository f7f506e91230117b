/*
 * Scales moveVector by the frame's duration, so the drift ignores frame rate.
 */
#include "street/MoveObj.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace game {

void MoveObj::OnUpdate() {
    GetTransform().Translate(moveVector * GetWorld().GetTime().DeltaTime());
}

} // namespace game
