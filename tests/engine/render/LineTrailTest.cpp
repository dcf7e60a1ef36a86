/*
 * Checks the geometry that lines, trails and meshes hand to the null renderer, by looking up an
 * object's draw record by name after a frame and reading its area, vertex count or texture. Items
 * that cannot be drawn must have no record at all.
 */
#include <gtest/gtest.h>

#include "RenderTestWorld.h"

namespace eng::testing {
namespace {

TEST(Lines, StripThroughThePointsInWorldOrLocalSpace) {
    RenderTestWorld w;
    auto* line = w.world.Create("Line")->AddBehaviour<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}});
    line->startWidth = line->endWidth = 0.5f;
    line->SetColors({1, 0, 0, 1}, {0, 0, 1, 0});
    const DrawRecord* d = w.Frame().Find("Line");
    ASSERT_NE(d, nullptr);
    // Two vertices for each of the three points. Half the width, 0.25, is added beyond the corner,
    // so the area runs from x 0 to 4.25 and from y -0.25 to 2.
    EXPECT_EQ(d->vertices, 6);
    // No caps at the ends; the corner is mitred out to a quarter past the points.
    EXPECT_NEAR(d->area.x, 0, 1e-4f);
    EXPECT_NEAR(d->area.width, 4.25f, 1e-4f);
    EXPECT_NEAR(d->area.height, 2.25f, 1e-4f);

    line->useWorldSpace = false;
    // The points now count from the object, so moving it by 10 moves the strip.
    line->GetObject().SetPosition({10, 0, 0});
    d = w.Frame().Find("Line");
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->area.x, 10, 1e-4f);
    line->SetPosition(7, {});
    EXPECT_TRUE(w.world.Logged("position 7 outside 0..2"));
    // One point makes no segment, so nothing is recorded.
    line->SetPositionCount(1);
    EXPECT_EQ(w.Frame().Find("Line"), nullptr);
}

TEST(Trails, PointsFollowTheObjectAndFadeAway) {
    RenderTestWorld w;
    Object* o = w.world.Create("Ball");
    auto* trail = o->AddBehaviour<TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.05f;
    trail->colorGradient = Gradient({{{1, 0.5f, 0, 1}, 0}}, {{0.4f, 0}, {0.2f, 0.5f}, {0, 1}});
    // Steps of 0.1 exceed minVertexDistance, so each frame leaves a point: 0.25 * 60 = 15 points
    // over 1.5 units.
    for (int i = 0; i < 60; ++i) {
        o->Translate({0.1f, 0, 0});
        w.world.Step();
    }
    // A quarter second at 60 frames a second.
    EXPECT_GE(trail->PositionCount(), 14);
    EXPECT_LE(trail->PositionCount(), 16);
    // Read directly, because Frame would step the world once more.
    const DrawRecord* d = w.renderer->LastFrame().Camera("Main Camera")->Find("Ball");
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->area.width, 1.5f, 0.15f);
    trail->emitting = false;
    // Longer than the trail's 0.25 seconds, so all points expire.
    w.world.StepSeconds(0.3f);
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->emitting = true;
    w.world.Step();
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST(Meshes, TexturedQuadUsesItsMaterialTextureAndOffset) {
    RenderTestWorld w;
    auto* mr = w.world.Create("Water")->AddBehaviour<MeshRenderer>();
    mr->mesh = Mesh::Quad(4, 2);
    mr->SetMaterial(Material::Create());
    auto tex = Texture::Create(8, 8, "Ripples");
    mr->GetMaterial().SetMainTexture(tex);
    mr->GetMaterial().SetTextureOffset("_MainTex", {0, 0.5f});
    const DrawRecord* d = w.Frame().Find("Water");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->texture, "Ripples");
    EXPECT_EQ(std::get<TextureSlot>(d->parameters.at("_MainTex")).offset, (Vec2{0, 0.5f}));
    EXPECT_FLOAT_EQ(d->area.width, 4);

    // Index 99 lies beyond the quad's vertices; the mesh is left out and the log says so.
    mr->mesh->triangles.push_back(99);
    EXPECT_EQ(w.Frame().Find("Water"), nullptr);
    EXPECT_TRUE(w.world.Logged("is not drawn"));
}

}  // namespace
}  // namespace eng::testing
