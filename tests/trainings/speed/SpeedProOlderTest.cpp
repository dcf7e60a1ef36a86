// The older Speed Pro runners on the rooftops: their speed ramps, XP by distance, the oldest one's
// crashes and camera, and the two that never end a run.
#include "SpeedProFixture.h"

#include "engine/render/Camera.h"
#include "trainings/speed/SpeedProOlder.h"
#include "trainings/speed/SpeedProPieces.h"

namespace {

// The rooftops fixture with an older runner in place of the current duck.
class SpeedProOlder : public speedpro_test::SpeedProTestBase {
  protected:
    // Hides the base class's Build and leaves that one's duck, body and parts unset, so the base
    // helper Landed, which reads duck, is not for these tests. The runner is reached through vavo
    // and rb instead.
    eng::Object* Build(SpeedProOlderKind which, int stage) {
        run = TrainingDouble::Create(Skills::Skill::speed, TrainingInfo::Type::pro, stage, 0);
        screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        vavo = BuildSpeedProOlderWorld(world.GetEngine(), screen, which);
        rb = vavo->Get<eng::Rigidbody2D>();
        world.Step(1);
        return vavo;
    }
    // Queues the key without stepping, unlike the base class's Key, so the test decides how many
    // frames pass before it looks.
    void Hold(eng::Key key, bool down) {
        input->Push(down ? eng::InputEvent::KeyDown(key) : eng::InputEvent::KeyUp(key));
    }
    // A solid box on the roof ahead, named as the older runners' obstacles are.
    void Obstacle(float x, const char* name) {
        eng::Object* o = world.Create(name);
        o->layer = speedpro::kGroundLayer;
        o->SetPosition({x, 1, 0});
        o->AddBehaviour<eng::BoxCollider2D>()->SetSize({0.8f, 2});
    }

    // Both point into the scene that Build last made; after loading another scene, call Build
    // again before using them.
    eng::Object* vavo = nullptr;
    eng::Rigidbody2D* rb = nullptr;
};

TEST_F(SpeedProOlder, TheTestRunnerSpeedsUpByItsStageAndPaysByDistance) {
    // The increase is per frame: 60 frames at 0.003 add 0.18 to the speed at stage 1, and at 0.001
    // they add 0.06 at stage 3.
    for (auto [stage, increase] : {std::pair{1, 0.003f}, std::pair{3, 0.001f}}) {
        eng::StateResets::ResetAll();
        // Both passes share one world, so the earlier scene is dropped and the static state reset
        // before the next runner is built.
        world.GetEngine().LoadSceneNow("Empty");
        Build(SpeedProOlderKind::test, stage);
        auto* runner = vavo->Get<SpeedProTest>();
        EXPECT_FLOAT_EQ(runner->speedIncrease, increase);
        world.Step(10);
        float v0 = rb->Velocity().x;
        world.Step(60);
        EXPECT_NEAR(rb->Velocity().x - v0, 60 * increase, 0.02f) << "stage " << stage;
        // Gravity follows the speed at a third of it, so a runner at speed 6 has a gravity scale
        // of about 2.
        EXPECT_NEAR(rb->GravityScale(), rb->Velocity().x / 3, 0.05f);
        world.Step(120);
        ASSERT_FALSE(runner->dead);
        float x = vavo->Position().x;
        // One award falls due every 20 + stage units, that is 21 at stage 1 and 23 at stage 3. An
        // x of 50 gives two awards at either stage, and the checks below allow one more or fewer.
        int awards = static_cast<int>(x / (20 + stage));
        EXPECT_GE(run->xpCalls, awards - 1);
        EXPECT_LE(run->xpCalls, awards + 1);
        // An award is worth stage + 5, so 6 XP at stage 1 and 8 at stage 3.
        EXPECT_FLOAT_EQ(run->xpAdded, static_cast<float>(run->xpCalls * (stage + 5)));
    }
}

TEST_F(SpeedProOlder, TheTestRunnerCrashesIntoObstaclesAndTheCameraClosesIn) {
    Build(SpeedProOlderKind::test, 0);
    auto* runner = vavo->Get<SpeedProTest>();
    Obstacle(vavo->Position().x + 9, "Running Crate");
    ASSERT_TRUE(world.StepUntil([&] { return runner->dead; }, 120));
    EXPECT_FLOAT_EQ(run->lastEndDelay, 1.5f);
    EXPECT_TRUE(SpeedProTest::cameraFastFollow);
    // The crash throws the runner backwards.
    EXPECT_LT(rb->Velocity().x, 0);
    // The follow settings are read a few frames after the crash, when the camera has had time to
    // take them over.
    world.Step(3);
    auto* cam = screen.mainCamera->GetObject().Get<SpeedProCamera>();
    ASSERT_TRUE(cam);
    EXPECT_FLOAT_EQ(cam->followStrength, 0.2f);
    EXPECT_FLOAT_EQ(cam->followDistanceX, 0.5f);
}

TEST_F(SpeedProOlder, FallingFarBehindTheCameraIsACrash) {
    Build(SpeedProOlderKind::test, 0);
    auto* runner = vavo->Get<SpeedProTest>();
    world.Step(30);
    // The camera's own follow is switched off first, or it could move the camera again before the
    // runner measures the gap of 12 units.
    screen.mainCamera->GetObject().Get<SpeedProCamera>()->SetEnabled(false);
    screen.mainCamera->GetObject().SetPosition(vavo->Position() + eng::Vec3{12, 0, -10});
    world.Step(1);
    EXPECT_TRUE(runner->dead);
}

TEST_F(SpeedProOlder, TheTestRunnersSlideLastsAFrameThenItTumblesUntilDownIsReleased) {
    Build(SpeedProOlderKind::test, 1);
    auto* runner = vavo->Get<SpeedProTest>();
    world.Step(20);
    Hold(eng::Key::DownArrow, true);
    // The press is read in this frame, which is the one frame in which the slide shows; the next
    // step already finds the runner tumbling.
    world.Step(1);
    EXPECT_TRUE(runner->sliding);
    EXPECT_FALSE(runner->startRunning);
    world.Step(1);
    EXPECT_FALSE(runner->sliding) << "a slide lasts the frame of the press";
    EXPECT_FALSE(rb->FreezesRotation()) << "tumbling";
    // Down stays held for these frames, so the release below comes in the middle of a tumble.
    world.Step(20);
    Hold(eng::Key::DownArrow, false);
    world.Step(2);
    EXPECT_TRUE(runner->startRunning) << "up again once down is let go on the roof";
    EXPECT_TRUE(rb->FreezesRotation());
}

TEST_F(SpeedProOlder, TheMiddleRunnerNeverEndsARunAndHeldUpStopsItsSteering) {
    Build(SpeedProOlderKind::vavo, 2);
    Obstacle(vavo->Position().x + 24, "Running Wall");
    // Six seconds leave the runner time to meet the wall 24 units ahead and still be watched
    // afterwards.
    world.StepSeconds(6);
    EXPECT_EQ(run->endCalls, 0) << "no end of run, even against a wall";
    EXPECT_GT(run->xpCalls, 0);
    // Stage 2 pays 2 + 5 = 7 XP an award.
    EXPECT_FLOAT_EQ(run->xpAdded, static_cast<float>(run->xpCalls * 7));

    world.GetEngine().LoadSceneNow("Empty");
    eng::StateResets::ResetAll();
    Build(SpeedProOlderKind::vavo, 0);
    world.Step(30);
    Hold(eng::Key::UpArrow, true);
    // Two frames let the held key take effect before the clock is sampled; a sample taken earlier
    // could still move.
    world.Step(2);
    float t = SpeedProVavo::runningTime;
    world.Step(30);
    EXPECT_FLOAT_EQ(SpeedProVavo::runningTime, t) << "the runner's own step is skipped while up is held";
    Hold(eng::Key::UpArrow, false);
    world.Step(2);
    EXPECT_GT(SpeedProVavo::runningTime, t);
}

TEST_F(SpeedProOlder, TheFirstRunnerPaysNothingAndSpeedsUpWithTheTimeRun) {
    Build(SpeedProOlderKind::vavo2, 4);
    world.StepSeconds(2);
    EXPECT_EQ(run->xpCalls, 0);
    EXPECT_EQ(run->endCalls, 0);
    // Halfway to the target every frame; the roof's friction holds it a little below.
    EXPECT_NEAR(rb->Velocity().x, SpeedProVavo2::runningTime / 10 + 6, 1.0f);
    EXPECT_GT(vavo->Position().x, 10);
}

}  // namespace
