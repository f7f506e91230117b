#pragma once
// The designer's numbers for the street: where the hero's plane and the buildings stand, how the
// catch boxes reach him, and how the tutorial street is laid.

#include "engine/core/Math.hpp"

namespace content::street {

// ---- The side view ----------------------------------------------------------------------------
// The hero swings in the plane x = 30, facing +z; the camera looks at it from +x. Catch
// buildings stand behind that plane with their fronts and "Top" markers on x = 24.4 (the line
// the segment generator aligns them to), so the hero never touches them.
inline constexpr float kHeroPlaneX = 30.0f;
inline constexpr float kTopLineX = 24.4f;
// A catch box reaches from the building's front across the hero's plane: strands rise in the
// plane of the hand they leave from (0.45 to either side of the hero's plane), and a released
// strand is moved 3.5 toward the building, where it must not catch again by chance.
inline constexpr float kCatchDepth = 10.0f;                // x size of the box
inline constexpr float kCatchCenterX = kCatchDepth * 0.5f; // from the building's front
// The box of a building that no hero has been handed yet: the whole height of the building.

// ---- The arcade street's rival --------------------------------------------------------------------
// The rival swings in a plane of his own, 2.1 in front of the building fronts and 3.5 behind the
// player's: clear of the player's pickups (1.2 around x 30), obstacles (x 28.4 to 31.6) and the
// arcade's fall zone, so he takes nothing from the player and the camera shows both side by side.
inline constexpr float kRivalPlaneX = 26.5f;
// The rival's catch boxes (Elevator1) reach from the building front across his plane only, so
// they never stand in the player's plane (the player's strands pass them by in any case).
inline constexpr float kRivalCatchDepth = 4.0f;
// Nothing hands those boxes a hero, so their band is fixed: from this height to the building's
// top. The rival starts 11 below it, as the player starts below his moving band; a rival who
// climbs into the band throws strands that start inside it, which never catch, so he sinks
// back below it.
inline constexpr float kRivalCatchFrom = 32.0f;

// ---- The tutorial street ------------------------------------------------------------------------
// The hero starts on a low roof and leaps into a row of tall buildings. He swings at 23 to 30
// units when the power button is held a moment, and climbs about a unit per cycle with quick taps;
// tops of 74 to 92 leave him the full 12-unit band below them along the whole street either way
// (near a top the band shrinks to its last unit and the cycles grow short). The gaps (4 to 7
// units) are short enough that a strand thrown 22 to 31 degrees ahead (6 to 8 units ahead at the
// catch height) nearly always finds a building, and a strand that reaches a gap is lost.
inline constexpr float kSpawnRoofTop = 18.4f;
inline constexpr sr::Vec3 kSpawnRoofSize{10, 1, 14};
// The hero's origin is at his hands, 2.5 above his feet.
inline constexpr float kSpawnAboveRoof = 2.6f;
inline constexpr float kFinishZ = 600.0f;

} // namespace content::street
