#pragma once
/// The system message box template (the game manager's `systemMessageP`): a canvas over
/// everything with a dark strip near the bottom of the screen holding one line of white text.

#include "engine/core/Template.hpp"

namespace content {

sr::ObjectTemplate SystemMessageTemplate();

} // namespace content
