#pragma once
// The real scenes, started as the game starts them (scene 0 makes the game manager and the main
// menu), in a data folder of their own; the level scene (scene 1) played through the HUD's
// controls as a player would.

#include "content/Scenes.hpp"
#include "content/Systems.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameManager.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"
#include "tests/support/Files.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace sr::test {

/// The game as it launches: scene 0 (the game manager and the main menu) in a data folder of its
/// own, with the trace kept in memory; one frame has run.
struct GameStart : TempFolder, TestWorld {
    const std::filesystem::path& data = Path();
    TraceRecording trace;

    explicit GameStart(const std::string& name) : TempFolder("sr-" + name) {
        device.dataPath = data;
        content::AddGameSystems(world);
        content::RegisterScenes(world);
        world.LoadScene(0);
        world.Frame(kFrame);
    }
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    sr::ui::UiSystem& Ui() { return *world.GetSystem<sr::ui::UiSystem>(); }
};

/// The level scene (scene 1) entered straight from the launch.
struct LevelRun : GameStart {
    game::PlayManager* playManager = nullptr;
    game::Hud* hud = nullptr;

    /// `beforeLevel` may set the game manager's fields (the stage, the tutorial flag) before the level
    /// scene is built; `settleFrames` run after it is asked for.
    explicit LevelRun(const std::string& name,
                      const std::function<void(game::GameManager&)>& beforeLevel = {}, int settleFrames = 10)
        : GameStart(name) {
        if (beforeLevel && game::GameManager::manager) beforeLevel(*game::GameManager::manager);
        world.LoadScene(1);
        Frames(settleFrames);
        playManager = world.FindFirst<game::PlayManager>();
        hud = world.FindFirst<game::Hud>();
    }

    /// One press of the power button, and the lesson panel's next button if a lesson stopped play.
    void Beat() {
        if (Ui().Click("lesson-next")) Frames(1);
        Ui().Press("power");
        Frames(6);
        Ui().Release("power");
        Frames(18);
    }
};

} // namespace sr::test
