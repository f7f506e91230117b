#pragma once
/// The advertising bridge as the designer's data holds it: the template of the game manager's
/// `admobP`. The main menu scene asks the game manager for it once (CreateAdMob) when no bridge
/// lives yet; the bridge then stays across every scene change.

#include "engine/core/Template.hpp"

namespace content::ads {

/// The object "AdvertBridge" with the bridge component.
sr::ObjectTemplate AdvertBridgeTemplate();

} // namespace content::ads
