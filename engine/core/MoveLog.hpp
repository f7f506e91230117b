#pragma once
/// The transforms of a world that changed (moved, turned, scaled or took another parent) since a
/// system last read them, so that a system mirroring transforms (the physics) visits what moved
/// instead of every transform it mirrors. Kept only once a system asked for it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sr {

class Transform;

class MoveLog {
public:
    /// From now on changes are kept until taken.
    void Watch() { watched_ = true; }
    bool Watched() const { return watched_; }

    /// Hands over each transform changed since the last call, once, in the order of their first
    /// change; `into`'s old contents are dropped. Transforms destroyed meanwhile read as null.
    void Take(std::vector<Transform*>& into);

private:
    friend class Transform;
    friend class Object;
    void Note(Transform& t);
    /// The transform is in the list, not yet taken.
    bool Holds(const Transform& t) const;
    /// The transform is going away: its place in the list empties.
    void Forget(Transform& t);

    bool watched_ = false;
    uint64_t round_ = 1; // grows at each Take; a transform noted in this round is in changed_
    std::vector<Transform*> changed_;
    size_t live_ = 0; // entries not emptied by Forget
};

} // namespace sr
