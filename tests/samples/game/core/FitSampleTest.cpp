/*
 * Opens the fit sample on a narrow and a wide screen, with a new world for each, and checks that
 * what is pinned to the screen's edges follows its shape.
 */
#include <gtest/gtest.h>

#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"

namespace {

TEST(FitSample, EverythingStaysInViewFromFourThreeToTwentyOneNine) {
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1680, 720}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        eng::TestWorld world;
        eng::AddRenderSystem(world.GetEngine())->SetScreenSize(w, h);
        world.LoadScene("FitSample");
        world.Step(2);
        eng::Camera* cam = CameraFinder::main();
        ASSERT_NE(cam, nullptr);
        EXPECT_NE(CameraFinder::ui(), cam);
        int stars = 0;
        world->ForEachObject([&](eng::Object& o) {
            if (o.name != "Corner Star") return;
            ++stars;
            EXPECT_FALSE(ExtensionMethods::IsOffScreen(*cam, o.Position()));
        });
        // The check inside the callback passes silently if no star exists, so the count proves
        // that four were tested.
        EXPECT_EQ(stars, 4);
        eng::Object* menu = world.Find("Canvas/Menu Button");
        ASSERT_NE(menu, nullptr);
        eng::Vec2 canvas = eng::Canvas::Of(*menu)->Size();
        // The position is measured from the canvas centre, 330 units in from the right edge: a
        // canvas 1920 wide gives 630.
        EXPECT_NEAR(menu->Get<eng::RectTransform>()->anchoredPosition.x, canvas.x / 2 - 330, 1e-3f);
        EXPECT_TRUE(world.Find("Edge Indicator/Arrow")->ActiveSelf());
        // This static outlives the round's world, so it is cleared before the next one brings its
        // own camera.
        CameraFinder::currentCamera.Reset();
    }
}

}  // namespace
