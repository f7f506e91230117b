#pragma once
/// The race on the arcade HUD: a line at the top edge says who leads and by how many units, and
/// while the rival is out of the picture, or behind one of the touch buttons, a marker at the
/// picture's edge shows where he is: his side, and the height nearest his own that the buttons
/// leave free.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>
#include <vector>

namespace sr {
class Camera;
class Object;
namespace ui {
class Text;
}
} // namespace sr

namespace game {

class RivalRace;

class RaceDisplay : public sr::Component {
public:
    sr::Ref<RivalRace> race;                 ///< designer: the race shown
    sr::Ref<sr::Camera> cam;                 ///< designer: the camera the picture comes from
    sr::Ref<sr::ui::Text> leadText;          ///< designer: "RIVAL +42" or "YOU +42"
    sr::Ref<sr::Object> edgeMarker;          ///< designer: the marker, with a ScreenRect
    sr::Ref<sr::ui::Text> edgeText;          ///< designer: the marker's line
    std::vector<sr::Ref<sr::Object>> covers; ///< designer: the controls that may hide him
    float margin = 0;                        ///< designer: the marker's gap to the edges and buttons, pixels

    /// The lead line for the rival's lead `gap` (negative: the player leads), in whole units.
    static std::string LeadText(float gap);

protected:
    void OnLateUpdate() override;

private:
    void Show(bool on);
};

} // namespace game
