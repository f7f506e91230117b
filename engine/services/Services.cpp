/*
 * Looks the world's Services system up at each call and returns null for a missing system and a
 * missing service alike, so callers need one check.
 */
#include "engine/services/Services.hpp"

#include "engine/core/World.hpp"

namespace sr {

GameServices* Services::Games(const World& world) {
    const Services* services = world.GetSystem<Services>();
    return services ? services->GameServicesOrNull() : nullptr;
}

AdService* Services::Ads(const World& world) {
    const Services* services = world.GetSystem<Services>();
    return services ? services->AdServiceOrNull() : nullptr;
}

void Services::Input(World& world) {
    if (ads_) ads_->DeliverNotifications(world);
}

} // namespace sr
