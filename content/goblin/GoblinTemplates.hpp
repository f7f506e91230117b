#pragma once
/// The bomber as the designer makes it: the flyer on its glider with the throwing clip, and its
/// bomb with the trail, the explosions and their sounds.

#include "engine/core/Template.hpp"

#include <memory>

namespace sr {
class AnimatorController;
}

namespace content {

/// The bomber (`goblinP` of the level driver): a Goblin, its figure on a glider, its hand and the
/// animator whose "throw" clip calls CreateTempBomb and then ThrowBomb.
const sr::ObjectTemplate& GoblinTemplate();
/// The bomb (`bombP`): a 1 kg body with gravity off, a trigger sphere, a hidden trail.
const sr::ObjectTemplate& GoblinBombTemplate();
/// The bomber's state machine: gliding, and the throw on the trigger "bomb".
std::shared_ptr<const sr::AnimatorController> GoblinAnimation();

} // namespace content
