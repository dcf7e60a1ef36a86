// The duck gallery drawn for real through OpenGL off-screen, probed at a few pixels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/StateResets.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Render.h"
#include "looks/LooksFixture.h"

namespace looks_test {
namespace {

// Opens a real window off-screen, loads the gallery into it and compares single pixels with the
// colours expected there. The tests name points in world space, and At turns them into pixels.
class GalleryProbe : public ::testing::Test {
  protected:
    static constexpr int kWidth = 1280, kHeight = 720;
    void SetUp() override {
        // The last argument, 0, keeps a driver already set in the environment. SDL reads the
        // variable when video starts, so this comes before the window opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        eng::StateResets::ResetAll();
        window_ = eng::GlWindow::Open("gallery", kWidth, kHeight, false, false);
        // A fatal failure in SetUp skips the test body but still runs TearDown, where resetting
        // the empty pointers does nothing.
        ASSERT_NE(window_, nullptr) << "no off-screen OpenGL context";
        world_ = std::make_unique<eng::TestWorld>();
        renderer_ =
            eng::AddRenderSystem(world_->GetEngine(), eng::RenderBackendKind::OpenGL, window_->Window());
        eng::AnimationSystem::Install(world_->GetEngine());
        world_->LoadScene("DuckGallery");
    }
    void TearDown() override {
        // The world goes first because its render system draws through the window.
        world_.reset();
        window_.reset();
    }
    // Holds a duck still in a plain look, so its pixels are known.
    static void Still(VavoGraphics& duck, int bodyColourID) {
        // Stopped before the pose is set, so the animation does not move the body again.
        duck.animator->Stop();
        duck.animator->GetObject().SetLocalRotation(0);
        duck.body->SetLocalPosition({0, 0, 0});
        duck.body->SetLocalScale({1, 1, 1});
        duck.blink = false;
        // Starts from a default look, so nothing the duck wore in the scene covers the probed
        // points.
        VavoAppearance look;
        look.bodyColourID = bodyColourID;
        duck.SetAppearance(look);
    }
    eng::Color32 At(eng::Vec3 world) {
        std::vector<eng::Color32> px;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer_->ReadScreen(px, w, h));
        eng::Vec3 s = eng::Camera::Main()->WorldToScreenPoint(world);
        // A point off the screen is read at the nearest edge: at width 1280, x = 1300 becomes
        // 1279.
        int x = std::clamp(static_cast<int>(s.x), 0, w - 1), y = std::clamp(static_cast<int>(s.y), 0, h - 1);
        // Pixels lie row by row: at width 1280, x = 10, y = 2 is index 2 * 1280 + 10 = 2570.
        return px[static_cast<size_t>(y) * w + x];
    }
    // Compares red, green and blue one by one and ignores alpha. A difference equal to the
    // tolerance still counts as near.
    static bool Near(eng::Color32 a, eng::Color32 b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    std::unique_ptr<eng::GlWindow> window_;
    std::unique_ptr<eng::TestWorld> world_;
    eng::RenderSystem* renderer_ = nullptr;
};

TEST_F(GalleryProbe, FrontDuckShowsItsBodyColourAndTheWestDuckFacesLeft) {
    world_->Step(3);
    auto ducks = world_->GetEngine().FindAll<VavoGraphics>();
    ASSERT_EQ(ducks.size(), 12u);
    VavoGraphics* front = nullptr;
    VavoGraphics* west = nullptr;
    // Takes the first south-facing and the first west-facing duck in normal mode, and passes over
    // the other modes.
    for (VavoGraphics* d : ducks) {
        if (d->mode != VavoGraphics::Mode::normal) continue;
        if (!front && d->direction == VavoGraphics::Direction::south) front = d;
        if (!west && d->direction == VavoGraphics::Direction::west) west = d;
    }
    ASSERT_TRUE(front && west);
    Still(*front, 20);
    Still(*west, 20);
    // Draws the new pose and colour, since At reads what is already on the screen.
    world_->Step();

    const eng::Color32 background = eng::ToColor32(eng::Camera::Main()->backgroundColor);
    const eng::Color32 body = eng::ToColor32(VavoGraphicsHolder::Shared().bodyColours[20].colour);
    const eng::Vec3 belly = front->GetObject().Position() + eng::Vec3{0, -0.7f, 0};
    EXPECT_TRUE(Near(At(belly), body, 12));
    EXPECT_TRUE(Near(At(front->GetObject().Position() + eng::Vec3{2.4f, 0, 0}), background, 2));

    // Facing west the bill sticks out on the left, and nothing of the head reaches as far right.
    const eng::Vec3 w = west->GetObject().Position();
    // The two points mirror each other about the duck's centre, so a duck facing right would fail
    // both checks.
    EXPECT_FALSE(Near(At(w + eng::Vec3{-1.6f, 0.77f, 0}), background, 8));
    EXPECT_TRUE(Near(At(w + eng::Vec3{1.6f, 0.77f, 0}), background, 2));
}
}  // namespace
}  // namespace looks_test
