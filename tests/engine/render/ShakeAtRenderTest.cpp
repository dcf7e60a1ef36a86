/*
 * Checks that a camera shake moves the view during drawing and leaves the camera's own
 * renderOffset as it was. A probe renderer stores the view position it sees inside Draw. The test
 * reads the probe before, during and after a shake, and reads renderOffset once Frame has
 * returned.
 */
#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "engine/core/CameraShake.h"

namespace eng {
namespace {

// Notes where the camera looked from while it was drawing.
class ViewProbe final : public Renderer {
  public:
    mutable Vec3 seen;
    Bounds GetBounds() const override { return {GetObject().Position(), {1, 1, 0}}; }
    void Draw(DrawList& list) const override { seen = list.GetCamera().ViewPosition(); }
};

TEST(ShakeAtRender, OffsetsTheMainCameraOnlyWhileDrawing) {
    testing::RenderTestWorld w;
    CameraShake& shake = CameraShake::Install(w.world.GetEngine());
    auto* probe = w.world.Create("Probe")->AddBehaviour<ViewProbe>();
    w.camera->renderOffset = {0.5f, 0, 0};  // what a camera behaviour wrote stays underneath
    w.Frame();
    EXPECT_FLOAT_EQ(probe->seen.x, 0.5f);

    shake.Shake({1, 1, 0}, 1);
    // Keeps the largest offset of ten frames, because a shake may pass near zero in a single one.
    float moved = 0;
    for (int i = 0; i < 10; ++i) {
        w.Frame();
        moved = std::max(moved, std::abs(probe->seen.x - 0.5f) + std::abs(probe->seen.y));
        EXPECT_LE(std::abs(probe->seen.x - 0.5f), 1.0f);
        EXPECT_FLOAT_EQ(w.camera->renderOffset.x, 0.5f);  // given back after drawing
        EXPECT_FLOAT_EQ(w.camera->renderOffset.y, 0);
    }
    EXPECT_GT(moved, 0.05f);
    shake.Stop();
    w.Frame();
    EXPECT_FLOAT_EQ(probe->seen.x, 0.5f);
    EXPECT_FLOAT_EQ(probe->seen.y, 0);
}

}  // namespace
}  // namespace eng
