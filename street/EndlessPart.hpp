#pragma once
/// A street segment of the endless street. A laying pass fills the segment's stretch with a row
/// of random buildings, their "Top" markers on one line, with random gaps between them, and
/// scatters pickups (and, from the segment's second pass on, obstacles) over part of it. Two
/// segments leapfrog ahead of the hero; the run managers move them and ask for the passes.
///
/// Everything a pass makes lives under the segment's containers until the segment is cleared.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Template.hpp"

#include <cstdint>
#include <limits>
#include <vector>

namespace sr {
class Object;
class Transform;
} // namespace sr

namespace game {

class Elevator;

class EndlessPart : public sr::Component {
public:
    /// The x every building's "Top" marker is brought to.
    static constexpr float kTopLineX = 24.4f;
    /// A pass lays buildings while the cursor is more than this many units before `endPos`.
    static constexpr float kEndMargin = 250.0f;

    std::vector<sr::Ref<Elevator>> elevators;   ///< catch boxes of the current pass, in laying order
    sr::Ref<sr::Transform> endPos;              ///< far end of the building row
    sr::Ref<sr::Transform> build1Pos;           ///< the laying cursor, a child of the segment
    sr::Ref<sr::Transform> builds;              ///< container of the buildings
    sr::Ref<sr::Transform> takes;               ///< container of the pickups and the obstacles
    sr::Ref<sr::Transform> obs;                 ///< obstacle container; cleared, never laid into
    sr::Ref<sr::Transform> takesStartPos;       ///< its local z: near bound of the pickup stretch
    sr::Ref<sr::Transform> takesEndPos;         ///< its local z: far bound of the pickup stretch
    std::vector<sr::ObjectTemplate> buildsPre;  ///< buildings of the day street
    std::vector<sr::ObjectTemplate> buildsPreN; ///< buildings of the night street
    std::vector<sr::ObjectTemplate> takesPre;   ///< pickups
    std::vector<sr::ObjectTemplate> obsPre;     ///< obstacle templates (docs/glossary.md)
    int32_t spaceVal = 0;                       ///< the gap drawn after the building laid last, units
    int32_t range1 = 1;                         ///< smallest gap, inclusive
    int32_t range2 = 2;                         ///< gap bound, exclusive
    int32_t takeCount = 0;                      ///< pickups of the current pass
    int32_t eleCounter = 0;                     ///< buildings laid in the current pass
    int32_t obsCount = 0;                       ///< obstacles per pass
    sr::Ref<sr::Transform> spiTra; ///< the hero, handed to every catch box laid (docs/glossary.md)
    sr::Ref<sr::Object> aBuild;    ///< the building laid last
    sr::Ref<sr::Object> tempTake;  ///< the pickup or obstacle laid last
    float takesXPos = 0;           ///< local x of pickups and obstacles
    float obsMinY = 0;             ///< lowest local y of pickups and obstacles, inclusive
    float obsMaxY = 0;             ///< highest local y of pickups and obstacles, inclusive
    bool passFirstCreate = false;  ///< a pass has run; later passes lay obstacles too
    float addXValue = 0;           ///< sideways shift given to the building laid last
    /// designer: units of street ahead of the hero's first push that no obstacle is laid on, so
    /// a run begins with a stretch to find the swing's rhythm in.
    float obstacleFreeStart = 0;
    /// World z before which no obstacle is laid (set by KeepStartFree; none before that).
    float obstacleFreeUntilZ = -std::numeric_limits<float>::infinity();

    /// Puts the segment at (0, 0, 250), where a run's street begins.
    void StartPos();
    /// One laying pass: pickups, obstacles (from the second pass on), then the buildings, from
    /// the night street's templates when `isNight`.
    void CreateBuilds(bool isNight);
    /// Clears the segment before it is laid again: cursor back to local (-4, 0, -220), no catch
    /// boxes, the three containers emptied (at the end of the frame).
    void DisableAndActivate();
    /// Obstacles per pass: an integer draw from minV + 5 (inclusive) to maxV + 5 (exclusive).
    void SetObscount(int32_t minV, int32_t maxV);
    /// Lays `obsCount` obstacles into `takes`; one drawn before `obstacleFreeUntilZ` is left out
    /// (its draws still made, so the rest of the street is laid as it would be).
    void CreateObs();
    /// Keeps `obstacleFreeStart` units ahead of a hero pushing off at `heroZ` free of obstacles.
    void KeepStartFree(float heroZ);
    /// The hero that the segment's catch boxes follow: those laid already and those laid from now on.
    void SpiderFind(sr::Transform& spi);
    /// Removes the segment's pickups and obstacles (at the end of the frame), keeping its buildings.
    void ClearTakes();
    /// Lays a pass's 5 to 14 pickups into `takes`.
    void CreateTakes();

private:
    /// One pickup or obstacle from `pool`, placed in the scatter stretch; an obstacle in the free
    /// start is drawn and not laid.
    void LayTake(const std::vector<sr::ObjectTemplate>& pool, bool obstacle);
    void LayBuilding(const std::vector<sr::ObjectTemplate>& pool);
};

} // namespace game
