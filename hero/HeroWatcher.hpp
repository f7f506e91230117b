#pragma once
/// What the hero tells the scene around him, and the little he asks of it. The HUD shows it, the
/// level driver and the arcade run manager run the stage by it; each overrides the reports that
/// concern it and leaves the rest empty. The hero finds every watcher of his scene when he is made
/// and knows them by this interface alone, so the hero's folder needs nothing of the level's.
/// A rival's body has no watchers: his swings and falls are his own race's.

#include "engine/core/Handle.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace sr {
class Component;
class Transform;
class World;
} // namespace sr

namespace game {

class AudioManager;
class Spider;
enum Lesson : int32_t; // tutorial/TutorialSc.hpp

class HeroWatcher {
public:
    virtual ~HeroWatcher() = default;

    // What the hero asks.
    /// The run's shields and coils, which decide whether a hit or a fall ends the run.
    virtual int32_t RunShields() const { return 0; }
    virtual int32_t RunCoils() const { return 0; }
    /// The player of the run's effects, when this watcher keeps it.
    virtual std::optional<AudioManager*> EffectsPlayer() { return std::nullopt; }
    /// The tutorial street: a failed run goes on with a new hero (true), without a result panel.
    virtual bool RunStartsAgain() { return false; }
    /// The finish marker is met: true once, for the stage that now ends.
    virtual bool FinishClaimed() { return false; }

    // The start.
    virtual void HeroArrived(Spider& /*hero*/) {}
    /// The start run-up's push: the street's obstacles and the chase begin.
    virtual void RunUpStarted() {}
    /// The first swing of the run; a pickup flight lasts `flyTime` seconds.
    virtual void FirstSwing(float /*flyTime*/) {}

    // Every physics step in play.
    virtual void SwingAllowed(bool /*allowed*/) {}
    /// Seconds of the running flight gone by.
    virtual void FlightFlown(float /*seconds*/) {}

    // Moves and strands.
    virtual void JumpReady(bool /*ready*/) {}
    virtual void TrickReady(bool /*ready*/) {}
    virtual void JumpButtonWanted(bool /*shown*/) {}
    virtual void StrandStuck() {}

    // Flights.
    virtual void FlightStarted() {}
    virtual void FlightEnded() {}
    /// The first flight pickup the player has met: its controls come with the lesson.
    virtual void FirstFlightPickup() {}

    // Pickups and lessons.
    virtual void LessonDue(Lesson /*lesson*/) {}
    virtual void CoinPicked() {}
    virtual void PizzaPicked() {}
    /// The run's shields and coils change by these (a pickup adds, a use takes away).
    virtual void InventoryChanged(int32_t /*shields*/, int32_t /*coils*/) {}
    /// A coil's bounce locks the swing for a moment (true), and frees it (false).
    virtual void CoilLock(bool /*locked*/) {}

    // The street.
    /// The hero passed the middle of the first street segment (true) or of the second.
    virtual void SegmentMiddle(bool /*first*/) {}
    /// An arcade part marker: the run enters part `part` (2 to 6).
    virtual void PartEntered(int32_t /*part*/) {}

    // Hits, failure and finish.
    /// A hit by an obstacle or a bomb; `hurts` unless a shield takes it.
    virtual void HeroHit(bool /*hurts*/) {}
    virtual void KnockedOut(bool /*byObstacle*/) {}
    /// The bomber holds off (true: the run is out of play) or chases again.
    virtual void ChasePaused(bool /*paused*/) {}
    virtual void RunFailed() {}
    virtual void FinishReached() {}
    /// The finish portal opens around the hero, at `hero`.
    virtual void PortalWanted(sr::Transform& /*hero*/) {}
    /// The hero has gone through the portal: the stage is done.
    virtual void StageFinished() {}
};

/// A weak handle to a watcher: empty once its component is gone.
class WatcherRef {
public:
    explicit WatcherRef(HeroWatcher& watcher);
    HeroWatcher* Get() const;

private:
    sr::Ref<sr::Component> component_;
    HeroWatcher* watcher_ = nullptr;
};

/// Every watcher on an active object of `world`, in creation order.
std::vector<WatcherRef> FindWatchers(const sr::World& world);

} // namespace game
