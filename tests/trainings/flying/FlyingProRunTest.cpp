// Whole runs of "Flying Pro" inside the real training frame, by keyboard alone: the scripted player
// crosses gaps from cannon to cannon and is paid for the ground it gains, then a shot fired at the
// wrong moment drops the duck below the view onto the results; a retry starts clean, the pause
// freezes the cannons, and the arcade opens the training.
#include <gtest/gtest.h>

#include "FlyingProBot.h"
#include "profile/Player.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"
#include "training/TrainingList.h"
#include "training/arcade/Arcade.h"
#include "trainings/ArcadeOpens.h"
#include "trainings/TrainingRunFixture.h"
#include "trainings/flying/FlyingPro.h"

namespace {

class FlyingProRun : public training_test::TrainingRun {
  protected:
    FlyingProRun() : TrainingRun("Flying Pro", 58) {}
    FlyingProVavo* Start(int level) { return StartRunOf<FlyingProVavo>(level); }
    // The scripted player for up to `frames` frames or until `shots` cannons have fired.
    int Play(FlyingProVavo* duck, int frames, int shots = 1000) {
        int fired = 0;
        for (int f = 0; f < frames && fired < shots && duck->state != "falling" && !TrainingGame::IsDead();
             ++f) {
            fired += flying_pro_test::PlayFrame(world.GetEngine(), *duck, *input);
            world.Step(1);
        }
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
        world.Step(1);
        return fired;
    }
};

TEST_F(FlyingProRun, CrossesGapsForXPThenAMistimedShotEndsOnTheResults) {
    FlyingProVavo* duck = Start(55);
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(TrainingGame::GetLevel(), 0);
    const float xp0 = Player::GetXP(Skills::Skill::flying);
    const float x0 = duck->bestX;
    EXPECT_GE(Play(duck, 60 * 30, 5), 5);
    ASSERT_FALSE(TrainingGame::IsDead());
    const float gained = duck->bestX - x0;
    EXPECT_GT(gained, 80);
    EXPECT_NEAR(Player::GetXP(Skills::Skill::flying) - xp0, gained * duck->xpMultipliers[0], 0.05f)
        << "paid for every unit of new ground";

    // Into a cannon, then fire whenever the shot will not carry, until the duck drops out of the view.
    ASSERT_TRUE(world.StepUntil(
        [&] {
            input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
            const Cannon* c = duck->currentCannon.Get();
            const bool still = c && !dynamic_cast<const StartCannon*>(c) &&
                               !dynamic_cast<const SpinningCannon*>(c) &&
                               !dynamic_cast<const MovingCannon*>(c);
            if (duck->state == "inCannon" &&
                (still || !flying_pro_test::ShotLooksGood(world.GetEngine(), *duck)))
                input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
            return TrainingGame::IsDead();
        },
        60 * 40));
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 5));
}

TEST_F(FlyingProRun, ARetryStartsClean) {
    FlyingProVavo* duck = Start(95);
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(TrainingGame::GetLevel(), 4);
    Play(duck, 60 * 8, 2);
    TrainingGame::EndGame();
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
    TrainingGame::instance->Retry();
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Flying Pro" && !Transition::isTransitioning; }, 600));
    world.StepSeconds(0.6f);
    Key(eng::Key::Space);
    FlyingProVavo* again = world->FindFirst<FlyingProVavo>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(FlyingProVavo::instance.Get(), again);
    EXPECT_EQ(again->state, "running");
    EXPECT_FALSE(again->hadCannon);
    EXPECT_NEAR(Cannon::turnSpeedMultiplier, 1, 0.02f);
    for (StartCannon* c : StartCannon::allCannons) EXPECT_FALSE(c->GetObject().IsDestroyed());
    EXPECT_FALSE(TrainingGame::IsDead());
}

TEST_F(FlyingProRun, ThePauseFreezesTheCannons) {
    FlyingProVavo* duck = Start(55);
    ASSERT_NE(duck, nullptr);
    ASSERT_TRUE(world.StepUntil([&] { return duck->state == "inCannon"; }, 60 * 6));
    world.StepSeconds(0.3f);
    TrainingGame::instance->Pause();
    world.Step(1);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    Cannon* cannon = duck->currentCannon.Get();
    const float angle = cannon->GetObject().Rotation();
    world.StepSeconds(1);
    EXPECT_EQ(duck->state, "inCannon");
    EXPECT_FLOAT_EQ(cannon->GetObject().Rotation(), angle);
}

// The flying trainers' pro card and the arcade load it by its scene name.
TEST_F(FlyingProRun, TheProCardAndTheArcadeReachIt) {
    auto info = TrainingList::Find(Skills::Skill::flying, TrainingInfo::Type::pro);
    ASSERT_TRUE(info);
    EXPECT_EQ(TrainingList::SceneName(*info), "Flying Pro");
    EXPECT_TRUE(Arcade::TrainingBuilt(*info)) << "no longer \"COMING SOON\"";
    ExpectTheArcadeOpens(world, Skills::Skill::flying, "Flying Pro", TrainingInfo::Type::pro);
}

}  // namespace
