/*
 * Checks the seeded random generator: fixed sequences for fixed seeds, the bounds of its ranges,
 * and the helpers built on it for circles, shuffling and picking. The seeds are fixed, so each run
 * draws the same numbers and the statistical checks cannot fail by chance. Changing how many draws
 * a method takes, or their order, shifts the expected values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/math/Random.h"

namespace {
using eng::Random;

TEST(Random, SameSeedSameSequenceOnEveryPlatform) {
    Random r(42);
    const uint32_t golden[] = {784068600u, 3015419514u, 3010714124u, 2587533094u, 2688565930u};
    for (uint32_t g : golden) EXPECT_EQ(r.NextU32(), g);
    Random a(7), b(7), c(8);
    EXPECT_FLOAT_EQ(a.Value(), 0.771855354f);
    // Uses up one draw so that b is level with a before their next results are compared.
    b.Value();
    EXPECT_EQ(a.Range(0, 100), b.Range(0, 100));
    Random d(7);
    EXPECT_NE(d.NextU32(), c.NextU32());
    r.Seed(42);
    EXPECT_EQ(r.NextU32(), golden[0]);
}

TEST(Random, RealRangesIncludeBothEnds) {
    Random r(1);
    float lo = 1, hi = 0;
    // With 200000 draws, values within 0.0001 of both ends are practically certain to turn up.
    for (int i = 0; i < 200000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float w = r.Range(-2.5f, 0.1f);
        ASSERT_GE(w, -2.5f);
        ASSERT_LE(w, 0.1f);
    }
    EXPECT_LT(lo, 0.0001f);
    EXPECT_GT(hi, 0.9999f);
    EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
    float swapped = r.Range(5.0f, 1.0f);
    EXPECT_TRUE(swapped >= 1 && swapped <= 5);
}

TEST(Random, WholeNumberRanges) {
    Random r(3);
    std::set<int> halfOpen, inclusive;
    for (int i = 0; i < 2000; ++i) {
        halfOpen.insert(r.Range(3, 6));
        inclusive.insert(r.RangeInclusive(3, 6));
    }
    EXPECT_EQ(halfOpen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(inclusive, (std::set<int>{3, 4, 5, 6}));
    // An empty or reversed whole-number range returns its first argument, so Range(6, 3) is 6.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(6, 3), 6);
    for (int i = 0; i < 100; ++i) {
        int n = r.Range(-10, -7);
        EXPECT_TRUE(n >= -10 && n < -7) << n;
    }
    // The width of this range, 2^32 - 1, does not fit in an int. The inclusive form below has 2^32
    // values, one more than 32 bits can count, and only has to return.
    int wide = r.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    r.RangeInclusive(INT32_MIN, INT32_MAX);
}

TEST(Random, UnitCircleShuffleAndPick) {
    Random r(9);
    for (int i = 0; i < 100; ++i) {
        EXPECT_NEAR(r.OnUnitCircle().Length(), 1.0f, 1e-5);
        EXPECT_LE(r.InsideUnitCircle().Length(), 1.0f + 1e-6f);
    }
    Random s(7);
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> shuffled = s.Shuffled(list);
    // A pinned order, so a change to the shuffle's algorithm shows up here. The source list must
    // stay as it was.
    EXPECT_EQ(shuffled, (std::vector<int>{2, 3, 6, 8, 7, 4, 9, 5, 1, 0}));
    EXPECT_EQ(list[0], 0);
    std::vector<std::string> names{"a", "b", "c"};
    std::set<std::string> picked;
    for (int i = 0; i < 100; ++i) picked.insert(r.Pick(names));
    EXPECT_EQ(picked.size(), 3u);
    EXPECT_EQ(r.PickIndex(1), 0u);
}

TEST(Random, GlobalSourceCanBeSeeded) {
    eng::GlobalRandom().Seed(5);
    uint32_t first = eng::GlobalRandom().NextU32();
    eng::GlobalRandom().Seed(5);
    EXPECT_EQ(eng::GlobalRandom().NextU32(), first);
}

}  // namespace
