/*
 * Checks keyed animation curves and the easing functions against closed formulas and known end
 * points. The ready-made ease curves are compared with t², 2t - t² and SmoothStep, which ties the
 * curve evaluator to the easing code.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Curve.h"
#include "engine/math/Easing.h"

namespace {
using namespace eng;

TEST(AnimationCurve, ReadyMadeEasesFollowTheirHermiteShapes) {
    AnimationCurve in = ease::EaseInCurve(), out = ease::EaseOutCurve(), both = ease::EaseInOutCurve();
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        EXPECT_NEAR(in.Evaluate(t), t * t, 1e-6) << t;
        EXPECT_NEAR(out.Evaluate(t), 2 * t - t * t, 1e-6) << t;
        EXPECT_NEAR(both.Evaluate(t), ease::SmoothStep(t), 1e-6) << t;
    }
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideTheKeys) {
    // Times before the first key or after the last return that key's value; the slopes of 3 are
    // not carried on outward. A curve with no keys gives 0, and one with a single key gives its
    // value everywhere.
    AnimationCurve c{{1, 5, 0, 3}, {2, 9, 3, 0}};
    EXPECT_EQ(c.Evaluate(-10), 5);
    EXPECT_EQ(c.Evaluate(1), 5);
    EXPECT_EQ(c.Evaluate(2), 9);
    EXPECT_EQ(c.Evaluate(50), 9);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_EQ(AnimationCurve({{0.5f, 4, 0, 0}}).Evaluate(3), 4);
}

TEST(AnimationCurve, LinearKeysAndStepsAndSorting) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1, 1e-6);
    EXPECT_NEAR(line.Evaluate(1.5f), 3, 1e-6);
    // An infinite tangent turns the segment into a step, holding 1 right up to the next key.
    AnimationCurve step{{0, 1, 0, INFINITY}, {1, 2, INFINITY, 0}};
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    AnimationCurve sorted{{1, 10, 0, 0}, {0, 0, 0, 0}};
    EXPECT_EQ(sorted.Keys().front().time, 0);
    // AddKey returns the index where the key landed in time order: 0.5 goes between 0 and 1, so 1.
    EXPECT_EQ(sorted.AddKey({0.5f, 7, 0, 0}), 1);
    EXPECT_EQ(sorted.Evaluate(0.5f), 7);
}

TEST(Easing, EveryShapeRunsFromZeroToOne) {
    using Fn = float (*)(float);
    Fn shapes[] = {ease::Linear,  ease::InQuad,    ease::OutQuad,    ease::InOutQuad,
                   ease::InCubic, ease::OutCubic,  ease::InOutCubic, ease::InSine,
                   ease::OutSine, ease::InOutSine, ease::OutBack,    ease::SmoothStep};
    for (Fn f : shapes) {
        EXPECT_NEAR(f(0), 0, 1e-6);
        EXPECT_NEAR(f(1), 1, 1e-6);
    }
    // OutBack overshoots its target before settling, so eased values can exceed 1.
    EXPECT_GT(ease::OutBack(0.8f), 1.0f);
    EXPECT_NEAR(ease::InOutQuad(0.5f), 0.5f, 1e-6);
}

}  // namespace
