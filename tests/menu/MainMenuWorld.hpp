#pragma once
// The real main menu scene, entered as the game enters it: scene 0 with the game manager, in a
// data folder of its own. Enter() loads scene 0 again, as a way back from a level does, so the
// game manager's fields can be set beforehand as a level would leave them.

#include "content/Scenes.hpp"
#include "content/Systems.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameManager.hpp"
#include "game/GameTestWorld.hpp"
#include "menu/MainMenu.hpp"

#include <gtest/gtest.h>

namespace game::test {

struct MainMenuWorld : DataFolder, sr::test::TestWorld {
    sr::test::TraceRecording trace;

    MainMenuWorld() {
        device.dataPath = folder.Path();
        sr::Log::Clear();
        content::AddGameSystems(world);
        content::RegisterScenes(world);
        world.LoadScene(0);
        world.Frame(kFrame);
    }
    MainMenuWorld(const MainMenuWorld&) = delete;
    MainMenuWorld& operator=(const MainMenuWorld&) = delete;

    GameManager& Manager() { return *GameManager::manager; }
    MainMenu& Menu() { return *world.FindFirst<MainMenu>(); }
    sr::ui::UiSystem& Ui() { return *world.GetSystem<sr::ui::UiSystem>(); }

    /// Loads the menu scene again and runs its first frame; trace events start afresh.
    MainMenu& Enter() {
        world.LoadScene(0);
        sr::Trace::ClearEvents();
        world.Frame(kFrame);
        return Menu();
    }
    static size_t Saves() { return sr::Trace::EventsNamed("save").size(); }
};

/// Whether the object behind a menu field is up.
inline bool Up(const sr::Ref<sr::Object>& object) {
    return object && object->ActiveInHierarchy();
}

} // namespace game::test
