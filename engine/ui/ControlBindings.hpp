#pragma once
/// Keys and gamepad buttons that work the on-screen controls, as a finger would: frame stage 3,
/// just before the UiSystem routes the frame's reports (add it to the world first).
///
/// A binding names a key (an InputState name: "Space", "J", "GamepadA", ...) and the controls it
/// works, in order of preference:
/// - Hold: the key's press presses the first of its controls that can be pressed now (UiSystem::
///   Press: found, shown and not covered), and the key's release releases that control again,
///   even if it was hidden meanwhile. Two keys held on one control press it once; it is released
///   when the last of them comes up.
/// - Click: the key's press clicks the first of its controls that can be clicked now.
/// A key with several bindings takes the first that works, so one key can charge the power button
/// in play and start the next stage on a panel. Key repeats are no new presses. Nothing happens for
/// a key whose controls are all hidden, missing or covered.
///
/// Back keys are separate: the device's back key belongs to the window layer, which asks
/// BackKeyPressed. A screen opened over another takes the back key first: TakeBackKey clicks its
/// way back (the first shown of the table's back controls), and only when none is shown is the
/// press the device's back key.

#include "engine/core/Handle.hpp"
#include "engine/core/System.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sr {
class InputState;
class Object;
} // namespace sr

namespace sr::ui {

enum class BindingAction {
    /// Press on the key's press, release on its release (hold-to-charge, flight buttons).
    Hold,
    /// A click on the key's press (buttons).
    Click,
};

struct ControlBinding {
    std::string key;
    BindingAction action = BindingAction::Click;
    /// Control names (objects under a canvas, as UiSystem::FindControl finds them), first choice first.
    std::vector<std::string> controls{};
};

struct BindingTable {
    std::vector<ControlBinding> bindings{};
    /// Keys that act as the device's back key.
    std::vector<std::string> backKeys{};
    /// Ways back that the back key works before it counts as the device's, first choice first.
    std::vector<std::string> backControls{};
    /// Focus: these keys step a highlight through every control a finger could reach now, in
    /// reading order (top to bottom, then left to right), forwards or back; a focus key then
    /// clicks the highlighted control in place of what else it is bound to. So every control,
    /// bound to a key of its own or not, is reached from the keyboard and a gamepad. A pointer
    /// going down takes the highlight away.
    std::vector<std::string> focusNextKeys{}, focusPrevKeys{}, focusPressKeys{};
};

class ControlBindings : public System {
public:
    explicit ControlBindings(BindingTable table);

    const BindingTable& Table() const { return table_; }
    /// Another table (keys the player chose): held keys are released first.
    void SetTable(World& world, BindingTable table);
    /// Counts the tables this system has had (key hints follow a new one).
    uint64_t Revision() const { return revision_; }
    /// The control the focus highlights, or null.
    Object* Focused() const { return focused_.Get(); }
    /// True when one of the table's back keys went down this frame.
    bool BackKeyPressed(const InputState& input) const;
    /// Clicks the first of the back controls that can be clicked now, as a finger would (routed at
    /// the next input stage); false when none can, and the press is the device's back key.
    bool TakeBackKey(World& world) const;

    void Input(World& world) override;
    /// Presses of the old scene are gone with its controls.
    void SceneUnloaded(World& world) override;

private:
    void Use(BindingTable table);
    /// Moves the focus one control on (`by` 1) or back (-1); true when a focus key was pressed.
    void StepFocus(World& world, int by);
    void SetFocus(World& world, Object* control);
    /// True when a focus key clicked the highlighted control (its press is used up).
    bool PressFocus(World& world);
    void Press(World& world, const std::string& key);
    void Release(World& world, const std::string& key);

    BindingTable table_;
    uint64_t revision_ = 0;
    /// Each bound key once, in the table's order.
    std::vector<std::string> keys_;
    /// Key -> the control its press holds.
    std::map<std::string, Ref<Object>> holding_;
    Ref<Object> focused_, highlight_;
};

} // namespace sr::ui
