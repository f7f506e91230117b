#pragma once
// The hero's own sounds, synthesised on first use: the strand's throw, the kick, the flight
// pickup and the cry at the finish.

#include "engine/audio/AudioClip.hpp"

namespace content::hero {

sr::ClipRef ThrowSound();
sr::ClipRef KickSound();
sr::ClipRef FlySound();
sr::ClipRef FinishCry();
/// A whoosh as a strand sticks: a rush of air that swells and rises.
sr::ClipRef StickSound();
/// The tone of the power button while it charges: it rises as the power does (4.3 to 10.3 over
/// 20 frames) and then holds at the top with a quick tremble, until the button is let go.
sr::ClipRef ChargeSound();

} // namespace content::hero
