/*
 * Draws small scenes through RenderTestWorld and checks the recorded result rather than pixels.
 * The sorting tests compare object names in draw order, back to front, while other tests look up a
 * record and check its vertices, area or target camera. Sorting layers are shared by the whole
 * process, so a test that redefines them has to put the earlier list back before it ends.
 */
#include <gtest/gtest.h>

#include "RenderTestWorld.h"

namespace eng::testing {
namespace {

using Names = std::vector<std::string>;

TEST(Sorting, LayerThenOrderThenDepthThenCreation) {
    RenderTestWorld w;
    w.AddSprite("front layer, low order", {0, 0, 0}, -50)->SetSortingLayer("Foreground");
    w.AddSprite("back layer, high order", {0, 0, 0}, 90)->SetSortingLayer("Background");
    w.AddSprite("order 2", {0, 0, 0}, 2);
    w.AddSprite("order 1 far", {0, 0, 5}, 1);
    w.AddSprite("order 1 near", {0, 0, -5}, 1);
    w.AddSprite("order 1 tie A", {0, 0, 0}, 1);
    w.AddSprite("order 1 tie B", {0, 0, 0}, 1);
    // Layer is compared first, so order 90 in Background still draws before everything else and
    // order -50 in Foreground after it. Among the order 1 sprites the greater z draws first, 5
    // then 0 then -5, and the two at z 0 keep the order in which they were added.
    EXPECT_EQ(w.Order(), (Names{"back layer, high order", "order 1 far", "order 1 tie A", "order 1 tie B",
                                "order 1 near", "order 2", "front layer, low order"}));
}

TEST(Sorting, RigPartsOrderedByLocalDepthUnderTheirParent) {
    RenderTestWorld w;
    Object* rig = w.world.Create("Rig");
    rig->SetPosition({3, 0, 2});
    const struct {
        const char* name;
        float z;
    } parts[] = {{"Beak", -0.3f}, {"Body", 0.0f}, {"Far Wing", 0.2f}, {"Near Wing", -0.1f}};
    for (const auto& p : parts) {
        auto* r = w.AddSprite(p.name, {}, 3);
        r->GetObject().SetParent(rig, false);
        // The rig stands at z 2, so the world depths are 2.2, 2, 1.9 and 1.7 from the far wing to
        // the beak. With the sorting order equal at 3, the parts draw in that falling order.
        r->GetObject().SetLocalPosition({0, 0, p.z});
    }
    EXPECT_EQ(w.Order(), (Names{"Far Wing", "Body", "Near Wing", "Beak"}));
}

TEST(Sorting, CustomAxisDrawsLowerObjectsInFront) {
    RenderTestWorld w;
    w.camera->useCustomSortAxis = true;
    w.camera->customSortAxis = {0, 1, 0};
    w.AddSprite("Low", {0, -2, 0});
    w.AddSprite("High", {1, 2, 0});
    w.AddSprite("Middle", {-1, 0, 0});
    w.AddSprite("Higher order wins anyway", {0, -3, 0}, -1);
    EXPECT_EQ(w.Order(), (Names{"Higher order wins anyway", "High", "Middle", "Low"}));
}

TEST(Sorting, OrderChangedAtRunTimeShowsNextFrame) {
    RenderTestWorld w;
    auto* a = w.AddSprite("A", {}, 0);
    w.AddSprite("B", {}, 1);
    EXPECT_EQ(w.Order(), (Names{"A", "B"}));
    a->sortingOrder = 998;
    EXPECT_EQ(w.Order(), (Names{"B", "A"}));
}

TEST(Sorting, LayerListCanBeRedefined) {
    RenderTestWorld w;
    w.AddSprite("Front", {})->SetSortingLayer("Foreground");
    w.AddSprite("Back", {})->SetSortingLayer("Background");
    EXPECT_EQ(w.Order(), (Names{"Back", "Front"}));
    SortingLayers::Set({"Foreground", "Background"});
    // Default was left out of the new list, yet it stays and comes first.
    EXPECT_EQ(SortingLayers::Names(), (Names{"Default", "Foreground", "Background"}));
    EXPECT_EQ(w.Order(), (Names{"Front", "Back"}));
    // The list outlives this test's world, so later tests in the process would otherwise sort by
    // the swapped layers.
    SortingLayers::Set({"Background", "Default", "Foreground"});
}

TEST(Sorting, UnknownLayerWarnsAndUsesDefault) {
    RenderTestWorld w;
    auto* r = w.AddSprite("A", {});
    r->SetSortingLayer("Nowhere");
    EXPECT_EQ(r->SortingLayerName(), "Default");
    EXPECT_TRUE(w.world.Logged("No sorting layer named \"Nowhere\""));
}

TEST(Drawing, OnlyEnabledActiveVisibleAndSeenLayersAreDrawn) {
    RenderTestWorld w;
    w.AddSprite("Shown", {});
    w.AddSprite("Disabled", {})->SetEnabled(false);
    w.AddSprite("Inactive", {})->GetObject().SetActive(false);
    w.AddSprite("Far away", {500, 0, 0});
    auto* culled = w.AddSprite("Culled layer", {});
    culled->GetObject().layer = 8;
    w.AddSprite("Behind the camera still drawn", {0, 0, -50});
    w.camera->cullingMask = ~(1u << 8);
    EXPECT_EQ(w.Order(), (Names{"Shown", "Behind the camera still drawn"}));
}

TEST(Drawing, RecordCarriesSpriteColourAndGeometry) {
    RenderTestWorld w;
    auto* r = w.AddSprite("Duck", {2, 1, 0}, 0, RenderTestWorld::Square("Duck Body"));
    r->color = {1, 0.5f, 0.25f, 0.5f};
    r->GetObject().SetLocalScale({-2, 3, 1});
    const CameraRecord& frame = w.Frame();
    const DrawRecord* d = frame.Find("Duck");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->sprite, "Duck Body");
    EXPECT_EQ(d->shader, Shader::kDefaultName);
    EXPECT_EQ(d->color, (Color{1, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(d->vertices, 4);
    // Mirrored by the negative scale, still the same world rectangle.
    EXPECT_FLOAT_EQ(d->area.x, 1);
    // The unit square scaled to 2 x 3 around (2, 1) covers x 1 to 3 and y -0.5 to 2.5.
    EXPECT_FLOAT_EQ(d->area.y, -0.5f);
    EXPECT_FLOAT_EQ(d->area.width, 2);
    EXPECT_FLOAT_EQ(d->area.height, 3);
    Bounds b = r->GetBounds();
    EXPECT_FLOAT_EQ(b.center.x, 2);
    EXPECT_FLOAT_EQ(b.extents.x, 1);
    EXPECT_FLOAT_EQ(b.extents.y, 1.5f);
    EXPECT_TRUE(r->IsVisible());
}

TEST(Drawing, SlicedSpriteFillsItsDrawnSizeWithNinePieces) {
    RenderTestWorld w;
    auto sprite =
        Sprite::Create(Texture::Create(40, 40), Rect{0, 0, 40, 40}, {0.5f, 0.5f}, 10, {10, 10, 10, 10});
    auto* r = w.AddSprite("Panel", {}, 0, sprite);
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {8, 3};
    const DrawRecord* d = w.Frame().Find("Panel");
    ASSERT_NE(d, nullptr);
    // Nine pieces of four vertices each. The 10 pixel borders are 1 unit wide at 10 pixels per
    // unit, so 8 x 3 leaves a middle of 6 x 1.
    EXPECT_EQ(d->vertices, 36);
    EXPECT_FLOAT_EQ(d->area.width, 8);
    EXPECT_FLOAT_EQ(d->area.height, 3);
    // Smaller than its borders: the borders shrink and the middle goes.
    r->size = {8, 1};
    d = w.Frame().Find("Panel");
    ASSERT_NE(d, nullptr);
    // Top and bottom borders need 2 units but have 1, so the middle row vanishes and two rows of
    // three pieces remain, 6 x 4 vertices.
    EXPECT_EQ(d->vertices, 24);
    EXPECT_FLOAT_EQ(d->area.height, 1);
    r->sprite = RenderTestWorld::Square();
    r->drawMode = SpriteDrawMode::Tiled;
    r->size = {2.5f, 1};
    d = w.Frame().Find("Panel");
    ASSERT_NE(d, nullptr);
    // Covering 2.5 units with a 1 unit tile takes three tiles, one of them cut to half.
    EXPECT_EQ(d->vertices, 4 * 3);
    EXPECT_FLOAT_EQ(d->area.width, 2.5f);
}

TEST(Cameras, RenderTextureCamerasDrawFirstAndOnDemandCamerasOnlyWhenAsked) {
    RenderTestWorld w;
    w.AddSprite("Thing", {});
    Object* portrait = w.world.Create("Portrait");
    auto* pc = portrait->AddBehaviour<Camera>();
    pc->targetTexture = RenderTexture::Create(128, 128, 24, "Portrait Texture");
    // A higher depth does not move it behind the screen camera, since having a texture target
    // decides first.
    pc->depth = 50;
    Object* once = w.world.Create("Once");
    auto* oc = once->AddBehaviour<Camera>();
    oc->targetTexture = RenderTexture::Create(64, 64, 0, "Wipe");
    oc->SetEnabled(false);
    w.world.Step();
    const FrameRecord& f = w.renderer->LastFrame();
    ASSERT_EQ(f.cameras.size(), 2u);
    EXPECT_EQ(f.cameras[0].camera, "Portrait");
    EXPECT_EQ(f.cameras[0].target, "Portrait Texture");
    EXPECT_EQ(f.cameras[1].target, "screen");
    // Step skipped this disabled camera, so its record can come only from the direct call.
    oc->Render();
    ASSERT_NE(w.renderer->LastFrame().Camera("Once"), nullptr);
    EXPECT_EQ(w.renderer->LastFrame().Camera("Once")->Order(), (Names{"Thing"}));
}

}  // namespace
}  // namespace eng::testing
