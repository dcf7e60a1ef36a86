/*
 * Runs the ExtensionMethods helpers on objects built in a TestWorld and compares the results with
 * worked values. The screen tests share a fixture whose camera sits at (2, 1) behind an 800 by 400
 * screen, so their world, screen and canvas numbers follow from that one view rectangle. Mouse
 * input has to be pushed and then stepped before a helper can read it.
 */
#include <gtest/gtest.h>

#include "core/util/ExtensionMethods.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"

namespace ext = ExtensionMethods;
using eng::Vec2;
using eng::Vec3;

namespace {

TEST(ExtensionObjects, ChildLookUps) {
    eng::TestWorld world;
    eng::Object* duck = world.Create("Duck");
    eng::Object* head = world.Create("Head", duck);
    eng::Object* body = world.Create("Body", duck);
    // A second Head sits below Body, so a search that went deeper than direct children would
    // return a third entry from GetChildren.
    world.Create("Head", body);
    eng::Object* lone = world.Create("Lone");

    EXPECT_EQ(ext::GetChild(*duck, 1), body);
    EXPECT_EQ(ext::GetChild(*duck, 2), nullptr);
    EXPECT_EQ(ext::GetChild(*duck, "Head"), head);
    EXPECT_EQ(ext::GetChild(*duck, "head"), nullptr);       // letter case counts
    EXPECT_EQ(ext::GetChild(*duck, "Body/Head"), nullptr);  // direct children only, no paths
    EXPECT_EQ(ext::GetChildren(*duck), (std::vector<eng::Object*>{head, body}));
    EXPECT_TRUE(ext::GetChildren(*lone).empty());

    std::vector<eng::Object*> tabs{head, body, lone};
    // The list decides what is switched, not the hierarchy: lone is no sibling of the other two
    // and is hidden all the same.
    ext::ShowAndHideOthers(tabs, 1);
    EXPECT_FALSE(head->ActiveSelf());
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_FALSE(lone->ActiveSelf());
    ext::Activate(*lone);
    ext::Deactivate(*body);
    EXPECT_TRUE(lone->ActiveSelf());
    EXPECT_FALSE(body->ActiveSelf());

    EXPECT_EQ(ext::GetSpriteRenderer(*duck), nullptr);
    auto* sr = duck->AddBehaviour<eng::SpriteRenderer>();
    EXPECT_EQ(ext::GetSpriteRenderer(*duck), sr);
}

class ExtensionScreen : public ::testing::Test {
  protected:
    ExtensionScreen() {
        eng::AddRenderSystem(world.GetEngine())->SetScreenSize(800, 400);
        input = eng::Input::AddTo(world.GetEngine());
        eng::Object* o = world.Create("Main Camera");
        o->tag = "MainCamera";
        o->SetPosition({2, 1, -10});
        camera = o->AddBehaviour<eng::Camera>();  // sees x -8..12, y -4..6
    }
    eng::SpriteRenderer* Square(Vec3 at) {
        eng::Object* o = world.Create("Square");
        o->SetPosition(at);
        auto* sr = o->AddBehaviour<eng::SpriteRenderer>();
        sr->sprite = eng::Sprite::Create(eng::Texture::Create(4, 4, "Square"), 4);  // one unit square
        return sr;
    }
    eng::TestWorld world;
    eng::Input* input = nullptr;
    eng::Camera* camera = nullptr;
};

TEST_F(ExtensionScreen, CornersEdgesAndClamping) {
    EXPECT_EQ(ext::BottomLeft(*camera), Vec3(-8, -4, 0));
    EXPECT_EQ(ext::TopRight(*camera), Vec3(12, 6, 0));
    EXPECT_FALSE(ext::IsOffScreen(*camera, Vec3{-8, 0, 50}));  // on the left edge
    EXPECT_TRUE(ext::IsOffScreen(*camera, Vec3{-8.01f, 0, 0}));
    EXPECT_TRUE(ext::IsOffScreen(*camera, Vec3{0, 6.01f, 0}));
    EXPECT_EQ(ext::ClampPosition(*camera, Vec3{20, -9, 3}), Vec3(12, -4, 3));

    // A square's edges lie 0.5 from its position: at x 12.4 the left edge is 11.9, inside the
    // view's limit of 12, and at 12.6 it is 12.1, outside.
    EXPECT_FALSE(ext::IsOffScreen(*camera, *Square({12.4f, 0, 0})));  // overlaps by a little
    EXPECT_TRUE(ext::IsOffScreen(*camera, *Square({12.6f, 0, 0})));
    EXPECT_TRUE(ext::IsOffScreen(*camera, *Square({0, -4.6f, 0})));

    // Pixel (200, 300) is 0.25 across and 0.75 up the screen, so x = -8 + 0.25 * 20 = -3 and y =
    // -4 + 0.75 * 10 = 3.5.
    input->Push(eng::InputEvent::MouseMove({200, 300}));
    world.Step();
    EXPECT_EQ(ext::GetWorldMousePosition(*camera), Vec3(-3, 3.5f, 0));
}

TEST_F(ExtensionScreen, CanvasConversionsThroughTheMainCamera) {
    const Vec2 canvas{1600, 800};
    EXPECT_EQ(ext::WorldToCanvasPosition(canvas, {2, 1}), Vec2(0, 0));  // the view's centre
    // The canvas spreads 1600 units over 20 world units, 80 for each: ten right and five down of
    // the centre is (800, -400).
    EXPECT_EQ(ext::WorldToCanvasPosition(canvas, {12, -4}), Vec2(800, -400));
    EXPECT_EQ(ext::CanvasToWorldPosition(canvas, {-800, 400}), Vec2(-8, 6));
    EXPECT_EQ(ext::CanvasToViewportPosition(canvas, {400, 0}), Vec2(0.75f, 0.5f));
    // This is a plain product, 0.5 * 1600 = 800, measured from the corner. It does not undo
    // CanvasToViewportPosition, which counts from the centre and turns 400 into 400 / 1600 + 0.5 =
    // 0.75.
    EXPECT_EQ(ext::ViewportToCanvasPosition(canvas, {0.5f, 0.5f}), Vec2(800, 400));

    world->Destroy(&camera->GetObject());
    eng::Log::ClearRecent();
    // With the camera present (5, 5) would give (240, 320), so zero here is the fallback.
    EXPECT_EQ(ext::WorldToCanvasPosition(canvas, {5, 5}), Vec2(0, 0));
    EXPECT_TRUE(eng::Log::Contains("needs a main camera"));
}

TEST_F(ExtensionScreen, ScaleSpritesToABox) {
    eng::SpriteRenderer* sr = Square({0, 0, 0});
    sr->GetObject().SetLocalScale({5, 5, 5});
    // The old scale of 5 is replaced, not multiplied. Keeping proportions uses the smaller of 2 /
    // 1 and 1 / 1 for both axes; without it each axis fills its own side of the box.
    ext::ScaleToSize(*sr, 2, 1, true);
    EXPECT_EQ(sr->GetObject().LocalScale(), Vec3(1, 1, 1));
    ext::ScaleToSize(*sr, 2, 1, false);
    EXPECT_EQ(sr->GetObject().LocalScale(), Vec3(2, 1, 1));
}

TEST(ExtensionCurves, EaseInStartsSlowEaseOutStartsFast) {
    eng::AnimationCurve in = ext::EaseIn(), out = ext::EaseOut();
    EXPECT_EQ(in.Keys()[1], (eng::Keyframe{1, 1, 2, 0}));
    EXPECT_EQ(out.Keys()[0], (eng::Keyframe{0, 0, 0, 2}));
    EXPECT_FLOAT_EQ(in.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(out.Evaluate(1), 1);
    EXPECT_LT(in.Evaluate(0.25f), 0.25f);
    EXPECT_GT(out.Evaluate(0.25f), 0.25f);
}

}  // namespace
