#include "engine/services/Services.hpp"

#include "engine/core/World.hpp"

namespace sr {

GameServices* Services::Games(const World& world) {
    const Services* services = world.GetSystem<Services>();
    return services ? services->GameServicesOrNull() : nullptr;
}

} // namespace sr
