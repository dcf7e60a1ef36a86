// Whole runs of "Jumping Beginner" inside the real training frame, by keyboard alone: a climb that
// pays XP storey by storey, spikes ending it onto the results, a retry that starts clean, the pause
// freezing the tower, and the arcade opening it.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"
#include "training/arcade/Arcade.h"
#include "trainings/ArcadeOpens.h"
#include "trainings/TrainingRunFixture.h"
#include "trainings/jumping/JumpingBeginner.h"

namespace {

class JumpingBeginnerRun : public training_test::TrainingRun {
  protected:
    JumpingBeginnerRun() : TrainingRun("Jumping Beginner", 59) {}
    // The duck is found through its static instance after the run has started, and the tests check
    // it for null.
    JumpingBeginnerVavo* Start(int level) {
        StartRun(level);
        return JumpingBeginnerVavo::instance.Get();
    }
    // Jumps whenever the duck stands on a floor with nothing deadly just ahead of it.
    void Climb(JumpingBeginnerVavo* duck, int frames) {
        for (int f = 0; f < frames && !duck->dead; ++f) {
            // A press is tried on every twelfth pass at most, and only when the duck could jump at
            // once, so no press is left queued for a later landing.
            if (duck->canJump && !duck->jumping && f % 12 == 0) {
                input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
                // The step between key down and key up makes the press last one frame. It also
                // means a pass with a jump runs two steps, so Climb may take more steps than its
                // frame count.
                world.Step(1);
                input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
            }
            world.Step(1);
        }
    }
};

TEST_F(JumpingBeginnerRun, ClimbsPaysXPPerStoreyAndEndsOnSpikesOntoTheResults) {
    JumpingBeginnerVavo* duck = Start(0);
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->levelCode, 0);
    const float xpBefore = Player::GetXP(Skills::Skill::jumping);
    const float startY = duck->GetObject().Position().y;
    Climb(duck, 60 * 4);
    // Measured from the last height that paid XP, not from the duck's present place, so a duck
    // caught in mid-fall does not spoil the number. Eight units are two storeys.
    const float climbed = duck->xpPosition.y - startY;
    EXPECT_GE(climbed, 8) << "a few storeys up";
    EXPECT_GT(Player::GetXP(Skills::Skill::jumping), xpBefore);
    EXPECT_GT(duck->xVel, 10) << "faster with every step";

    // Onto a row of spikes: the run ends a second later.
    if (!duck->dead) {
        eng::Object* spikes = nullptr;
        world->ForEachObject([&](eng::Object& o) {
            // Takes the first spike row above the duck in the world's object order, which need not
            // be the nearest one.
            if (!spikes && o.name == "Spike Row" && o.Position().y > duck->GetObject().Position().y)
                spikes = &o;
        });
        ASSERT_NE(spikes, nullptr);
        // Placed slightly above the row so that the duck meets it within the 30 steps allowed.
        duck->GetObject().SetPosition(spikes->Position() + eng::Vec3{0, 0.3f, 0});
    }
    ASSERT_TRUE(world.StepUntil([&] { return duck->dead; }, 30));
    world.Step(30);
    EXPECT_FALSE(ResultsShown()) << "a second to see the fall";
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
    EXPECT_TRUE(TrainingGame::IsDead());
}

TEST_F(JumpingBeginnerRun, ARetryStartsAFreshClimb) {
    JumpingBeginnerVavo* duck = Start(20);
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->levelCode, 2);
    Climb(duck, 60 * 2);
    // Setting the flag is enough: the duck's own update sees it and ends the run, so no spikes are
    // needed here.
    duck->dead = true;
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
    TrainingGame::instance->Retry();
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Jumping Beginner" && !Transition::isTransitioning; }, 600));
    world.StepSeconds(0.6f);
    Key(eng::Key::Space);
    JumpingBeginnerVavo* again = JumpingBeginnerVavo::instance.Get();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->dead);
    // Both speeds must be back at 10. The second one is a static and would keep the faster value
    // across a reload if nothing reset it.
    EXPECT_FLOAT_EQ(again->xVel, 10);
    EXPECT_FLOAT_EQ(JumpingBeginnerVavo::currentSpeed, 10);
    EXPECT_LT(again->GetObject().Position().y, 0) << "back on the ground floor";
    EXPECT_FALSE(TrainingGame::IsDead());
}

TEST_F(JumpingBeginnerRun, ThePauseFreezesTheTower) {
    JumpingBeginnerVavo* duck = Start(0);
    ASSERT_NE(duck, nullptr);
    world.Step(10);
    TrainingGame::instance->Pause();
    world.Step(1);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    const eng::Vec3 at = duck->GetObject().Position();
    // The duck may be on a floor or in the air at this point, so the state is remembered and
    // compared rather than assumed.
    const bool wasJumping = duck->jumping;
    world.Step(60);
    EXPECT_EQ(duck->jumping, wasJumping);
    EXPECT_NEAR(duck->GetObject().Position().x, at.x, 1e-4f);
    EXPECT_NEAR(duck->GetObject().Position().y, at.y, 1e-4f);
}

TEST_F(JumpingBeginnerRun, TheArcadeNoLongerCallsItComingSoon) {
    ExpectTheArcadeOpens(world, Skills::Skill::jumping, "Jumping Beginner");
}

}  // namespace
