#pragma once
// The level's feedback that a player feels: the camera's shake and the picture's flash on a hit,
// and the power button's rising tone and pulsing slider. The designer's numbers sit in
// Feedback.cpp.

namespace sr {
class Object;
}
namespace game {
class Hud;
class ScreenFeedback;
} // namespace game

namespace content::level {

/// Puts the shake and flash on `camera` (after its follow camera) with the flash's own canvas
/// over the picture, and the charge tone and pulse on the HUD's power button and slider.
game::ScreenFeedback& AddFeedback(sr::Object& camera, game::Hud& hud);

} // namespace content::level
