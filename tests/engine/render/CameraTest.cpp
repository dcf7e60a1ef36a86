/*
 * Checks the camera's coordinate conversions, how cameras are found, and which objects each one
 * draws. The fixture supplies a world, a main camera and a renderer that keeps a record of the
 * last frame. The conversions depend on the aspect, which comes from the screen, the camera's part
 * of it, or a target texture.
 */
#include <gtest/gtest.h>

#include "RenderTestWorld.h"

namespace eng::testing {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(CameraConversions, ViewportScreenAndWorldAgree) {
    RenderTestWorld w;  // 800 x 400 screen
    // The view is 10 units high and, at aspect 2, 20 wide, so it spans -8 to 12 and -4 to 6 around
    // this position. Viewport z is the distance ahead of the camera: for {0.25, 0.75, 5}, x is 2 -
    // 0.25 * 20 = -3, y is 1 + 0.25 * 10 = 3.5 and z is -10 + 5 = -5.
    w.camera->GetObject().SetPosition({2, 1, -10});
    EXPECT_FLOAT_EQ(w.camera->Aspect(), 2);
    const struct {
        Vec3 viewport, world;
    } cases[] = {
        {{0, 0, 10}, {-8, -4, 0}},
        {{1, 1, 10}, {12, 6, 0}},
        {{0.5f, 0.5f, 0}, {2, 1, -10}},
        {{0.25f, 0.75f, 5}, {-3, 3.5f, -5}},
    };
    for (const auto& c : cases) {
        ExpectNear(w.camera->ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(w.camera->WorldToViewportPoint(c.world), c.viewport);
    }
    ExpectNear(w.camera->ScreenToWorldPoint({400, 200, 10}), {2, 1, 0});
    ExpectNear(w.camera->WorldToScreenPoint({12, 6, 0}), {800, 400, 10});
    ExpectNear(w.camera->ScreenToViewportPoint({200, 100, 0}), {0.25f, 0.25f, 0});
    Rect view = w.camera->WorldView();
    EXPECT_FLOAT_EQ(view.x, -8);
    EXPECT_FLOAT_EQ(view.width, 20);
}

TEST(CameraConversions, TurnedCameraShakeOffsetAndViewportRect) {
    RenderTestWorld w;
    w.camera->GetObject().SetRotation(90);
    // The right edge lies 10 units from the centre; a quarter turn carries that offset from +x to
    // +y.
    ExpectNear(w.camera->ViewportToWorldPoint({1, 0.5f, 0}), {0, 10, -10});
    w.camera->GetObject().SetRotation(0);
    w.camera->renderOffset = {0.5f, 0, 0};
    ExpectNear(w.camera->ViewportToWorldPoint({0.5f, 0.5f, 10}), {0.5f, 0, 0});
    w.camera->renderOffset = {};
    // The right half of the screen: 400 x 400 pixels, so square.
    w.camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(w.camera->Aspect(), 1);
    EXPECT_FLOAT_EQ(w.camera->PixelRect().x, 400);
    // Screen x is measured from the camera's own rectangle: (600 - 400) / 400 = 0.5.
    ExpectNear(w.camera->ScreenToViewportPoint({600, 200, 0}), {0.5f, 0.5f, 0});
}

TEST(CameraConversions, RenderTextureTargetSetsTheAspect) {
    RenderTestWorld w;
    w.camera->targetTexture = RenderTexture::Create(256, 128);
    EXPECT_FLOAT_EQ(w.camera->Aspect(), 2);
    EXPECT_EQ(w.camera->PixelWidth(), 256);
    // The new screen size matters only once the texture is released; then the aspect is 1000 / 250
    // = 4.
    w.renderer->SetScreenSize(1000, 250);
    w.camera->targetTexture.reset();
    EXPECT_FLOAT_EQ(w.camera->Aspect(), 4);
}

TEST(CameraLookup, MainIsTheFirstEnabledTaggedCamera) {
    RenderTestWorld w;
    Object* ui = w.world.Create("UI Camera", &w.camera->GetObject());
    auto* uiCam = ui->AddBehaviour<Camera>();
    auto* other = w.world.Create("Second Main")->AddBehaviour<Camera>();
    other->GetObject().tag = "MainCamera";
    // The UI camera has no main tag, so Main passes over it, while AllCameras lists it.
    EXPECT_EQ(Camera::Main(), w.camera);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{w.camera, uiCam, other}));
    w.camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), other);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{uiCam, other}));
    // Immediate destruction, so the lookup below must already miss this camera without a step.
    w.world->DestroyImmediate(&other->GetObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraLookup, SeveralCamerasEachDrawTheirLayers) {
    RenderTestWorld w;
    // The two masks are complements, so each sprite is drawn by exactly one camera.
    w.camera->cullingMask = ~(1u << 5);
    Object* ui = w.world.Create("UI Camera", &w.camera->GetObject());
    auto* uiCam = ui->AddBehaviour<Camera>();
    uiCam->cullingMask = 1u << 5;
    uiCam->depth = 1;
    // The higher depth draws second, and clearing nothing keeps the first camera's picture beneath
    // the panel.
    uiCam->clearFlags = CameraClear::Nothing;
    w.AddSprite("World", {});
    w.AddSprite("Panel", {})->GetObject().layer = 5;
    w.world.Step();
    const FrameRecord& f = w.renderer->LastFrame();
    ASSERT_EQ(f.cameras.size(), 2u);
    EXPECT_EQ(f.cameras[0].Order(), std::vector<std::string>{"World"});
    EXPECT_EQ(f.cameras[1].Order(), std::vector<std::string>{"Panel"});
    EXPECT_FALSE(f.cameras[1].cleared);
}

}  // namespace
}  // namespace eng::testing
