#pragma once
// The box update that both elevator kinds share: a trigger box from 12 units above the hero up to
// the building's top marker, so that a strand fastens only within that band.

namespace sr {
class Transform;
class BoxCollider;
} // namespace sr

namespace game {

/// The band starts this far above the hero.
inline constexpr float kCatchAboveHero = 12.0f;

/// Works out `playerY` (the box's lower edge) and `topY` (its height) from the hero's world y,
/// resizes `box` to that band and moves `elevator` to the lower edge. `top` is the building's top
/// marker, `topDot` its world y taken before the first frame.
void UpdateCatchBox(sr::Transform& elevator, sr::BoxCollider& box, float heroY, const sr::Transform& top,
                    float topDot, float& playerY, float& topY);

} // namespace game
