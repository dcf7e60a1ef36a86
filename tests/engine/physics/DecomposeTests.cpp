/*
 * Checks how outlines are cut into convex pieces with a limited number of corners. The tests
 * compare the summed area of the pieces with that of the outline, so a gap or an overlap shows as
 * a difference. Bad input is covered too: flat or two-point outlines are refused by Triangulate,
 * and a crossing outline comes back from ConvexPieces as one piece with the hull flag set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/internal/Decompose.h"

namespace eng::physics_detail {
namespace {

float Area(const std::vector<Vec2>& p) {
    // The sign follows the winding, which is why the comb's own area is compared through fabs.
    return SignedArea2(p) / 2;
}

TEST(Decompose, PiecesAreConvexSmallAndCoverTheOutline) {
    std::vector<Vec2> comb = {{0, 0}, {10, 0}, {10, 3}};
    for (int i = 9; i >= 0; --i) comb.push_back({float(i) + 0.5f, i % 2 ? 3.0f : 1.0f});
    comb.push_back({0, 3});
    std::vector<Vec2> cw(comb.rbegin(), comb.rend());
    for (const auto* outline : {&comb, &cw}) {
        auto pieces = ConvexPieces(*outline, 8);
        ASSERT_FALSE(pieces.empty());
        float sum = 0;
        for (const auto& p : pieces) {
            EXPECT_LE(p.size(), 8u);
            EXPECT_TRUE(IsConvex(p));
            sum += Area(p);
        }
        // The sum is taken without fabs, so the pieces must have positive area even when the
        // outline runs clockwise.
        EXPECT_NEAR(sum, std::fabs(Area(*outline)), 1e-3);
    }
}

TEST(Decompose, ConvexOutlinesWithManyCornersAreFanned) {
    std::vector<Vec2> circle;
    for (int i = 0; i < 20; ++i) circle.push_back({std::cos(i * 0.314159f), std::sin(i * 0.314159f)});
    auto pieces = ConvexPieces(circle, 8);
    // Twenty corners make 18 triangles, and a piece of 8 corners holds 6 of them: 18 / 6 = 3.
    EXPECT_EQ(pieces.size(), 3u);
    float sum = 0;
    for (const auto& p : pieces) sum += Area(p);
    EXPECT_NEAR(sum, Area(circle), 1e-4);
}

TEST(Decompose, BadOutlines) {
    std::vector<uint32_t> tris;
    EXPECT_FALSE(Triangulate(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}, tris));
    EXPECT_FALSE(Triangulate(std::vector<Vec2>{{0, 0}, {1, 0}}, tris));
    bool hull = false;
    auto bowTie = ConvexPieces(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8, &hull);
    EXPECT_TRUE(hull);
    ASSERT_EQ(bowTie.size(), 1u);
    // The hull of the four points is a 2 x 2 square.
    EXPECT_NEAR(Area(bowTie[0]), 4, 1e-4);
    // Repeated and straight-through points are dropped.
    EXPECT_EQ(CleanOutline(std::vector<Vec2>{{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 1e-5f).size(),
              4u);
}

}  // namespace
}  // namespace eng::physics_detail
