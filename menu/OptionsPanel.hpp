#pragma once
/// The options screen's component, the same in the main menu and on the pause panel: its buttons
/// change the run's options (game/PlayerOptions.hpp), which the program keeps in settings.json,
/// and its texts show them.
///
/// A key's button waits for the next keyboard key: that key becomes the action's (an action that
/// had it takes the chosen action's old key, so no key works two actions). Escape, Enter,
/// Backspace and F11 keep their own work and are not taken; the back key closes the screen.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace sr::ui {
class Text;
}

namespace game {

class OptionsPanel : public sr::Component {
public:
    /// One action whose key can be chosen: its name in the options, and its own key.
    struct KeyChoice {
        std::string action, label, defaultKey;
    };
    static constexpr float kVolumeStep = 0.1f;
    static constexpr float kScaleStep = 0.1f;

    std::vector<KeyChoice> keyChoices;           ///< designer: the actions, in the screen's order
    std::vector<sr::Ref<sr::ui::Text>> keyTexts; ///< each action's key, as keyChoices
    sr::Ref<sr::ui::Text> musicText, effectsText, scaleText, fullscreenText, motionText;

    void StepMusic(int32_t steps);
    void StepEffects(int32_t steps);
    void StepScale(int32_t steps);
    void SwitchFullscreen();
    void SwitchMotion();
    /// Waits for the key of keyChoices[index].
    void ChooseKey(int32_t index);
    /// The key an action has now.
    std::string KeyOf(const KeyChoice& choice) const;
    /// The action waiting for its key, or -1.
    int32_t Waiting() const { return waiting_; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Refresh();

    int32_t waiting_ = -1;
    uint64_t shown_ = UINT64_MAX;
};

} // namespace game
