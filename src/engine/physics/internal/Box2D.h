#pragma once
// Box2D for the physics area's own files only: conversions between our vectors and Box2D's, and
// the few constants the wrapper shares between its files.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>

#include "engine/math/Vec.h"

namespace eng::physics_detail {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// The angle equal to `targetRad` (mod a full turn) that lies nearest `currentRad`, so teleports never
// add whole turns to a body's angle (joint limits measure the raw angle).
inline float NearestAngle(float currentRad, float targetRad) {
    constexpr float kTurn = 6.283185307179586f;
    return currentRad + std::remainder(targetRad - currentRad, kTurn);
}

constexpr float kLongRay = 100000.0f;  // "unlimited" rays stop here (100 km)

}  // namespace eng::physics_detail
