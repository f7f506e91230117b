/*
 * Turns the answer number into the manager's `isRated` flag, then saves; without a manager even
 * the store page stays closed.
 */
#include "menu/RateUs.hpp"

#include "engine/core/World.hpp"
#include "engine/device/Device.hpp"
#include "game/GameManager.hpp"

namespace game {

void RateUs::RateButtons(int32_t butNum) {
    GameManager* shared = GameManager::Shared("RateUs::RateButtons");
    if (!shared) return;
    GameManager& manager = *shared;
    // Only 1 clears the flag; 0 and 2 both set it.
    manager.isRated = butNum != kLater;
    if (butNum >= kRate) GetWorld().GetDevice().OpenUrl(STRANDRUNNER_STORE_URL);
    manager.Save();
}

} // namespace game
