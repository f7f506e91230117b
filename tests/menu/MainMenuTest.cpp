#include "menu/MainMenuWorld.hpp"

#include "engine/ui/Graphic.hpp"
#include "game/SaveFile.hpp"
#include "level/LevelTestWorld.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::test;

namespace {

TEST(MainMenu, TheProgressLocksClearOnlyAboveTheirThresholdsAndTheClearingIsSaved) {
    struct Case {
        int32_t lastLevel, highScore;
        bool lockG, lockL;
    };
    // Both limits are exclusive, and each lock depends on its own number alone: 25 and 250000
    // still keep their locks, 26 and 250001 clear them.
    const Case cases[] = {
        {25, 250000, true, true},
        {26, 250000, false, true},
        {25, 250001, true, false},
        {26, 250001, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastLevel << " " << c.highScore);
        MainMenuWorld t;
        t.Manager().lastLevel = c.lastLevel;
        t.Manager().highScore = c.highScore;
        t.Manager().lockG = true;
        t.Manager().lockL = true;
        // The comeback reward taken, so its timer saves nothing of its own.
        t.Manager().comeBackGeted = true;
        t.Enter();
        EXPECT_EQ(t.Manager().lockG, c.lockG);
        EXPECT_EQ(t.Manager().lockL, c.lockL);
        // Each cleared lock makes its own save, so clearing both gives two.
        const size_t clearings = (c.lockG ? 0 : 1) + (c.lockL ? 0 : 1);
        EXPECT_EQ(MainMenuWorld::Saves(), clearings);
        if (clearings > 0) {
            sr::Result<LoadedSave> saved = ReadSaveFile(t.folder.Path());
            ASSERT_TRUE(saved) << saved.GetError().message;
            EXPECT_EQ(saved.Value().data.lockG, c.lockG);
            EXPECT_EQ(saved.Value().data.lockL, c.lockL);
        }
    }
}

TEST(MainMenu, EachSwitchPressedTwiceComesBackToItsFirstStateAndSavesEachTime) {
    // Pointers to members let one test body drive both switches. Each row ties a button to its
    // setting, its saved copy and its indicator.
    struct Case {
        const char* control;
        bool GameManager::*setting;
        bool PlayerData::*saved;
        sr::Ref<sr::ui::Image> MainMenu::*indicator;
    };
    for (const Case& c :
         {Case{"menu-sound", &GameManager::fxOn, &PlayerData::fxOn, &MainMenu::soundImg},
          Case{"menu-music", &GameManager::musicOn, &PlayerData::musicOn, &MainMenu::musicImg}}) {
        SCOPED_TRACE(c.control);
        MainMenuWorld t;
        MainMenu& menu = t.Menu();
        // The loading picture covers the buttons, so a click made earlier would fail.
        t.Seconds(MainMenu::kLoadingSeconds + 0.1);
        const bool first = t.Manager().*c.setting;
        // Drops what was recorded on the way in, so that the count at the end covers the two
        // clicks only.
        sr::Trace::ClearEvents();
        // The expected states are taken from the first one, so the test holds whichever way the
        // setting starts.
        for (bool expected : {!first, first}) {
            ASSERT_TRUE(t.Ui().Click(c.control));
            t.world.Frame(kFrame);
            EXPECT_EQ(t.Manager().*c.setting, expected);
            EXPECT_EQ((menu.*c.indicator)->Shown(), expected);
            EXPECT_EQ(ReadSaveFile(t.folder.Path()).Value().data.*c.saved, expected);
        }
        EXPECT_EQ(MainMenuWorld::Saves(), 2u);
    }
}

TEST(MainMenu, TheUpgradesEntryOpensTheShopAtOnceAndTheNextEntryTheMainPanel) {
    MainMenuWorld t;
    t.Manager().goToUpgrades = true;
    MainMenu& shopEntry = t.Enter();
    // The request counts for one entry only. Entering the menu clears it, which is why the second
    // entry below shows the main panel.
    EXPECT_FALSE(t.Manager().goToUpgrades);
    EXPECT_FALSE(Up(shopEntry.loadingPic));
    EXPECT_TRUE(Up(shopEntry.upgrades));
    EXPECT_FALSE(Up(shopEntry.menu));
    EXPECT_TRUE(Up(shopEntry.mainSpider));
    // The shop shows a single hero; the second one belongs to the main panel.
    EXPECT_FALSE(Up(shopEntry.mainSpider2));
    // Leaving the shop by its back button brings the main panel and both heroes.
    EXPECT_TRUE(t.Ui().Click("shop-back"));
    t.world.Frame(kFrame);
    EXPECT_TRUE(Up(shopEntry.menu));
    EXPECT_FALSE(Up(shopEntry.upgrades));
    EXPECT_TRUE(Up(shopEntry.mainSpider2));

    MainMenu& next = t.Enter();
    EXPECT_TRUE(Up(next.loadingPic));
    EXPECT_TRUE(Up(next.menu));
    EXPECT_FALSE(Up(next.upgrades));
    EXPECT_TRUE(Up(next.mainSpider));
    EXPECT_TRUE(Up(next.mainSpider2));
}

TEST(MainMenu, EnteredAfterALevelLeftPausedTheMenuRunsAtNormalSpeedAndShowsTheSwitchesAsTheyAre) {
    MainMenuWorld t;
    // Left from the pause panel, where the effects were switched off.
    t.world.SetTimeScale(0);
    t.Manager().playing = false;
    t.Manager().fxOn = false;
    t.Manager().musicOn = true;
    MainMenu& menu = t.Enter();
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(t.Manager().playing);
    EXPECT_FALSE(menu.soundImg->Shown());
    EXPECT_TRUE(menu.musicImg->Shown());
    // The loading picture's six seconds pass on the game's clock.
    t.Seconds(MainMenu::kLoadingSeconds - 0.2);
    EXPECT_TRUE(Up(menu.loadingPic));
    EXPECT_FALSE(t.Ui().Click("menu-play")) << "the loading picture covers the buttons";
    t.Seconds(0.3);
    EXPECT_FALSE(Up(menu.loadingPic));
    EXPECT_TRUE(t.Ui().FindControl("menu-play"));
}

/// The shop's side, recording what the menu asks it to preview.
class RecordingShop : public SkinPreview {
public:
    std::vector<int32_t> previewed;
    void TryNewSkin(int32_t num) override { previewed.push_back(num); }
};

// Comparing the whole list proves that the start asks for exactly one preview, of skin 3, and not
// for a default skin first.
TEST(MainMenu, AtItsStartTheShopPreviewsTheSelectedSkin) {
    LevelTestWorld t;
    t.manager.selectedSkin = 3;
    sr::Object& o = t.world.CreateObject("MainMenu");
    auto& menu = o.AddComponent<MainMenu>();
    auto& shop = o.AddComponent<RecordingShop>();
    menu.upgradesSc = &shop;
    t.Frames(1);
    EXPECT_EQ(shop.previewed, std::vector<int32_t>{3});
}

TEST(MainMenu, LoadLevelLoadsTheLevelSceneAndIgnoresASceneTheGameHasNot) {
    MainMenuWorld t;
    // A refused load leaves the running scene alone: the scene number stays 0, and the same menu
    // can take the next request.
    t.Menu().LoadLevel(7);
    t.world.Frame(kFrame);
    EXPECT_EQ(t.world.SceneNumber(), 0);
    EXPECT_TRUE(GameTestWorld::Logged("LoadLevel: no scene 7"));
    t.Menu().LoadLevel(1);
    t.world.Frame(kFrame);
    EXPECT_EQ(t.world.SceneNumber(), 1);
    // Loading the level scene removes the menu's objects, so references taken from the menu must
    // not be used after this frame.
    EXPECT_EQ(t.world.FindFirst<MainMenu>(), nullptr);
}

} // namespace
