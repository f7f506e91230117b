// The connection check in the real level scene: a device without a connection stops play behind
// the check's panel, and play goes on once the connection is back.

#include "engine/core/World.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/GameManager.hpp"
#include "game/NeedInternet.hpp"
#include "hero/Spider.hpp"
#include "level/PlayManager.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

namespace {

bool PanelShown(sr::World& world) {
    const game::NeedInternet* check = world.FindFirst<game::NeedInternet>();
    return check && check->connectionErrorPanel && check->connectionErrorPanel->ActiveInHierarchy();
}

TEST(ConnectionScenario, NoConnectionStopsPlayBehindThePanelUntilItIsBack) {
    sr::test::LevelRun run("no-connection");
    ASSERT_NE(run.playManager, nullptr);
    ASSERT_NE(run.world.FindFirst<game::NeedInternet>(), nullptr) << "the level scene checks";
    EXPECT_FALSE(PanelShown(run.world));
    ASSERT_TRUE(run.Ui().Click("start"));
    run.Frames(60);
    ASSERT_EQ(run.world.GetTime().timeScale, 1.0f);

    // Lost in play: the next check, within 5 seconds, shows the panel and stops the game.
    run.device.reachability = sr::Reachability::NotReachable;
    run.Frames(5 * 60 + 10);
    EXPECT_TRUE(PanelShown(run.world));
    EXPECT_EQ(run.world.GetTime().timeScale, 0.0f);
    game::Spider& hero = *run.playManager->spider;
    const sr::Vec3 at = hero.GetTransform().Position();
    run.Frames(60);
    EXPECT_EQ(hero.GetTransform().Position(), at);
    EXPECT_FALSE(run.Ui().Click("power")) << "the panel covers the controls";
    // Its message stands on an opaque card wider and taller than its lines, not on the panels
    // under the dimming.
    sr::Object& panel = *run.world.FindFirst<game::NeedInternet>()->connectionErrorPanel;
    const sr::ui::Text* message = panel.GetComponentInChildren<sr::ui::Text>();
    ASSERT_NE(message, nullptr);
    const sr::Object& card = message->GetObject().GetTransform().Parent()->GetObject();
    EXPECT_NE(&card, &panel);
    const sr::ui::Image* backing = card.GetComponent<sr::ui::Image>();
    ASSERT_NE(backing, nullptr);
    EXPECT_EQ(backing->color.a, 1.0f);

    // Back: the next check hides the panel and lets play run.
    run.device.reachability = sr::Reachability::ViaMobileData;
    run.Frames(5 * 60 + 10);
    EXPECT_FALSE(PanelShown(run.world));
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(game::GameManager::manager->playing);
}

TEST(ConnectionScenario, AStageEnteredWithoutAConnectionWaitsBehindThePanelAtOnce) {
    sr::test::LevelRun run("offline-start", [](game::GameManager& gm) {
        static_cast<sr::TestDevice&>(gm.GetWorld().GetDevice()).reachability = sr::Reachability::NotReachable;
    });
    EXPECT_TRUE(PanelShown(run.world));
    EXPECT_EQ(run.world.GetTime().timeScale, 0.0f);
}

} // namespace
