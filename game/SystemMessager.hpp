#pragma once
/// The system message box: a short-lived object made by `GameManager::ShowSystemMessage`. It shows
/// one line and destroys its own object once more than 2 seconds of real time have passed since
/// the line was set, also while the game's time is stopped.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Graphic.hpp"

#include <string>

namespace game {

class SystemMessager : public sr::Component {
public:
    /// Real seconds the box stays after its text was set.
    static constexpr float kShowSeconds = 2.0f;

    sr::Ref<sr::ui::Text> messageBoxT; ///< designer: the line of the box
    bool showing = false;              ///< the box has been given its text
    float counter = 0;                 ///< real seconds since the text was set

    void ShowMessage(const std::string& mess);

protected:
    void OnUpdate() override;
};

} // namespace game
