// Kept apart from the recording's reader and writer, which know nothing of the UI.
#include "app/Recording.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/UiSystem.hpp"

namespace app {

std::string ControlUnder(const sr::ui::UiSystem& ui, const sr::PointerReport& report) {
    const sr::Object* control = report.phase == sr::PointerReport::Phase::Down
                                    ? ui.Raycast({report.x, report.y}).control
                                    : ui.PressedControl(report.pointerId);
    return control ? std::string(control->Name()) : std::string();
}

} // namespace app
