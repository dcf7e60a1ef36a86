#pragma once
// Critically damped smoothing towards a moving target: the caller keeps `velocity` between calls
// (one per object and value), so motion eases in and out without overshooting.
#include <limits>

#include "engine/math/Vec.h"

namespace eng {

constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kNoSpeedLimit);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kNoSpeedLimit);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kNoSpeedLimit);

}  // namespace eng
