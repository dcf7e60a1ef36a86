/*
 * Draws two samples through OpenGL into an off-screen window and judges them by the colour of
 * single pixels. Each test loads a scene, steps until things have settled, and asks At for the
 * colour at a world position, which the colour helpers then sort into sky, soil or grass.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/GlWindow.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// The tile map and physics samples drawn for real, off-screen, and read at a few telling points.
class SamplePixels : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads this variable when video starts, so it must be set before the window opens.
        // The final 0 keeps a value that is already set.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window_ = GlWindow::Open("test", 640, 360, false, false);
        ASSERT_NE(window_, nullptr) << "no off-screen OpenGL context";
        world_ = std::make_unique<TestWorld>();
        renderer_ = AddRenderSystem(world_->GetEngine(), RenderBackendKind::OpenGL, window_->Window());
    }
    void TearDown() override {
        // The world goes first because its renderer draws with the window's OpenGL context.
        world_.reset();
        window_.reset();
    }
    Color32 At(Vec2 world) {
        std::vector<Color32> px;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer_->ReadScreen(px, w, h));
        Vec3 s = Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        // Clamping makes a point outside the view read the nearest edge pixel and keeps the index
        // inside the buffer. Rows lie one after another, so at width 640 the pixel (10, 2) is
        // number 1290.
        int x = std::clamp(static_cast<int>(s.x), 0, w - 1), y = std::clamp(static_cast<int>(s.y), 0, h - 1);
        return px[static_cast<size_t>(y) * w + x];
    }
    // The helpers compare channels with a margin instead of matching exact colours, so shading may
    // vary. A grey such as (130, 130, 130) passes none of them.
    static bool Greenish(Color32 c) { return c.g > c.r + 30 && c.g > c.b + 30; }
    static bool Brownish(Color32 c) { return c.r > c.g + 20 && c.g > c.b + 10; }
    static bool Sky(Color32 c) { return c.b > 200 && c.b > c.r + 40; }

    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<TestWorld> world_;
    RenderSystem* renderer_ = nullptr;
};

TEST_F(SamplePixels, TilemapSampleShowsGroundTilesSkyAndALandedCrate) {
    world_->LoadScene("TilemapSample");
    world_->Step(240);
    EXPECT_TRUE(Sky(At({0, 6}))) << "sky above the garden";
    EXPECT_TRUE(Brownish(At({5, -5.5f}))) << "soil tiles in the bottom rows";
    EXPECT_TRUE(Greenish(At({5, -3.6f}))) << "grass along the ground's top";
    EXPECT_TRUE(Brownish(At({-12, -3.8f}))) << "the raised ground's soil";
    // Stone ledge cells are grey, and the crate dropped above it rests on it.
    Color32 stone = At({-7.2f, 0.8f});
    EXPECT_GT(stone.r, 120);
    EXPECT_LT(std::abs(int(stone.r) - int(stone.b)), 40);
    Object* crate = world_->Find("Crate Drop");
    ASSERT_NE(crate, nullptr);
    EXPECT_NEAR(crate->Position().y, 1.9f, 0.15f);
    EXPECT_TRUE(Brownish(At(crate->Position().xy())));
}

TEST_F(SamplePixels, PhysicsSampleDrawsTheTerrainAndItsBodies) {
    world_->LoadScene("PhysicsSample");
    world_->Step(300);
    EXPECT_TRUE(Sky(At({0, 16})));
    EXPECT_TRUE(Brownish(At({0, -4}))) << "the terrain's soil fill";
    // The grass edge sits on the path's surface.
    float x = 6, surface = 1.2f * std::sin(x * 0.35f) + 0.4f * std::sin(x * 1.1f);
    // At x = 6 the two waves give about 1.04 + 0.12, so the probe sits at a height of 1.16.
    EXPECT_TRUE(Greenish(At({x, surface}))) << "grass at the surface";
    int bodiesDrawn = 0;
    for (Object* o : world_->GetEngine().FindAllWithTag("Untagged"))
        if (o->name == "Box" || o->name == "Circle") {
            Color32 c = At(o->Position().xy());
            // A body counts when the pixel at its centre is neither sky nor grass.
            bodiesDrawn += !Sky(c) && !Greenish(c);
        }
    EXPECT_GE(bodiesDrawn, 6);  // of the ten boxes and balls, a few may be hidden behind others
}

}  // namespace
}  // namespace eng
