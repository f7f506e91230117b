/*
 * ShowMessage starts a count in unscaled time, at whose end OnUpdate destroys the owning object; a
 * further message restarts the count.
 */
#include "game/SystemMessager.hpp"

#include "engine/core/World.hpp"

namespace game {

void SystemMessager::ShowMessage(const std::string& mess) {
    if (messageBoxT) messageBoxT->text = mess;
    showing = true;
    counter = 0;
}

void SystemMessager::OnUpdate() {
    if (!showing) return;
    counter += GetWorld().GetTime().unscaledDelta;
    if (counter > kShowSeconds) GetWorld().Destroy(GetObject());
}

} // namespace game
