#pragma once
// The designer's numbers for the hero, his strand and its anchor and end weight. Measured with
// headless runs of the tutorial street (docs/performance.md, "Swing cycle").

#include "engine/core/Math.hpp"

namespace content::hero {

// ---- The hero's body ------------------------------------------------------------------------
// 15 kg: the hero's impulses (hero/Spider.cpp) then read as game speeds. The leap (0, 160, 24) gives 10.7
// units/s up, the run-up push 8 units/s forward, a swing's kick at power 6 another 8, the first release at
// power 6 a launch of 12.8 forward and 3.2 up, a jump 20 up and 23 forward.
inline constexpr float kMass = 15.0f;
// Air drag per second. Every hang adds a forward kick, so without drag the hero would speed up
// cycle after cycle; this holds him at about 14 units/s when he lets go, 15 to 18 units of street
// per cycle. More drag makes longer cycles that lose height, less makes the climb of quick taps
// steeper.
inline constexpr float kDrag = 0.15f;
inline constexpr float kAngularDrag = 0.05f;
// The hero never turns: his pose comes from the animation. It also keeps the hands where the
// strand's joint expects them (docs/engine.md, "Swing rig").
inline constexpr bool kLockRotation = true;
// Nothing moves the hero across the street: his swing plane stays x = 30, where the catch boxes
// reach. Without the lock, the release's last joint step (the strand moved aside 3.5 while the
// hero's joint still holds it) nudges him a little toward the buildings at every release.
inline constexpr bool kKeepInPlane = true;
// The capsule hangs below the origin, which is at the hands: the hands lie on the hero's x axis,
// the axis of his joint, so they stay at the strand's base however the strand turns.
inline constexpr float kCapsuleRadius = 0.45f;
inline constexpr float kCapsuleHeight = 2.4f;
inline constexpr sr::Vec3 kCapsuleCenter{0, -1.3f, 0};
// The hands, half a shoulder apart on either side of the swing plane; the right hand on -x.
inline constexpr float kHandSpread = 0.45f;
// The jump and trick ring appears at the feet.
inline constexpr sr::Vec3 kJumpSpot{0, -2.6f, 0};

// ---- The swing ------------------------------------------------------------------------------
// Release angle: a strand is let go once it has turned this many degrees back from where it
// stuck. Strands are thrown 22 to 31 degrees ahead of the vertical, so the hero lets go 15 to 23
// degrees past the lowest point, still rising, and flies on forward and a little upward into the
// next throw. The power chooses the height: a quick tap (throw 22) climbs about a unit a cycle,
// a held press (throw 30) keeps the height. One cycle from the release of the power button to the
// automatic release takes 0.65 to 1.1 seconds. Larger angles make longer cycles that climb at
// every power; smaller ones let go before the hero has risen again and lose height.
inline constexpr float kWebAngle = 45.0f;
// Flight from pickups, read by the hero's flight (Spider::Flying): the hero's flyTime and flyspeed
// before his first swing, which adds 2 seconds and 1 to them, so a flight lasts 5 seconds at
// (0.2 + 1) x 20 units per second. The maximum speed is kept with the data and moves nothing.
inline constexpr float kFlyTime = 3.0f;
inline constexpr float kFlyspeedBase = 0.2f;
inline constexpr float kMaxSpeed = 1.0f;
// The start animation: the run-up push after the leap has lifted him off the roof, and the
// automatic release once he is well in the air.
inline constexpr float kStartForceAt = 0.25f;
inline constexpr float kStartSwingAt = 0.6f;
inline constexpr float kStartClipLength = 0.8f;
// A swing clip throws its strand this soon after the button is let go.
inline constexpr float kThrowAt = 0.05f;
inline constexpr float kSwingClipLength = 0.5f;

// ---- The strand -------------------------------------------------------------------------------
// A light strand: in the hero's joint it takes the hero's motion instead of holding him back,
// and the anchor joint's spring (2000, on the strand's inverse mass scaled by 0.01) is then too
// weak against the hero's weight to stop the swing.
inline constexpr float kWebMass = 0.1f;
// The strand's mesh is a thin cylinder one unit long at scale 1, growing from its origin along +y.
inline constexpr float kWebRadius = 0.04f;
inline constexpr float kWebStartLength = 1.0f;
// The tip's sphere, at the tip, scaled with the strand's length (its largest scale axis): at the
// usual 13 to 15 units of length it catches about 0.6 units around the tip.
inline constexpr float kTipRadius = 0.05f;
// The end weight: light, hung at the strand's loose base after the release.
inline constexpr float kEndWeightMass = 0.05f;

} // namespace content::hero
