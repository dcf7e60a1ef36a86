// Whole runs of "Endurance Pro" inside the real training frame: started by a key, the shield moved
// by the arrow keys alone, XP paid into the live profile every second, a ball reaching the duck
// ending the run onto the results; pausing freezes it, a retry starts clean, the arcade reaches it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "training/TrainingList.h"
#include "training/arcade/Arcade.h"
#include "trainings/ArcadeOpens.h"
#include "trainings/TrainingRunFixture.h"
#include "trainings/endurance/EndurancePro.h"

namespace {

// Adds the course's own parts to the shared run fixture. The three pointers lead into the loaded
// scene, so a test that restarts the run must look them up again, as the retry test does with the
// duck.
class EnduranceProRun : public training_test::TrainingRun {
  protected:
    EnduranceProRun() : TrainingRun("Endurance Pro", 65) {}
    // Takes a player level, not a stage: 55 gives stage 0 and 75 gives stage 2. A failed assertion
    // here leaves this helper but not the test that called it, because a fatal failure returns
    // from the current function alone.
    void Begin(int level) {
        duck = StartRunOf<EnduranceProVavo>(level);
        ASSERT_NE(duck, nullptr);
        release = world->FindFirst<TennisBallRelease>();
        shield = world->FindFirst<ShieldMouseMotion>();
        ASSERT_TRUE(release && shield);
    }
    // A tennis ball dropped onto the duck's head.
    void BallOnTheDuck() {
        // From 2.2 units up at a downward speed of 6, the ball covers the gap in under 0.4
        // seconds. That is why callers wait half a second before they look for a hit or drop
        // another.
        eng::Vec3 d = duck->GetObject().Position();
        eng::Object* ball =
            eng::Templates::Instantiate(endurancepro::kTennisBall, d + eng::Vec3{0.3f, 2.2f, 0});
        ASSERT_NE(ball, nullptr);
        ball->Get<eng::Rigidbody2D>()->SetVelocity({0, -6});
    }

    EnduranceProVavo* duck = nullptr;
    TennisBallRelease* release = nullptr;
    ShieldMouseMotion* shield = nullptr;
};

TEST_F(EnduranceProRun, AKeyboardRunPaysEverySecondAndABallEndsItOnTheResults) {
    Begin(55);  // stage 0, the park
    ASSERT_EQ(duck->levelCode, 0);
    const float x0 = duck->GetObject().Position().x;
    const eng::Vec3 s0 = shield->GetObject().Position();
    input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
    world.StepSeconds(0.5f);
    input->Push(eng::InputEvent::KeyUp(eng::Key::RightArrow));
    world.Step(1);
    EXPECT_GT(shield->GetObject().Position().x - s0.x, 2) << "the arrow keys move the shield";

    float last = Player::GetXP(Skills::Skill::endurance);
    int rises = 0;
    // Compares XP at the end of each second with the second before, so a payment that skipped a
    // second would leave the count below 4 even if the total were right.
    for (int second = 0; second < 4; ++second) {
        world.StepSeconds(1);
        float xp = Player::GetXP(Skills::Skill::endurance);
        rises += xp > last;
        last = xp;
    }
    EXPECT_EQ(rises, 4) << "XP comes in every second";
    EXPECT_GT(duck->GetObject().Position().x - x0, 15) << "the duck runs by itself";
    EXPECT_FALSE(EnduranceProVavo::vavoDead);

    // One ball can miss a duck that runs and jumps, so up to eight are dropped, and the loop stops
    // at the first hit.
    for (int tries = 0; tries < 8 && !EnduranceProVavo::vavoDead; ++tries) {
        BallOnTheDuck();
        world.StepSeconds(0.5f);
    }
    ASSERT_TRUE(EnduranceProVavo::vavoDead);
    EXPECT_EQ(EnduranceProVavo::state, EnduranceProVavo::State::falling);
    // Read as soon as the hit is known and compared once the results are up, so the whole wait
    // between them, up to 180 frames, must pay next to nothing.
    const float xpAtDeath = Player::GetXP(Skills::Skill::endurance);
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 3));
    EXPECT_TRUE(TrainingGame::IsDead());
    EXPECT_NEAR(Player::GetXP(Skills::Skill::endurance), xpAtDeath, 0.05f) << "XP stops with the duck";
}

TEST_F(EnduranceProRun, APadAloneStartsItAndMovesTheShield) {
    // Sets the level and loads the scene by hand instead of calling Begin, so that the pad is the
    // one device that starts the run.
    SaveData::currentSaveProfile.stats.SetLevels(55);
    world.LoadScene("Endurance Pro");
    world.StepSeconds(0.6f);
    // Connecting, pressing and releasing each get a frame of their own. Pushed together, the press
    // and the release could fall into one frame and not be seen as a held button.
    input->Push(eng::InputEvent::PadConnect(0, "Test Pad", eng::ControllerKind::XBOX));
    world.Step(1);
    input->Push(eng::InputEvent::PadButtonChange(0, eng::PadButton::A, true));
    world.Step(1);
    input->Push(eng::InputEvent::PadButtonChange(0, eng::PadButton::A, false));
    world.Step(1);
    // These tests take a time scale of 0.5 or more as a run in progress and a lower one as a
    // paused or waiting game.
    ASSERT_GE(world->GetTime().timeScale, 0.5f);
    shield = world->FindFirst<ShieldMouseMotion>();
    ASSERT_NE(shield, nullptr);
    world.Step(5);
    const float y0 = shield->GetObject().Position().y;
    input->Push(eng::InputEvent::PadAxisChange(0, eng::PadAxis::LeftY, -0.9f));
    world.StepSeconds(0.3f);
    input->Push(eng::InputEvent::PadAxisChange(0, eng::PadAxis::LeftY, 0));
    world.Step(1);
    // Compares the size of the movement, not its sign, so the test does not fix which way a
    // negative stick value moves the shield.
    EXPECT_GT(std::fabs(shield->GetObject().Position().y - y0), 1.5f) << "the stick moves the shield";
    EXPECT_TRUE(shield->steeredByStick);
    // Let go, it keeps its place in the moving view.
    eng::Camera* cam = eng::Camera::Main();
    ASSERT_NE(cam, nullptr);
    // Measured from the camera, because the view moves along with the run and a world position
    // would change even for a shield at rest on the screen.
    const float inView = shield->GetObject().Position().x - cam->GetObject().Position().x;
    world.StepSeconds(1);
    EXPECT_NEAR(shield->GetObject().Position().x - cam->GetObject().Position().x, inView, 0.5f);
}

TEST_F(EnduranceProRun, PausingFreezesTheRun) {
    Begin(75);  // stage 2
    world.StepSeconds(2);
    TrainingGame::instance->Pause();
    world.Step(1);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    // The snapshot is taken after the pause has taken hold, so nothing may change during the two
    // seconds that follow: position, both ball clocks, XP and pace.
    const eng::Vec3 at = duck->GetObject().Position();
    const float tennis = release->tennisBallTimer, beach = release->beachBallTimer;
    const float xp = Player::GetXP(Skills::Skill::endurance), running = EnduranceProVavo::runningTime;
    world.StepSeconds(2);
    EXPECT_EQ(duck->GetObject().Position(), at);
    EXPECT_FLOAT_EQ(release->tennisBallTimer, tennis);
    EXPECT_FLOAT_EQ(release->beachBallTimer, beach);
    EXPECT_FLOAT_EQ(EnduranceProVavo::runningTime, running);
    EXPECT_FLOAT_EQ(Player::GetXP(Skills::Skill::endurance), xp);
}

TEST_F(EnduranceProRun, ARetryStartsClean) {
    Begin(55);
    world.StepSeconds(4);
    ASSERT_GT(EnduranceProVavo::runningTime, 3);
    // Balls on its head until one lands (a jump can carry the duck out from under one).
    for (int tries = 0; tries < 8 && !EnduranceProVavo::vavoDead; ++tries) {
        BallOnTheDuck();
        world.StepSeconds(0.5f);
    }
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
    world.StepSeconds(1.5f);
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));  // retry from the results by key
    // The instance may be null while the scene is being replaced, so it is checked before its dead
    // flag. The old run is dead by now, so a live instance means the new run has begun. The key
    // stays down until then.
    ASSERT_TRUE(
        world.StepUntil([] { return TrainingGame::instance && !TrainingGame::instance->dead; }, 60 * 5));
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    world.Step(2);
    // The old duck went with the old scene. The static instance must also lead to the new duck,
    // and the static pace, jump side and spawn speed-up must be back at their starting values,
    // since statics do not go away with a scene.
    duck = world->FindFirst<EnduranceProVavo>();
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(EnduranceProVavo::instance.Get(), duck);
    EXPECT_FALSE(EnduranceProVavo::vavoDead);
    EXPECT_LT(EnduranceProVavo::runningTime, 1) << "the pace starts over";
    EXPECT_EQ(EnduranceProVavo::whichJump, 1);
    EXPECT_FLOAT_EQ(TennisBallRelease::tennisBallSpawnSpeedUp, 0);
    EXPECT_TRUE(world->FindAll<TennisBallScript>().empty());
}

TEST_F(EnduranceProRun, TheProCardAndTheArcadeReachIt) {
    auto info = TrainingList::Find(Skills::Skill::endurance, TrainingInfo::Type::pro);
    ASSERT_TRUE(info);
    EXPECT_EQ(TrainingList::SceneName(*info), "Endurance Pro");
    EXPECT_TRUE(Arcade::TrainingBuilt(*info)) << "no longer \"COMING SOON\"";
    ExpectTheArcadeOpens(world, Skills::Skill::endurance, "Endurance Pro", TrainingInfo::Type::pro);
}

}  // namespace
