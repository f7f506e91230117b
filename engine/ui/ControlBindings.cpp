#include "engine/ui/ControlBindings.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>

namespace sr::ui {

ControlBindings::ControlBindings(BindingTable table) {
    Use(std::move(table));
}

void ControlBindings::SetTable(World& world, BindingTable table) {
    while (!holding_.empty())
        Release(world, holding_.begin()->first);
    Use(std::move(table));
}

void ControlBindings::Use(BindingTable table) {
    table_ = std::move(table);
    ++revision_;
    keys_.clear();
    for (const ControlBinding& b : table_.bindings)
        if (std::find(keys_.begin(), keys_.end(), b.key) == keys_.end()) keys_.push_back(b.key);
}

bool ControlBindings::BackKeyPressed(const InputState& input) const {
    return std::any_of(table_.backKeys.begin(), table_.backKeys.end(),
                       [&](const std::string& key) { return input.KeyPressed(key); });
}

bool ControlBindings::TakeBackKey(World& world) const {
    UiSystem* ui = world.GetSystem<UiSystem>();
    if (!ui) return false;
    return std::any_of(table_.backControls.begin(), table_.backControls.end(), [&](const std::string& name) {
        Object* control = ui->FindControl(name);
        return control && ui->Click(*control);
    });
}

void ControlBindings::Input(World& world) {
    const InputState& input = world.GetInput();
    for (const std::string& key : keys_) {
        bool pressed = input.KeyPressed(key), released = input.KeyReleased(key);
        // Both edges in one frame: held now, it came up and went down again; up now, it was a tap.
        if (pressed && released && input.KeyHeld(key)) {
            Release(world, key);
            Press(world, key);
            continue;
        }
        if (pressed) Press(world, key);
        if (released) Release(world, key);
    }
}

void ControlBindings::Press(World& world, const std::string& key) {
    UiSystem* ui = world.GetSystem<UiSystem>();
    if (!ui || holding_.count(key)) return;
    for (const ControlBinding& b : table_.bindings) {
        if (b.key != key) continue;
        for (const std::string& name : b.controls) {
            Object* control = ui->FindControl(name);
            if (!control) continue;
            if (b.action == BindingAction::Click) {
                if (ui->Click(*control)) return;
                continue;
            }
            // Another key holding the same control keeps it pressed: a second press would let the
            // control go and take it again.
            bool shared = std::any_of(holding_.begin(), holding_.end(),
                                      [&](const auto& held) { return held.second == control; });
            if (shared || ui->Press(*control)) {
                holding_[key] = control;
                return;
            }
        }
    }
}

void ControlBindings::Release(World& world, const std::string& key) {
    auto it = holding_.find(key);
    if (it == holding_.end()) return;
    Object* control = it->second.Get();
    holding_.erase(it);
    if (!control) return;
    bool stillHeld = std::any_of(holding_.begin(), holding_.end(),
                                 [&](const auto& held) { return held.second == control; });
    if (UiSystem* ui = world.GetSystem<UiSystem>(); ui && !stillHeld) ui->Release(*control);
}

void ControlBindings::SceneUnloaded(World&) {
    holding_.clear();
}

} // namespace sr::ui
