#pragma once
// The designer's values of the traffic and the backdrop, with the reasons for them.

#include "engine/render/Color.hpp"

namespace content::street {

// Lanes lie between the hero's plane (x 30) and the camera, at street level, far below any swing:
// the cars are seen under the hero and never cover him. The nearest lane keeps clear of the
// catch boxes (to x 34.4) and of the fall zone (to x 34), so a hundred cars never pair with them
// in the trigger search.
inline constexpr float kLaneX[4] = {36, 39.5f, 43, 46.5f};
inline constexpr float kCarHeight = 0.75f;
// A stretch of 1000 units gives 25 cars a lane, 100 in all: enough for a busy street, and the
// loop-back keeps them busy for the whole stage at no extra cost.
inline constexpr float kTrafficStretch = 1000.0f;
// The -z lanes come back a little short of the far marker so that they do not meet it at once.
inline constexpr float kFrontBackShort = 8.0f;
// End markers: thin walls across every lane, set outside the stretch so that the cars laid at its
// start do not touch them.
inline constexpr float kMarkerWidth = 20.0f;
inline constexpr float kMarkerDepth = 2.0f;
inline constexpr float kMarkerOutside = 6.0f;
// Body colours: bright enough to read against the grey street.
inline constexpr sr::Color kCarColors[] = {{0.85f, 0.15f, 0.12f},
                                           {0.15f, 0.35f, 0.85f},
                                           {0.95f, 0.8f, 0.15f},
                                           {0.9f, 0.9f, 0.9f},
                                           {0.2f, 0.6f, 0.3f}};

// Background buildings stand 100 units apart from x -100 to -1600, far beyond the catch buildings
// (x 24.4): big and muted so that they read as distance, never as something to swing from.
inline constexpr float kBackHeight = 260.0f;
inline constexpr sr::Color kBackColor{0.42f, 0.47f, 0.58f};

} // namespace content::street
