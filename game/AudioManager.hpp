#pragma once
/// The effects player: plays one effect at a time on the audio source of its own object, chosen
/// by its number in `clips`. A new effect cuts off the one still playing.
///
/// Effect numbers: 0 pizza taken, 2 coin, 4 jump, 5 coil, 6 endless stage start, 7 bomb hit
/// without shield, 8 trick. Nothing plays 1 and 3, but `clips` holds entries there too, since the
/// numbers index the list directly.

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class AudioSource;
}

namespace game {

class AudioManager : public sr::Component {
public:
    std::vector<sr::ClipRef> clips;       ///< designer: the effects, by number
    sr::Ref<sr::AudioSource> audioSource; ///< the audio source of its own object

    /// Starts effect `num`. A number outside `clips` is logged and plays nothing.
    void PlayThisSound(int32_t num);

protected:
    void OnStart() override;
};

} // namespace game
