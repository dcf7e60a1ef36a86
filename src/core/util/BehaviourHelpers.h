#pragma once
// Small placement and camera sums shared by the scene behaviours of this folder.
#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Round.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"

namespace behaviour_detail {

inline eng::Vec2 XY(eng::Vec3 v) {
    return {v.x, v.y};
}

constexpr float kRadToDeg = 57.29578f;

inline float AngleTo(eng::Vec2 from, eng::Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
}

// The world corners of the camera's view at depth 0.
inline eng::Vec2 BottomLeft(const eng::Camera& c) {
    return XY(c.ViewportToWorldPoint({0, 0, 0}));
}
inline eng::Vec2 TopRight(const eng::Camera& c) {
    return XY(c.ViewportToWorldPoint({1, 1, 0}));
}

// Strictly inside the view widened by `margin` on every side.
inline bool InsideView(const eng::Camera& c, eng::Vec2 p, float margin) {
    eng::Vec2 lo = BottomLeft(c), hi = TopRight(c);
    return p.x > lo.x - margin && p.x < hi.x + margin && p.y > lo.y - margin && p.y < hi.y + margin;
}

// Outside the view; a point on an edge is on screen.
inline bool IsOffScreen(const eng::Camera& c, eng::Vec2 p) {
    eng::Vec2 lo = BottomLeft(c), hi = TopRight(c);
    return p.x < lo.x || p.x > hi.x || p.y < lo.y || p.y > hi.y;
}

// The largest multiple of `step` not above `value`.
inline float FloorTo(float value, float step) {
    return std::floor(value / step) * step;
}

// The nearest multiple of `step`, halves to the even multiple.
inline float RoundTo(float value, float step) {
    return eng::RoundHalfEven(value / step) * step;
}

// A z angle in -180..180 the way the game reads local angles back: above 180 means negative.
inline float Signed(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360;
    return a > 180 ? a - 360 : a;
}

}  // namespace behaviour_detail
