// A whole run of "Speed Beginner" inside the real training frame: start, climb, a ladder, a stun,
// the sea, then the results, with the XP, coins and best height in the live profile.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/PointerEvents.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "training/TrainingGame.h"
#include "trainings/speed/SpeedBeginner.h"

namespace {

class SpeedBeginnerRun : public ::testing::Test {
  protected:
    // The random seed is fixed so each run draws the same ledges and a failure can be repeated.
    // The profile levels are set after ResetAll, so the reset cannot undo them.
    void SetUp() override {
        auto& engine = world.GetEngine();
        input = eng::InstallPlaySystems(engine).input;
        eng::AddMemoryPreferences(engine);
        eng::StateResets::ResetAll();
        SaveData::currentSaveProfile.stats.SetLevels(10);  // stage 1: ladders
        eng::GlobalRandom().Seed(3);
    }
    // Pushes the pointer move ahead of the button so the press is read at the new place; 0.25
    // becomes pixel 480 of 1920. The press and the release each get their own frame, so a click
    // costs two frames.
    void Click(float viewportX) {
        input->Push(eng::InputEvent::MouseMove({viewportX * 1920, 540}));
        input->Push(eng::InputEvent::MouseDown(0));
        world.Step(1);
        input->Push(eng::InputEvent::MouseUp(0));
        world.Step(1);
    }
    // Fits a layout of two lanes only, since every lane other than 1 is pressed at three quarters
    // of the width.
    void Tap(int lane) { Click(lane == 1 ? 0.25f : 0.75f); }

    eng::TestWorld world;
    eng::Input* input = nullptr;
};

TEST_F(SpeedBeginnerRun, ClimbsTakesALadderIsStunnedIsCaughtAndEndsOnTheResults) {
    world.LoadScene("Speed Beginner");
    auto* duck = world->FindFirst<VavoPlatformChange>();
    ASSERT_NE(duck, nullptr);
    world.StepSeconds(0.6f);
    Click(0.5f);  // the first action starts the run
    // Guards the rest of the test: with time still stopped, the taps below would not be read.
    ASSERT_GE(world->GetTime().timeScale, 0.5f);
    float xpBefore = Player::GetXP(Skills::Skill::speed);
    float startY = duck->GetObject().Position().y;

    // keyToPress is read again before each tap because every hop can change the expected lane. The
    // value -1 means that no lane is expected.
    for (int i = 0; i < 9; ++i) Tap(duck->keyToPress);
    ASSERT_EQ(duck->keyToPress, -1) << "at the foot of the first ladder";
    // On the ladder the lane to hold is the one pressed last, as keyToPress gives no lane there.
    // The loop ends on the first frame with a new lane, or after 120 frames, which the check after
    // it reports as a failure.
    for (int f = 0; f < 120 && duck->keyToPress == -1; ++f) {
        input->Push(
            eng::InputEvent::MouseMove({(duck->previousKeyToPress == 1 ? 0.25f : 0.75f) * 1920, 540}));
        input->Push(eng::InputEvent::MouseDown(0));
        world.Step(1);
    }
    // The button stays down for the whole climb and is let go only here, so the taps that follow
    // begin as fresh presses.
    input->Push(eng::InputEvent::MouseUp(0));
    world.Step(1);
    ASSERT_NE(duck->keyToPress, -1) << "the ladder reached the next ledges";
    // A coin on the next ledge is picked up by the hop onto it.
    auto* spawner = world->FindFirst<LeftPlatformSpawn>();
    // Asked for only after the ladder, so that it is the ledge the next tap hops onto.
    eng::Object* next = spawner->GetNextPlatform();
    ASSERT_NE(eng::Templates::Instantiate("Coin", next->Position() + eng::Vec3{0, 1, 0}), nullptr);
    int coinsBefore = SaveData::currentSaveProfile.coins;
    for (int i = 0; i < 8; ++i) Tap(duck->keyToPress);
    // The stun needs an expected lane to get wrong. At a ladder's foot, where keyToPress is -1, a
    // press on the other lane does not stun.
    Tap(duck->keyToPress == 1 ? 2 : 1);
    EXPECT_TRUE(duck->stunned);

    ASSERT_TRUE(world.StepUntil([&] { return duck->gameOver; }, 60 * 60)) << "the sea catches the duck";
    // Taken at the moment the run ends, before the wait for the results, because the stored best
    // height is compared with it below.
    float height = duck->GetObject().Position().y;
    // The instance is tested first so that trainingOver is not read through a null pointer while
    // the frame is absent. The wait is limited to 300 frames.
    ASSERT_TRUE(world.StepUntil(
        [&] { return TrainingGame::instance && TrainingGame::instance->trainingOver->ActiveInHierarchy(); },
        60 * 5));
    EXPECT_GT(height, startY + 20);
    EXPECT_GT(Player::GetXP(Skills::Skill::speed), xpBefore);
    EXPECT_NEAR(SaveData::currentSaveProfile.bestScores.speed.beginner, height, 0.5f);
    EXPECT_GT(SaveData::currentSaveProfile.coins, coinsBefore);
}

}  // namespace

TEST_F(SpeedBeginnerRun, TheArrowKeysAndThePadClimbWithoutThePointer) {
    world.LoadScene("Speed Beginner");
    auto* duck = world->FindFirst<VavoPlatformChange>();
    ASSERT_NE(duck, nullptr);
    world.StepSeconds(0.6f);
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));  // the action starts the run
    world.Step(1);
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    world.Step(1);
    ASSERT_GE(world->GetTime().timeScale, 0.5f);
    const float startY = duck->GetObject().Position().y;
    // Holds a key for one frame, then leaves four frames after the release so the hop is over
    // before the next lane is read.
    auto key = [&](eng::Key k) {
        input->Push(eng::InputEvent::KeyDown(k));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(k));
        world.Step(4);
    };
    // Three arrow presses and two number presses make five hops. The check asks for more than four
    // spacings, which four hops alone would not pass.
    for (int i = 0; i < 3; ++i) key(duck->keyToPress == 1 ? eng::Key::LeftArrow : eng::Key::RightArrow);
    for (int i = 0; i < 2; ++i) key(duck->keyToPress == 1 ? eng::Key::Alpha1 : eng::Key::Alpha2);
    EXPECT_GT(duck->GetObject().Position().y, startY + 4 * LeftPlatformSpawn::kPlatformSpacing)
        << "five ledges climbed by keys";

    // The pad is connected a frame ahead of its first stick movement, so the game already knows it
    // when the axis changes.
    input->Push(eng::InputEvent::PadConnect(1, "Pad", eng::ControllerKind::XBOX));
    world.Step(1);
    const float padY = duck->GetObject().Position().y;
    for (int i = 0; i < 3; ++i) {
        input->Push(
            eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, duck->keyToPress == 1 ? -1.0f : 1.0f));
        world.Step(2);
        // The stick goes back to the centre between pushes, so that each push counts as a new
        // press even when the same lane comes twice.
        input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, 0));
        world.Step(4);
    }
    EXPECT_GT(duck->GetObject().Position().y, padY + 2 * LeftPlatformSpawn::kPlatformSpacing)
        << "three ledges climbed by the stick";
}
