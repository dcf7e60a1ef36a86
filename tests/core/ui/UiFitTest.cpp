/*
 * Checks that interface elements land where the canvas size puts them and that graphics fade on
 * real time. A UiFit wraps a FitWorld of a given screen shape and adds one canvas, below which the
 * tests hang their elements. Each test builds its own, as the expected positions depend on the
 * shape.
 */
#include <gtest/gtest.h>

#include "core/FitWorld.h"
#include "core/tween/BlurFade.h"
#include "core/ui/AlignToSide.h"
#include "core/util/ExtensionMethods.h"
#include "engine/ui/UI.h"

namespace ext = ExtensionMethods;
using eng::Vec2;

namespace {

struct UiFit {
    explicit UiFit(ScreenShape shape) : w(shape) {
        eng::Object* o = w.world.Create("Canvas");
        canvas = o->AddBehaviour<eng::Canvas>();
        o->AddBehaviour<eng::RectTransform>();
    }
    eng::Object* Child(const char* name) {
        eng::Object* o = w.world.Create(name, &canvas->GetObject());
        o->AddBehaviour<eng::RectTransform>();
        return o;
    }
    FitWorld w;
    eng::Canvas* canvas = nullptr;
};

TEST(UiFit, AlignToSideWithinItsCanvas) {
    UiFit ui(k169);
    ASSERT_NEAR(ui.canvas->Size().x, 1920, 1e-3f);
    eng::Object* o = ui.Child("Close Button");
    auto* a = o->AddBehaviour<AlignToSide>();
    a->side = AlignToSide::Side::right;
    a->canvas = true;
    a->offset = -40;
    ui.w.world.Step();
    // The right edge is at 1920 / 2 = 960 from the centre, and the offset of -40 brings it to 920.
    EXPECT_NEAR(o->Get<eng::RectTransform>()->anchoredPosition.x, 920, 1e-3f);

    a->side = AlignToSide::Side::bottom;
    a->offset = 10;
    // A direct call applies the new side without a step.
    a->Align();
    EXPECT_NEAR(o->Get<eng::RectTransform>()->anchoredPosition.y, -ui.canvas->Size().y / 2 + 10, 1e-3f);
}

TEST(UiFit, CanvasConversionsUseTheCanvasSize) {
    UiFit ui(k43);
    Vec2 size = ui.canvas->Size();
    EXPECT_EQ(ext::WorldToCanvasPosition(*ui.canvas, {0, 0}), Vec2(0, 0));
    EXPECT_EQ(ext::ViewportToCanvasPosition(*ui.canvas, {0.5f, 0.5f}), size / 2);
    EXPECT_EQ(ext::CanvasToViewportPosition(*ui.canvas, {0, 0}), Vec2(0.5f, 0.5f));
    Vec2 corner = ext::CanvasToWorldPosition(*ui.canvas, size / 2);
    // The camera sees 5 units up from its centre, and at 4:3 that makes 6.67 to the side.
    EXPECT_NEAR(corner.x, 5 * 4 / 3.0f, 1e-4f);
    EXPECT_NEAR(corner.y, 5, 1e-4f);
}

TEST(UiFit, BlurAndFadeOfInterfaceGraphicsWhilePaused) {
    UiFit ui(k169);
    ui.w.world.SetTimeScale(0);
    auto* image = ui.Child("Blur")->AddBehaviour<eng::Image>();
    auto* label = ui.Child("Label")->AddBehaviour<eng::Text>();
    label->color = {1, 0, 0, 0};
    ui.w.world.Step(1, 0.1f);
    ext::BlurIn(*image, 3, 1);
    ext::FadeIn(*label, 1);
    EXPECT_TRUE(image->raycastTarget);
    ui.w.world.Step(5, 0.1f);
    // Five steps of 0.1 s give 0.6 and not 0.5, as the frame in which the fade starts counts too:
    // 3 * 0.6 = 1.8.
    EXPECT_NEAR(image->GetMaterial().GetFloat("_Size"), 1.8f, 1e-4f);
    EXPECT_NEAR(label->color.a, 0.6f, 1e-4f);
    ext::BlurOut(*image, 3, 1);
    EXPECT_FALSE(image->raycastTarget);
    // 11 steps outlast the 1 s. The blurred image ends up disabled, while the label finishes its
    // own fade with its red untouched.
    ui.w.world.Step(11, 0.1f);
    EXPECT_FALSE(image->Enabled());
    EXPECT_FLOAT_EQ(image->GetMaterial().GetFloat("_Size"), 0);
    EXPECT_FLOAT_EQ(label->color.a, 1);
    EXPECT_EQ(label->color.r, 1);

    ext::SetAlpha(*image, 0.25f);
    EXPECT_EQ(image->color.a, 0.25f);
}

}  // namespace
