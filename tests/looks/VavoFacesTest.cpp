/*
 * Checks the temporary faces of a rig (blink, happy, hurt) through its flags and the sprite on its
 * upper eye. The tests call the face methods directly, then step the world so that timed
 * recoveries can run. A recovery is not tied to the face it was started for: one may clear a face
 * that another call put on.
 */
#include <gtest/gtest.h>

#include "LooksFixture.h"
#include "engine/core/CameraShake.h"

namespace looks_test {
namespace {
using Dir = VavoGraphics::Direction;

class FacesTest : public LooksTest {
  protected:
    FacesTest() {
        rig = Rig();
        // Blinking by itself is off, so that no closed eye replaces the face under test; the first
        // test turns it on again before its first step.
        rig->blink = false;
    }
    VavoGraphics* rig = nullptr;
};

TEST_F(FacesTest, FreshRigBlinksOnItsFirstFrameForATenthOfASecond) {
    rig->blink = true;
    world.Step();
    EXPECT_TRUE(rig->blinking);
    EXPECT_EQ(SpriteOf(rig->eyeTop), Art().eyeTopFrontClosed.Get());
    EXPECT_EQ(SpriteOf(rig->eyeBottom), nullptr);
    world.StepSeconds(0.15f);
    EXPECT_FALSE(rig->blinking);
    EXPECT_GE(rig->blinkTime, 1.8f);
    EXPECT_EQ(SpriteOf(rig->eyeTop), Art().eyeTopFront[0].Get());
}

TEST_F(FacesTest, HappyDuringABlinkEndsWithTheBlink) {
    rig->Blink(0.1f);
    // Happy asks for 2 seconds, but the blink's recovery at 0.1 seconds clears both flags.
    rig->Happy(2);
    EXPECT_TRUE(rig->happy);
    EXPECT_EQ(SpriteOf(rig->eyeTop), Art().eyeTopFrontHappy.Get());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(rig->happy);
    EXPECT_FALSE(rig->blinking);
}

TEST_F(FacesTest, BlinkWhileHappyDoesNothing) {
    rig->Happy(2);
    rig->Blink(0.1f);
    EXPECT_FALSE(rig->blinking);
    EXPECT_EQ(SpriteOf(rig->eyeTop), Art().eyeTopFrontHappy.Get());
}

TEST_F(FacesTest, HurtTwiceShakesTwiceButHurtsOnce) {
    auto& shake = eng::CameraShake::Install(world.GetEngine());
    rig->Hurt(1, 0.5f, true);
    EXPECT_TRUE(rig->hurt);
    EXPECT_TRUE(shake.Shaking());
    shake.Stop();
    // 0.5 + 0.6 = 1.1 seconds is past the first recovery at 1 second but short of 1.5, where a
    // second one would fall.
    world.StepSeconds(0.5f);
    rig->Hurt(1, 0.5f, true);
    EXPECT_TRUE(shake.Shaking());
    // Only the first call's recovery runs: the face ends one second after it.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(rig->hurt);
}

TEST_F(FacesTest, HurtWithoutShakeLeavesTheCameraStill) {
    auto& shake = eng::CameraShake::Install(world.GetEngine());
    rig->Hurt(1, 0, false);
    EXPECT_FALSE(shake.Shaking());
}

TEST_F(FacesTest, HurtOnAnInactiveRigStaysUntilAnotherRecovery) {
    rig->GetObject().SetActive(false);
    rig->Hurt(1, 0, false);
    EXPECT_TRUE(rig->hurt);
    EXPECT_EQ(SpriteOf(rig->eyeTop), Art().eyeTopFrontHurt.Get());
    rig->GetObject().SetActive(true);
    world.StepSeconds(2);
    EXPECT_TRUE(rig->hurt);
    // The hurt face had no recovery of its own, even once the rig was active again; the one
    // started by Happy clears it.
    rig->Happy(0.1f);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(rig->hurt);
}

TEST_F(FacesTest, OverworldFrontHurtShowsItsOwnFaceUntilTheNextRedraw) {
    VavoGraphics* top = Rig(Dir::south, false, VavoGraphics::Mode::overworld);
    top->Hurt(5, 0, false);
    EXPECT_EQ(SpriteOf(top->eyeTop), Art().eyeTopOverworldFrontHurt.Get());
    top->UG();
    EXPECT_EQ(SpriteOf(top->eyeTop), Art().eyeTopFrontHurt.Get());
}

TEST_F(FacesTest, HurtBeatsHappyOnRedraw) {
    rig->Happy(5);
    rig->Hurt(5, 0, false);
    rig->UG();
    EXPECT_EQ(SpriteOf(rig->eyeTop), Art().eyeTopFrontHurt.Get());
}
}  // namespace
}  // namespace looks_test
