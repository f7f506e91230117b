#pragma once
/// A trigger marker: its number tells the hero, the web strands and the bombs what they met.
///
/// Numbers: 0 fall zone, 1 flight, 2 finish, 3 time-scale reset, 4 obstacle, 5 coin, 7 pizza,
/// 8 and 9 the chase segments' middle markers, 10 tutorial step, 11 to 15 arcade parts, 16 shield,
/// 17 coil, 18 question mark, 100 web breaker. Any other number means nothing.

#include "engine/core/Component.hpp"

#include <cstdint>

namespace game {

class Triggerer : public sr::Component {
public:
    static constexpr int32_t kFallZone = 0;
    static constexpr int32_t kFlight = 1;
    static constexpr int32_t kFinish = 2;
    static constexpr int32_t kTimeScaleReset = 3;
    static constexpr int32_t kObstacle = 4;
    static constexpr int32_t kCoin = 5;
    static constexpr int32_t kPizza = 7;
    static constexpr int32_t kFirstSegmentMiddle = 8;
    static constexpr int32_t kSecondSegmentMiddle = 9;
    static constexpr int32_t kTutorialStep = 10;
    static constexpr int32_t kFirstArcadePart = 11;
    static constexpr int32_t kLastArcadePart = 15;
    static constexpr int32_t kShield = 16;
    static constexpr int32_t kCoil = 17;
    static constexpr int32_t kQuestionMark = 18;
    static constexpr int32_t kWebBreaker = 100;

    explicit Triggerer(int32_t number = 6) : trigNum(number) {}

    int32_t trigNum; ///< designer: the trigger number
};

} // namespace game
