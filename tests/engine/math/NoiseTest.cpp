/*
 * Pins the Perlin noise function to exact values and checks its general properties: range,
 * smoothness, repetition and behaviour on NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Noise.h"

namespace {
using eng::PerlinNoise;

// Item colours and other game data come from these values: they must never drift.
TEST(PerlinNoise, GoldenValues) {
    struct Case {
        float x, y, value;
    } golden[] = {
        {0, 0, 0.5f},
        {0.5f, 0.5f, 0.5625f},
        {1.3f, 2.7f, 0.518206358f},
        {-3.2f, 4.1f, 0.352976143f},
        {10.25f, -7.75f, 0.279897213f},
        {100.1f, 0.3f, 0.310820878f},
        {0.1f, 0.2f, 0.548963904f},
        {255.5f, 256.5f, 0.5625f},
        {2.5f / 17 * 3, 1.7f * 2.5f / 17 * 3, 0.658843517f},
    };
    for (const auto& g : golden) EXPECT_NEAR(PerlinNoise(g.x, g.y), g.value, 1e-6) << g.x << ", " << g.y;
}

TEST(PerlinNoise, StaysInZeroToOneAndIsSmooth) {
    float lo = 1, hi = 0;
    // Samples x from -30 to about 39 and y from -15 to about 15.8, so negative cells are covered
    // too. The bounds after the loop make sure the noise really uses most of its range.
    for (int i = 0; i < 400; ++i)
        for (int j = 0; j < 100; ++j) {
            float x = i * 0.173f - 30, y = j * 0.311f - 15;
            float n = PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            // A step of 0.001 may change the result by less than 0.01, which would catch jumps at
            // cell borders.
            EXPECT_LT(std::fabs(PerlinNoise(x + 0.001f, y) - n), 0.01f);
        }
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
    // At whole coordinates the noise is zero, which maps to the middle value 0.5.
    for (int k = -5; k <= 5; ++k) EXPECT_FLOAT_EQ(PerlinNoise(static_cast<float>(k), 3.0f), 0.5f);
    // The lattice repeats every 256 cells.
    EXPECT_NEAR(PerlinNoise(1.3f, 2.7f), PerlinNoise(1.3f + 256, 2.7f), 1e-5);
    EXPECT_FLOAT_EQ(PerlinNoise(NAN, 1), 0.5f);
}

}  // namespace
