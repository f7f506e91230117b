#include "engine/core/MoveLog.hpp"

#include "engine/core/Transform.hpp"

#include <algorithm>

namespace sr {

void MoveLog::Note(Transform& t) {
    t.logged_ = true;
    t.logIndex_ = static_cast<uint32_t>(changed_.size());
    changed_.push_back(&t);
    ++live_;
}

void MoveLog::Forget(Transform& t) {
    if (!t.logged_) return;
    t.logged_ = false;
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
    for (Transform* t : into)
        if (t) t->logged_ = false;
}

} // namespace sr
