/*
 * Builds terrain from short lists of points and compares the result with areas, index counts and
 * resting heights worked out by hand. Most tests set the points and options on a TerrainPath first
 * and then call Build, while the landing test lets the first frame build it. MeshArea turns a mesh
 * into an area and a winding flag, so a fill or edge is judged by its shape and not by its exact
 * triangles.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/PathTerrain.h"

namespace eng::testing {
namespace {

using Terrain = PhysicsTest;

// Sums half the cross product of two sides of each triangle, so a clockwise triangle lowers the
// total. The flag falls on a zero or negative cross product. A mesh without triangles gives 0 and
// true, so the flag means little unless the area is checked too.
float MeshArea(const TerrainMesh& m, bool* allCounterClockwise) {
    float area = 0;
    *allCounterClockwise = true;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec2 a = m.vertices.at(m.indices[i]).position, b = m.vertices.at(m.indices[i + 1]).position,
             c = m.vertices.at(m.indices[i + 2]).position;
        float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        *allCounterClockwise &= twice > 0;
        area += twice / 2;
    }
    return area;
}

TEST_F(Terrain, JointsFollowThePointOrder) {
    Object* o = world.Create("Piece");
    auto* path = o->AddBehaviour<TerrainPath>();
    path->SetBuildOnStart(false);
    path->SetPoints({{-5, 0}, {0, 1}, {5, 0}});
    path->SetOrder(PathOrder::LeftToRight);
    EXPECT_EQ(path->LeftJoint(), Vec2(-5, 0));
    EXPECT_EQ(path->RightJoint(), Vec2(5, 0));
    path->SetPoints({{5, 0}, {0, 1}, {-5, 0}});
    path->SetOrder(PathOrder::RightToLeft);
    EXPECT_EQ(path->LeftJoint(), Vec2(-5, 0));
    EXPECT_EQ(path->RightJoint(), Vec2(5, 0));
    // A closed path has no separate ends, so both joints become its first point, here (5, 0).
    path->SetClosed(true);
    EXPECT_EQ(path->LeftJoint(), Vec2(5, 0));
    EXPECT_EQ(path->RightJoint(), Vec2(5, 0));
    o->SetPosition({100, 10, 0});
    EXPECT_EQ(path->WorldPoints().front(), Vec2(105, 10));
}

TEST_F(Terrain, FullBuildMakesFillEdgeAndCollider) {
    for (PathOrder order : {PathOrder::LeftToRight, PathOrder::RightToLeft}) {
        Object* o = world.Create("Hill");
        auto* path = o->AddBehaviour<TerrainPath>();
        std::vector<Vec2> pts = {{-6, 0}, {-2, 1}, {0, 3}, {2, 1}, {6, 0}};
        // Reversing the points along with the order describes the same hill, so one set of
        // expected numbers serves both passes.
        if (order == PathOrder::RightToLeft) std::reverse(pts.begin(), pts.end());
        path->SetPoints(pts);
        path->SetOrder(order);
        path->SetFillDepth(2);
        path->Build();

        bool ccw = false;
        // The hill's area above y = 0 (trapezoids) plus the 12 x 2 slab below it.
        float expected = 4 * 0.5f + 2 * 2 + 2 * 2 + 4 * 0.5f + 12 * 2;
        // The trapezoids give 2 + 4 + 4 + 2 = 12 and the slab 24, so 36 in all.
        EXPECT_NEAR(MeshArea(path->FillMesh(), &ccw), expected, 1e-3);
        EXPECT_TRUE(ccw);
        const TerrainMesh& edge = path->EdgeMesh();
        // Two vertices for each of the 5 points, and two triangles for each of the 4 spans between
        // them.
        EXPECT_EQ(edge.vertices.size(), 10u);
        EXPECT_EQ(edge.indices.size(), 4u * 6u);
        EXPECT_GT(MeshArea(edge, &ccw), 0);
        EXPECT_TRUE(ccw);
        // The edge's outer side is above the path: grass grows upwards either way.
        EXPECT_GT(edge.vertices[5].position.y, 3);
        EXPECT_EQ(path->BuildCount(), 1u);
        ASSERT_NE(path->Collider(), nullptr);
        Bounds2D b = path->Collider()->Bounds();
        EXPECT_NEAR(b.max.y, 3, 0.05f);
        EXPECT_NEAR(b.min.y, -2, 0.05f);
        // The next pass builds its hill in the same place, so this one is switched off first.
        o->SetActive(false);
    }
}

TEST_F(Terrain, BodiesLandOnItAndTheColliderRebuildsAlone) {
    Object* o = world.Create("Ground");
    auto* path = o->AddBehaviour<TerrainPath>();
    path->SetPoints({{10, 0}, {0, 2}, {-10, 0}});
    Object* ball = Ball({0, 5}, 0.5f);
    Steps(80);  // built at its first frame, by itself
    EXPECT_EQ(path->BuildCount(), 1u);
    // The peak at y = 2 plus the ball's radius of 0.5.
    EXPECT_NEAR(ball->Position().y, 2.5f, 0.1f);

    path->SetPoints({{10, 0}, {0, -1}, {-10, 0}});
    path->RebuildCollider();
    EXPECT_EQ(path->BuildCount(), 1u);  // meshes untouched
    Steps(60);
    EXPECT_NEAR(ball->Position().y, -0.5f, 0.1f);

    path->SetPhysicsMaterial({0.1f, 0.5f, "mud"});
    EXPECT_FLOAT_EQ(path->Collider()->EffectiveMaterial().bounciness, 0.5f);
    path->SetColliderKind(TerrainColliderKind::None);
    path->RebuildCollider();
    Steps(30);
    // With no collider left, 30 steps of free fall take the ball about 1.8 down from -0.5, to
    // roughly -2.3.
    EXPECT_LT(ball->Position().y, -2.0f);
}

TEST_F(Terrain, ClosedPathsAndBadPaths) {
    Object* o = world.Create("Rock");
    auto* path = o->AddBehaviour<TerrainPath>();
    path->SetClosed(true);
    path->SetPoints({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
    path->Build();
    bool ccw = false;
    // An L made of a 4 x 1 foot and a 1 x 3 upright: 4 + 3 = 7.
    EXPECT_NEAR(MeshArea(path->FillMesh(), &ccw), 7, 1e-3);
    EXPECT_EQ(path->EdgeMesh().indices.size(), 6u * 6u);
    // Box2D polygons are convex, so the L needs at least two.
    EXPECT_GE(path->Collider()->PieceCount(), 2);

    // One point is too few. The failed build must also clear the rock made above, leaving a
    // collider without shapes.
    path->SetPoints({{0, 0}});
    path->Build();
    EXPECT_TRUE(world.Logged("a terrain path needs at least"));
    EXPECT_TRUE(path->FillMesh().Empty());
    EXPECT_EQ(path->Collider()->ShapeCount(), 0);
}

TEST_F(Terrain, EdgeCanBeKeptToGentleSlopes) {
    Object* o = world.Create("Cliff");
    auto* path = o->AddBehaviour<TerrainPath>();
    TerrainMaterial m;
    m.edgeMaxSlope = 45;
    path->SetMaterial(m);
    path->SetOrder(PathOrder::LeftToRight);
    path->SetPoints({{0, 0}, {2, 0}, {2, -3}, {4, -3}});  // a flat, a sheer drop, a flat
    path->Build();
    // Of the three spans only the two flat ones get a quad; the vertical one is steeper than 45
    // degrees.
    EXPECT_EQ(path->EdgeMesh().indices.size(), 2u * 6u);
}

}  // namespace
}  // namespace eng::testing
