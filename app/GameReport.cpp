#include "app/GameReport.hpp"

#include "engine/core/World.hpp"
#include "game/GameManager.hpp"

namespace app {

void AddGameState(const sr::World& world, nlohmann::json& report) {
    (void)world;
    if (const game::GameManager* gm = game::GameManager::manager.Get()) {
        report["manager"] = {{"tutoDone", gm->tutoDone},
                             {"endlessDoneCount", gm->endlessDoneCount},
                             {"coins", gm->coins},
                             {"shields", gm->shields},
                             {"coils", gm->coils},
                             {"playing", gm->playing}};
    }
    report["timeScale"] = world.GetTime().timeScale;
}

} // namespace app
