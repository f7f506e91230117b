#pragma once
/// The connectivity check as the scene builders place it: an object with `NeedInternet` whose
/// error panel, a full-screen canvas telling the player that the game waits for a connection,
/// starts hidden.

#include "engine/core/Template.hpp"

namespace content {

sr::ObjectTemplate ConnectionCheckTemplate();

} // namespace content
