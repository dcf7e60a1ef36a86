/*
 * Checks half-to-even rounding, angle arithmetic in degrees and rectangle tests. Most cases sit on
 * a boundary, such as exact halves, the 360 degree wrap or a shared edge, because that is where a
 * small change to the code would alter results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Angle.h"
#include "engine/math/Rect.h"
#include "engine/math/Round.h"

namespace {
using namespace eng;

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // 2.5 goes down to 2 and 3.5 up to 4, while the nearest floats around 2.5 round normally.
    // 16777216 is 2^24, beyond which floats hold no fractions, and it must pass through unchanged.
    struct Case {
        float in, out;
    } cases[] = {{2.5f, 2},       {3.5f, 4},
                 {-2.5f, -2},     {-3.5f, -4},
                 {0.5f, 0},       {1.5f, 2},
                 {-0.5f, -0},     {34.5f, 34},
                 {53.5f, 54},     {2.4999998f, 2},
                 {2.5000002f, 3}, {-1.2f, -1},
                 {7.0f, 7},       {16777216.0f, 16777216.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
        EXPECT_EQ(RoundHalfEvenToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
}

TEST(RoundHalfEven, ToIntSaturatesAndTreatsNanAsZero) {
    // A plain cast of a float outside the int range is undefined in C++, so such values stop at
    // the limits and NaN becomes 0.
    EXPECT_EQ(RoundHalfEvenToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundHalfEvenToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundHalfEvenToInt(std::nanf("")), 0);
}

TEST(Angles, WrapAndDifference) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    // Exactly half a turn comes out as +180, not -180.
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(WrapAngle360(-90), 270);
    EXPECT_FLOAT_EQ(WrapAngle360(720), 0);
    EXPECT_FLOAT_EQ(Repeat(-0.5f, 2), 1.5f);
    // Moves the short way, upward from 350 through 360 to 10. Results are not wrapped, so the
    // halfway point below is 360 and not 0.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
}

TEST(Angles, VectorConversions) {
    EXPECT_FLOAT_EQ(VectorToAngle({0, -1}), -90);
    EXPECT_FLOAT_EQ(VectorToAngle({0, -1}, true), 270);
    EXPECT_FLOAT_EQ(VectorToAngle({-1, 0}, true), 180);
    Vec2 v = AngleToVector(90);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    Vec2 r = Rotate({1, 0}, 180);
    EXPECT_NEAR(r.x, -1, 1e-6);
    EXPECT_NEAR(r.y, 0, 1e-6);
}

TEST(Rects, EdgesContainButTouchingDoesNotOverlap) {
    Rect r(0, 0, 2, 1);
    EXPECT_TRUE(r.Contains({2, 1}));
    EXPECT_FALSE(r.Contains({2.01f, 0.5f}));
    EXPECT_TRUE(r.Overlaps(Rect(1, 0.5f, 2, 2)));
    // Contains counts the edges as inside, but Overlaps needs shared area: this rectangle only
    // touches r along x = 2.
    EXPECT_FALSE(r.Overlaps(Rect(2, 0, 1, 1)));
    EXPECT_EQ(Rect::FromCenter({0, 0}, {2, 4}), Rect(-1, -2, 2, 4));
    // A negative size extends left and down from the given corner, so this covers the same area as
    // r, with its minimum at (0, 0).
    Rect flipped(2, 1, -2, -1);
    EXPECT_EQ(flipped.Min(), Vec2(0, 0));
    EXPECT_TRUE(flipped.Contains({1, 0.5f}));
    EXPECT_EQ(r.Clamp({5, -1}), Vec2(2, 0));
}

}  // namespace
