/*
 * Asks the world whether the scene exists before loading, so a bad number never reaches
 * `LoadScene`.
 */
#include "menu/SceneLoad.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

#include <string>

namespace game {

void LoadSceneNumber(sr::World& world, int32_t number) {
    if (!world.HasScene(number)) {
        sr::Log::Write("LoadLevel: no scene " + std::to_string(number));
        return;
    }
    world.LoadScene(number);
}

} // namespace game
