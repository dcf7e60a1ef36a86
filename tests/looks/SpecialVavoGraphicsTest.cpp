// The older duck drawing: hats always hide the hair, faces end on scaled time but blinks on real
// time, every hurt schedules its own recovery, and its poses and failure lines differ.
#include <gtest/gtest.h>

#include "LooksFixture.h"
#include "looks/SpecialVavoGraphics.h"

namespace looks_test {
namespace {

class OlderRigTest : public LooksTest {
  protected:
    // Builds a current rig, lets the older component on the same object adopt its parts, then
    // destroys the current component so that only one drives the sprites. Adoption must come
    // before the destruction. With isPlayer false, the profile's look does not replace the one a
    // test sets.
    SpecialVavoGraphics* OlderRig(SpecialVavoGraphics::Mode mode = SpecialVavoGraphics::Mode::normal) {
        VavoGraphics* rig = Rig();
        auto* older = rig->GetObject().AddBehaviour<SpecialVavoGraphics>();
        older->AdoptRig(*rig);
        older->isPlayer = false;
        older->mode = mode;
        world->Destroy(rig);
        return older;
    }
};

TEST_F(OlderRigTest, EveryHatHidesTheHair) {
    SpecialVavoGraphics* older = OlderRig();
    VavoGraphics* current = Rig();
    VavoAppearance look;
    look.hairID = 3;
    // Hat 26 is one the current rig shows together with hair, so the same look on both rigs brings
    // out the difference.
    look.hatID = 26;
    older->appearance = look;
    older->UpdateGraphics();
    current->SetAppearance(look);
    EXPECT_EQ(SpriteOf(older->hair), nullptr);
    EXPECT_NE(SpriteOf(current->hair), nullptr);
    EXPECT_NE(SpriteOf(older->hatTop), nullptr);

    look.hatID = 0;
    older->appearance = look;
    older->UpdateGraphics();
    EXPECT_EQ(SpriteOf(older->hair), Art().hairFront[3].Get());
}

// Timeline: hurts at 0 s and 0.5 s, each lasting 1 s. At 1.1 s the first recovery has ended the
// face; the flag is then set again by hand, and at 1.6 s the second recovery, due at 1.5 s, has
// cleared it.
TEST_F(OlderRigTest, EachHurtSetsTheFaceAndSchedulesItsOwnRecovery) {
    SpecialVavoGraphics* rig = OlderRig();
    rig->blink = false;
    world.Step();
    rig->Hurt(1, 0);
    world.StepSeconds(0.5f);
    // Emptied so that only the second Hurt can bring the hurt eyes back, which shows it sets the
    // face even while already hurt.
    rig->eyeTop->Get<eng::SpriteRenderer>()->sprite = nullptr;
    rig->Hurt(1, 0);
    EXPECT_EQ(SpriteOf(rig->eyeTop), Art().eyeTopFrontHurt.Get());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(rig->hurt) << "the first hurt's recovery ends the face";
    rig->hurt = true;
    world.StepSeconds(0.5f);
    EXPECT_FALSE(rig->hurt) << "the second hurt's recovery runs too";
}

TEST_F(OlderRigTest, PauseHoldsFacesButNotABlink) {
    SpecialVavoGraphics* rig = OlderRig();
    rig->blink = false;
    world.Step();
    rig->Happy(0.5f);
    world.SetTimeScale(0);
    // Two seconds pass with time stopped, yet the half-second face stays; it ends only after 0.6 s
    // at normal speed.
    world.StepSeconds(2);
    EXPECT_TRUE(rig->happy);
    world.SetTimeScale(1);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(rig->happy);

    world.SetTimeScale(0);
    rig->Blink(0.1f);
    EXPECT_TRUE(rig->blinking);
    EXPECT_EQ(SpriteOf(rig->eyeTop), Art().eyeTopFrontClosed.Get());
    // Time is still stopped here, so the 0.1 s blink can only have ended on real time.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(rig->blinking);
    EXPECT_EQ(SpriteOf(rig->eyeTop), Art().eyeTopFront[0].Get());
}

TEST_F(OlderRigTest, HappyEndsAfterItsTimeAndBlinkingResumes) {
    SpecialVavoGraphics* rig = OlderRig();
    world.StepSeconds(0.2f);
    rig->Happy(2);
    world.StepSeconds(1.9f);
    EXPECT_TRUE(rig->happy);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(rig->happy);
    // 250 frames, a little over four seconds, in which the next blink must begin.
    EXPECT_TRUE(world.StepUntil([&] { return rig->blinking; }, 4 * 60 + 10));
}

TEST_F(OlderRigTest, PosesUseTheOlderDepthsAndLeaveTheFeetAlone) {
    SpecialVavoGraphics* rig = OlderRig();
    rig->UpdateGraphics();
    EXPECT_FLOAT_EQ(rig->hair->LocalPosition().z, -0.01f);
    // An arbitrary angle that serves as a marker: a pose that touched the feet would overwrite it.
    rig->frontFoot->SetLocalRotation(12);
    rig->mode = SpecialVavoGraphics::Mode::overworld;
    rig->UpdateGraphics();
    EXPECT_FLOAT_EQ(rig->hair->LocalPosition().z, -0.19f);
    EXPECT_FLOAT_EQ(rig->beak->LocalPosition().z, -0.01f);
    EXPECT_FLOAT_EQ(rig->frontFoot->LocalRotation(), 12);
    rig->ChangeDirection(SpecialVavoGraphics::Direction::west);
    // West is drawn by mirroring the whole rig, so the depths of its parts stay as they were.
    EXPECT_FLOAT_EQ(rig->GetObject().LocalScale().x, -1);
    EXPECT_FLOAT_EQ(rig->hair->LocalPosition().z, -0.19f);
}

TEST_F(OlderRigTest, AMissingListEntryIsReportedAndKeepsTheSprite) {
    SpecialVavoGraphics* rig = OlderRig();
    rig->UpdateGraphics();
    // Read after one good update, so it is the sprite a failed lookup has to leave in place.
    const auto before = SpriteOf(rig->eyeTop);
    rig->appearance.eyeID = 999;
    rig->UpdateGraphics();
    EXPECT_TRUE(world.Logged("Error updating duck - no eyeTop found with id 999 for direction south"));
    EXPECT_EQ(SpriteOf(rig->eyeTop), before);
}

TEST_F(OlderRigTest, PlayerRigCopiesTheProfileOnlyOnCreation) {
    SaveData::currentSaveProfile.appearance.hairID = 4;
    SpecialVavoGraphics* rig = OlderRig();
    // Set before the first frame, when the look is copied from the profile. A later UpdateGraphics
    // does not read the profile again, so the rig keeps hair 4 after the profile moves to 7.
    rig->isPlayer = true;
    world.Step();
    EXPECT_EQ(rig->appearance.hairID, 4);
    SaveData::currentSaveProfile.appearance.hairID = 7;
    rig->UpdateGraphics();
    EXPECT_EQ(rig->appearance.hairID, 4);
}

}  // namespace
}  // namespace looks_test
