#pragma once
/// Key hints: while the player plays by keys or a gamepad (InputState::LastKind), every shown
/// control that a binding works carries a small tag with that key ("Enter", "J", "A", "Esc"), so
/// the keyboard and gamepad player sees which key does what on every screen. Back to a finger or
/// the mouse, the tags go.
///
/// The tag is a child "KeyHint" of the control, made the first time it is needed: a dark rounded
/// box at the control's top-left corner holding the key's name, which no pointer can hit. The key
/// shown is the first of the table's keys of that kind for the control (the back keys' for the
/// table's ways back); for a gamepad, its button's name without "Gamepad".
///
/// Add it after the ControlBindings and UiSystem it reads; frame stage 3.

#include "engine/core/Handle.hpp"
#include "engine/core/System.hpp"
#include "engine/input/Input.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sr {
class Object;
}

namespace sr::ui {

struct BindingTable;

class KeyHints : public System {
public:
    void Input(World& world) override;
    void SceneUnloaded(World& world) override;

    /// The tag's text for a key name: "Escape" is "Esc", a gamepad's "GamepadDpadLeft" is
    /// "D-pad Left", "GamepadA" is "A".
    static std::string KeyLabel(const std::string& key);
    /// Control name -> the key shown on it, for keys of `kind` (Key or Gamepad).
    static std::map<std::string, std::string> HintsOf(const BindingTable& table, InputKind kind);

private:
    void HideAll();

    InputKind shownKind_ = InputKind::None;
    uint64_t tableSeen_ = 0;
    std::map<std::string, std::string> hints_;
    std::vector<std::string> names_;
    /// Every tag made in this scene.
    std::vector<Ref<Object>> made_;
};

} // namespace sr::ui
