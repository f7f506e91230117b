#pragma once
/// The backdrop as the designer makes it: the background buildings and the manager that lays
/// them in sixteen rows behind the street.

#include "engine/core/Template.hpp"

#include <vector>

namespace content {

/// Background buildings: drawn boxes only, no colliders, one shared mesh each.
const std::vector<sr::ObjectTemplate>& BackBuildingTemplates();
/// The backdrop manager; the level driver calls its FindStartAndEndPos.
const sr::ObjectTemplate& BackdropTemplate();

} // namespace content
