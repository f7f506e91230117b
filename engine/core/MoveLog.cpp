#include "engine/core/MoveLog.hpp"

#include "engine/core/Transform.hpp"

#include <algorithm>

namespace sr {

void MoveLog::Note(Transform& t) {
    if (t.logged_) return;
    t.logged_ = true;
    changed_.emplace_back(&t);
    // Long without a reader (play paused, no steps): what was destroyed meanwhile goes.
    if (changed_.size() >= trimAt_) {
        std::erase_if(changed_, [](const Ref<Transform>& r) { return !r; });
        trimAt_ = std::max<size_t>(kTrimAt, changed_.size() * 2);
    }
}

void MoveLog::Take(std::vector<Ref<Transform>>& into) {
    into.clear();
    into.swap(changed_);
    trimAt_ = kTrimAt;
    for (const Ref<Transform>& ref : into)
        if (Transform* t = ref.Get()) t->logged_ = false;
}

} // namespace sr
