#pragma once
/// The game manager as the main menu scene holds it: its object template and the designer's
/// starting values of every field, which a save file then overwrites where it has them.

#include "engine/core/Template.hpp"
#include "game/PlayerData.hpp"

#include <cstdint>

namespace game {
class GameManager;
}

namespace content {

/// Levels of the level selection: cities of levels 1-9, 10-23 and 24 on; the endless street opens
/// after level 32. `coinStars` has one entry per level.
inline constexpr int32_t kLevelCount = 40;
/// Outfit models of the hero (and previews in the shop); `skins` has one entry per model.
inline constexpr int32_t kOutfitModelCount = 6;
/// Entries of each of the three power arrays (police, ghost and light families). The record
/// carries them; no rule of the game reads them yet.
inline constexpr int32_t kPowerSlots = 3;
/// Frames per second the device is asked for.
inline constexpr int32_t kTargetFrameRate = 60;
/// `lastMusic` at launch: no track yet, so the first draw is never moved to a neighbour.
inline constexpr int32_t kNoTrackYet = -1;

/// The saved fields' starting values, as a record: what a first save would write.
game::PlayerData StartingRecord();
/// Gives every field of `manager` its starting value (the references, the mixer, and the record
/// of a new player). Touches no world, so it serves objects not yet in a scene.
void ApplyStartingValues(game::GameManager& manager);
/// The object "GameManager" with a game manager holding the starting values.
sr::ObjectTemplate GameManagerTemplate();

} // namespace content
