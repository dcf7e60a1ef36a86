#pragma once
// Angles in degrees about z (the game turns about z only).
#include <cmath>

#include "engine/math/Vec.h"

namespace eng {

constexpr float kTwoPi = 6.2831855f;

// t wrapped into [0, length).
inline float Repeat(float t, float length) {
    float r = t - std::floor(t / length) * length;
    return r >= length ? 0.0f : r;
}
// An angle in [0, 360).
inline float WrapAngle360(float degrees) {
    return Repeat(degrees, 360.0f);
}
// An angle in (-180, 180].
inline float WrapAngle180(float degrees) {
    float a = Repeat(degrees, 360.0f);
    return a > 180.0f ? a - 360.0f : a;
}
// The shortest signed turn from `from` to `to`, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    return WrapAngle180(to - from);
}
inline float LerpAngle(float from, float to, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return from + DeltaAngle(from, to) * t;
}
inline float MoveTowardsAngle(float current, float target, float maxStep) {
    float d = DeltaAngle(current, target);
    if (std::fabs(d) <= maxStep) return current + d;
    return current + (d > 0 ? maxStep : -maxStep);
}
// The direction of a vector in degrees, -180..180; with `noNegatives`, 0 up to 360.
inline float VectorToAngle(Vec2 v, bool noNegatives = false) {
    float a = std::atan2(v.y, v.x) * kRadToDeg;
    return noNegatives && a < 0 ? a + 360.0f : a;
}
// The unit vector pointing `degrees` anticlockwise from +x.
inline Vec2 AngleToVector(float degrees) {
    float r = degrees * kDegToRad;
    return {std::cos(r), std::sin(r)};
}
// Rotates a vector anticlockwise by `degrees`.
inline Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace eng
