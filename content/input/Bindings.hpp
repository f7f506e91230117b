#pragma once
/// The game's keyboard and gamepad bindings: which key works which on-screen control
/// (engine/ui/ControlBindings.hpp). docs/controls.md shows the same table for players.

#include "engine/ui/ControlBindings.hpp"

#include <array>
#include <map>
#include <string>

namespace content::input {

/// An action the player can give another key on the options screen, and its own key.
struct KeyAction {
    const char* action; ///< the control it works ("jump", ...), as settings.json names it
    const char* label;  ///< as the options screen shows it
    const char* key;    ///< its keyboard key by default
};
inline constexpr std::array<KeyAction, 7> kKeyActions{{
    {"power", "POWER", "Space"},
    {"jump", "JUMP", "J"},
    {"trick", "TRICK", "L"},
    {"kick", "KICK", "K"},
    {"fly-up", "FLY UP", "W"},
    {"fly-down", "FLY DOWN", "S"},
    {"pause", "PAUSE", "P"},
}};

/// The bindings, with the keyboard key of each action in `keys` (action -> key) in place of its
/// own; actions not named keep theirs.
sr::ui::BindingTable GameBindings(const std::map<std::string, std::string>& keys = {});

/// The keys in one line, for the start panel, with the keys in `keys` (action -> key) in place of
/// the actions' own: "Hold Space to charge, let go to swing - J jump - L trick - K kick - W/S fly -
/// P pause - Enter start - Esc back" by default.
std::string KeysSummary(const std::map<std::string, std::string>& keys = {});

} // namespace content::input
