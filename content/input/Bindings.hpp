#pragma once
/// The game's keyboard and gamepad bindings: which key works which on-screen control
/// (engine/ui/ControlBindings.hpp). docs/controls.md shows the same table for players.

#include "engine/ui/ControlBindings.hpp"

namespace content::input {

sr::ui::BindingTable GameBindings();

/// The keys in one line, for the start panel.
inline constexpr const char* kKeysSummary =
    "Hold Space to charge, let go to swing - J jump - L trick - K kick - W/S fly - P pause - Enter start - "
    "Esc back";

} // namespace content::input
