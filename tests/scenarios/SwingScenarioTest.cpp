// The swing cycle on the real level scene, played through the HUD's controls as a player would:
// the start button, then a steady rhythm of power presses.

#include "content/Scenes.hpp"
#include "content/Systems.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/UiSystem.hpp"
#include "hero/Spider.hpp"
#include "level/PlayManager.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

/// Counts the hero's entries into the fall zone.
class FallWatch : public sr::Component {
public:
    int heroEntries = 0;

protected:
    void OnTriggerEnter(sr::Collider& other) override {
        if (other.GetComponentInParent<game::Spider>()) ++heroEntries;
    }
};

TEST(SwingScenario, ARhythmOfPowerPressesSwingsTheHeroAlongTheTutorialStreet) {
    sr::test::LevelRun run("swing", {}, 1);
    auto* playManager = run.world.FindFirst<game::PlayManager>();
    ASSERT_NE(playManager, nullptr);
    run.Frames(10);
    game::Spider* hero = playManager->spider.Get();
    ASSERT_NE(hero, nullptr);
    sr::Object* fallZone = nullptr;
    for (const auto& o : run.world.Objects())
        if (o->Name() == "FallZone") fallZone = o.get();
    ASSERT_NE(fallZone, nullptr);
    FallWatch& watch = fallZone->AddComponent<FallWatch>();
    const float startZ = hero->GetTransform().Position().z;

    ASSERT_TRUE(run.Ui().Click("start"));
    run.Frames(45);
    // Hold the power button for 6 frames, let go, wait 18 frames; again and again for 25 seconds.
    // Presses that come while the hero hangs are refused by the hero and change nothing. A lesson
    // that stops play is read on at once.
    float furthest = startZ;
    for (int press = 0; press < 60; ++press) {
        while (run.Ui().Click("lesson-next"))
            run.Frames(1);
        run.Ui().Press("power");
        run.Frames(6);
        run.Ui().Release("power");
        run.Frames(18);
        furthest = std::max(furthest, hero->GetTransform().Position().z);
    }

    // Catches in a row: strands thrown, each stuck before the next throw, each let go at the
    // release angle.
    int inRow = 0, bestRow = 0;
    bool stuck = true;
    std::vector<double> releaseAngles;
    for (const nlohmann::json& e : sr::Trace::Events()) {
        const std::string name = e.at("event");
        if (name == "strand thrown") {
            inRow = stuck ? inRow : 0;
            stuck = false;
        } else if (name == "strand stuck") {
            stuck = true;
            bestRow = std::max(bestRow, ++inRow);
        } else if (name == "strand let go") {
            releaseAngles.push_back(e.at("hingeAngle").get<double>());
        }
    }
    EXPECT_GE(bestRow, 5);
    ASSERT_GE(releaseAngles.size(), 5u);
    for (double angle : releaseAngles)
        EXPECT_LT(angle, -hero->webAngle);
    EXPECT_GE(furthest - startZ, 150.0f);
    EXPECT_EQ(watch.heroEntries, 0);
    EXPECT_TRUE(hero->isStart);
}

} // namespace
