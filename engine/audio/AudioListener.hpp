#pragma once
/// Where the sound is heard from: the object (a camera, as a rule) whose right hand side is the
/// right speaker. Placed audio sources (AudioSource::placed) and AudioSystem::PanAt take their pan
/// from the first active listener of the world.

#include "engine/core/Component.hpp"

namespace sr {

class AudioListener : public Component {
public:
    /// How far to one side a sound beside the listener goes: 1 reaches one speaker alone.
    float width = 0.8f;
};

} // namespace sr
