// The main menu's screens as a player uses them: through the level selection into a level, a skin
// bought in the shop and worn in the level, and the comeback gift a day after the first opening.

#include "engine/core/Object.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/SaveFile.hpp"
#include "hero/Spider.hpp"
#include "menu/City.hpp"
#include "menu/ComebackTimer.hpp"
#include "menu/CustomChar.hpp"
#include "menu/Levels.hpp"
#include "menu/MainMenu.hpp"
#include "menu/Upgrades.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using sr::test::kFrame;
constexpr int64_t kTicksPerSecond = 10'000'000;

struct MenuRun : sr::test::GameStart {
    MenuRun() : GameStart("menu-progression") {}

    game::GameManager& Manager() { return *game::GameManager::manager; }
    /// The menu entered again, as a level leaves for it, and its loading picture waited out.
    void EnterMenu() {
        world.LoadScene(0);
        Seconds(game::MainMenu::kLoadingSeconds + 0.1);
    }
    /// Clicks a control as a finger would and lets the frame run.
    void Click(const char* control) {
        ASSERT_TRUE(Ui().Click(control)) << control;
        Frames(1);
    }
    /// Taps a key as the keyboard would.
    void Tap(const char* key) {
        world.GetInput().SetKey(key, true);
        Frames(1);
        world.GetInput().SetKey(key, false);
        Frames(1);
    }
    bool Shown(const char* control) { return Ui().FindControl(control) != nullptr; }
};

TEST(MenuProgressionScenario, FromTheMainPanelThroughACityCarouselIntoTheLevel) {
    MenuRun run;
    game::GameManager& gm = run.Manager();
    gm.lastLevel = 12;
    gm.tutoDone = true;
    gm.flyTaken = gm.coinTaken = gm.shieldTaken = gm.coilSTaken = gm.pizzaTaken = true;
    run.EnterMenu();

    run.Click("menu-levels");
    auto* levels = run.world.FindFirst<game::Levels>();
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(run.Shown("menu-play")) << "the main panel makes way";
    EXPECT_EQ(levels->selectedCity, 1);
    // The arrow keys step the ring: the next city is still locked, so its go button goes.
    run.Tap("Right");
    EXPECT_EQ(levels->selectedCity, 2);
    EXPECT_FALSE(run.Shown("city-go"));
    run.Tap("Left");
    EXPECT_EQ(levels->selectedCity, 1);
    run.Click("city-go");

    auto* city = run.world.FindFirst<game::City>();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->cityNum, 1);
    EXPECT_EQ(city->loadLevel, 13);
    run.Tap("Right");
    EXPECT_EQ(city->loadLevel, 14);
    EXPECT_FALSE(run.Shown("level-go")) << "level 13 is not finished";
    run.Tap("GamepadDpadLeft");
    EXPECT_EQ(city->loadLevel, 13);
    // Back to the selector and in again: the carousel starts on the next level once more.
    run.Tap("Backspace");
    EXPECT_EQ(run.world.FindFirst<game::City>(), nullptr);
    EXPECT_TRUE(run.Shown("city-go"));
    run.Tap("Enter");
    ASSERT_NE(run.world.FindFirst<game::City>(), nullptr);

    run.Tap("Enter");
    run.Frames(2);
    EXPECT_EQ(gm.selectedLevel, 12);
    EXPECT_EQ(run.world.SceneNumber(), 1);
    EXPECT_NE(run.world.FindFirst<game::PlayManager>(), nullptr);
}

TEST(MenuProgressionScenario, TheEndlessChoiceOpensTheArcadeSceneOnceEnoughLevelsArePlayed) {
    for (int32_t lastLevel : {32, 33}) {
        SCOPED_TRACE(lastLevel);
        MenuRun run;
        run.Manager().lastLevel = lastLevel;
        run.Manager().tutoDone = true;
        run.EnterMenu();
        run.Click("menu-levels");
        run.Tap("Right");
        ASSERT_EQ(run.world.FindFirst<game::Levels>()->selectedCity, game::Levels::kEndlessChoice);
        EXPECT_EQ(run.Shown("city-go"), lastLevel == 33);
        if (lastLevel == 33) {
            run.Click("city-go");
            run.Frames(2);
            EXPECT_EQ(run.world.SceneNumber(), 2);
        }
    }
}

TEST(MenuProgressionScenario, ASkinBoughtInTheShopAndAFamilyChosenThereAreWornInTheLevel) {
    MenuRun run;
    game::GameManager& gm = run.Manager();
    gm.coins = 30;
    run.EnterMenu();
    run.Click("menu-customize");
    auto* shop = run.world.FindFirst<game::Upgrades>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->coinText->text, "30");

    run.Click("skin-2");
    EXPECT_TRUE(run.Shown("skin-buy"));
    EXPECT_EQ(gm.selectedSkin, 0) << "only previewed";
    run.Click("skin-buy");
    EXPECT_EQ(gm.coins, 0);
    EXPECT_EQ(gm.selectedSkin, 2);
    EXPECT_EQ(shop->coinText->text, "0");
    EXPECT_FALSE(run.Shown("skin-buy"));
    const sr::Result<game::LoadedSave> saved = game::ReadSaveFile(run.data);
    ASSERT_TRUE(saved) << saved.GetError().message;
    EXPECT_TRUE((*saved.Value().data.skins)[2]);
    EXPECT_EQ(saved.Value().data.coins, 0);

    // Too few coins for another: the notice, which goes by itself.
    run.Click("skin-4");
    run.Click("skin-buy");
    EXPECT_TRUE(run.Shown("no-coins"));
    run.Seconds(3.5);
    EXPECT_FALSE(run.Shown("no-coins"));
    // Or at a press.
    run.Click("skin-buy");
    run.Click("no-coins");
    EXPECT_FALSE(run.Shown("no-coins"));

    // Held with a key, the turntable turns the hero at 100 degrees a second.
    sr::Transform& preview = run.world.FindFirst<game::MainMenu>()->mainSpider->GetTransform();
    const float yaw = preview.EulerAngles().y;
    run.world.GetInput().SetKey("T", true);
    run.Seconds(0.5);
    run.world.GetInput().SetKey("T", false);
    run.Frames(2);
    EXPECT_NEAR(std::remainder(preview.EulerAngles().y - yaw, 360.0f), 50, 2);
    EXPECT_EQ(gm.selectedSkin, 2) << "a preview of a skin not owned keeps the one worn";

    run.Click("family-light");
    run.Click("outfit-right");
    EXPECT_EQ(gm.selectedChar, 2);
    EXPECT_EQ(gm.lightOutfit, 1);
    run.Click("shop-back");
    EXPECT_TRUE(run.Shown("menu-play"));
    run.Click("menu-play");
    run.Frames(2);
    ASSERT_EQ(run.world.SceneNumber(), 1);
    auto* hero = run.world.FindFirst<game::Spider>();
    ASSERT_NE(hero, nullptr);
    for (size_t i = 0; i < hero->characters.size(); ++i)
        EXPECT_EQ(hero->characters[i]->ActiveSelf(), i == 2) << i;
    const sr::Transform* gear = hero->GetTransform().Find("Figure")->Find("Gear");
    EXPECT_TRUE(gear->Find("Light")->GetObject().ActiveSelf());
    EXPECT_FALSE(gear->Find("Police")->GetObject().ActiveSelf());
    const auto* body = gear->Find("Light")->Find("Body")->GetObject().GetComponent<sr::MeshRenderer>();
    const auto* materials = hero->GetComponent<game::CustomChar>();
    EXPECT_EQ(body->material.BaseColor(), materials->lightAM[1].BaseColor());
}

TEST(MenuProgressionScenario, TheComebackGiftComesADayAfterTheFirstOpeningAndOnlyOnce) {
    MenuRun run;
    game::GameManager& gm = run.Manager();
    const int64_t opened = run.device.now.ticks;
    auto* timer = run.world.FindFirst<game::ComebackTimer>();
    ASSERT_NE(timer, nullptr);
    run.Frames(1);
    EXPECT_EQ(timer->remainingTimeT->text, "23:59:59");
    EXPECT_EQ(gm.firstOpenTime.ticks, opened);

    // The first run finished, the player comes back to the menu a day later.
    gm.tutoDone = true;
    gm.coins = 4;
    run.device.now.ticks = opened + 86399 * kTicksPerSecond;
    run.EnterMenu();
    timer = run.world.FindFirst<game::ComebackTimer>();
    EXPECT_EQ(timer->remainingTimeT->text, "0:0:0");
    EXPECT_EQ(gm.coins, 4);
    run.device.now.ticks = opened + 86400 * kTicksPerSecond;
    run.Frames(1);
    EXPECT_EQ(gm.coins, 54);
    EXPECT_TRUE(gm.comeBackGeted);
    EXPECT_FALSE(timer->comeBackTimerPanel->ActiveInHierarchy());
    EXPECT_TRUE(game::ReadSaveFile(run.data).Value().data.comeBackGeted);

    run.device.now.ticks = opened + 3 * 86400 * kTicksPerSecond;
    run.EnterMenu();
    EXPECT_EQ(gm.coins, 54);
    timer = run.world.FindFirst<game::ComebackTimer>();
    EXPECT_FALSE(timer->comeBackTimerPanel->ActiveInHierarchy());
}

} // namespace
