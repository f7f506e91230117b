#pragma once
/// The effects player: plays one effect at a time on the audio source of its own object, chosen
/// by its number in `clips`. A new effect cuts off the one still playing.

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class AudioSource;
class Transform;
} // namespace sr

namespace game {

/// The effects by number: the numbers index `clips` directly, so the list holds entries for the
/// two that no rule plays as well.
enum Effect : int32_t {
    kEffectPizza = 0,      ///< a pizza pickup is taken
    kEffectClick = 1,      ///< played by no rule; holds its place in the list
    kEffectCoin = 2,       ///< a coin pickup, a question mark's coin, the arcade run's next part
    kEffectThud = 3,       ///< played by no rule; holds its place in the list
    kEffectJump = 4,       ///< the hero's air jump
    kEffectCoil = 5,       ///< a coil taken, or spent in the fall zone
    kEffectStageStart = 6, ///< a stage of the endless street starts
    kEffectBombHit = 7,    ///< a bomb hits the hero without a shield
    kEffectTrick = 8,      ///< the hero's air trick
};
/// How many effects `clips` holds.
inline constexpr int32_t kEffectCount = 9;

class AudioManager : public sr::Component {
public:
    std::vector<sr::ClipRef> clips;       ///< designer: the effects, by `Effect` number
    sr::Ref<sr::AudioSource> audioSource; ///< the audio source of its own object
    /// Where the effects happen (the hero, who takes the pickups and jumps): they are heard
    /// from there, left or right; without it, from the middle.
    sr::Ref<sr::Transform> from;

    /// Starts effect `num`. A number outside `clips` is logged and plays nothing.
    void PlayThisSound(int32_t num);

protected:
    void OnStart() override;
};

} // namespace game
