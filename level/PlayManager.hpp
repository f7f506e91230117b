#pragma once
/// The level driver: runs the level scene. Before the first frame it sizes the stage from the
/// number of endless stages finished (the finish distance), chooses the tutorial or the endless
/// street, and spawns the hero. Afterwards it is the hub through which the hero reaches the
/// camera's bomber shot and the finish portal.
///
/// The scene's designer data sets the references; the level roots must have their four children
/// in this order: 0 the spawn roof (its child 0 is the spawn point), 1 the buildings, 2 the
/// pickups, 3 the finish marker.
///
/// On the endless street the two street segments, the chase run manager and the chase display
/// carry the chase; the bomber and the background rows come with their own components, and until
/// those exist the steps that need them are left out.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Template.hpp"
#include "hero/HeroWatcher.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace sr {
class Object;
class Transform;
} // namespace sr

namespace game {

class Spider;
class Hud;
class FollowTarget;
class Elevator;
class EndlessPart;
class Goblin;
class BackBuildingsManager;
class GoblinEndless;
class GoblinHud;

/// One row of the stage table: where the finish lies and how many obstacles a laying pass gets.
struct StageRow {
    int32_t finishDis = 0;
    int32_t minObstacles = 0; ///< lower bound handed to the street segments
    int32_t maxObstacles = 0; ///< upper bound handed to the street segments
    bool operator==(const StageRow&) const = default;
};

/// The stage for `endlessDoneCount` endless stages finished; none for a negative count.
std::optional<StageRow> StageFor(int32_t endlessDoneCount);

class PlayManager : public sr::Component, public HeroWatcher {
public:
    bool levelFinished = false;
    int32_t finishDis = 0;
    sr::Ref<sr::Object> floor;
    sr::Ref<sr::Object> tutoLevel;
    sr::Ref<sr::Object> endlessLevel;
    sr::ObjectTemplate portalP;
    sr::ObjectTemplate goblinP;
    sr::ObjectTemplate spiderP;
    sr::Ref<EndlessPart> endlessPart;  ///< the first street segment of the endless street
    sr::Ref<EndlessPart> endlessPart2; ///< the second street segment
    sr::Ref<sr::Transform> finishO;
    sr::Ref<sr::Object> builds;
    sr::Ref<sr::Object> takes;
    sr::Ref<sr::Object> tempSpider;
    sr::Ref<sr::Object> tempPortal;
    sr::Ref<sr::Object> tempGoblin;
    sr::Ref<sr::Transform> bornPos;
    sr::Ref<sr::Transform> finPos;
    sr::Ref<BackBuildingsManager> backBuildings; ///< the background rows, laid at set-up
    sr::Ref<Spider> spider;
    sr::Ref<Goblin> goblin; ///< the bomber of tempGoblin
    std::vector<sr::Ref<Elevator>> elevators;
    sr::Ref<Hud> hud;
    sr::Ref<FollowTarget> mainCam;
    sr::Ref<GoblinHud> goblinHud;         ///< the chase display
    sr::Ref<GoblinEndless> goblinEndless; ///< the chase street's run manager

    /// Spawns the hero (and, on the endless street, the bomber) at the spawn point and starts play.
    /// Called by the stage set-up, the HUD's restart control and the hero failing on the tutorial street.
    void StartGame();
    /// Endless street only: the bomber shot of the follow camera, 1 second (scaled) from now.
    void StartGoblin();
    /// Both street segments lay their obstacles; called by the hero's first push.
    void CreateObs();
    /// Endless street only: stops (true) or resumes (false) the bomber.
    void IsGoblinStop(bool isStop);
    /// Forwards to the chase run manager's EndContinue.
    void EndContinue(bool firstOne);
    /// Reached through the delayed call of StartGoblin: the camera shows the bomber.
    void StartGlidinGoblin();
    /// Makes the finish portal 20 units ahead of the hero on z.
    void CreatePortal(sr::Transform& spiderT);

    // What the hero reports (hero/HeroWatcher.hpp).
    bool RunStartsAgain() override;
    bool FinishClaimed() override;
    void RunUpStarted() override;
    void SegmentMiddle(bool first) override { EndContinue(first); }
    void ChasePaused(bool paused) override { IsGoblinStop(paused); }
    void PortalWanted(sr::Transform& hero) override { CreatePortal(hero); }

protected:
    /// The stage set-up.
    void OnStart() override;

private:
    static bool OnEndlessStreet();
};

} // namespace game
