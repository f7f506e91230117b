#pragma once
/// Clocks of the frame loop.

#include <cstdint>

namespace sr {

struct Time {
    /// Physics steps last this long in scaled time.
    static constexpr float kStep = 0.02f;
    /// A frame's real duration counts at most this much toward scaled time and steps.
    static constexpr float kMaxFrame = 1.0f / 3.0f;

    /// Global scale of game time; carries across scene changes. 0 stops play.
    float timeScale = 1.0f;
    /// Scaled seconds since the program started.
    double time = 0;
    /// Real seconds since the program started.
    double unscaledTime = 0;
    /// Scaled duration of the current frame (capped real duration times timeScale).
    float frameDelta = 0;
    /// Real duration of the current frame.
    float unscaledDelta = 0;
    /// Frames since the program started; the first frame reads 1.
    uint64_t frameCount = 0;
    /// Physics steps since the program started.
    uint64_t stepCount = 0;
    /// True inside OnPhysicsStep and the step's trigger callbacks.
    bool inPhysicsStep = false;

    /// The frame's duration, or the step's duration inside a physics step.
    float DeltaTime() const { return inPhysicsStep ? kStep : frameDelta; }
};

} // namespace sr
