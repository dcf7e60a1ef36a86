/*
 * Computes 2D gradient noise in 0..1 from a table shuffled with a fixed seed and built on first
 * use. Each point blends the contributions of its four surrounding lattice corners, and the
 * pattern repeats every 256 units on both axes.
 */
#include "engine/math/Noise.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/math/Random.h"

namespace eng {
namespace {
constexpr uint64_t kLatticeSeed = 0x7E57AB1Eu;

struct Lattice {
    // The 256 shuffled values are stored twice, so the largest index used, 255 + 255 + 1 = 511,
    // needs no wrapping.
    std::array<uint8_t, 512> perm{};
    Lattice() {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
        Random random(kLatticeSeed);
        for (size_t n = p.size(); n > 1;) {
            size_t j = random.Below(static_cast<uint32_t>(n));
            --n;
            std::swap(p[j], p[n]);
        }
        for (int i = 0; i < 512; ++i) perm[i] = p[i & 255];
    }
};

const Lattice& GetLattice() {
    // Built once, on the first call; C++ guards this initialisation between threads.
    static const Lattice lattice;
    return lattice;
}

// Runs from 0 to 1 with flat slope and curvature at both ends, so neighbouring cells join
// smoothly.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// One of eight directions: the four diagonals and the four axes.
float GradientDot(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

float PerlinNoise(float x, float y) {
    // Infinity and NaN can't be cast to an integer, so they give the middle value.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& perm = GetLattice().perm;
    float fx = std::floor(x), fy = std::floor(y);
    // Floor and mask also work below zero: x = -0.25 gives cell -1, index 255 and dx 0.75.
    int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    uint8_t aa = perm[perm[xi] + yi], ab = perm[perm[xi] + yi + 1];
    uint8_t ba = perm[perm[xi + 1] + yi], bb = perm[perm[xi + 1] + yi + 1];
    // Each corner gets the offset from itself to the point. At whole coordinates the result is
    // 0.5, since the only corner with weight has offset (0, 0).
    float n = Mix(Mix(GradientDot(aa, dx, dy), GradientDot(ba, dx - 1, dy), u),
                  Mix(GradientDot(ab, dx, dy - 1), GradientDot(bb, dx - 1, dy - 1), u), v);
    // The sum stays within about ±1 for this gradient set; map to 0..1 and hold the ends.
    float out = 0.5f + 0.5f * n;
    return out < 0 ? 0.0f : (out > 1 ? 1.0f : out);
}

}  // namespace eng
