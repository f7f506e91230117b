/*
 * Edits the player's options from buttons and keeps the texts in step with them. Each change
 * copies the current options, alters the copy, hands it to ChangeOptions and refreshes the texts.
 * The options carry a revision number; the panel remembers the one it last drew and redraws when
 * another appears, which catches changes made outside it. Choosing a key spans frames: ChooseKey
 * marks the action, and OnUpdate later takes the key.
 */
#include "menu/OptionsPanel.hpp"

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/PlayerOptions.hpp"

#include <array>
#include <cmath>
#include <string_view>

namespace game {
namespace {

// Keys that keep their own work everywhere.
constexpr std::array<std::string_view, 5> kReservedKeys{"Escape", "Enter", "Backspace", "F11", "Back"};

bool Choosable(const std::string& key) {
    // Matches the prefix only, so every key name beginning with Gamepad is refused.
    if (key.rfind("Gamepad", 0) == 0) return false;
    for (std::string_view reserved : kReservedKeys)
        if (key == reserved) return false;
    return true;
}

std::string Percent(float share) {
    // Rounded before the cast, which would cut a share just under 0.7 down to 69%.
    return std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
}

void Write(const sr::Ref<sr::ui::Text>& text, const std::string& value) {
    if (sr::ui::Text* t = text.Get()) t->text = value;
}

float Stepped(float value, int32_t steps, float step) {
    // Whole steps, so ten presses down and up come back to the same level.
    return std::round((value + static_cast<float>(steps) * step) / step) * step;
}

} // namespace

void OptionsPanel::StepMusic(int32_t steps) {
    PlayerOptions o = Options();
    o.musicVolume = Stepped(o.musicVolume, steps, kVolumeStep);
    ChangeOptions(o);
    Refresh();
}

void OptionsPanel::StepEffects(int32_t steps) {
    PlayerOptions o = Options();
    o.effectsVolume = Stepped(o.effectsVolume, steps, kVolumeStep);
    ChangeOptions(o);
    Refresh();
}

void OptionsPanel::StepScale(int32_t steps) {
    PlayerOptions o = Options();
    o.renderScale = Stepped(o.renderScale, steps, kScaleStep);
    ChangeOptions(o);
    Refresh();
}

void OptionsPanel::SwitchFullscreen() {
    PlayerOptions o = Options();
    o.fullscreen = !o.fullscreen;
    ChangeOptions(o);
    Refresh();
}

void OptionsPanel::SwitchMotion() {
    PlayerOptions o = Options();
    o.reduceMotion = !o.reduceMotion;
    ChangeOptions(o);
    Refresh();
}

void OptionsPanel::ChooseKey(int32_t index) {
    // OnUpdate indexes keyChoices with the stored number unchecked, so a bad one must stop here.
    if (index < 0 || static_cast<size_t>(index) >= keyChoices.size()) return;
    waiting_ = index;
    // Waiting is not part of the options, so no revision change would bring up the prompt.
    Refresh();
}

std::string OptionsPanel::KeyOf(const KeyChoice& choice) const {
    auto chosen = Options().keys.find(choice.action);
    // An empty stored key counts as none and gives the default.
    return chosen != Options().keys.end() && !chosen->second.empty() ? chosen->second : choice.defaultKey;
}

void OptionsPanel::OnEnable() {
    // A wait left over from an earlier showing must not take a key now.
    waiting_ = -1;
    Refresh();
}

void OptionsPanel::OnUpdate() {
    if (shown_ != OptionsRevision()) Refresh(); // F11 changes the fullscreen choice too
    if (waiting_ < 0) return;
    for (const std::string& key : GetWorld().GetInput().PressedKeys()) {
        // A refused key leaves the wait running.
        if (!Choosable(key)) continue;
        PlayerOptions o = Options();
        const KeyChoice& chosen = keyChoices[static_cast<size_t>(waiting_)];
        // Read before the change. KeyOf looks at the stored options, not the copy, so the swap
        // compares keys as they were: if one action has K and the chosen one J, pressing K gives K
        // to the chosen and J to the other.
        const std::string old = KeyOf(chosen);
        // The action that had this key takes the chosen one's old key.
        for (const KeyChoice& other : keyChoices)
            if (&other != &chosen && KeyOf(other) == key) o.keys[other.action] = old;
        o.keys[chosen.action] = key;
        // Cleared before Refresh, which would otherwise draw the prompt instead of the new key.
        waiting_ = -1;
        ChangeOptions(o);
        Refresh();
        return;
    }
}

void OptionsPanel::Refresh() {
    shown_ = OptionsRevision();
    const PlayerOptions& o = Options();
    Write(musicText, Percent(o.musicVolume));
    Write(effectsText, Percent(o.effectsVolume));
    Write(scaleText, Percent(o.renderScale));
    Write(fullscreenText, o.fullscreen ? "ON" : "OFF");
    Write(motionText, o.reduceMotion ? "ON" : "OFF");
    // Stops at the shorter list, so an action without a text is skipped.
    for (size_t i = 0; i < keyChoices.size() && i < keyTexts.size(); ++i)
        Write(keyTexts[i], static_cast<int32_t>(i) == waiting_ ? "PRESS A KEY" : KeyOf(keyChoices[i]));
}

} // namespace game
