/*
 * Input turns the frame's key edges into presses, releases and clicks on UiSystem's controls. It
 * first drops a focus that no longer applies, then steps it, lets a focus key click, and last
 * walks the bound keys. `holding_` joins the two halves of a hold: Press records the control a key
 * took and Release looks it up there, not in the table, so entries must be released before the
 * table changes.
 */
#include "engine/ui/ControlBindings.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cmath>

namespace sr::ui {

ControlBindings::ControlBindings(BindingTable table) {
    Use(std::move(table));
}

void ControlBindings::SetTable(World& world, BindingTable table) {
    // Each Release erases its entry, which is what ends this loop.
    while (!holding_.empty())
        Release(world, holding_.begin()->first);
    Use(std::move(table));
}

void ControlBindings::Use(BindingTable table) {
    table_ = std::move(table);
    // The constructor comes through here too, so the first table is revision 1.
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
    // Stops at the first click that succeeds, so one press works a single way back.
    return std::any_of(table_.backControls.begin(), table_.backControls.end(), [&](const std::string& name) {
        Object* control = ui->FindControl(name);
        return control && ui->Click(*control);
    });
}

namespace {
constexpr Color kFocusColor{1, 0.85f, 0.2f, 0.35f};
constexpr float kRowPixels = 8;

bool AnyPressed(const InputState& input, const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return input.KeyPressed(k); });
}
} // namespace

void ControlBindings::SetFocus(World& world, Object* control) {
    // The old box goes first, so at most one highlight stands, also when the focus moves straight
    // from control to control.
    if (Object* old = highlight_.Get()) world.Destroy(*old);
    highlight_.Reset();
    focused_ = control;
    if (!control) return;
    // A see-through box over the control (no ScreenRect: it fills it), which no pointer can hit.
    Object& box = world.CreateObject("Focus", control);
    box.AddComponent<Image>(ImageDef{.color = kFocusColor, .sprite = "rounded", .raycastTarget = false});
    highlight_ = &box;
}

void ControlBindings::StepFocus(World& world, int by) {
    UiSystem* ui = world.GetSystem<UiSystem>();
    if (!ui) return;
    std::vector<UiSystem::ShownControl> reachable;
    // A control counts as reachable when a raycast at its middle ends on it, so one whose middle
    // is covered is stepped over.
    for (const UiSystem::ShownControl& c : ui->ShownControls())
        if (ui->Raycast(c.rect.Center()).control == c.control) reachable.push_back(c);
    if (reachable.empty()) return SetFocus(world, nullptr);
    // Rows of kRowPixels: controls whose middles share one are read left to right.
    auto row = [](const UiSystem::ShownControl& c) { return std::floor(c.rect.Center().y / kRowPixels); };
    std::stable_sort(reachable.begin(), reachable.end(), [&](const auto& a, const auto& b) {
        if (row(a) != row(b)) return row(a) < row(b);
        return a.rect.Center().x < b.rect.Center().x;
    });
    const auto n = static_cast<long>(reachable.size());
    long at = -1;
    for (long i = 0; i < n; ++i)
        if (reachable[static_cast<size_t>(i)].control == focused_.Get()) at = i;
    // Wraps at both ends: from 0 with `by` -1 and four controls, (-1 % 4 + 4) % 4 = 3. The added n
    // is needed because % keeps the sign. With no focus among the reachable, a step forward starts
    // at the first and a step back at the last.
    const long next = at < 0 ? (by > 0 ? 0 : n - 1) : ((at + by) % n + n) % n;
    SetFocus(world, reachable[static_cast<size_t>(next)].control);
}

bool ControlBindings::PressFocus(World& world) {
    Object* control = focused_.Get();
    UiSystem* ui = world.GetSystem<UiSystem>();
    if (!control || !ui) return false;
    if (ui->Click(*control)) return true;
    SetFocus(world, nullptr); // hidden or covered since: the key does its own work
    return false;
}

void ControlBindings::Input(World& world) {
    const InputState& input = world.GetInput();
    const bool pointerDown =
        std::any_of(input.Pointers().begin(), input.Pointers().end(),
                    [](const PointerReport& r) { return r.phase == PointerReport::Phase::Down; });
    if (pointerDown && focused_) SetFocus(world, nullptr);
    if (focused_ && !focused_->ActiveInHierarchy()) SetFocus(world, nullptr);
    if (AnyPressed(input, table_.focusNextKeys)) StepFocus(world, 1);
    if (AnyPressed(input, table_.focusPrevKeys)) StepFocus(world, -1);
    const bool focusPressed = AnyPressed(input, table_.focusPressKeys) && PressFocus(world);
    // Walks each key once, not each binding, so a key with several bindings has its edges handled
    // a single time.
    for (const std::string& key : keys_) {
        // A focus key that clicked the highlighted control does nothing else this frame.
        if (focusPressed && input.KeyPressed(key) &&
            std::find(table_.focusPressKeys.begin(), table_.focusPressKeys.end(), key) !=
                table_.focusPressKeys.end())
            continue;
        bool pressed = input.KeyPressed(key), released = input.KeyReleased(key);
        // Both edges in one frame: held now, it came up and went down again; up now, it was a tap.
        if (pressed && released && input.KeyHeld(key)) {
            // The order matters: Press ignores a key that still has an entry in `holding_`, so the
            // old hold must end before the new one starts.
            Release(world, key);
            Press(world, key);
            continue;
        }
        // For a tap within one frame the press comes first, so that the release finds the hold it
        // has to end.
        if (pressed) Press(world, key);
        if (released) Release(world, key);
    }
}

void ControlBindings::Press(World& world, const std::string& key) {
    UiSystem* ui = world.GetSystem<UiSystem>();
    // A key already holding a control takes no second one, which would overwrite the entry and
    // leave the first control without its release.
    if (!ui || holding_.count(key)) return;
    for (const ControlBinding& b : table_.bindings) {
        if (b.key != key) continue;
        for (const std::string& name : b.controls) {
            Object* control = ui->FindControl(name);
            if (!control) continue;
            if (b.action == BindingAction::Click) {
                // One success ends the search through this binding and the later ones; a refused
                // click moves on to the next name.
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
    // Erased before the check below, so that it sees only the other keys' holds. SetTable passes a
    // reference to this very entry's key, so `key` must not be read from here on.
    holding_.erase(it);
    if (!control) return;
    bool stillHeld = std::any_of(holding_.begin(), holding_.end(),
                                 [&](const auto& held) { return held.second == control; });
    if (UiSystem* ui = world.GetSystem<UiSystem>(); ui && !stillHeld) ui->Release(*control);
}

void ControlBindings::SceneUnloaded(World&) {
    // Dropped without calling Release on the UiSystem. A key still down across the change finds no
    // entry when it comes up, and nothing happens.
    holding_.clear();
    focused_.Reset();
    highlight_.Reset();
}

} // namespace sr::ui
