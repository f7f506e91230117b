/*
 * Judges frame times in batches by their median, so that a few slow frames barely matter, and
 * moves the picture scale between a floor and the chosen value. A step down starts a shorter trial
 * batch, whose median decides whether the step stays or is undone.
 */
#include "engine/render/RenderScale.hpp"

#include <algorithm>
#include <cmath>

namespace sr {

void RenderScale::SetChosen(float scale) {
    chosen_ = std::isfinite(scale) ? std::clamp(scale, kMin, 1.0f) : 1.0f;
    current_ = chosen_;
    recent_.clear();
    beforeStep_ = 0;
    floor_ = kMin;
    holdWindows_ = 0;
    nextHold_ = kHoldWindows;
}

void RenderScale::NoteFrame(double workMs, double targetMs) {
    // Negated comparisons also drop NaN times.
    if (!automatic_ || !(workMs >= 0) || !(targetMs > 0)) return;
    recent_.push_back(workMs);
    if (recent_.size() < (beforeStep_ > 0 ? kTrialFrames : kWindow)) return;
    auto mid = recent_.begin() + std::ptrdiff_t(recent_.size() / 2);
    std::nth_element(recent_.begin(), mid, recent_.end());
    const double median = *mid;
    recent_.clear();
    if (holdWindows_ > 0 && --holdWindows_ == 0) floor_ = kMin;

    if (beforeStep_ > 0) {
        const float before = beforeStep_;
        beforeStep_ = 0;
        // With 20 ms before the step, a trial median above 18 ms undoes it.
        if (median > workBeforeStep_ * kHelps) {
            // The smaller picture did not pay for itself: back, and no lower for a while.
            current_ = before;
            floor_ = before;
            holdWindows_ = nextHold_;
            nextHold_ = std::min(nextHold_ * 2, kLongestHold);
            return;
        }
        // A step that helped resets the hold and falls through, so this same median may lower the
        // scale again.
        nextHold_ = kHoldWindows;
    }
    if (median > targetMs) {
        const float lower = std::max({kMin, floor_, std::min(chosen_, current_ * kStepDown)});
        if (lower < current_) {
            beforeStep_ = current_;
            workBeforeStep_ = median;
            current_ = lower;
        }
    } else if (median < targetMs * 0.7) {
        current_ = std::min(chosen_, current_ * kStepUp);
    }
}

} // namespace sr
