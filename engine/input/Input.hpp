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

/// Keys and buttons are named by strings ("Escape", "Space", "Left", "A", "GamepadA", ...), so the
/// bindings live in data rather than in an enum of one back end.
class InputState {
public:
    // Fed by the window layer between frames.
    void PushPointer(const PointerReport& report) { pointers_.push_back(report); }
    void SetKey(const std::string& key, bool down) {
        if (down && held_.insert(key).second) pressed_.insert(key);
        if (!down && held_.erase(key)) released_.insert(key);
    }

    /// Reports of this frame, in the order they came.
    const std::vector<PointerReport>& Pointers() const { return pointers_; }
    bool KeyHeld(const std::string& key) const { return held_.count(key) != 0; }
    /// Went down since the last frame.
    bool KeyPressed(const std::string& key) const { return pressed_.count(key) != 0; }
    bool KeyReleased(const std::string& key) const { return released_.count(key) != 0; }

    /// Called by the world at the end of each frame: drops this frame's reports and edges.
    void EndFrame() {
        pointers_.clear();
        pressed_.clear();
        released_.clear();
    }

private:
    std::vector<PointerReport> pointers_;
    std::unordered_set<std::string> held_, pressed_, released_;
};

} // namespace sr
