#pragma once
/// Whether the touch buttons hide the way ahead: in a frame of play, is a pickup or an obstacle
/// that the hero reaches within the next few seconds at his present speed drawn under one of the
/// HUD's shown touch buttons (its centre inside the button's rectangle, on the measuring screen)?
/// Buttons put out of sight (keys or a gamepad play) hide nothing.

#include "engine/core/Math.hpp"

namespace sr {
class Camera;
class World;
} // namespace sr
namespace game {
class Hud;
}

namespace app {

struct PathUnderButtons {
    /// Seconds of travel ahead that the player must see.
    static constexpr float kAheadSeconds = 3.0f;

    bool ahead = false;  ///< something to see lies in that stretch
    bool hidden = false; ///< and at least one of those things is under a button
};

/// `hero` and `velocity` are the hero's; the camera's picture is measured on a screen of
/// `width` x `height` pixels.
PathUnderButtons MeasurePathUnderButtons(const sr::World& world, const game::Hud& hud,
                                         const sr::Camera& camera, sr::Vec3 hero, sr::Vec3 velocity,
                                         int width, int height);

} // namespace app
