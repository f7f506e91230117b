#pragma once
/// The level scene's HUD, laid out for a phone held sideways on the 1920 x 1080 reference: the
/// power button at the right edge above the hero's way, kick, jump and trick in the lower left
/// corner behind him (the flight buttons in their place during a flight), the inventory at the top, the pause
/// button at the top right, and the start, pause, finished-stage, failure and lost-run panels. Its templates
/// are the lessons (content/tutorial) and the rating prompt (content/menu). Every control is an object named
/// as scripts and the bot press it (see kControlNames).

#include <array>
#include <string_view>

namespace sr {
class World;
class Camera;
} // namespace sr
namespace game {
class Hud;
class RaceDisplay;
class RivalRace;
} // namespace game

namespace content::level {

/// Names of the HUD's controls.
inline constexpr std::array<std::string_view, 26> kControlNames{
    "start",         "power",        "jump",    "trick",        "kick",      "fly-up",        "fly-down",
    "pause",         "resume",       "restart", "sound",        "music",     "show-hero",     "pause-exit",
    "pause-options", "options-back", "next",    "leaderboard",  "next-exit", "restart-level", "exit",
    "upgrades",      "continue",     "give-up", "lost-restart", "lost-exit"};

/// Makes the HUD object (canvas, HUD, its animator and the effects player) with every control
/// bound to its operation. The level driver is wired by the scene.
game::Hud& BuildLevelHud(sr::World& world);

/// The arcade scene's HUD: the same controls, inventory, start and pause panels, with the score,
/// multiplier, part stars and minimap, the arcade failure panel (continue through a rewarded video
/// with 4, or give up) and the run-over panel (score, best score, run again, best scores, menu).
/// Its control names: kControlNames' play, pause and panel names, "again" and "give-up".
game::Hud& BuildArcadeHud(sr::World& world);

/// The race on the arcade HUD: who leads, at the top edge under the minimap, and the rival's
/// marker at the picture's edge while `camera` does not show him or the buttons hide him.
game::RaceDisplay& BuildRaceDisplay(game::Hud& hud, game::RivalRace& race, sr::Camera& camera);

} // namespace content::level
