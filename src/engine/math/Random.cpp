/*
 * Draws repeatable numbers from a 64-bit state. Seeding expands one seed into that state and an
 * odd increment, and NextU32 advances the state and returns 32 bits. The ranged draws build on it,
 * mostly through Below, whose rejection loop makes the number of steps per draw vary.
 */
#include "engine/math/Random.h"

#include <cmath>

#include "engine/math/Angle.h"

namespace eng {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
constexpr uint32_t kFloatSteps = 1u << 24;  // floats in 0..1 on a grid of 2^-24, both ends included
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    state_ = SplitMix(x);
    increment_ = SplitMix(x) | 1u;
    NextU32();
}

// PCG-XSH-RR: a 64-bit linear congruential state with a permuted 32-bit output.
uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + increment_;
    uint32_t shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // rot is 0..31; the mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
}

// For bound 6 the threshold is 4, so outputs 0..3 are redrawn and the 4294967292 left divide
// evenly by 6.
uint32_t Random::Below(uint32_t bound) {
    if (bound <= 1) return 0;
    // Rejection keeps every value equally likely.
    uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        uint32_t r = NextU32();
        if (r >= threshold) return r % bound;
    }
}

float Random::Value() {
    return static_cast<float>(Below(kFloatSteps + 1)) / static_cast<float>(kFloatSteps);
}

float Random::Range(float min, float max) {
    float t = Value();
    float v = min * (1 - t) + max * t;
    float lo = min < max ? min : max, hi = min < max ? max : min;
    return v < lo ? lo : (v > hi ? hi : v);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) std::swap(min, max);
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    // The full int range spans 2^32 values, too many for Below's argument, so the raw output is
    // used.
    uint32_t offset = span > 0xFFFFFFFFull ? NextU32() : Below(static_cast<uint32_t>(span));
    return static_cast<int>(static_cast<int64_t>(min) + offset);
}

Vec2 Random::OnUnitCircle() {
    float angle = Range(0.0f, kTwoPi);
    return {std::cos(angle), std::sin(angle)};
}

Vec2 Random::InsideUnitCircle() {
    float angle = Range(0.0f, kTwoPi);
    // The root spreads points evenly: a draw of 0.25 gives radius 0.5, whose circle holds a
    // quarter of the area.
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Random& GlobalRandom() {
    static Random random;
    return random;
}

}  // namespace eng
