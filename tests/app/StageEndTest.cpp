// --stop-at-stage-end and the report's result: whole headless runs of the level scene.

#include "app/HeadlessRunner.hpp"
#include "app/SaveCommand.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct DataDir {
    sr::test::TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    explicit DataDir(const std::string& name) : folder("sr-stage-end-" + name) {}
    app::Options Options() const {
        app::Options o;
        o.headless = true;
        o.scene = 1;
        o.seconds = 300;
        o.stopAtStageEnd = true;
        o.dataDir = (dir / "data").string();
        return o;
    }
};

TEST(StageEnd, TheRunEndsWhenTheStageIsFinishedOrFailedAndTheReportSaysWhich) {
    // The bot plays the tutorial street to its finish.
    {
        DataDir run("finished");
        app::Options o = run.Options();
        o.autoplay = true;
        o.seed = 3;
        const app::RunSummary r = app::RunHeadless(o);
        EXPECT_EQ(r.report["result"], "finished");
        const double stage = r.report["stageTime"];
        EXPECT_GT(stage, 10.0);
        // Counted from the start press, so less than the run's game time; and the run stopped there.
        EXPECT_LT(stage, r.report["gameTime"].get<double>());
        EXPECT_LT(r.report["realTime"].get<double>(), 200.0);
        EXPECT_TRUE(r.report["manager"]["tutoDone"].get<bool>());
    }
    // On the endless street, a start and no throw: the fall shows the failure panel.
    {
        DataDir run("failed");
        std::ostringstream out, err;
        ASSERT_EQ(app::RunSaveCommand({"edit", "tutoDone=true", "--data-dir", (run.dir / "data").string()},
                                      out, err),
                  0)
            << err.str();
        const auto script = run.dir / "start.txt";
        std::ofstream(script) << "0.5 click start\n";
        app::Options o = run.Options();
        o.scriptPath = script.string();
        const app::RunSummary r = app::RunHeadless(o);
        EXPECT_EQ(r.report["result"], "failed");
        EXPECT_GT(r.report["stageTime"].get<double>(), 0.5);
        EXPECT_LT(r.report["realTime"].get<double>(), 60.0);
        EXPECT_EQ(r.report["timeScale"], 0.0) << "the failure froze the game";
    }
}

TEST(StageEnd, WithoutTheStopTheRunGoesOnPastTheStagesEnd) {
    DataDir run("on");
    app::Options o = run.Options();
    o.stopAtStageEnd = false;
    o.autoplay = true;
    o.seed = 3;
    o.seconds = 60;
    const app::RunSummary r = app::RunHeadless(o);
    // The bot took the finished stage's next button: the endless street's first stage runs.
    EXPECT_NEAR(r.report["realTime"].get<double>(), 60.0, 0.05);
    EXPECT_TRUE(r.report["manager"]["tutoDone"].get<bool>());
    EXPECT_EQ(r.report["level"]["tutoDone"], true);
}

} // namespace

TEST(StageEnd, AnArcadeRunEndsAtItsRunOverPanelNotAtItsFailurePanel) {
    // A start and no throw: the hero falls; the failure panel's give-up brings the run-over panel.
    DataDir run("arcade");
    std::ostringstream out, err;
    ASSERT_EQ(
        app::RunSaveCommand(
            {"edit", "tutoDone=true", "highScore=2", "--data-dir", (run.dir / "data").string()}, out, err),
        0)
        << err.str();
    const auto script = run.dir / "start.txt";
    std::ofstream(script) << "0.5 click start\n8 click give-up\n";
    app::Options o = run.Options();
    o.scene = 2;
    o.scriptPath = script.string();
    const app::RunSummary r = app::RunHeadless(o);
    EXPECT_EQ(r.report["result"], "over");
    EXPECT_GT(r.report["realTime"].get<double>(), 8.0) << "the failure panel did not end the run";
    EXPECT_LT(r.report["realTime"].get<double>(), 20.0);
    const nlohmann::json& arcade = r.report["arcade"];
    EXPECT_GE(arcade["score"].get<int>(), 2);
    EXPECT_EQ(arcade["carpan"], 1);
    EXPECT_EQ(arcade["partNum"], 101);
    EXPECT_EQ(r.report["manager"]["highScore"], arcade["score"]);
    EXPECT_TRUE(arcade["rival"]["playing"].get<bool>());
}
