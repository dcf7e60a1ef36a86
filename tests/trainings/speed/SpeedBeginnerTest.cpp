/*
 * Checks the rules of the Speed Beginner climb in a world built by hand, with TrainingDouble
 * recording the XP calls and the end delay in place of the real training frame. Each test calls
 * Build for a stage, then drives the duck through pointer events and reads the results from the
 * built parts, the double and the profile. Tap and Hold find a lane from the stage's own band
 * edges, so they work with any number of lanes. Much of the state is static, such as dead and
 * buttonsPressed, and outlives a single run, which is why the reset in SetUp and the retry test
 * matter.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingDouble.h"
#include "trainings/speed/SpeedBeginner.h"

namespace {

class SpeedBeginnerTest : public ::testing::Test {
  protected:
    // The systems are installed one by one here, ahead of Build, because the world is assembled on
    // an engine that must already have them. The fixed seed makes the ledges the same on each run.
    void SetUp() override {
        eng::AddRenderSystem(world.GetEngine());
        input = eng::Input::AddTo(world.GetEngine());
        eng::InstallPhysics(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        eng::CameraShake::Install(world.GetEngine());
        eng::StateResets::ResetAll();
        eng::GlobalRandom().Seed(7);
    }

    // Builds the climb at a stage, with the framework's stand-in around it.
    void Build(int stage) {
        // The double is created before the world so it is in place when the climb's behaviours
        // first run. The two frames at the end let them start, so that keyToPress is set when a
        // test first reads it.
        run = TrainingDouble::Create(Skills::Skill::speed, TrainingInfo::Type::beginner, stage);
        eng::ScreenSetup screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        parts = BuildSpeedBeginnerWorld(world.GetEngine(), screen);
        world.Step(2);
    }

    // Presses the middle of a lane's band for one frame.
    void Tap(int lane) {
        // Lanes count from 1, and lane n lies between edges n-1 and n. Edges of 0 and 0.5 put the
        // press for lane 1 at 0.25. The lane must be a real one: -1, the value at a ladder's foot,
        // would index outside the edges.
        const SpeedStage& stage = SpeedStageFor(parts.player->levelCode);
        float x = (stage.bandEdges[lane - 1] + stage.bandEdges[lane]) / 2;
        input->Push(eng::InputEvent::MouseMove({x * input->ScreenWidth(), input->ScreenHeight() * 0.5f}));
        input->Push(eng::InputEvent::MouseDown(0));
        world.Step(1);
        input->Push(eng::InputEvent::MouseUp(0));
        world.Step(1);
    }
    // Pushes the button down once and lets the given number of frames pass before the release,
    // where Tap gives a single frame.
    void Hold(int lane, int frames) {
        const SpeedStage& stage = SpeedStageFor(parts.player->levelCode);
        float x = (stage.bandEdges[lane - 1] + stage.bandEdges[lane]) / 2;
        input->Push(eng::InputEvent::MouseMove({x * input->ScreenWidth(), input->ScreenHeight() * 0.5f}));
        input->Push(eng::InputEvent::MouseDown(0));
        world.Step(frames);
        input->Push(eng::InputEvent::MouseUp(0));
        world.Step(1);
    }
    // Picks between lanes 1 and 2 only, which is enough at any stage since both exist in every
    // layout.
    int WrongLane(int right) const { return right == 1 ? 2 : 1; }
    float DuckY() const { return parts.body->Position().y; }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    SpeedBeginnerParts parts;
};

// An inner edge belongs to the lane on its right: at stage 0, 0.49 is lane 1 and 0.5 is lane 2.
// The outer edge 1.0 still counts as the last lane, while 1.2 lies off the screen and gives -1.
TEST(SpeedBeginnerBands, BoundaryPressesBelongToOneLane) {
    struct Case {
        int stage;
        float x;
        int lane;
    } cases[] = {
        {0, 0.0f, 1},  {0, 0.49f, 1}, {0, 0.5f, 2},  {0, 1.0f, 2},  {2, 0.33f, 2},
        {2, 0.65f, 2}, {2, 0.66f, 3}, {4, 0.25f, 2}, {4, 0.75f, 4}, {4, 1.2f, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeedLaneAtViewportX(SpeedStageFor(c.stage), c.x), c.lane) << c.stage << " " << c.x;
}

TEST_F(SpeedBeginnerTest, RightPressesClimbAndPayXPOnTheStageRhythm) {
    Build(0);
    float start = DuckY();
    int paidAt[3] = {};
    int awards = 0;
    // Nineteen presses are just enough for three payments: the first comes on press 7 and the next
    // ones six presses apart, on 13 and 19.
    for (int press = 1; press <= 19; ++press) {
        int lane = parts.player->keyToPress;
        ASSERT_NE(lane, -1) << "press " << press;
        int before = run->xpCalls;
        Tap(lane);
        // A payment is noticed by the double's call count rising during a tap. The limit on awards
        // keeps the index inside paidAt if more payments come than expected.
        if (run->xpCalls > before && awards < 3) paidAt[awards++] = press;
    }
    EXPECT_NEAR(DuckY() - start, 19 * LeftPlatformSpawn::kPlatformSpacing, 1e-3);
    EXPECT_EQ(paidAt[0], 7);
    EXPECT_EQ(paidAt[1], 13);
    EXPECT_EQ(paidAt[2], 19);
    EXPECT_FALSE(parts.player->stunned);
}

TEST_F(SpeedBeginnerTest, AWrongPressStunsAndPressesDuringTheStunAreIgnored) {
    Build(2);
    int right = parts.player->keyToPress;
    float y = DuckY();
    Tap(WrongLane(right));
    EXPECT_TRUE(parts.player->stunned);
    EXPECT_FLOAT_EQ(DuckY(), y);
    // The wrong press is still counted, although it does not move the duck.
    EXPECT_FLOAT_EQ(VavoPlatformChange::buttonsPressed, 1);
    Tap(right);  // still stunned: neither judged nor counted
    EXPECT_FLOAT_EQ(DuckY(), y);
    EXPECT_FLOAT_EQ(VavoPlatformChange::buttonsPressed, 1);
    // Long enough to outlast the stun. The duck has not moved, so the lane remembered in right is
    // still the correct one afterwards.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(parts.player->stunned);
    Tap(right);
    EXPECT_NEAR(DuckY(), y + LeftPlatformSpawn::kPlatformSpacing, 1e-3);
}

TEST_F(SpeedBeginnerTest, HoldingTheLaneClimbsALadderToTheNextBatch) {
    Build(1);
    // The duck starts on the first ledge, so nine hops bring it to the tenth.
    for (int i = 0; i < 9; ++i) Tap(parts.player->keyToPress);
    ASSERT_EQ(parts.player->keyToPress, -1) << "the tenth ledge stands at a ladder's foot";
    float foot = DuckY();
    Tap(WrongLane(parts.player->previousKeyToPress));
    EXPECT_FALSE(parts.player->stunned) << "nothing stuns at a ladder's foot";
    // The climb needs the lane that was pressed last, held down. The 120 frames are an upper
    // limit, since the climb ends by itself once a next ledge is in reach.
    Hold(parts.player->previousKeyToPress, 120);
    EXPECT_GT(DuckY(), foot + 8.8f - LeftPlatformSpawn::kPlatformSpacing);
    EXPECT_NE(parts.player->keyToPress, -1) << "the next ledge came within reach and ended the climb";
    EXPECT_FALSE(parts.player->movingUpLadder);
}

TEST_F(SpeedBeginnerTest, TheSeaWaitsForTheFirstPressThenCatchesTheDuck) {
    Build(0);
    float seaStart = parts.sea->GetObject().Position().y;
    // A full second without input shows that time alone does not set the sea moving.
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(parts.sea->GetObject().Position().y, seaStart);
    for (int i = 0; i < 12; ++i) Tap(parts.player->keyToPress);
    float climbed = DuckY();
    ASSERT_TRUE(world.StepUntil([&] { return parts.player->gameOver; }, 60 * 60));
    EXPECT_TRUE(VavoPlatformChange::dead);
    EXPECT_FLOAT_EQ(run->lastEndDelay, 1);
    // The press count returns to zero when the run ends, so the zero after the later tap shows
    // that the tap was not counted.
    EXPECT_FLOAT_EQ(VavoPlatformChange::buttonsPressed, 0);
    EXPECT_NEAR(SaveData::currentSaveProfile.bestScores.speed.beginner, climbed, 0.5f);
    // Presses after the end do nothing.
    float y = DuckY();
    Tap(1);
    EXPECT_FLOAT_EQ(VavoPlatformChange::buttonsPressed, 0);
    // An upper bound and not an equality, so a small movement after the end is allowed but a full
    // hop is not.
    EXPECT_LT(DuckY(), y + LeftPlatformSpawn::kPlatformSpacing);
}

TEST_F(SpeedBeginnerTest, TheBestHeightIsOnlyRaised) {
    // Set before the run and far above what a single hop can reach, so a plain overwrite at the
    // end would show.
    SaveData::currentSaveProfile.bestScores.speed.beginner = 500;
    Build(0);
    Tap(parts.player->keyToPress);
    ASSERT_TRUE(world.StepUntil([&] { return parts.player->gameOver; }, 60 * 60));
    EXPECT_FLOAT_EQ(SaveData::currentSaveProfile.bestScores.speed.beginner, 500);
}

TEST_F(SpeedBeginnerTest, PausingStopsTheSea) {
    Build(0);
    Tap(parts.player->keyToPress);
    Tap(parts.player->keyToPress);
    // Two presses have set the sea moving, and the ten frames let it get under way, so its
    // standing still below can only come from the time scale.
    world.Step(10);
    float y = parts.sea->GetObject().Position().y;
    world.SetTimeScale(0);
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(parts.sea->GetObject().Position().y, y);
    Tap(parts.player->keyToPress);
    EXPECT_FLOAT_EQ(VavoPlatformChange::buttonsPressed, 2) << "no presses are read while paused";
}

TEST_F(SpeedBeginnerTest, ARetryStartsClean) {
    Build(0);
    Tap(parts.player->keyToPress);
    Tap(parts.player->keyToPress);
    ASSERT_GT(VavoPlatformChange::buttonsPressed, 0);
    // A run left from the pause menu leaves the statics set; the next run's first frame clears them.
    VavoPlatformChange::dead = true;
    seaMotion::keyPressed = true;
    seaMotion::levelMovement = 0.2f;
    // Loading another scene removes the first run's objects but leaves the statics as set above.
    // The second Build then runs the first frames, in which they must be cleared.
    world.GetEngine().LoadSceneNow("Empty");
    Build(0);
    EXPECT_FALSE(VavoPlatformChange::dead);
    EXPECT_FLOAT_EQ(VavoPlatformChange::buttonsPressed, 0);
    EXPECT_FALSE(seaMotion::keyPressed);
    EXPECT_FLOAT_EQ(seaMotion::levelMovement, 0);
}

TEST_F(SpeedBeginnerTest, LedgesFarBelowAreRemoved) {
    Build(0);
    size_t made = parts.spawner->platforms.size();
    for (int i = 0; i < 8; ++i) Tap(parts.player->keyToPress);
    int alive = 0;
    // A removed ledge keeps its entry in the list, with a reference that now gives null. Counting
    // the live ones therefore shows the removal, while the list's size only shows how many were
    // made.
    for (auto& p : parts.spawner->platforms) alive += p.Get() != nullptr;
    EXPECT_LT(alive, static_cast<int>(parts.spawner->platforms.size()));
    EXPECT_GE(parts.spawner->platforms.size(), made);
}

}  // namespace
