#pragma once
/// The share of the window's pixels the 3D picture is drawn at (the UI always gets all of them):
/// the player's choice, lowered on its own while frames come late and raised back toward that
/// choice once they come on time again. The software renderer's cost follows the pixels filled,
/// so a picture of 0.7 x 0.7 the size costs about half.

#include <cstddef>
#include <vector>

namespace sr {

class RenderScale {
public:
    static constexpr float kMin = 0.5f;
    /// Frames judged together, and the steps taken.
    static constexpr size_t kWindow = 30;
    static constexpr float kStepDown = 0.85f, kStepUp = 1.05f;

    /// The player's choice, clamped to [kMin, 1]; the scale in use never goes above it.
    void SetChosen(float scale);
    float Chosen() const { return chosen_; }
    /// Whether the scale may go below the chosen one when frames run late.
    void SetAutomatic(bool on) { automatic_ = on; }

    /// One frame's work (events, update, draw, swap; not the pacer's wait, which hides how
    /// much room is left), against the frame time wanted. After each window of frames: a median
    /// over the target lowers the scale, one under 0.7 times it raises it back toward the
    /// chosen one (a step up costs about a tenth more, so it stays under the target).
    ///
    /// A step down is judged after kTrialFrames frames: one that does not make the work at
    /// least kHelps times lighter is taken back, and the scale stays at least there for
    /// kHoldWindows windows, twice as long after each further step that did not help. Where
    /// drawing the smaller picture and stretching it costs as much as the pixels saved (a
    /// software renderer at a large size), lowering the scale only blurs the picture, and each
    /// trial is a run of late frames.
    void NoteFrame(double workMs, double targetMs);
    float Current() const { return current_; }

    static constexpr double kHelps = 0.9;
    static constexpr size_t kTrialFrames = 10;
    static constexpr int kHoldWindows = 20;
    /// The hold stops doubling here (about 10 minutes at 60 frames a second).
    static constexpr int kLongestHold = 1280;

private:
    float chosen_ = 1, current_ = 1;
    bool automatic_ = true;
    std::vector<double> recent_;
    /// The scale and median work before the last step down, until the next window judges it.
    float beforeStep_ = 0;
    double workBeforeStep_ = 0;
    /// The lowest scale allowed for `holdWindows_` more windows.
    float floor_ = kMin;
    int holdWindows_ = 0;
    /// The hold after the next step that does not help.
    int nextHold_ = kHoldWindows;
};

} // namespace sr
