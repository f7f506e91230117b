#include "engine/core/MoveLog.hpp"

#include "engine/core/Transform.hpp"

#include <algorithm>

namespace sr {

bool MoveLog::Holds(const Transform& t) const {
    return t.loggedRound_ == round_;
}

void MoveLog::Note(Transform& t) {
    t.loggedRound_ = round_;
    t.logIndex_ = static_cast<uint32_t>(changed_.size());
    changed_.push_back(&t);
    ++live_;
}

void MoveLog::Forget(Transform& t) {
    if (!Holds(t)) return;
    t.loggedRound_ = 0;
    changed_[t.logIndex_] = nullptr;
    // Long without a reader (play paused, no steps) while objects come and go: close up.
    if (--live_ * 2 < changed_.size() && changed_.size() > 1024) {
        std::erase(changed_, nullptr);
        for (size_t i = 0; i < changed_.size(); ++i)
            changed_[i]->logIndex_ = static_cast<uint32_t>(i);
    }
}

void MoveLog::Take(std::vector<Transform*>& into) {
    into.clear();
    into.swap(changed_);
    live_ = 0;
    ++round_;
}

} // namespace sr
