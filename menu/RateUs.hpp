#pragma once
/// The rating prompt's component: the action of its three answers. The prompt's template (content)
/// lays out the panel and closes it after an answer; the HUD makes it after a finished stage.
///
/// Answers: 0 or less "no": not asked again; 1 "later": asked again after a later stage; 2 or more
/// "rate": not asked again, and the app's store page opens (the build's store address, through the
/// device, no shell involved). Every answer saves.

#include "engine/core/Component.hpp"

#include <cstdint>

namespace game {

class RateUs : public sr::Component {
public:
    static constexpr int32_t kLater = 1;
    static constexpr int32_t kRate = 2;

    void RateButtons(int32_t butNum);
};

} // namespace game
