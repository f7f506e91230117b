#pragma once
/// The transforms of a world that changed (moved, turned, scaled or took another parent) since a
/// system last read them, so that a system mirroring transforms (the physics) visits what moved
/// instead of every transform it mirrors. Kept only once a system asked for it.

#include "engine/core/Handle.hpp"

#include <cstddef>
#include <vector>

namespace sr {

class Transform;

class MoveLog {
public:
    /// From now on changes are kept until taken.
    void Watch() { watched_ = true; }
    bool Watched() const { return watched_; }

    /// Hands over each transform changed since the last call, once, in the order of their first
    /// change (handles: a transform may be gone by then); `into`'s old contents are dropped.
    void Take(std::vector<Ref<Transform>>& into);

private:
    friend class Transform;
    void Note(Transform& t);

    static constexpr size_t kTrimAt = 4096;
    bool watched_ = false;
    size_t trimAt_ = kTrimAt;
    std::vector<Ref<Transform>> changed_;
};

} // namespace sr
