// Whole runs of "Special Beginner" (tractor stunts) inside the real training frame, by keyboard and
// pad alone: drive for XP, tip the tractor over onto the results, retry clean, the pause menu
// freezing the run, and the arcade opening it.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "profile/Player.h"
#include "profile/Transition.h"
#include "trainings/ArcadeOpens.h"
#include "trainings/TrainingRunFixture.h"
#include "trainings/special/SpecialBeginner.h"

namespace {

// Plays tractor runs in the training frame. Start begins a run at a level and returns its tractor,
// and the tests then steer with key and pad events while reading position, spin and XP. The crash
// flags tractorDead and gameOver, stopTractorTilt and BackWheelPower::distanceMultiplier are
// static, so they survive a scene load and must be set afresh by the next start. The retry test
// writes the crash flags itself to reach that state without driving into a crash.
class SpecialBeginnerRun : public training_test::TrainingRun {
  protected:
    SpecialBeginnerRun() : TrainingRun("Special Beginner", 21) {}
    TractorTilt* Start(int level) { return StartRunOf<TractorTilt>(level); }
    void Hold(eng::Key key, int frames) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(frames);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
};

TEST_F(SpecialBeginnerRun, DistancePaysXPUntilATipOverEndsOnTheResults) {
    TractorTilt* tractor = Start(0);
    ASSERT_NE(tractor, nullptr);
    EXPECT_EQ(tractor->levelCode, 0);
    const float xp0 = Player::GetXP(Skills::Skill::special);
    const float x0 = tractor->GetObject().Position().x;
    // No key is down here: the tractor drives by itself. More than 15 units at one payment per 5
    // units means at least three payments.
    world.StepSeconds(8);
    EXPECT_FALSE(TractorTilt::tractorDead);
    EXPECT_GT(tractor->GetObject().Position().x, x0 + 15);
    EXPECT_GT(Player::GetXP(Skills::Skill::special), xp0) << "every 5 units pays";

    // Leaning back too long tips it onto its roof.
    input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
    // The key stays down for the whole wait, since a short press need not tip it over; six seconds
    // is the limit.
    ASSERT_TRUE(world.StepUntil([] { return TractorTilt::tractorDead; }, 60 * 6));
    input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
    EXPECT_FALSE(ResultsShown()) << "the wreck slides to a stop first";
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 9));
    EXPECT_TRUE(TrainingGame::IsDead());
}

TEST_F(SpecialBeginnerRun, ARetryAfterAQuitMidCrashStartsClean) {
    TractorTilt* tractor = Start(25);  // stage 2
    ASSERT_NE(tractor, nullptr);
    // Long enough for the distance multiplier to grow past 1.01, which the later check for a fresh
    // value depends on.
    world.StepSeconds(4);
    // Quit from the pause menu while the wreck still slides: the end-of-run reset never ran.
    TractorTilt::tractorDead = TractorTilt::gameOver = true;
    world.Step(2);
    // These two asserts make sure there is something to clean up: the flag must be false and the
    // multiplier raised now, or finding them reset after the new start would prove nothing.
    ASSERT_FALSE(TractorTilt::stopTractorTilt);
    ASSERT_GT(BackWheelPower::distanceMultiplier, 1.01f);
    world.LoadScene("Special Beginner");
    TractorTilt* again = Start(25);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(TractorTilt::tractorDead);
    EXPECT_TRUE(TractorTilt::stopTractorTilt);
    EXPECT_LT(BackWheelPower::distanceMultiplier, 1.01f);
    EXPECT_EQ(again->levelCode, 2);
    // Measured from the new tractor's own start, so the distance of the first run does not count.
    const float x = again->GetObject().Position().x;
    world.StepSeconds(3);
    EXPECT_FALSE(TrainingGame::IsDead()) << "the old crash does not end the new run";
    EXPECT_GT(again->GetObject().Position().x, x + 5) << "it drives";

    // A run that ends on the results and is retried starts clean as well.
    TractorTilt::tractorDead = TractorTilt::gameOver = true;
    // This time the wreck may come to rest, so the normal end of a run is gone through before the
    // retry.
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 9));
    TrainingGame::instance->Retry();
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Special Beginner" && !Transition::isTransitioning; }, 600));
    TractorTilt* third = Start(25);
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(TractorTilt::gameOver);
    // ended is a member of the new tractor, while gameOver is static and could have come over from
    // the old one; both have to be clear.
    EXPECT_FALSE(third->ended);
}

TEST_F(SpecialBeginnerRun, ThePauseMenuFreezesTheTractor) {
    TractorTilt* tractor = Start(45);  // stage 4: the fast tractor
    ASSERT_NE(tractor, nullptr);
    EXPECT_EQ(tractor->levelCode, 4);
    // Gets the tractor moving first, so that standing still afterwards is due to the pause.
    world.StepSeconds(1.5f);
    TrainingGame::instance->Pause();
    // Lets the pause take effect before the position and multiplier are sampled.
    world.Step(5);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    const eng::Vec3 at = tractor->GetObject().Position();
    const float multiplier = BackWheelPower::distanceMultiplier;
    // Held through the pause to show that steering does not reach the frozen tractor either.
    input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
    world.StepSeconds(4);
    input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
    world.Step(1);
    EXPECT_FLOAT_EQ(tractor->GetObject().Position().x, at.x);
    EXPECT_FLOAT_EQ(tractor->GetObject().Position().y, at.y);
    EXPECT_FLOAT_EQ(BackWheelPower::distanceMultiplier, multiplier);
}

TEST_F(SpecialBeginnerRun, TheKeysAndThePadTiltItWithoutThePointer) {
    TractorTilt* tractor = Start(0);
    ASSERT_NE(tractor, nullptr);
    world.StepSeconds(1);
    // The turning speed is checked and not the angle, because it shows within six frames which way
    // the input pushes: positive for nose up, negative for nose down.
    auto* rb = tractor->GetObject().Get<eng::Rigidbody2D>();
    input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
    world.Step(6);
    EXPECT_GT(rb->AngularVelocity(), 30) << "left lifts the nose";
    input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
    // Time for the lift to die down, so that the spin left from the key does not mix with the
    // stick's.
    world.StepSeconds(1.5f);

    input->Push(eng::InputEvent::PadConnect(1, "Pad", eng::ControllerKind::XBOX));
    // The pad gets a frame to be connected before its first axis event.
    world.Step(1);
    input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, 1.0f));
    world.Step(6);
    EXPECT_LT(rb->AngularVelocity(), -30) << "the stick to the right dips it";
    // An axis keeps its last value until another event changes it, so the stick has to be centred
    // explicitly.
    input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, 0));
    // Half a second more shows that neither short tilt was enough to tip it over.
    world.Step(30);
    EXPECT_FALSE(TractorTilt::tractorDead);
}

TEST_F(SpecialBeginnerRun, TheArcadeNoLongerCallsItComingSoon) {
    // The steps through the arcade are in the shared helper; only the skill and the scene name are
    // given here.
    ExpectTheArcadeOpens(world, Skills::Skill::special, "Special Beginner");
}

}  // namespace
