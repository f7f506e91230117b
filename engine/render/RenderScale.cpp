#include "engine/render/RenderScale.hpp"

#include <algorithm>
#include <cmath>

namespace sr {

void RenderScale::SetChosen(float scale) {
    chosen_ = std::isfinite(scale) ? std::clamp(scale, kMin, 1.0f) : 1.0f;
    current_ = chosen_;
    recent_.clear();
}

void RenderScale::NoteFrame(double workMs, double targetMs) {
    if (!automatic_ || !(workMs >= 0) || !(targetMs > 0)) return;
    recent_.push_back(workMs);
    if (recent_.size() < kWindow) return;
    auto mid = recent_.begin() + std::ptrdiff_t(recent_.size() / 2);
    std::nth_element(recent_.begin(), mid, recent_.end());
    const double median = *mid;
    recent_.clear();
    if (median > targetMs)
        current_ = std::max(kMin, std::min(chosen_, current_ * kStepDown));
    else if (median < targetMs * 0.7)
        current_ = std::min(chosen_, current_ * kStepUp);
}

} // namespace sr
