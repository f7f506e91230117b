#pragma once
/// The street's traffic as the designer makes it: four lanes in front of the buildings, below the
/// hero's plane, with their end markers and a few car models in random body colours.

#include "engine/core/Template.hpp"

#include <vector>

namespace content {

/// The cars (each a kinematic body with a trigger box, a figure and a MoveCar).
const std::vector<sr::ObjectTemplate>& CarTemplates();
/// A traffic manager with its lanes, its car container and its three end markers: the stretch
/// runs from the root's z to kTrafficStretch ahead of it.
const sr::ObjectTemplate& TrafficTemplate();
/// A spot by the kerb that places one street prop (bench, lamp, hydrant or mailbox).
const sr::ObjectTemplate& PropSpawnerTemplate();

} // namespace content
