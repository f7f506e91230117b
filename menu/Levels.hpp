#pragma once
/// The city selector of the main menu scene: four choices in a ring (three cities of numbered
/// levels and the endless street of the arcade scene), which of them are still locked, and the
/// level overview with one tile per level showing its lock and its stars.
///
/// The locks are computed once, as the selector is first shown (before its first frame), from the
/// game manager's
/// `lastLevel` (levels finished) and
/// `coinStars` (stars per level, index 0 for level 1); both are
/// only read. The arrow buttons step through the choices; the play button opens the chosen city's
/// carousel (City) or, for the endless choice, loads the arcade scene.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class Object;
}

namespace game {

class Levels : public sr::Component {
public:
    /// Choice of the endless street; 0 to 2 are the cities.
    static constexpr int32_t kEndlessChoice = 3;
    /// `lastLevel` from which a city choice is open: city 1 after level 9, city 2 after level 23.
    static constexpr int32_t kCity1Opens = 9;
    static constexpr int32_t kCity2Opens = 23;
    /// The endless choice opens (its lock goes and its play button comes) once more than 32 levels
    /// are finished; until then its lock says what opens it.
    static constexpr int32_t kEndlessUnlocked = 32;
    /// Tile children: the face (child 0) holds the mark group (its child 1); child 3 is the lock.
    static constexpr size_t kTileFace = 0, kFaceMarks = 1, kTileLock = 3;

    int32_t selectedCity = 0;         ///< the choice shown, 0 to 3
    int32_t lastPlayedLevel = 0;      ///< `lastLevel` as it was before the first frame
    sr::Ref<sr::Object> nextButton;   ///< the play button, shown while the choice is open
    sr::Ref<sr::Object> newYork2Lock; ///< lock overlay of city 1
    sr::Ref<sr::Object> newYork3Lock; ///< lock overlay of city 2
    sr::Ref<sr::Object> endlessLock;  ///< lock overlay of the endless choice
    std::vector<sr::Ref<sr::Object>> citySelectionArrowImgs; ///< one picture per choice
    std::vector<sr::Ref<sr::Object>> cityPanels;             ///< the carousel of each city
    std::vector<sr::Ref<sr::Object>> indLevels;              ///< one overview tile per level
    bool ny2Lock = true;
    bool ny3Lock = true;

    /// The previous choice; from the first to the last.
    void CitySelectionLeftButton();
    /// The next choice; from the last to the first.
    void CitySelectionRightButton();
    /// Opens the chosen city's carousel, or loads the arcade scene for the endless choice.
    void CitySelectionPanelGoButton();

protected:
    /// Shown in the middle of a frame (a click), it is ready before that frame is drawn.
    void OnEnable() override;
    void OnStart() override;

private:
    void Prepare();
    void Step(int32_t by);
    void MarkTiles();

    bool prepared_ = false;
};

} // namespace game
