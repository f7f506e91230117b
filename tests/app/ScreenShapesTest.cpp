// Every screen on every shape of window: whole headless runs laid out for a window of each shape,
// each ending on one screen, whose report lists the shown controls with their rectangles.

#include "app/HeadlessRunner.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Shape {
    int width, height;
};
// 4:3, 16:10, 21:9 and a phone held upright (9:16).
constexpr Shape kShapes[] = {{1024, 768}, {1280, 800}, {2560, 1080}, {720, 1280}};

struct Screen {
    const char* name;
    int scene;
    const char* script;
    double seconds;
    const char* mustShow; // a control of the screen, so the run is known to have reached it
};
const Screen kScreens[] = {
    {"main panel", 0, "", 7, "menu-play"},
    {"levels", 0, "6 wait menu-levels\n6 click menu-levels\n", 6.6, "city-go"},
    {"carousel", 0, "6 wait menu-levels\n6 click menu-levels\n6.2 click city-go\n", 6.8, "level-go"},
    {"shop", 0, "6 wait menu-customize\n6 click menu-customize\n", 6.6, "shop-back"},
    {"hud", 1, "0 wait start\n0 click start\n", 3, "power"},
    {"pause panel", 1, "0 wait start\n0 click start\n0.5 key back\n", 3, "resume"},
    {"options", 0, "6 wait menu-options\n6 click menu-options\n", 6.6, "options-back"},
};

struct ShapeRun {
    sr::test::TempFolder dir{"sr-shapes"};
    nlohmann::json report;
};

void RunScreen(const Screen& screen, const Shape& shape, ShapeRun& run) {
    const auto script = run.dir / "script.txt";
    std::ofstream(script) << screen.script;
    app::Options o;
    o.headless = true;
    o.scene = screen.scene;
    o.seconds = screen.seconds;
    o.dataDir = (run.dir / "data").string();
    o.scriptPath = script.string();
    o.windowWidth = shape.width;
    o.windowHeight = shape.height;
    o.windowGiven = true;
    run.report = app::RunHeadless(o).report;
}

TEST(ScreenShapes, EveryShownControlLiesInsideTheWindow) {
    for (const Shape& shape : kShapes)
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(shape.width) + "x" +
                         std::to_string(shape.height));
            ShapeRun run;
            RunScreen(screen, shape, run);
            ASSERT_TRUE(run.report.contains("controls")) << run.report.dump(1);
            bool reached = false;
            for (const auto& control : run.report["controls"]) {
                const std::string name = control["name"];
                const auto& r = control["rect"];
                const double x = r[0], y = r[1], w = r[2], h = r[3];
                reached = reached || name == screen.mustShow;
                constexpr double kSlack = 0.5; // rounding of the layout's float pixels
                EXPECT_TRUE(x >= -kSlack && y >= -kSlack && x + w <= shape.width + kSlack &&
                            y + h <= shape.height + kSlack)
                    << name << " at " << r.dump();
            }
            EXPECT_TRUE(reached) << screen.mustShow << " not shown: " << run.report["log"].dump(1);
        }
}

} // namespace
