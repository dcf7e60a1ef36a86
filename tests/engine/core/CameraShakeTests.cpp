/*
 * These tests drive the camera shake service frame by frame through a TestWorld and read back the
 * offset it produces. A shake is started on the service itself or through the free ShakeCamera
 * call, the world is stepped, and the offset is checked for its bounds, its fade and its end. The
 * shake runs on real time, so a time scale of zero does not hold it.
 */
#include "engine/core/CameraShake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

class Shakes : public ::testing::Test {
  protected:
    TestWorld world;
    CameraShake& shake = CameraShake::Install(world.GetEngine());
};

TEST_F(Shakes, OffsetStaysWithinTheMagnitudeFadesAndEnds) {
    EXPECT_EQ(shake.Offset(), Vec3());
    shake.Shake(Vec3{0.3f, 0.1f, 0}, 0.5f);
    // Peak sideways offset in the first ten frames against the peak in the other twenty, so the
    // fade shows even though single frames may swing through zero.
    float early = 0, late = 0;
    for (int frame = 0; frame < 30; ++frame) {  // 0.5 s at 60 frames a second
        world.Step();
        Vec3 o = shake.Offset();
        EXPECT_LE(std::fabs(o.x), 0.3f);
        EXPECT_LE(std::fabs(o.y), 0.1f);
        EXPECT_EQ(o.z, 0);
        (frame < 10 ? early : late) = std::max(frame < 10 ? early : late, std::fabs(o.x));
    }
    EXPECT_GT(early, 0.1f);
    EXPECT_LT(late, early);
    EXPECT_FALSE(shake.Shaking());
    world.Step();
    EXPECT_EQ(shake.Offset(), Vec3());
}

TEST_F(Shakes, RunsOnRealTimeAndByStrength) {
    world.SetTimeScale(0);
    ShakeCamera(0.2f);  // the default 0.3 s
    world.Step();
    EXPECT_TRUE(shake.Shaking());
    EXPECT_NE(shake.Offset(), Vec3());
    // With the step above this makes 19 frames, about 0.317 s, just past the 0.3 s duration.
    world.Step(18);
    EXPECT_FALSE(shake.Shaking());
    shake.Shake(1, 10);
    // Stop clears the offset at once; no frame has to pass.
    shake.Stop();
    EXPECT_EQ(shake.Offset(), Vec3());
    // Zero strength or zero duration starts nothing.
    shake.Shake(0, 1);
    shake.Shake(1, 0);
    EXPECT_FALSE(shake.Shaking());
}

TEST_F(Shakes, TheSameSeedShakesTheSameWay) {
    TestWorld other;
    CameraShake& twin = CameraShake::Install(other.GetEngine());
    shake.Seed(7);
    twin.Seed(7);
    shake.Shake(0.5f, 1);
    twin.Shake(0.5f, 1);
    // Offsets are compared with exact equality, so the shake must depend only on the seed, the
    // arguments and the frame times.
    for (int i = 0; i < 10; ++i) {
        world.Step();
        other.Step();
        EXPECT_EQ(shake.Offset(), twin.Offset());
    }
}

TEST(ShakeWithoutService, IsReportedNotFatal) {
    TestWorld world;
    ShakeCamera(Vec3{1, 1, 1}, 1);
    EXPECT_TRUE(world.Logged("no camera shake service"));
}

}  // namespace
}  // namespace eng
