#pragma once
// The designer's numbers of the arcade scene.

#include "engine/render/Color.hpp"
#include "level/ArcadeManager.hpp"

#include <array>

namespace content::arcade {

// The street is endless; the floor and the fall zone reach far enough for hours of swinging
// (the bot covers about 20 units a second).
inline constexpr float kStreetLength = 200000.0f;
// The fall zone lies in the player's plane only (x 28 to 33), clear of the rival's plane at 26.5:
// the rival's falls are his own business.
inline constexpr float kFallZoneWidth = 5.0f;
inline constexpr float kFallZoneShiftX = 0.5f;

// The part ends, world z: part 1 from the spawn point to the first, part n to entry n - 1; part 6
// goes on for ever. Parts grow longer as the multiplier grows (600, 900, 1200, 1500 and 1800
// units): 20 to 60 seconds each at the bot's 30 units a second, so it reaches part 6 after three
// to four and a half minutes (docs/balance.md).
inline constexpr std::array<float, 5> kPartEnds{600, 1500, 2700, 4200, 6000};
// What each part's laying passes put on the street (a pass fills 170 of a segment's 200 units):
// obstacles per pass, how many kinds of them (1: still drums; 2: drums drifting back towards the
// hero as well), and the heights of the pickups and obstacles, world y. The heights follow the
// hero: he leaves the start roof at 21 and climbs on the tall night buildings to the band of 50 to
// 68 by the end of part 2 (the bot's "race" trace), so each part's band is where he swings there,
// and nothing lies out of his way. The count rises part by part; it is what makes a run end.
inline constexpr std::array<game::ArcadePartStreet, 6> kPartStreets{{
    {.obstacles = 3, .obstacleKinds = 1, .minY = 22, .maxY = 40},
    {.obstacles = 5, .obstacleKinds = 2, .minY = 36, .maxY = 58},
    {.obstacles = 6, .obstacleKinds = 3, .minY = 48, .maxY = 68},
    {.obstacles = 8, .obstacleKinds = 3, .minY = 50, .maxY = 68},
    {.obstacles = 10, .obstacleKinds = 3, .minY = 50, .maxY = 68},
    {.obstacles = 12, .obstacleKinds = 3, .minY = 50, .maxY = 68},
}};
// The rival keeps in the race: his swing power (1 is the player's) runs from kRivalLeadPower when
// he leads by kRivalCloseGap units or more to kRivalChasePower when he trails by as much. With
// the player's power throughout he fell behind by hundreds of units and reached the floor within
// two minutes in 19 runs of 20 (docs/balance.md, "The arcade").
inline constexpr float kRivalCloseGap = 60.0f;
inline constexpr float kRivalLeadPower = 0.4f;
inline constexpr float kRivalChasePower = 1.6f;
// A part marker stands across the player's plane only, from the floor to well above the roofs.
inline constexpr float kPartMarkerWidth = 4.0f, kPartMarkerHeight = 200.0f, kPartMarkerDepth = 2.0f;

// The night deepens into dawn, part by part: camera background and fog of parts 1 to 5.
inline constexpr std::array<sr::Color, 5> kCamColors{{{0.05f, 0.07f, 0.16f, 1},
                                                      {0.09f, 0.05f, 0.2f, 1},
                                                      {0.16f, 0.05f, 0.2f, 1},
                                                      {0.24f, 0.06f, 0.12f, 1},
                                                      {0.34f, 0.14f, 0.07f, 1}}};
inline constexpr std::array<sr::Color, 5> kFogColors{{{0.07f, 0.09f, 0.18f, 1},
                                                      {0.11f, 0.07f, 0.22f, 1},
                                                      {0.18f, 0.08f, 0.21f, 1},
                                                      {0.26f, 0.09f, 0.14f, 1},
                                                      {0.36f, 0.18f, 0.1f, 1}}};
// The fog is a little thicker than the chase street's: the night street has no backdrop.
inline constexpr float kFogDensity = 0.005f;
// Moonlight from above the camera's left shoulder.
inline constexpr float kMoonIntensity = 0.75f;

// Three hero families (selectedChar 0 to 2) share one body; their looks come from the outfit.
inline constexpr int kHeroFamilies = 3;

} // namespace content::arcade
