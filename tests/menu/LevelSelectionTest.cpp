// The city selector and the city carousels on small fixtures: a selector with four pictures, the
// lock overlays and one tile per level; carousels with the panel counts of the game's three cities.

#include "engine/core/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "game/GameTestWorld.hpp"
#include "menu/City.hpp"
#include "menu/Levels.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace game;
using namespace game::test;

namespace {

constexpr int kTiles = 40;
// Panels of each city's carousel, end panels included: levels 1-9, 10-23 and 24-40.
constexpr int kPanels[3] = {11, 16, 19};

struct SelectionWorld : GameTestWorld {
    GameManager& manager = MakeManager();

    sr::Object& Make(const std::string& name, sr::Object* parent = nullptr) {
        return world.CreateObject(name, parent);
    }

    /// A selector over fresh objects; it starts at the next frame.
    Levels& MakeSelector() {
        sr::Object& root = Make("Levels");
        root.SetActive(false);
        auto& levels = root.AddComponent<Levels>();
        levels.nextButton = &Make("next", &root);
        levels.newYork2Lock = &Make("lock2", &root);
        levels.newYork3Lock = &Make("lock3", &root);
        levels.endlessLock = &Make("lockEndless", &root);
        for (int i = 0; i < 4; ++i)
            levels.citySelectionArrowImgs.emplace_back(&Make("picture" + std::to_string(i), &root));
        for (int i = 0; i < 3; ++i) {
            sr::Object& panel = Make("city" + std::to_string(i));
            panel.SetActive(false);
            levels.cityPanels.emplace_back(&panel);
        }
        for (int i = 0; i < kTiles; ++i) {
            sr::Object& tile = Make("tile" + std::to_string(i), &root);
            sr::Object& face = Make("face", &tile);
            Make("number", &face);
            sr::Object& marks = Make("marks", &face);
            Make("mark0", &marks);
            Make("star1", &marks).SetActive(false);
            Make("star2", &marks).SetActive(false);
            Make("frame", &tile);
            Make("glow", &tile);
            Make("lock", &tile).SetActive(false);
            levels.indLevels.emplace_back(&tile);
        }
        root.SetActive(true);
        return levels;
    }

    City& MakeCity(int cityNum) {
        sr::Object& root = Make("City" + std::to_string(cityNum));
        root.SetActive(false);
        auto& city = root.AddComponent<City>();
        city.cityNum = cityNum;
        city.nexButton = &Make("go", &root);
        city.leftOnePos = {-600, 20, 0};
        city.middleOnePos = {0, 0, 5};
        city.rightOnePos = {600, 20, 0};
        city.selectedOneC = {1, 0.8f, 0.2f, 1};
        city.sidesC = {0.4f, 0.4f, 0.5f, 1};
        for (int i = 0; i < kPanels[cityNum]; ++i) {
            sr::Object& panel = Make("level" + std::to_string(i), &root);
            panel.AddComponent<sr::ui::ScreenRect>();
            panel.AddComponent<sr::ui::Image>();
            panel.SetActive(false);
            city.levels.emplace_back(&panel);
        }
        return city;
    }

    /// Shows the carousel, which prepares itself.
    static void Show(City& city) {
        city.GetObject().SetActive(false);
        city.GetObject().SetActive(true);
    }
};

bool Active(const sr::Ref<sr::Object>& o) {
    return o && o->ActiveSelf();
}

/// A part of an overview tile: "lock", or "mark0", "star1", "star2" of its mark group.
bool TileShows(const Levels& levels, int tile, const std::string& part) {
    const sr::Transform& t = levels.indLevels[static_cast<size_t>(tile)]->GetTransform();
    const sr::Transform* found = part == "lock" ? t.Find("lock") : t.Find("face")->Find("marks")->Find(part);
    return found->GetObject().ActiveSelf();
}

TEST(CitySelector, LocksChoiceAndTilesFollowTheLevelsFinished) {
    struct Case {
        int32_t lastLevel;
        int32_t city;
        bool lock2, lock3, endlessLock, endlessPlay;
    };
    const Case cases[] = {
        {0, 0, true, true, true, false},    {5, 0, true, true, true, false},
        {9, 1, false, true, true, false},   {10, 1, false, true, true, false},
        {32, 2, false, false, true, false}, {33, 2, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLevel);
        SelectionWorld t;
        t.manager.lastLevel = c.lastLevel;
        // Stars on the levels around the next one, and on one still locked.
        (*t.manager.coinStars)[0] = 2;
        (*t.manager.coinStars)[4] = 1;
        (*t.manager.coinStars)[20] = 1;
        Levels& levels = t.MakeSelector();
        t.Frames(1);
        EXPECT_EQ(levels.lastPlayedLevel, c.lastLevel);
        EXPECT_EQ(levels.selectedCity, c.city);
        EXPECT_EQ(levels.ny2Lock, c.lock2);
        EXPECT_EQ(levels.ny3Lock, c.lock3);
        EXPECT_EQ(Active(levels.newYork2Lock), c.lock2);
        EXPECT_EQ(Active(levels.newYork3Lock), c.lock3);
        EXPECT_EQ(Active(levels.endlessLock), c.endlessLock);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Active(levels.citySelectionArrowImgs[static_cast<size_t>(i)]), i == c.city) << i;

        for (int i = 0; i < kTiles; ++i) {
            SCOPED_TRACE(i);
            const int32_t stars = (*t.manager.coinStars)[static_cast<size_t>(i)];
            EXPECT_EQ(TileShows(levels, i, "lock"), i > c.lastLevel);
            // The next level shows no mark; a locked one only when it has stars.
            const bool mark0 = i < c.lastLevel || (i > c.lastLevel && stars >= 1);
            EXPECT_EQ(TileShows(levels, i, "mark0"), mark0);
            EXPECT_EQ(TileShows(levels, i, "star1"), stars >= 1);
            EXPECT_EQ(TileShows(levels, i, "star2"), stars >= 2);
        }

        // Stepping on to the endless choice shows its play button only after level 32; its lock
        // stays until then.
        while (levels.selectedCity != Levels::kEndlessChoice)
            levels.CitySelectionRightButton();
        EXPECT_EQ(Active(levels.nextButton), c.endlessPlay);
    }
}

TEST(CitySelector, TheChoicesWrapBothWaysAndThePlayButtonShowsOnlyOpenCities) {
    SelectionWorld t;
    t.manager.lastLevel = 9;
    Levels& levels = t.MakeSelector();
    t.Frames(1);
    ASSERT_EQ(levels.selectedCity, 1);
    struct Step {
        bool right;
        int32_t city;
        bool play;
    };
    // From city 1: right to the locked city 2 and the endless choice, over the end to city 0,
    // then left back over the start to the endless choice.
    const Step steps[] = {{true, 2, false},  {true, 3, false},  {true, 0, true},
                          {false, 3, false}, {false, 2, false}, {false, 1, true}};
    for (const Step& s : steps) {
        s.right ? levels.CitySelectionRightButton() : levels.CitySelectionLeftButton();
        EXPECT_EQ(levels.selectedCity, s.city);
        EXPECT_EQ(Active(levels.nextButton), s.play) << s.city;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Active(levels.citySelectionArrowImgs[static_cast<size_t>(i)]), i == s.city);
    }
}

TEST(CitySelector, GoOpensTheChosenCitysCarouselOrTheArcadeScene) {
    SelectionWorld t;
    t.manager.lastLevel = 40;
    Levels& levels = t.MakeSelector();
    t.Frames(1);
    levels.CitySelectionPanelGoButton();
    EXPECT_TRUE(Active(levels.cityPanels[2]));
    EXPECT_FALSE(Active(levels.cityPanels[0]));

    // Until the game has an arcade scene the endless choice is refused and logged.
    levels.CitySelectionRightButton();
    levels.CitySelectionPanelGoButton();
    t.Frames(1);
    EXPECT_TRUE(GameTestWorld::Logged("LoadLevel: no scene 2"));
    int built = -1;
    t.world.RegisterScene(2, [&](sr::World&) { built = 2; });
    levels.CitySelectionPanelGoButton();
    t.Frames(1);
    EXPECT_EQ(built, 2);
}

/// Where a carousel stands once shown.
struct Carousel {
    int32_t selected, loadLevel;
    bool play;
};

void ExpectStandsOn(const City& city, const Carousel& want) {
    EXPECT_EQ(city.selectedLevel, want.selected);
    EXPECT_EQ(city.loadLevel, want.loadLevel);
    EXPECT_EQ(Active(city.nexButton), want.play);
    const sr::Object* middle = city.levels[static_cast<size_t>(want.selected)].Get();
    ASSERT_EQ(city.currentMiddle.Get(), middle);
    EXPECT_EQ(city.currentLeft.Get(), city.levels[static_cast<size_t>(want.selected - 1)].Get());
    EXPECT_EQ(city.currentRight.Get(), city.levels[static_cast<size_t>(want.selected + 1)].Get());
    int shown = 0;
    for (const auto& panel : city.levels)
        shown += Active(panel) ? 1 : 0;
    EXPECT_EQ(shown, 3);

    const auto* rect = middle->GetComponent<sr::ui::ScreenRect>();
    EXPECT_EQ(rect->size.x, City::kMiddleSize.x);
    EXPECT_EQ(rect->size.y, City::kMiddleSize.y);
    EXPECT_EQ(rect->anchoredPosition.x, city.middleOnePos.x);
    EXPECT_EQ(middle->GetComponent<sr::ui::Image>()->color.g, city.selectedOneC.g);
    for (const sr::Object* side : {city.currentLeft.Get(), city.currentRight.Get()}) {
        const auto* r = side->GetComponent<sr::ui::ScreenRect>();
        EXPECT_EQ(r->size.x, City::kSideSize.x);
        EXPECT_EQ(r->size.y, City::kSideSize.y);
        EXPECT_EQ(r->anchoredPosition.y, city.leftOnePos.y);
        EXPECT_EQ(side->GetComponent<sr::ui::Image>()->color.g, city.sidesC.g);
    }
}

TEST(CityCarousel, EachCityStartsOnTheLevelAfterTheLastFinished) {
    struct Case {
        int32_t lastLevel, city;
        Carousel want;
    };
    const Case cases[] = {
        {0, 0, {1, 1, true}},    // starts on 0, which cannot be chosen: level 1
        {5, 0, {6, 6, true}},    // level 5 on the left, 7 on the right
        {9, 0, {9, 9, true}},    // the city's last level: no next one
        {9, 1, {1, 10, true}},   // position 0 cannot be chosen: level 10
        {10, 1, {2, 11, true}},  //
        {32, 1, {14, 23, true}}, // all finished: the last level
        {32, 2, {10, 33, true}}, //
        {33, 2, {11, 34, true}}, //
        {10, 0, {9, 9, true}},   // a later city reached: city 0 on its last level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lastLevel " << c.lastLevel << " city " << c.city);
        SelectionWorld t;
        t.manager.lastLevel = c.lastLevel;
        City& city = t.MakeCity(c.city);
        SelectionWorld::Show(city);
        ExpectStandsOn(city, c.want);
    }
}

TEST(CityCarousel, StepsStopAtTheEndsAndThePlayButtonNeedsTheLevelBeforeFinished) {
    SelectionWorld t;
    t.manager.lastLevel = 3;
    City& city = t.MakeCity(0);
    SelectionWorld::Show(city);
    ExpectStandsOn(city, {4, 4, true});
    city.RightButton();
    ExpectStandsOn(city, {5, 5, false});
    for (int i = 0; i < 10; ++i)
        city.RightButton();
    ExpectStandsOn(city, {9, 9, false});
    for (int i = 0; i < 10; ++i)
        city.LeftButton();
    ExpectStandsOn(city, {1, 1, true});

    // Shown again, it goes back to the next level.
    SelectionWorld::Show(city);
    ExpectStandsOn(city, {4, 4, true});
}

// A save file may hold any count: the carousel still opens on one of its own levels, so it is
// never empty and its PLAY never starts a level before the first.
TEST(CityCarousel, AStartOutsideTheCityStandsOnItsNearestEnd) {
    struct Case {
        int32_t lastLevel;
        Carousel want;
    };
    for (const Case& c :
         {Case{41, {17, 40, true}}, Case{1000, {17, 40, true}}, Case{INT32_MAX, {17, 40, true}},
          Case{INT32_MIN, {1, 24, false}}, Case{-5, {1, 24, false}}}) {
        SCOPED_TRACE(c.lastLevel);
        SelectionWorld t;
        int built = -1;
        t.world.RegisterScene(1, [&](sr::World&) { built = 1; });
        t.manager.lastLevel = c.lastLevel;
        City& city = t.MakeCity(2);
        SelectionWorld::Show(city);
        ExpectStandsOn(city, c.want);
        city.GoButton();
        EXPECT_EQ(t.manager.selectedLevel, c.want.loadLevel - 1);
        t.Frames(1);
        EXPECT_EQ(built, 1);
    }
}

TEST(CityCarousel, GoStartsTheMiddleLevelInTheLevelScene) {
    SelectionWorld t;
    int built = -1;
    t.world.RegisterScene(1, [&](sr::World&) { built = 1; });
    t.manager.lastLevel = 12;
    City& city = t.MakeCity(1);
    SelectionWorld::Show(city);
    city.GoButton();
    EXPECT_EQ(t.manager.selectedLevel, 12);
    t.Frames(1);
    EXPECT_EQ(built, 1);
}

} // namespace
