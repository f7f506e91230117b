#pragma once
/// The question-mark pickup (trigger number 18): taking it shows one of its reward figures, drawn
/// at random, and hides the question mark; a second later the pickup switches itself off, which
/// brings the question mark back for the next time it is shown.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class Object;
}

namespace game {

class QuesMark : public sr::Component {
public:
    /// Seconds from the pickup to its switching off.
    static constexpr float kShowReward = 1.0f;
    /// Reward numbers, the index into `takes`.
    static constexpr int32_t kFlight = 0, kCoin = 1, kShield = 2, kCoil = 3;

    sr::Ref<sr::Object> ques;               ///< designer: the question-mark figure
    std::vector<sr::Ref<sr::Object>> takes; ///< designer: one reward figure per reward number
    int32_t rnd = 0;                        ///< the reward drawn last

    /// Draws a reward, shows its figure and returns its number.
    int32_t QuesTake();
    void Deactivate();

protected:
    void OnDisable() override;
};

} // namespace game
