// Every control of the main menu scene has a name that scripts and the bot press, and the players'
// page of controls lists it.

#include "content/menu/LevelScreens.hpp"
#include "content/menu/MainMenuScene.hpp"
#include "content/menu/OptionsScreen.hpp"
#include "content/menu/ShopScreen.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/PlayerOptions.hpp"
#include "menu/MainMenuWorld.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

using namespace game::test;

namespace {

TEST(MenuControls, EveryNamedControlIsInTheSceneAndOnThePlayersPage) {
    MainMenuWorld t;
    // Past the first stage, when the score run's button is there too.
    t.Manager().tutoDone = true;
    t.Enter();
    std::set<std::string> buttons;
    for (const auto& object : t.world.Objects())
        if (!object->DestroyRequested() &&
            (object->GetComponent<sr::ui::Button>() || object->GetComponent<sr::ui::PointerHandler>()))
            buttons.insert(object->Name());
    std::ifstream in(std::string(SR_SOURCE_DIR) + "/docs/controls.md");
    std::stringstream page;
    page << in.rdbuf();
    std::set<std::string> listed;
    auto check = [&](const auto& names) {
        for (std::string_view name : names) {
            listed.emplace(name);
            EXPECT_TRUE(buttons.count(std::string(name))) << name << " is not a control of the scene";
            EXPECT_NE(page.str().find("`" + std::string(name) + "`"), std::string::npos)
                << name << " is missing from docs/controls.md";
        }
    };
    check(content::menu::kMenuControlNames);
    check(content::menu::kLevelControlNames);
    check(content::menu::kShopControlNames);
    check(content::menu::kOptionsControlNames);
    // And no control of the menu's own screens goes unnamed in those lists.
    for (const std::string& name : buttons)
        if (name.rfind("advert", 0) != 0) {
            EXPECT_TRUE(listed.count(name)) << name << " is not listed";
        }
}

// The options screen from the main panel: its buttons change the run's options and show them,
// and a key's button takes the next key (the action that had it takes the old one).
TEST(OptionsScreen, StepsSwitchesAndKeysChangeTheOptionsShown) {
    MainMenuWorld t;
    game::ChangeOptions({});
    t.Manager().comeBackGeted = true;
    t.Enter();
    t.Menu().CloseLoading();
    auto click = [&](std::string_view name) {
        EXPECT_TRUE(t.Ui().Click(name)) << name;
        t.world.Frame(kFrame);
    };
    click("menu-options");
    auto shows = [&](std::string_view name) {
        for (const auto& o : t.world.Objects())
            if (o->Name() == name && !o->DestroyRequested())
                if (const auto* text = o->GetComponent<sr::ui::Text>()) return text->text;
        return std::string("(none)");
    };
    for (int i = 0; i < 3; ++i)
        click("options-music-down");
    click("options-effects-down");
    for (int i = 0; i < 9; ++i) // no lower than 0.5
        click("options-scale-down");
    click("options-motion");
    EXPECT_NEAR(game::Options().musicVolume, 0.7f, 1e-5f);
    EXPECT_NEAR(game::Options().effectsVolume, 0.9f, 1e-5f);
    EXPECT_NEAR(game::Options().renderScale, 0.5f, 1e-5f);
    EXPECT_TRUE(game::Options().reduceMotion);
    EXPECT_EQ(shows("options-music-value"), "70%");
    EXPECT_EQ(shows("options-scale-value"), "50%");
    // The mixer follows at the next frame: the switch's level lowered by the volume.
    t.world.Frame(kFrame);
    EXPECT_NEAR(t.Manager().mixer->GetFloat("musVol").value_or(-999),
                game::GameManager::kStartOnDb + game::VolumeDb(0.7f), 1e-4f);

    click("options-key-jump");
    t.world.GetInput().SetKey("X", true);
    t.world.Frame(kFrame);
    t.world.GetInput().SetKey("X", false);
    EXPECT_EQ(game::Options().keys.at("jump"), "X");
    click("options-key-power");
    t.world.GetInput().SetKey("X", true); // jump's key: jump takes Space
    t.world.Frame(kFrame);
    EXPECT_EQ(game::Options().keys.at("power"), "X");
    EXPECT_EQ(game::Options().keys.at("jump"), "Space");
    click("options-back");
    EXPECT_TRUE(t.Ui().FindControl("menu-play"));
    game::ChangeOptions({});
}

} // namespace
