// Every control of the main menu scene has a name that scripts and the bot press, and the players'
// page of controls lists it.

#include "content/menu/LevelScreens.hpp"
#include "content/menu/MainMenuScene.hpp"
#include "content/menu/ShopScreen.hpp"
#include "engine/ui/Controls.hpp"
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
    // And no control of the menu's own screens goes unnamed in those lists.
    for (const std::string& name : buttons)
        if (name.rfind("advert", 0) != 0) {
            EXPECT_TRUE(listed.count(name)) << name << " is not listed";
        }
}

} // namespace
