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

} // namespace
