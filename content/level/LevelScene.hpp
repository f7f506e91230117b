#pragma once
/// The level scene (scene 1): the level driver, the HUD, the follow camera, the light, the floor,
/// the fall zone, the tutorial street and the endless street's root, and the finish.

#include "engine/core/Math.hpp"

namespace sr {
class World;
class Object;
class Transform;
} // namespace sr

namespace game {
class FollowTarget;
}

namespace content::level {

void BuildLevelScene(sr::World& world);

// Parts the arcade scene shares with this one.
/// The main camera with its follow component, the side view of the street: the level's own.
game::FollowTarget& MakeCamera(sr::World& world);
/// The same camera at `offset` from the hero, turned by `angles`, through a `lens` degree lens.
game::FollowTarget& MakeCamera(sr::World& world, sr::Vec3 offset, sr::Vec3 angles, float lens);
/// The street's floor from a little behind the spawn point to `length` and well beyond.
sr::Object& MakeFloor(sr::World& world, float length);
/// The fall zone under the street, `width` across, its middle `shiftX` from the hero's plane, as
/// long as the floor.
void MakeFallZone(sr::World& world, float length, float width, float shiftX);
/// The low roof the hero leaps from, its top at `top`, under `parent`; returns its spawn point
/// ("BornPos").
sr::Transform& MakeSpawnRoof(sr::World& world, sr::Object& parent, float top);

} // namespace content::level
