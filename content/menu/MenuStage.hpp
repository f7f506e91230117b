#pragma once
/// The 3D part of the main menu scene: a camera and a low sun on two menu heroes standing on a
/// roof before the evening skyline. The heroes take their display poses themselves (MainSpider):
/// the first faces the camera and is the one the shop dresses and the turntable turns, the second
/// stands side-on beside him, looking toward the buttons.

#include "engine/core/Handle.hpp"

namespace sr {
class Object;
class World;
} // namespace sr

namespace content::menu {

struct MenuHeroes {
    sr::Object& first;
    sr::Object& second;
};

/// Builds the camera, the light, the roof, the skyline and the two heroes; the first wears skin
/// `skin`, the second the next one.
MenuHeroes BuildMenuStage(sr::World& world, int skin);

} // namespace content::menu
