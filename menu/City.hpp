#pragma once
/// One city's carousel of level panels: the chosen level large in the middle, its neighbours small
/// on the left and right, arrow buttons to step and a play button that starts the chosen level.
///
/// `levels` holds the panels in level order; the first and the last are end panels, shown only as
/// neighbours, so positions 1 to length - 2 can be chosen. Position n is level n in city 0, n + 9
/// in city 1 and n + 23 in city 2. Each time the panel is shown it moves to the level after the
/// last finished one (or the last finished one where the city has no next level). Exactly three
/// level panels are visible after every step.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/UiTypes.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class Object;
}

namespace game {

class City : public sr::Component {
public:
    /// Sizes of the middle slot and of the two side slots, in reference units.
    static constexpr sr::ui::Vec2 kMiddleSize{550, 400};
    static constexpr sr::ui::Vec2 kSideSize{425, 300};
    /// Level number of position 0 in each city: position n is level n + offset.
    static constexpr int32_t kCity1Offset = 9;
    static constexpr int32_t kCity2Offset = 23;
    /// Start position of city 1 once all its levels are finished.
    static constexpr int32_t kCity1Last = 13;

    enum class Slot { Left, Middle, Right };

    std::vector<sr::Ref<sr::Object>> levels; ///< the level panels, end panels first and last
    int32_t cityNum = 0;                     ///< 0, 1 or 2
    int32_t selectedLevel = 1;               ///< position in the middle
    int32_t minLevelNum = 1;                 ///< lowest position that can be chosen
    int32_t maxLevelNum = 0;                 ///< length of `levels` - 1; positions below it can be chosen
    int32_t loadLevel = 0;                   ///< level number of the middle position
    sr::Ref<sr::Object> currentLeft, currentRight, currentMiddle;
    sr::Ref<sr::Object> nexButton; ///< the play button, shown when the level before is finished
    /// Anchored positions of the slots; the canvas is flat, so only x and y place a panel.
    sr::Vec3 leftOnePos{}, rightOnePos{}, middleOnePos{};
    sr::ui::Color selectedOneC{1, 1, 1, 1}; ///< image colour of the middle panel
    sr::ui::Color sidesC{1, 1, 1, 1};       ///< image colour of the side panels

    /// The level to the left.
    void LeftButton();
    /// The level to the right.
    void RightButton();
    /// Starts the middle level: the game manager's `selectedLevel` becomes its number - 1 and the
    /// level scene loads.
    void GoButton();

    /// Moves position `n` to the middle, with its neighbours on the sides. A position outside
    /// the ones that can be chosen changes nothing.
    void ChangeLevel(int32_t n);
    /// Places `panel` in `slot`: sized, coloured and moved there, in place of the panel it held.
    void PanelPositionChange(sr::Object& panel, Slot slot);

protected:
    /// Each showing starts at the player's next level.
    void OnEnable() override;

private:
    void Prepare();
    sr::Object* PanelAt(int32_t position) const;
};

} // namespace game
