#pragma once
/// Building templates of the street: a block with lit windows, a "Top" marker at the top of its
/// front and a catch box (`Elevator`) reaching across the hero's plane.
///
/// A building's origin is on the ground at the middle of its front face (the side facing the
/// camera, +x); it stands back toward -x. Its "Top" marker is its direct child, at the origin's
/// x and z, so placing the origin on x 24.4 puts the marker on the street's top line.

#include "engine/core/Math.hpp"
#include "engine/core/Template.hpp"

#include <vector>

namespace content {

struct BuildingShape {
    float height = 50;
    float width = 24; ///< along the street (z)
    float depth = 14; ///< back from the front (x)
    bool night = false;
    int style = 0;         ///< colour and window pattern
    bool rivalBox = false; ///< also a catch box for the arcade rival's strands (`Elevator1`)
};

/// A building of that shape.
sr::ObjectTemplate BuildingTemplate(const BuildingShape& shape);
/// The building templates of the day and the night street, for the segment generator.
const std::vector<sr::ObjectTemplate>& DayBuildingTemplates();
const std::vector<sr::ObjectTemplate>& NightBuildingTemplates();
/// The arcade street's buildings: the night street's, each with the rival's catch box as well.
const std::vector<sr::ObjectTemplate>& ArcadeBuildingTemplates();

} // namespace content
