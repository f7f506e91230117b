#pragma once
/// The rival of the arcade scene as the designer sets it: the hero's own body in an outfit unlike
/// the player's, steered by an AISpider, throwing the rival's strand (Web1, which only the rival's
/// catch boxes hold), and the probe it throws to see whether a building stands ahead.
///
/// The rival swings in a plane of its own (street::kRivalPlaneX, with his catch boxes' band).

#include "engine/core/Template.hpp"

namespace content {

/// The rival (`rivalP`).
const sr::ObjectTemplate& RivalTemplate();
/// The rival's strand: a Web1 with the look of the hero's.
const sr::ObjectTemplate& RivalWebTemplate();
/// The probe (`lookForSwingP`).
const sr::ObjectTemplate& ProbeTemplate();

} // namespace content
