#pragma once
/// The street's props as the designer makes them: trigger markers of every number, pickups, the
/// obstacle, the finish portal, the question mark, and scenery movers.
///
/// Markers and pickups are trigger volumes; a `Triggerer` on the same object carries the number
/// that tells the hero what he met.

#include "engine/core/Math.hpp"
#include "engine/core/Template.hpp"

#include <cstdint>
#include <vector>

namespace content {

/// A plain trigger box carrying `trigNum` (the fall zone, the finish, the chase and arcade part
/// markers, tutorial steps, web breakers).
sr::ObjectTemplate MarkerTemplate(int32_t trigNum, sr::Vec3 size);

// Pickups: each spins (RotateObj), shows a figure and plays a burst when taken.
const sr::ObjectTemplate& CoinTemplate();     // 5
const sr::ObjectTemplate& FlightTemplate();   // 1
const sr::ObjectTemplate& PizzaTemplate();    // 7
const sr::ObjectTemplate& ShieldTemplate();   // 16
const sr::ObjectTemplate& CoilTemplate();     // 17
const sr::ObjectTemplate& QuesMarkTemplate(); // 18, its rewards in the order flight, coin, shield, coil
/// The pickup templates of the segment generator.
const std::vector<sr::ObjectTemplate>& PickupTemplates();
/// The arcade street's pickup templates: the same, with pizzas among them.
const std::vector<sr::ObjectTemplate>& ArcadePickupTemplates();

/// A breakable obstacle (4) floating in the hero's path, and the obstacle templates of the segment
/// generator (still ones and drifting ones).
const sr::ObjectTemplate& ObstacleTemplate();
const std::vector<sr::ObjectTemplate>& ObstacleTemplates();
/// The score run's obstacles, from the gentlest on: still, drifting back slowly, rushing back.
const std::vector<sr::ObjectTemplate>& ArcadeObstacleTemplates();

/// The finish portal (`portalP`): a glowing ring that draws the hero in.
const sr::ObjectTemplate& PortalTemplate();

/// A cloud drifting along the street (MoveObj), for the sky behind the buildings.
const sr::ObjectTemplate& CloudTemplate();

} // namespace content
