#pragma once
/// The game's scenes by number, as they are registered and loaded. The game starts in the main
/// menu scene, which holds the game manager.

#include <cstdint>

namespace game {

enum Scene : int32_t {
    kMenuScene = 0,   ///< the main menu, the first scene at launch
    kLevelScene = 1,  ///< a stage: the tutorial street, then the endless chase street
    kArcadeScene = 2, ///< score runs on the night street
};

} // namespace game
