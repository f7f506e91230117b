#pragma once
// The hero's own sounds, synthesised on first use: the strand's throw, the kick, the flight
// pickup and the cry at the finish.

#include "engine/audio/AudioClip.hpp"

namespace content::hero {

sr::ClipRef ThrowSound();
sr::ClipRef KickSound();
sr::ClipRef FlySound();
sr::ClipRef FinishCry();

} // namespace content::hero
