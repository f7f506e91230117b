/*
 * Collects a scene's watchers, each held through its component's handle so that a destroyed one
 * reads as null.
 */
#include "hero/HeroWatcher.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/World.hpp"

namespace game {

// A watcher that is no component casts to null, so Get returns null for it.
WatcherRef::WatcherRef(HeroWatcher& watcher)
    : component_(dynamic_cast<sr::Component*>(&watcher)), watcher_(&watcher) {}

HeroWatcher* WatcherRef::Get() const {
    return component_ ? watcher_ : nullptr;
}

std::vector<WatcherRef> FindWatchers(const sr::World& world) {
    std::vector<WatcherRef> found;
    for (HeroWatcher* watcher : world.FindAll<HeroWatcher>())
        found.emplace_back(*watcher);
    return found;
}

} // namespace game
