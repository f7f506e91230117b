#pragma once
// The game as it starts (scene 0 with the game manager and the main menu), in a data folder of its
// own, with a test double in place of the advertising service before the advertising bridge is made.

#include "TestAdService.hpp"
#include "ads/BrenvikSDKDemo.hpp"
#include "content/Scenes.hpp"
#include "content/Systems.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameManager.hpp"
#include "game/GameTestWorld.hpp"
#include "hero/Spider.hpp"
#include "level/Hud.hpp"
#include "menu/MainMenu.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace game::test {

struct AdsWorld : DataFolder, sr::test::TestWorld {
    sr::test::TraceRecording trace;
    TestAdService* ads = nullptr;

    AdsWorld() {
        device.dataPath = folder.Path();
        sr::Log::Clear();
        content::AddGameSystems(world);
        ads = &world.GetSystem<sr::Services>()->SetAds(std::make_unique<TestAdService>());
        content::RegisterScenes(world);
        world.LoadScene(0);
        world.Frame(kFrame);
    }
    AdsWorld(const AdsWorld&) = delete;
    AdsWorld& operator=(const AdsWorld&) = delete;

    BrenvikSDKDemo& Bridge() { return *world.FindFirst<BrenvikSDKDemo>(); }
    GameManager& Manager() { return *GameManager::manager; }
    MainMenu& Menu() { return *world.FindFirst<MainMenu>(); }
    sr::ui::UiSystem& Ui() { return *world.GetSystem<sr::ui::UiSystem>(); }
    /// Loads scene `n` and runs its first frames.
    void Enter(int n) {
        world.LoadScene(n);
        Frames(2);
    }
    /// The level scene on the endless street with a failed run behind the failure panel.
    Hud& FailedLevel() {
        Manager().tutoDone = true;
        Manager().flyTaken = Manager().coinTaken = Manager().shieldTaken = Manager().coilSTaken =
            Manager().pizzaTaken = true;
        Enter(1);
        Hud& hud = *world.FindFirst<Hud>();
        EXPECT_TRUE(Ui().Click("start"));
        Frames(5);
        EXPECT_TRUE(hud.spider);
        if (hud.spider) hud.spider->YouLose();
        Frames(1);
        return hud;
    }
    static size_t Saves() { return sr::Trace::EventsNamed("save").size(); }
    static size_t LoggedTimes(const std::string& line) {
        size_t n = 0;
        for (const auto& l : sr::Log::Lines())
            n += l == line;
        return n;
    }
};

} // namespace game::test
