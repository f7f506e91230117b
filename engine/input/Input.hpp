#pragma once
/// Input reports of one frame, as the window layer (or a script, or a test) feeds them.
///
/// The window layer pushes pointer reports and key changes between frames; the UI system reads
/// the pointer reports in the frame's input stage, and components read the key state.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace sr {

/// One pointer report: a mouse button or a finger going down, moving or coming up.
struct PointerReport {
    enum class Phase { Down, Move, Up };
    /// Mouse: 0; touch: the finger's id + 1, so fingers and the mouse never share an id.
    int64_t pointerId = 0;
    Phase phase = Phase::Down;
    /// Position in window pixels, origin at the top left.
    float x = 0, y = 0;
};

/// What the player last worked the game with. Screens ask it to show what fits the hand: touch
/// buttons for a finger or the mouse, key hints for the keyboard or a gamepad. None until the
/// first press (and for presses made by scripts and the bot, which go past the input layer).
enum class InputKind { None, Touch, Mouse, Key, Gamepad };

/// True for the kinds that play without touching the screen.
inline bool PlaysByKeys(InputKind kind) {
    return kind == InputKind::Key || kind == InputKind::Gamepad;
}

/// Keys and buttons are named by strings ("Escape", "Space", "Left", "A", "GamepadA", ...), so the
/// bindings live in data rather than in an enum of one back end.
class InputState {
public:
    // Fed by the window layer between frames.
    // Only a press (a pointer going down, a key's fresh press) changes the last kind: releases
    // come for everything when the window loses the focus, and say nothing of the player's hand.
    void PushPointer(const PointerReport& report) {
        pointers_.push_back(report);
        if (report.phase == PointerReport::Phase::Down)
            lastKind_ = report.pointerId == 0 ? InputKind::Mouse : InputKind::Touch;
    }
    /// `kind` says what the key belongs to: the keyboard, or a gamepad's button or stick.
    void SetKey(const std::string& key, bool down, InputKind kind = InputKind::Key) {
        if (down && held_.insert(key).second) {
            pressed_.insert(key);
            lastKind_ = kind;
        }
        if (!down && held_.erase(key)) released_.insert(key);
    }

    /// Reports of this frame, in the order they came.
    const std::vector<PointerReport>& Pointers() const { return pointers_; }
    bool KeyHeld(const std::string& key) const { return held_.count(key) != 0; }
    /// Went down since the last frame.
    bool KeyPressed(const std::string& key) const { return pressed_.count(key) != 0; }
    bool KeyReleased(const std::string& key) const { return released_.count(key) != 0; }
    /// Every key that went down since the last frame (a screen waiting for the player's key).
    const std::unordered_set<std::string>& PressedKeys() const { return pressed_; }
    /// The kind of the latest press; it stays across frames until another kind presses.
    InputKind LastKind() const { return lastKind_; }

    /// Called by the world at the end of each frame: drops this frame's reports and edges.
    void EndFrame() {
        pointers_.clear();
        pressed_.clear();
        released_.clear();
    }

private:
    std::vector<PointerReport> pointers_;
    std::unordered_set<std::string> held_, pressed_, released_;
    InputKind lastKind_ = InputKind::None;
};

} // namespace sr
