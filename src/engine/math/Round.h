#pragma once
// The game's one rounding: to the nearest whole number, an exact half going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Independent of the floating-point rounding mode.
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

template <typename F>
F RoundHalfEvenT(F value) {
    F down = std::floor(value);
    F diff = value - down;
    if (diff < F(0.5)) return down;
    if (diff > F(0.5)) return down + F(1);
    return std::fmod(down, F(2)) == F(0) ? down : down + F(1);
}

inline float RoundHalfEven(float value) { return RoundHalfEvenT(value); }
inline double RoundHalfEven(double value) { return RoundHalfEvenT(value); }

// Saturates at the int range; NaN gives 0.
inline int RoundHalfEvenToInt(float value) {
    if (std::isnan(value)) return 0;
    double r = RoundHalfEvenT(static_cast<double>(value));
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

inline float Clamp01(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where `value` lies between a and b, 0..1 (0 when a == b).
inline float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

}  // namespace eng
