#pragma once
/// A trigger marker: its number tells the hero, the web strands and the bombs what they met.
/// The numbers are the constants below; any other number means nothing.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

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
    /// Lesson markers of the tutorial street: 20 plus the lesson's number starts that lesson
    /// (the pickup lessons only while their flag is false).
    static constexpr int32_t kFirstLessonMarker = 20;
    static constexpr int32_t kLastLessonMarker = 28;
    static constexpr int32_t kWebBreaker = 100;
    /// A number no one handles, the marker's own until the designer sets one.
    static constexpr int32_t kNothing = 6;

    explicit Triggerer(int32_t number = kNothing) : trigNum(number) {}

    int32_t trigNum; ///< designer: the trigger number
};

} // namespace game
