/*
 * Follows the camera sample for eight seconds and tests the main camera's view after each frame,
 * both against the map's edges and against the three ducks.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

TEST(CameraSample, TheGroupStaysInViewInsideTheMapAndTheOverviewCutsIn) {
    TestWorld world;
    AddRenderSystem(world.GetEngine())->SetScreenSize(1280, 720);
    world.LoadScene("CameraSample");
    world.Step();
    auto* brain = Camera::Main()->GetObject().Get<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    bool sawOverview = false;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        world.Step();
        Rect view = Camera::Main()->WorldView();
        // The margin of 0.001 absorbs float rounding when the view rests exactly on an edge.
        EXPECT_GE(view.x, -12.5f - 1e-3f);
        EXPECT_LE(view.x + view.width, 11.5f + 1e-3f);
        EXPECT_GE(view.y, -6.5f - 1e-3f);
        if (brain->Live()->GetObject().name == "Overview Camera") {
            sawOverview = true;
            // The overview shot must respect the map's edges as well, but it needn't hold the
            // ducks, so their check is skipped.
            continue;
        }
        for (const char* duck : {"Sunny", "Sky", "Rose"}) {
            Vec3 p = world.Find(duck)->Position();
            EXPECT_TRUE(p.x > view.x && p.x < view.x + view.width && p.y > view.y &&
                        p.y < view.y + view.height)
                << duck << " out of view at frame " << frame;
        }
    }
    EXPECT_TRUE(sawOverview);
    // Cutting to the overview and back takes two cuts.
    EXPECT_GE(brain->CutCount(), 2);
}

}  // namespace
}  // namespace eng
