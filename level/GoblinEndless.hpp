#pragma once
/// The run manager of the chase street. When the level starts it sets the day's or the night's
/// colours and lays the first street segment; whenever the hero passes a segment's middle marker
/// it clears the other segment, moves it to the far end of the one just passed and lays it anew.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Color.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class Object;
class Transform;
class Camera;
} // namespace sr

namespace game {

class GoblinEndless : public sr::Component {
public:
    /// A segment moves at most once in this many seconds (scaled).
    static constexpr float kMidPassWait = 2.0f;

    sr::Ref<sr::Object> end1;   ///< the first segment (EndlessPart); its middle marker is 8
    sr::Ref<sr::Object> end2;   ///< the second segment; its middle marker is 9
    sr::Ref<sr::Object> otoJms; ///< the day sky, switched on for a day street (docs/glossary.md)
    bool waitForMidPass = false;
    int32_t levelColorsNums = 0; ///< index into both colour lists; 0 is the night street
    std::vector<sr::Color> cameraBackgroundColors;
    std::vector<sr::Color> fogColors;
    sr::Ref<sr::Camera> mainCam;

    /// Starts the chase street for the hero `spiT`: colours, both segments back to the start, the
    /// first laid. Runs play.
    void StartArcade(sr::Transform& spiT);
    /// The hero passed the middle of `end1` (`firstOne`) or of `end2`: the other moves ahead.
    void EndContinue(bool firstOne);
    /// Reached 2 seconds after a move.
    void EnableWaitPass();

    bool IsNight() const { return levelColorsNums == 0; }

protected:
    /// Names each missing designer reference once.
    void OnStart() override;
};

} // namespace game
