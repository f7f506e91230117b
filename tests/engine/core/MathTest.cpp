/*
 * Checks rotations, rounding and random draws against known results. Rotations are judged mostly
 * by the vectors they turn, because one rotation can be written as several Euler triples and as
 * two opposite quaternions. The random draws come from fixed seeds or fixed bits, so a failure
 * repeats.
 */
#include "engine/core/Math.hpp"
#include "engine/core/Numbers.hpp"

#include <gtest/gtest.h>

using namespace sr;

namespace {

void ExpectVec(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Euler, RotationRule) {
    ExpectVec(Quat::Euler(0, -270, 0) * Vec3{-1, 0, 0}, {0, 0, 1});
    ExpectVec(Quat::Euler(0, -90, 0) * Vec3{-1, 0, 0}, {0, 0, -1});
    ExpectVec(Quat::Euler(90, 0, 0) * Vec3{0, 1, 0}, {0, 0, 1});
    ExpectVec(Quat::Euler(0, 90, 0) * Vec3{0, 0, 1}, {1, 0, 0});
    // z first, then x, then y, about world axes.
    Quat q = Quat::Euler(30, 40, 50);
    Quat composed =
        Quat::AngleAxis(40, {0, 1, 0}) * Quat::AngleAxis(30, {1, 0, 0}) * Quat::AngleAxis(50, {0, 0, 1});
    ExpectVec(q * Vec3{1, 2, 3}, composed * Vec3{1, 2, 3});
}

TEST(Euler, RoundTripsIntoZeroTo360) {
    const Vec3 cases[] = {{0, 0, 0},    {10, 20, 30}, {-10, -20, -30},
                          {80, 270, 5}, {0, -270, 0}, {300, 359, 1}};
    for (Vec3 e : cases) {
        Vec3 back = Quat::Euler(e).EulerAngles();
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        // The effect is compared first, then the angles. Every x in the table lies within 90
        // degrees of zero (300 is -60), so the wrapped input can be expected back; with x beyond
        // 90, the same rotation also has a triple whose x is inside that range.
        ExpectVec(Quat::Euler(back) * Vec3{1, 2, 3}, Quat::Euler(e) * Vec3{1, 2, 3});
        ExpectVec(back, {WrapDegrees(e.x), WrapDegrees(e.y), WrapDegrees(e.z)}, 2e-3f);
    }
    ExpectVec(Quat::Euler(0, -270, 0).EulerAngles(), {0, 90, 0}, 1e-3f);
}

// Rounding halves away from zero would give 13 for 12.5 and -3 for -2.5. The 2.4 and 2.6 rows show
// that other values go to the nearest integer.
TEST(Numbers, RoundingSendsHalvesToEven) {
    const std::pair<double, double> cases[] = {{12.5, 12}, {13.5, 14}, {-2.5, -2}, {-3.5, -4},
                                               {0.5, 0},   {2.4, 2},   {2.6, 3},   {-2.6, -3}};
    for (auto [in, out] : cases)
        EXPECT_EQ(RoundHalfEven(in), out) << in;
}

TEST(Numbers, RandomBounds) {
    Random r(7);
    bool seen[3] = {};
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(0, 3);
        // ASSERT, not EXPECT: the test has to end here before an out-of-range v indexes past seen.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen[v] = true;
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // With equal bounds no value lies below the upper one, so the bound itself comes back.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(Random::FromBits(0, 2.0f, 7.0f), 2.0f);
    EXPECT_EQ(Random::FromBits(Random::kMaxBits, 2.0f, 7.0f), 7.0f) << "a float draw reaches its upper bound";
    Random a(99), b(99);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000)) << "a seed repeats a run";
}

TEST(Quaternions, InverseLookAndFromTo) {
    Quat r = Quat::Euler(10, 70, -20);
    Vec3 p{3, -4, 5};
    ExpectVec(r.Inverse() * (r * p), p);
    ExpectVec(LookRotation({1, 0, 0}) * Vec3{0, 0, 1}, {1, 0, 0});
    ExpectVec(FromToRotation({0, 1, 0}, {0, 0, 1}) * Vec3{0, 1, 0}, {0, 0, 1});
}

} // namespace
