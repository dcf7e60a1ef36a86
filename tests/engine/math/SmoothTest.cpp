/*
 * Checks SmoothDamp in its float, Vec2 and Vec3 forms. Each call returns the next position and
 * updates a velocity that the caller holds, so the loops feed both back in and keep one velocity
 * per moving value. The tests cover arrival without overshoot, the speed limit, a zero time step,
 * and agreement between the point and float forms.
 */
#include <gtest/gtest.h>

#include "engine/math/Smooth.h"

namespace {
using namespace eng;

TEST(SmoothDamp, ApproachesWithoutOvershootAndCarriesVelocity) {
    float x = 0, v = 0, last = 0;
    for (int i = 0; i < 300; ++i) {
        x = SmoothDamp(x, 10, v, 0.3f, 1.0f / 60);
        EXPECT_LE(x, 10.0f);
        EXPECT_GE(x, last);
        last = x;
    }
    EXPECT_NEAR(x, 10, 1e-3);
    EXPECT_NEAR(v, 0, 1e-2);

    // Same steps, velocity kept by the caller: a restart from zero velocity lags behind.
    float a = 0, va = 0, b = 0, vb = 0;
    for (int i = 0; i < 10; ++i) a = SmoothDamp(a, 10, va, 0.5f, 0.02f);
    for (int i = 0; i < 10; ++i) {
        float fresh = 0;
        b = SmoothDamp(b, 10, fresh, 0.5f, 0.02f);
        vb = fresh;
    }
    EXPECT_GT(a, b);
    (void)vb;
}

TEST(SmoothDamp, SpeedLimitAndZeroStep) {
    float x = 0, v = 0;
    x = SmoothDamp(x, 100, v, 0.1f, 0.1f, 5);
    // A speed limit of 5 over a step of 0.1 allows at most 5 * 0.1 = 0.5 units of travel.
    EXPECT_LE(x, 0.5f + 1e-4f);
    float before = v;
    // A step of zero must give back the current value and leave v untouched; a NaN from dividing
    // by the step would fail here.
    EXPECT_EQ(SmoothDamp(3.0f, 10.0f, v, 0.1f, 0), 3.0f);
    EXPECT_EQ(v, before);
}

TEST(SmoothDamp, PointsMoveAlongTheLineToTheTarget) {
    Vec2 p{0, 0}, v{};
    Vec3 q{0, 0, 5}, w{};
    for (int i = 0; i < 200; ++i) {
        p = SmoothDamp(p, Vec2{3, 4}, v, 0.25f, 0.02f);
        q = SmoothDamp(q, Vec3{3, 4, 5}, w, 0.25f, 0.02f);
        // On the line from (0, 0) to (3, 4), y / x stays 4 / 3, so y * 3 equals x * 4 at each
        // step.
        EXPECT_NEAR(p.y * 3, p.x * 4, 1e-3);
        EXPECT_LE(p.Length(), 5.0f + 1e-4f);
    }
    EXPECT_NEAR(p.x, 3, 1e-3);
    EXPECT_NEAR(p.y, 4, 1e-3);
    EXPECT_NEAR(q.x, 3, 1e-3);
    // z starts on its target and must not drift while x and y move.
    EXPECT_FLOAT_EQ(q.z, 5);
    // A point matches the float form axis by axis when it moves along one axis.
    float x = 0, vx = 0;
    Vec2 r{0, 0}, vr{};
    for (int i = 0; i < 20; ++i) {
        x = SmoothDamp(x, 7, vx, 0.4f, 0.02f);
        r = SmoothDamp(r, Vec2{7, 0}, vr, 0.4f, 0.02f);
    }
    EXPECT_NEAR(r.x, x, 1e-5);
}

}  // namespace
