#include "engine/render/Occlusion.hpp"
#include "engine/render/Projection.hpp"

#include <gtest/gtest.h>

using namespace sr;

namespace {

Bounds Box(Vec3 size) {
    return {size * -0.5f, size * 0.5f};
}

// An eye at the origin looking along +z, and a wall 8 x 8 ten units ahead of it.
struct OcclusionTest : testing::Test {
    OcclusionGrid grid;
    Bounds wall = Box({8, 8, 1});
    Mat4 wallAt = Mat4::TRS({0, 0, 10}, {}, {1, 1, 1});

    void SetUp() override {
        grid.Begin(PerspectiveMatrix(60, 16.0f / 9.0f, 0.3f, 1000) * ViewMatrix({0, 0, 0}, {}));
        grid.AddOccluder(wall, wallAt);
    }
};

TEST_F(OcclusionTest, HidesOnlyWhatLiesWhollyBehindTheWall) {
    struct Case {
        const char* what;
        Vec3 size, at;
        bool hidden;
    };
    const Case cases[] = {
        {"a box right behind it", {1, 1, 1}, {0, 0, 20}, true},
        {"a wide box whose ends lie inside its outline", {10, 1, 1}, {0, 0, 20}, true},
        {"a box whose ends stick out beside it", {20, 1, 1}, {0, 0, 20}, false},
        {"a box beside it", {1, 1, 1}, {12, 0, 20}, false},
        {"a box in front of it", {1, 1, 1}, {0, 0, 5}, false},
        {"a box that reaches into the wall's depth", {1, 1, 4}, {0, 0, 11}, false},
        {"a box that reaches behind the eye", {1, 1, 40}, {0, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.Hidden(Box(c.size), Mat4::TRS(c.at, {}, {1, 1, 1})), c.hidden) << c.what;
    EXPECT_FALSE(grid.Hidden(wall, wallAt)) << "the wall itself";
}

TEST_F(OcclusionTest, AnOccluderReachingBehindTheEyeHidesNothing) {
    grid.Begin(PerspectiveMatrix(60, 16.0f / 9.0f, 0.3f, 1000) * ViewMatrix({0, 0, 0}, {}));
    grid.AddOccluder(Box({40, 40, 40}), Mat4::TRS({0, 0, 10}, {}, {1, 1, 1}));
    EXPECT_FALSE(grid.Hidden(Box({1, 1, 1}), Mat4::TRS({0, 0, 100}, {}, {1, 1, 1})));
}

TEST_F(OcclusionTest, ABoxSeenAtASlantCoversItsWholeOutline) {
    // A block turned 45 degrees shows two faces meeting at its front edge; a box right behind
    // that edge lies across both faces, inside neither alone, and is hidden all the same.
    grid.Begin(PerspectiveMatrix(60, 16.0f / 9.0f, 0.3f, 1000) * ViewMatrix({0, 0, 0}, {}));
    grid.AddOccluder(Box({10, 12, 10}), Mat4::TRS({0, 0, 30}, Quat::Euler({0, 45, 0}), {1, 1, 1}));
    EXPECT_TRUE(grid.Hidden(Box({2, 2, 1}), Mat4::TRS({0, 0, 60}, {}, {1, 1, 1})));
    EXPECT_FALSE(grid.Hidden(Box({2, 2, 1}), Mat4::TRS({0, 14, 60}, {}, {1, 1, 1}))) << "above it";
}

TEST_F(OcclusionTest, OpenCellsAreWhereABoxPeeksOutFromBehind) {
    // A tall box behind the wall shows only above it: its open cells start at the wall's top row.
    const Bounds tall = Box({2, 30, 1});
    const Mat4 tallAt = Mat4::TRS({0, 8, 20}, {}, {1, 1, 1});
    const CellRect behind = grid.OpenCells(tall, tallAt);
    grid.Begin(PerspectiveMatrix(60, 16.0f / 9.0f, 0.3f, 1000) * ViewMatrix({0, 0, 0}, {}));
    const CellRect alone = grid.OpenCells(tall, tallAt);
    ASSERT_FALSE(behind.Empty());
    EXPECT_EQ(behind.x0, alone.x0);
    EXPECT_EQ(behind.x1, alone.x1);
    EXPECT_EQ(behind.y1, alone.y1);
    EXPECT_GT(behind.y0, alone.y0 + 5) << "the rows the wall covers are left out";
    EXPECT_EQ(grid.OpenCells(Box({1, 1, 40}), Mat4::TRS({0, 0, 0}, {}, {1, 1, 1})),
              (CellRect{0, 0, grid.Columns(), grid.Rows()}))
        << "a box reaching behind the eye may show anywhere";
}

} // namespace
