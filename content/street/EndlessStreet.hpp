#pragma once
/// The endless street's two segments as the designer lays them out, and the chase street's
/// colours. A segment is an object with an EndlessPart; its children, in order: 0 "NextPos"
/// (where the segment after it begins), the laying cursor, the row's far end, the three
/// containers, the two bounds of the pickup stretch and the middle marker.

#include "engine/core/Math.hpp"
#include "engine/render/Color.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class Object;
class World;
} // namespace sr

namespace game {
class EndlessPart;
}

namespace content::street {

// ---- The leapfrog -----------------------------------------------------------------------------
// A re-laid segment's cursor starts 220 behind its origin (the generator's rule) and a pass lays
// buildings while the cursor is more than 250 before the row's far end. A segment 200 long
// (the stride from one segment's origin to the next) therefore lays its row from local z -220
// on, and the far end at 214 stops that row about one building gap before the next segment's
// first building at 200 - 220: the seam looks like any other gap. Six or seven buildings a
// pass keep the cost flat on any stage length.
inline constexpr float kSegmentStride = 200.0f;
inline constexpr float kSegmentEnd = kSegmentStride + 14.0f;
// The middle marker lies 100 units into the segment's row: the segment behind the hero then
// ends 100 units behind him (well out of the camera's view, which reaches about 15 units back)
// and the 100 units of street still ahead give the other segment time to be laid. Three moves
// fall inside the first stage's 600 units.
inline constexpr float kMiddleMarkerZ = -120.0f;
inline constexpr sr::Vec3 kMiddleMarkerSize{12, 200, 2};
// The first segment's first row starts just behind the spawn roof (world z 5).
inline constexpr float kFirstCursorZ = -245.0f;

// ---- Buildings ----------------------------------------------------------------------------------
// Buildings are 18 to 32 wide; origins 32 to 35 apart (integer draws, 36 excluded) leave edge gaps
// of 0 to 17, 8 on average: a strand thrown when a building stands ahead always finds one, and
// the wider gaps between narrow buildings make the moment of the throw count.
inline constexpr int32_t kGapMin = 32;
inline constexpr int32_t kGapBound = 36;

// The chase street spaces its buildings wider: origins 36 to 40 apart (41 excluded) leave edge gaps
// of 4 to 22, and no two buildings touch, so every swing crosses a gap and the moment of the throw
// counts from the first building on. A hero who keeps low dips deep over a wide gap, into the
// obstacles' heights below, so the first stage is felt too (before, a person finished it 19 or 20
// times in 20 whatever the rest of the street). Gaps of 33 to 37 already let the hero fall now and
// then from the start roof's height (18.4): the chase street's start roof stands higher (below).
// Wider still (36 to 45, or 32 to 55) and a careful player falls now and then wherever he is.
inline constexpr int32_t kChaseGapMin = 36;
inline constexpr int32_t kChaseGapBound = 41;
// The chase street's start roof: 5.6 above the tutorial's, so the hero begins with room to fall
// below the obstacles over the first wide gaps; the pickups and obstacles move up with it (below).
inline constexpr float kChaseSpawnRoofTop = 24.0f;

// ---- Pickups and obstacles ----------------------------------------------------------------------
// In the hero's plane (x 30), at the heights he swings through (14 to 34), over the part of the
// row well inside the segment (local z -200 to -30).
inline constexpr float kTakesX = 30.0f;
inline constexpr float kTakesMinY = 14.0f;
inline constexpr float kTakesMaxY = 34.0f;
// The chase street narrows the heights to 7 units from just above the start roof (26.1 to 33.1),
// where the hero swings most of the time while he keeps low, so the obstacles a stage lays lie in
// his way and a stage with more of them (the count grows with the stages finished) is felt to be
// harder. A hero who has climbed above them is safe from them, so the long stages are no harder
// than a climb. With the wide gaps and the high roof above, a player who reacts as a person does
// finishes stage 0 about 18 times in 20, stage 3 about 14.5, stage 9 about 10 and stage 25 about
// 5.5 (docs/balance.md, the novice's table). The score run keeps the wider heights.
inline constexpr float kChaseTakesMinY = 26.1f;
inline constexpr float kChaseTakesMaxY = 33.1f;
// Every chase stage begins gently: no obstacle on the first 200 units after the hero's first push.
// A quick swinger is at about z 110 three seconds after the bomber shot (the shot stops time one
// second after the push), so the stretch also holds those 3 s, with room for the next two swings.
inline constexpr float kChaseObstacleFreeStart = 200.0f;
inline constexpr float kTakesNearZ = -200.0f;
inline constexpr float kTakesFarZ = -30.0f;
// The arcade scene's obstacles per pass (the level driver sets the level scene's per stage).
inline constexpr int32_t kDefaultObstacles = 5;

// ---- Colours ----------------------------------------------------------------------------------
// Index 0 is the night street, 1 the day street; two day stages come before each night stage.
/// The chase street's colour index for the stage after `endlessDoneCount` finished ones.
int32_t ChaseColorsIndex(int32_t endlessDoneCount);
const std::vector<sr::Color>& ChaseSkyColors();
const std::vector<sr::Color>& ChaseFogColors();

/// A street segment under `parent` at `position`, whose middle marker carries `middleTrigNum`.
game::EndlessPart& MakeEndlessSegment(sr::World& world, sr::Object& parent, const char* name,
                                      int32_t middleTrigNum, sr::Vec3 position);

} // namespace content::street
