/*
 * Computes easing shapes directly from t, and builds three of them as keyframe curves. SmoothStep
 * alone clamps its input; the others apply their formula to whatever t they get.
 */
#include "engine/math/Easing.h"

#include <cmath>

namespace eng::ease {
namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
}  // namespace

float Linear(float t) {
    return t;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return t * (2 - t);
}
float InOutQuad(float t) {
    // Both halves give 0.5 at t = 0.5, so the shape has no jump there.
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}
float InOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    float u = 1 - t;
    return 1 - 4 * u * u * u;
}
float InSine(float t) {
    return 1 - std::cos(t * kHalfPi);
}
float OutSine(float t) {
    return std::sin(t * kHalfPi);
}
float InOutSine(float t) {
    return 0.5f * (1 - std::cos(t * kPi));
}
float OutBack(float t) {
    // With these constants the curve peaks at about 1.1 near t = 0.58, and is 0 at t = 0 because 1
    // - c3 + c1 is 0.
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}
float SmoothStep(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t * t * (3 - 2 * t);
}

AnimationCurve EaseInCurve() {
    // The end slope of 2 makes the cubic terms cancel, leaving t squared.
    return AnimationCurve{{0, 0, 0, 0}, {1, 1, 2, 0}};
}
AnimationCurve EaseOutCurve() {
    return AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}};
}
AnimationCurve EaseInOutCurve() {
    return AnimationCurve::EaseInOut(0, 0, 1, 1);
}

}  // namespace eng::ease
