#pragma once
/// The run manager of the arcade scene. A run's score is the hero's running time in whole seconds
/// times the multiplier `carpan`, which every part marker multiplies by the new part's number and
/// every pizza raises by 1. It starts runs (a new hero at `born`, the night street laid from its
/// start), counts the score after every frame's updates, enters the parts and their colours, and
/// moves the street segment behind the hero ahead of the other one.
///
/// Fields keep the game's own names and order, which the designer's data and the traces use
/// (docs/glossary.md says what `carpan` and the other unclear ones mean); the scene's designer
/// data sets the ones no operation writes.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Template.hpp"
#include "hero/HeroWatcher.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class Object;
class Transform;
class Camera;
} // namespace sr

namespace game {

class EndlessColors;
class EndlessPart;
class Hud;
class Spider;

/// What a laying pass puts on the street in one part: how many obstacles, of which kinds, and the
/// heights of its pickups and obstacles (the band the hero swings through in that part).
struct ArcadePartStreet {
    int32_t obstacles = 0;     ///< obstacles per pass
    int32_t obstacleKinds = 1; ///< the first this many of `obstacleKinds`'s templates
    float minY = 0, maxY = 0;  ///< world heights of pickups and obstacles, inclusive
};

class ArcadeManager : public sr::Component, public HeroWatcher {
public:
    /// The part a run is in until its first part marker.
    static constexpr int32_t kStartPart = 101;
    /// The last part: entering it raises the multiplier and shows nothing new.
    static constexpr int32_t kLastPart = 6;
    /// A segment moves at most once in this many seconds (scaled).
    static constexpr float kMidPassWait = 2.0f;

    std::vector<sr::ObjectTemplate> spiderTemplates; ///< hero templates by `selectedChar`
    sr::Ref<sr::Transform> born;                     ///< spawn point; its z starts part 1's minimap
    sr::Ref<sr::Object> end1;                        ///< the first street segment (EndlessPart)
    sr::Ref<sr::Object> end2;                        ///< the second street segment
    sr::Ref<EndlessColors> endlessColors;            ///< camera and fog colour of each part
    std::vector<sr::Ref<sr::Transform>> points;      ///< entry n - 1: far end of part n (n 1 to 5)
    int32_t partNum = 0;                             ///< 101 until the first marker, then 2 to 6
    int32_t carpan = 1;                              ///< score multiplier (docs/glossary.md)
    int32_t score = 0;
    float time = 0;                 ///< seconds of running play in this run
    bool waitForMidPass = false;    ///< a segment moved less than 2 seconds ago; survives restarts
    sr::Ref<Hud> hud;               ///< its object carries the effects player
    sr::Ref<sr::Camera> cam;        ///< the main camera, with its FollowTarget
    sr::Ref<Spider> spider;         ///< the hero of the current run
    sr::Ref<sr::Object> tempspider; ///< the hero made last (docs/glossary.md)
    /// Designer: the street of parts 1 to 6, entry n - 1 for part n; a pass is laid by the part its
    /// stretch lies in. Without it the segments keep their own counts and heights.
    std::vector<ArcadePartStreet> partStreets;
    std::vector<sr::ObjectTemplate> obstacleKinds; ///< designer: obstacles, from the gentlest on

    /// Starts a run: the old hero goes, the selected one is spawned at `born`, score, time, part
    /// and multiplier start again, both segments go back to the start and the first is laid.
    void StartArcade();
    /// Enters part `num` (2 to 6): the multiplier is multiplied by it.
    void LevelUp(int32_t num);
    /// Moves `end2` ahead of `end1` (`firstOne`), or `end1` ahead of `end2`, and lays it; at most
    /// once in 2 seconds.
    void EndContinue(bool firstOne);
    /// Reached 2 seconds after a move.
    void EnableWaitPass();
    /// Raises the multiplier by `amount` (a pizza gives 1); it stops at the largest 32-bit value.
    void AddCarpan(int32_t amount);

    // What the hero reports (hero/HeroWatcher.hpp).
    void PizzaPicked() override { AddCarpan(1); }
    void SegmentMiddle(bool first) override { EndContinue(first); }
    void PartEntered(int32_t part) override { LevelUp(part); }

protected:
    void OnStart() override;
    /// The score step, after every frame's updates.
    void OnLateUpdate() override;

private:
    /// Shows part `num` on the HUD (minimap range, stars) and in the camera's and fog's colours.
    void PointDistance(int32_t num);
    /// Destroys every hero of the scene that no rival steers.
    void RemoveHeroes();
    /// The part (1 to 6) that world z lies in.
    int32_t PartAt(float z) const;
    /// One laying pass of `segment`, with the obstacles and heights of the part its stretch lies in.
    void LayPass(EndlessPart& segment);
};

} // namespace game
