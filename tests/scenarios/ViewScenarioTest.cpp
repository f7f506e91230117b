// What the level camera shows of the swing, measured in its own projection while the bot plays
// the first 25 seconds of endless stage 3: the stuck point of the strand the hero hangs on, the
// catch band he throws at next when he lets go, his figure at a readable size, and the bomber
// while it is near. A camera standing as the street's first one did (further away, above the
// hero and looking down) loses the stuck points and the bands: the measure sees it.
// On the tutorial street, where a pickup is nearly always ahead, the touch buttons leave the
// way ahead clear; the same buttons in the lower right corner, where JUMP and POWER stood once,
// hide it.

#include "app/Autoplay.hpp"
#include "app/ViewMeasure.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "level/FollowTarget.hpp"
#include "level/Hud.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr int kFrames = 25 * 60;

app::ViewCounts PlayStageThree(const char* name,
                               const std::function<void(game::FollowTarget&)>& camera = {}) {
    sr::test::LevelRun run(name, [](game::GameManager& gm) {
        gm.tutoDone = true;
        gm.endlessDoneCount = 3;
    });
    game::FollowTarget* follow = run.playManager ? run.playManager->mainCam.Get() : nullptr;
    EXPECT_NE(follow, nullptr);
    if (!follow) return {};
    if (camera) camera(*follow);
    app::bot::Autoplay bot(3, /*stopAtStageEnd=*/true);
    app::ViewMeasure view;
    for (int frame = 0; frame < kFrames; ++frame) {
        bot.Play(run.world);
        run.world.Frame(sr::test::kFrame);
        view.Update(run.world);
    }
    return view.Counts();
}

TEST(ViewScenario, TheLevelCameraShowsTheStuckPointTheNextBandTheHeroAndTheBomber) {
    const app::ViewCounts c = PlayStageThree("view");
    ASSERT_GT(c.frames, 60 * 15) << "the run got going";
    ASSERT_GT(c.hanging, c.frames / 3);
    ASSERT_GT(c.releases, 10);
    EXPECT_GE(static_cast<double>(c.stuckInView), 0.95 * static_cast<double>(c.hanging));
    EXPECT_EQ(c.bandInView, c.releases);
    EXPECT_GE(c.figureLeast, app::ViewMeasure::kFigureShare);
    EXPECT_EQ(c.figureInView, c.frames) << "the whole figure, clear of the picture's edges";
    EXPECT_GT(c.bomberNear, c.frames / 2) << "the bomber keeps close";
    EXPECT_EQ(c.bomberInView, c.bomberNear);
}

app::ViewCounts PlayTutorialStreet(const char* name, const std::function<void(game::Hud&)>& buttons = {}) {
    sr::test::LevelRun run(name);
    EXPECT_NE(run.hud, nullptr);
    if (!run.hud) return {};
    if (buttons) buttons(*run.hud);
    app::bot::Autoplay bot(5, /*stopAtStageEnd=*/true);
    app::ViewMeasure view;
    for (int frame = 0; frame < kFrames; ++frame) {
        bot.Play(run.world);
        run.world.Frame(sr::test::kFrame);
        view.Update(run.world);
    }
    return view.Counts();
}

TEST(ViewScenario, TheTouchButtonsLeaveTheWayAheadClearWhereTheLowerRightCornerHidesIt) {
    const app::ViewCounts clear = PlayTutorialStreet("path");
    ASSERT_GT(clear.frames, 60 * 15);
    ASSERT_GT(clear.pathAhead, clear.frames / 3) << "pickups ahead most of the time";
    EXPECT_LE(clear.pathHidden * 50, clear.frames) << "under a button in at most 2 % of the frames";

    const app::ViewCounts corner = PlayTutorialStreet("path-corner", [](game::Hud& hud) {
        // JUMP left of POWER and POWER in the corner, as they stood before.
        for (auto [name, fromRight] : {std::pair{"power", 360.0f}, std::pair{"jump", 590.0f}}) {
            sr::Object* button = nullptr;
            for (sr::Transform* child : hud.buttons->GetTransform().Children())
                if (child->GetObject().Name() == name) button = &child->GetObject();
            ASSERT_NE(button, nullptr);
            auto& rect = *button->GetComponent<sr::ui::ScreenRect>();
            rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
            rect.anchoredPosition = {-(fromRight - 300), -60};
            rect.size = {300, 300};
        }
    });
    EXPECT_GT(corner.pathHidden, 3 * std::max<int64_t>(clear.pathHidden, 10));
}

TEST(ViewScenario, ACameraAboveTheHeroLookingDownLosesTheStuckPointsAndTheBands) {
    const app::ViewCounts c = PlayStageThree("view-down", [](game::FollowTarget& follow) {
        follow.offset = {24, 5, 9};
        follow.GetTransform().SetEulerAngles({10, 270, 0});
        follow.defRot = {10, 270, 0};
        follow.GetComponent<sr::Camera>()->fieldOfView = 60;
    });
    ASSERT_GT(c.releases, 10);
    EXPECT_LT(static_cast<double>(c.stuckInView), 0.8 * static_cast<double>(c.hanging));
    EXPECT_LT(c.bandInView * 2, c.releases);
}

} // namespace
