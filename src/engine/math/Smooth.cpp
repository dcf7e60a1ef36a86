/*
 * Moves a value towards a target by one damped-spring step per call. The overloads share the Damp
 * template and differ in the dot product they pass, which measures distance and direction. Damp
 * updates the caller's velocity in place, so the same variable must be passed on the next call.
 */
#include "engine/math/Smooth.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// A critically damped spring stepped with a rational approximation of exp(-omega*dt).
struct Spring {
    // With smoothTime 0.5 and dt 0.1, omega is 4 and decay about 0.67, close to exp(-0.4).
    float omega, decay;
    Spring(float smoothTime, float dt) {
        smoothTime = std::max(0.0001f, smoothTime);
        omega = 2.0f / smoothTime;
        float x = omega * dt;
        decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    }
};

template <typename V>
V Damp(V current, V target, V& velocity, float smoothTime, float dt, float maxSpeed, float (*dot)(V, V)) {
    // Also catches a NaN dt; velocity stays as it was.
    if (!(dt > 0)) return current;
    Spring s(smoothTime, dt);
    V goal = target;
    V change = current - target;
    float maxChange = maxSpeed * std::max(0.0001f, smoothTime);
    float sq = dot(change, change);
    // A long lag is cut to maxSpeed * smoothTime, and target is moved to match; goal keeps the
    // real one.
    if (std::isfinite(maxChange) && sq > maxChange * maxChange) change = change * (maxChange / std::sqrt(sq));
    target = current - change;
    V temp = (velocity + change * s.omega) * dt;
    velocity = (velocity - temp * s.omega) * s.decay;
    V out = target + (change + temp) * s.decay;
    // Never pass the goal: land on it and stop.
    if (dot(goal - current, out - goal) > 0) {
        out = goal;
        velocity = (out - goal) / dt;
    }
    return out;
}

float Dot1(float a, float b) {
    return a * b;
}
float Dot2(Vec2 a, Vec2 b) {
    return Vec2::Dot(a, b);
}
float Dot3(Vec3 a, Vec3 b) {
    return Vec3::Dot(a, b);
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    return Damp<float>(current, target, velocity, smoothTime, dt, maxSpeed, Dot1);
}
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt, float maxSpeed) {
    return Damp<Vec2>(current, target, velocity, smoothTime, dt, maxSpeed, Dot2);
}
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    return Damp<Vec3>(current, target, velocity, smoothTime, dt, maxSpeed, Dot3);
}

}  // namespace eng
