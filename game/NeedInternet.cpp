/*
 * Adds up real time while play runs and, past the limit, turns the device's answer into panel
 * state and time scale.
 */
#include "game/NeedInternet.hpp"

#include "engine/core/World.hpp"
#include "engine/device/Device.hpp"
#include "game/GameManager.hpp"

namespace game {

bool NeedInternet::Playing() {
    return GameManager::manager && GameManager::manager->playing;
}

void NeedInternet::OnUpdate() {
    if (!Playing()) return;
    // Unscaled, because a lost connection sets the time scale to 0: scaled time would stand still
    // and no later check would come.
    timec += GetWorld().GetTime().unscaledDelta;
    if (timec > kCheckEvery) {
        timec = 0;
        CheckNetwork();
    }
}

void NeedInternet::CheckNetwork() {
    if (!Playing()) return;
    bool reachable = GetWorld().GetDevice().InternetReachability() != sr::Reachability::NotReachable;
    if (connectionErrorPanel) connectionErrorPanel->SetActive(!reachable);
    GetWorld().SetTimeScale(reachable ? 1.0f : 0.0f);
}

} // namespace game
