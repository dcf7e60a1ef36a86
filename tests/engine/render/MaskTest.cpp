/*
 * Checks which sprites a mask acts on, through the stencil bits in the draw records and through
 * SpriteMask::Affects. The fixture adds masks to a headless world, and the tests then draw frames
 * and look objects up by name.
 */
#include <gtest/gtest.h>

#include "RenderTestWorld.h"

namespace eng::testing {
namespace {

struct Masks : ::testing::Test {
    RenderTestWorld w;
    SpriteMask* AddMask(const std::string& name, Vec3 at) {
        Object* o = w.world.Create(name);
        o->SetPosition(at);
        auto* m = o->AddBehaviour<SpriteMask>();
        m->sprite = RenderTestWorld::Square();
        return m;
    }
};

TEST_F(Masks, MasksDrawFirstAndMaskedSpritesNeedOne) {
    AddMask("Window", {});
    auto* inside = w.AddSprite("Inside", {});
    inside->maskInteraction = MaskInteraction::VisibleInsideMask;
    w.AddSprite("Plain", {});
    const CameraRecord& f = w.Frame();
    ASSERT_EQ(f.draws.size(), 3u);
    // The mask has to come first, as its stencil must be written before masked sprites are tested
    // against it.
    EXPECT_TRUE(f.draws[0].isMask);
    EXPECT_EQ(f.draws[0].objectName, "Window");
    EXPECT_NE(f.Find("Inside")->stencilBits, 0);
    EXPECT_EQ(f.Find("Plain")->stencilBits, 0);

    w.world->DestroyImmediate(w.world.Find("Window"));
    auto* outside = w.AddSprite("Outside", {});
    outside->maskInteraction = MaskInteraction::VisibleOutsideMask;
    // With no mask left, Inside has nowhere to show and drops out, while Outside shows everywhere.
    EXPECT_EQ(w.Order(), (std::vector<std::string>{"Plain", "Outside"}));
}

TEST_F(Masks, CustomRangeActsOnlyOnItsOwnOrders) {
    // Each coin's shine shows through its own mask alone: the range is order - 1 to order + 1.
    const int orders[] = {10, 500};
    for (int i = 0; i < 2; ++i) {
        SpriteMask* m = AddMask("Mask " + std::to_string(i), {float(i) * 3, 0, 0});
        m->isCustomRangeActive = true;
        m->backSortingOrder = orders[i] - 1;
        m->frontSortingOrder = orders[i] + 1;
        auto* shine = w.AddSprite("Shine " + std::to_string(i), {float(i) * 3, 0, 0}, orders[i]);
        shine->maskInteraction = MaskInteraction::VisibleInsideMask;
    }
    const CameraRecord& f = w.Frame();
    uint8_t m0 = f.Find("Mask 0")->stencilBits, m1 = f.Find("Mask 1")->stencilBits;
    // The ranges 9 to 11 and 499 to 501 do not meet, and differing bits keep either shine from
    // showing through the other mask.
    EXPECT_NE(m0, m1);
    EXPECT_EQ(f.Find("Shine 0")->stencilBits, m0);
    EXPECT_EQ(f.Find("Shine 1")->stencilBits, m1);

    // Needs no object or world, since the answer comes from the mask's fields and the key.
    SpriteMask probe;
    probe.isCustomRangeActive = true;
    probe.backSortingOrder = 4;
    probe.frontSortingOrder = 6;
    const struct {
        int layer, order;
        bool affected;
    } cases[] = {{1, 4, false}, {1, 5, true}, {1, 6, true}, {1, 7, false}, {2, 5, false}, {0, 5, false}};
    for (const auto& c : cases) {
        SortKey key;
        key.layer = c.layer;
        key.order = c.order;
        EXPECT_EQ(probe.Affects(key), c.affected) << "layer " << c.layer << " order " << c.order;
    }
}

}  // namespace
}  // namespace eng::testing
