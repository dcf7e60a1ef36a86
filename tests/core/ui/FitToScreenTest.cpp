/*
 * Checks components that fit objects to the shape of the screen and to the camera's view. The
 * component tests build a FitWorld at a given size, set the component up, take a Step and compare
 * the transform with expected numbers. Unless a test gives its own limits, mixing runs on t, which
 * is 0 at 4:3 and 1 at 16:9, so 16:10 gives 0.6. Changing the screen, the camera or the time scale
 * between steps tells components that follow every frame from those that act once.
 */
#include <gtest/gtest.h>

#include "core/FitWorld.h"
#include "core/ui/AlignToSide.h"
#include "core/ui/FitToScreen.h"
#include "core/util/ScreenRatio.h"

using eng::Vec3;

namespace {

// Failures are reported at these lines and not at the caller's, so tests that loop over cases add
// a SCOPED_TRACE.
void ExpectVec(Vec3 actual, Vec3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(AspectLerp, BetweenTheTwoReferenceShapes) {
    // t = (aspect - 4/3) / (16/9 - 4/3). 1400 by 900 gives 0.5, hence 15, and the square gives
    // -0.75, hence 10 when clamped and 2.5 when not.
    const struct {
        ScreenShape shape;
        float clamped, unclamped;
    } cases[] = {
        {k43, 10, 10},
        {k1610, 16, 16},
        {k169, 20, 20},
        {k219, 20, 32.5f},  // t = 2.25
        {{"7:5", 1400, 900}, 15, 15},
        {{"1:1", 900, 900}, 10, 2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape.name);
        FitWorld w(c.shape);
        EXPECT_FLOAT_EQ(Aspect::value(), float(c.shape.width) / float(c.shape.height));
        EXPECT_NEAR(Aspect::Lerp(10, 20, true), c.clamped, 1e-4f);
        EXPECT_NEAR(Aspect::Lerp(10, 20, false), c.unclamped, 1e-4f);
        ExpectVec(Aspect::Lerp(Vec3{10, 0, -2}, Vec3{20, 1, -2}, true),
                  {c.clamped, (c.clamped - 10) / 10, -2});
    }
    FitWorld w(k219);
    // With explicit limits of 2 and 3 the aspect of 7/3 gives t = 1/3. In the next line the limits
    // 1 and 2 give 4/3, which is clamped to 1.
    EXPECT_NEAR(Aspect::Lerp(2, 3, 0, 10, false), 3.333333f, 1e-4f);
    EXPECT_NEAR(Aspect::Lerp(1, 2, 0, 10, true), 10, 1e-6f);
}

TEST(AspectBehaviour, SetsPositionAndScaleOnceBeforeTheFirstFrame) {
    FitWorld w(k1610);
    eng::Object* o = w.world.Create("Sign");
    auto* a = o->AddBehaviour<Aspect>();
    // Nothing is applied until the first Step, so fields set after AddBehaviour still count. 1.6
    // lies halfway between 1.4 and 1.8, so each result is the middle of its two values.
    a->aspect1 = 1.4f;
    a->aspect2 = 1.8f;
    a->position1 = {0, 0, 0};
    a->position2 = {4, -8, 0};
    a->scale1 = 1;
    a->scale2 = 3;
    w.world.Step();
    ExpectVec(o->LocalPosition(), {2, -4, 0});
    ExpectVec(o->LocalScale(), {2, 2, 2});
    w.renderer->SetScreenSize(k43.width, k43.height);
    w.world.Step();
    ExpectVec(o->LocalScale(), {2, 2, 2});  // a later change of shape does not move it
}

TEST(TransformFor43, SwitchesBelowOnePointFourOrMixes) {
    // Without smooth the switch is strict: an aspect below 1.4 takes the behaviour's values, and
    // others keep the scene's. With smooth the scene's values are the 16:9 end and the behaviour's
    // the 4:3 end: at t = 0.6, x is -4 + 0.6 * 10 = 2.
    const struct {
        int width, height;
        bool smooth;
        Vec3 position;
        float scale;
    } cases[] = {
        {1390, 1000, false, {-4, 2, 0}, 0.5f},  // 1.39
        {1400, 1000, false, {6, 2, 0}, 1},      // 1.4 itself keeps the scene's layout
        {k1610.width, k1610.height, false, {6, 2, 0}, 1},
        {k43.width, k43.height, true, {-4, 2, 0}, 0.5f},
        {k1610.width, k1610.height, true, {2, 2, 0}, 0.8f},  // t = 0.6
        {k169.width, k169.height, true, {6, 2, 0}, 1},
        {k219.width, k219.height, true, {18.5f, 2, 0}, 1.625f},  // carried on past 16:9
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.smooth ? " smooth" : ""));
        FitWorld w(c.width, c.height);
        eng::Object* o = w.world.Create("Hill");
        o->SetPosition({6, 2, 0});
        auto* t = o->AddBehaviour<TransformFor43>();
        t->position = {-4, 2, 0};
        t->scale = {0.5f, 0.5f, 0.5f};
        t->smooth = c.smooth;
        w.world.Step();
        ExpectVec(o->Position(), c.position);
        ExpectVec(o->LocalScale(), {c.scale, c.scale, c.scale});
    }
}

TEST(ScaleAndPositionToRatio, FollowTheShapeEveryFrame) {
    // Scale is held between its ends and position is not: at t = 0.6 they are 0.8 + 0.12 = 0.92
    // and 6 + 2.4 = 8.4, while the square takes x to 6 - 3 = 3 and leaves the scale at 0.8.
    const struct {
        ScreenShape shape;
        float scale, x;
    } cases[] = {
        {k43, 0.8f, 6},       {{"1:1", 900, 900}, 0.8f, 3},  // past its 4:3 place
        {k1610, 0.92f, 8.4f}, {k169, 1, 10},
        {k219, 1, 15},  // beyond its 16:9 place, away from the 4:3 one
    };
    // One world serves all the cases, so each result must come from the new shape and not build on
    // the previous one.
    FitWorld w(k169);
    eng::Object* o = w.world.Create("Panel");
    auto* s = o->AddBehaviour<ScaleToRatio>();
    s->scaleAt43 = 0.8f;
    auto* p = o->AddBehaviour<PositionToRatio>();
    p->positionAt169 = {10, 1, 0};
    p->positionAt43 = {6, 1, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape.name);
        w.renderer->SetScreenSize(c.shape.width, c.shape.height);
        w.world.Step();
        ExpectVec(o->LocalScale(), {c.scale, c.scale, c.scale});
        ExpectVec(o->LocalPosition(), {c.x, 1, 0});
    }
}

TEST(BackgroundScaler, CoversTheViewByOneAxis) {
    const struct {
        ScreenShape shape;
        Vec3 size;
        float factor;
    } cases[] = {
        {k169, {10, 10, 1}, 1.21f},            // the height decides: 12 / 10 + 0.01
        {k219, {10, 10, 1}, 1.21f},            // and the width is not checked again
        {k43, {4, 20, 1}, 16 / 4.0f + 0.01f},  // tall enough: the width decides
        {k169, {30, 20, 1}, 1},                // covers the view already
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape.name);
        FitWorld w(c.shape);
        w.camera->orthographicSize = 6;
        eng::Object* o = w.world.Create("Sky");
        o->SetLocalScale(c.size);
        auto* sr = o->AddBehaviour<eng::SpriteRenderer>();
        // 4 pixels at 4 per unit make a sprite one unit wide, so the object's scale equals its
        // size in the world.
        sr->sprite = eng::Sprite::Create(eng::Texture::Create(4, 4, "Sky"), 4);
        auto* b = o->AddBehaviour<BackgroundScaler>();
        w.world.Step();
        EXPECT_EQ(b->background, sr);
        EXPECT_NEAR(b->sizeInWorld.y, 12, 1e-4f);
        EXPECT_NEAR(b->sizeInWorld.x, 12 * w.camera->Aspect(), 1e-3f);
        ExpectVec(o->LocalScale(), c.size * c.factor, 1e-3f);
    }
}

TEST(CameraSizeFollowers, CopyAndScaleWithTheMainCamera) {
    FitWorld w(k169);
    eng::Object* second = w.world.Create("Overlay Camera");
    auto* overlay = second->AddBehaviour<eng::Camera>();
    second->AddBehaviour<MatchCameraSize>();
    eng::Object* marker = w.world.Create("Marker");
    marker->SetLocalScale({1, 1, 3});
    marker->AddBehaviour<AdjustSizeWithCamera>();
    w.world.Step();
    EXPECT_FLOAT_EQ(overlay->orthographicSize, 5);
    // x and y become orthographicSize / 50 (5 gives 0.1, 8 gives 0.16) and do not build up from
    // frame to frame; z keeps its own value.
    ExpectVec(marker->LocalScale(), {0.1f, 0.1f, 3});
    w.camera->orthographicSize = 8;
    w.world.Step();
    EXPECT_FLOAT_EQ(overlay->orthographicSize, 8);
    ExpectVec(marker->LocalScale(), {0.16f, 0.16f, 3});
}

TEST(AlignToSide, SidesOfTheViewAtEachShape) {
    const struct {
        ScreenShape shape;
        float halfWidth;
    } shapes[] = {{k43, 5 * 4 / 3.0f}, {k1610, 8}, {k169, 5 * 16 / 9.0f}, {k219, 5 * 7 / 3.0f}};
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.shape.name);
        FitWorld w(s.shape);
        w.camera->GetObject().SetPosition({1, 2, -10});
        // The offset is added along the axis and not towards the middle, so an inset is positive
        // on the left and negative on the right. The other axes, z included, stay as placed.
        auto make = [&](AlignToSide::Side side, float offset) {
            eng::Object* o = w.world.Create("Aligned");
            o->SetPosition({0, 0, 4});
            auto* a = o->AddBehaviour<AlignToSide>();
            a->side = side;
            a->offset = offset;
            return o;
        };
        eng::Object* left = make(AlignToSide::Side::left, 0.5f);
        eng::Object* right = make(AlignToSide::Side::right, -1);
        eng::Object* top = make(AlignToSide::Side::top, -0.5f);
        eng::Object* bottom = make(AlignToSide::Side::bottom, 0);
        eng::Object* middle = make(AlignToSide::Side::middleX, 2);
        w.world.Step();
        ExpectVec(left->Position(), {1 - s.halfWidth + 0.5f, 0, 4}, 1e-3f);
        ExpectVec(right->Position(), {1 + s.halfWidth - 1, 0, 4}, 1e-3f);
        ExpectVec(top->Position(), {0, 6.5f, 4}, 1e-3f);
        ExpectVec(bottom->Position(), {0, -3, 4}, 1e-3f);
        ExpectVec(middle->Position(), {3, 0, 4}, 1e-3f);
    }
}

TEST(AlignToSide, RealignsWhileUpdatingOrPausedAndOverridesOnSuperWidescreen) {
    FitWorld w(k219);
    eng::Object* o = w.world.Create("Aligned");
    auto* a = o->AddBehaviour<AlignToSide>();
    a->side = AlignToSide::Side::top;
    w.world.Step();
    EXPECT_NEAR(o->Position().y, 5, 1e-4f);

    w.camera->GetObject().SetPosition({0, 1, -10});
    w.world.SetTimeScale(0.5f);  // slowed is not paused
    w.world.Step();
    EXPECT_NEAR(o->Position().y, 5, 1e-4f);
    w.world.SetTimeScale(0);
    w.world.Step();
    EXPECT_NEAR(o->Position().y, 6, 1e-4f);
    w.world.SetTimeScale(1);
    a->update = true;
    w.camera->GetObject().SetPosition({0, 2, -10});
    w.world.Step();
    EXPECT_NEAR(o->Position().y, 7, 1e-4f);

    a->overrideXIfSuperWidescreen = true;
    a->overrideValue = 3;
    a->Align();
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 3);
    w.renderer->SetScreenSize(k169.width, k169.height);  // exactly 16:9 is not wider
    // Clears the 3 from the previous call, which would otherwise hide whether this one wrote x.
    o->SetLocalPosition({0, 0, 0});
    a->Align();
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 0);
}

TEST(AlignToSide, UiCameraSeesItsOwnView) {
    FitWorld w(k169);
    // AlignToSide is handed no camera: it has to find this child of the main one. Its half height
    // is 10 against the main camera's 5, so -10 tells them apart.
    eng::Object* uiObject = w.world.Create("UI Camera", &w.camera->GetObject());
    uiObject->AddBehaviour<eng::Camera>()->orthographicSize = 10;
    eng::Object* o = w.world.Create("Aligned");
    auto* a = o->AddBehaviour<AlignToSide>();
    a->side = AlignToSide::Side::bottom;
    a->uiCamera = true;
    w.world.Step();
    EXPECT_NEAR(o->Position().y, -10, 1e-4f);
}

TEST(HugEdge, PinsToTheMarkedEdgesInsetByItsScale) {
    FitWorld w(k43);
    eng::Object* o = w.world.Create("Warning");
    o->SetPosition({1, 1, 0});
    o->SetLocalScale({0.5f, 2, 1});
    eng::Object* inside = w.world.Create("Inside", o);
    auto* hug = o->AddBehaviour<HugEdge>();
    hug->inside = inside;
    w.world.Step();
    EXPECT_FALSE(hug->outsideCameraView);
    EXPECT_FALSE(inside->ActiveSelf());
    ExpectVec(o->Position(), {1, 1, 0});

    // Only y is pinned, to -5 + 0.5, and x stays at 1. The inset is 0.5 on both axes, like the x
    // scale, although the y scale is 2.
    hug->Sides[3].trueOrFalse = true;
    w.world.Step();
    ExpectVec(o->Position(), {1, -4.5f, 0});
    EXPECT_TRUE(inside->ActiveSelf());

    hug->Sides[3].trueOrFalse = false;
    hug->Sides[0].trueOrFalse = true;
    hug->Sides[2].trueOrFalse = true;
    w.world.Step();
    ExpectVec(o->Position(), {-5 * 4 / 3.0f + 0.5f, 4.5f, 0}, 1e-3f);  // the top-left corner
}

}  // namespace
