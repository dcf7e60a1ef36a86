// Whole runs of "Swimming Beginner" inside the real training frame, by keyboard alone: start, steer
// up into a leap, tricks paid as the combo ends, the clock running out onto the results, a retry that
// starts clean, and at the last stage a crash ending the run. The arcade opens it too.
#include <gtest/gtest.h>

#include "core/audio/SoundPlayers.h"
#include "core/util/ExtensionMethods.h"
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
#include "profile/Transition.h"
#include "training/TrainingGame.h"
#include "training/arcade/Arcade.h"
#include "trainings/ArcadeOpens.h"
#include "trainings/swimming/SwimmingBeginner.h"
#include "trainings/swimming/SwimmingBuild.h"

namespace {
using Vavo = SwimmingBeginnerVavo4;

// Drives the real scene through an input queue: a pushed event takes effect only once the world is
// stepped. Start brings a run up to the point where the duck can swim, Dive puts that duck just
// above the water, and ResultsShown is polled to see the run finish.
class SwimmingBeginnerRun : public ::testing::Test {
  protected:
    // The resets run before and after each test because these tests read and write static state,
    // such as the save profile and TrainingGame::instance. The fixed seed makes random draws
    // repeat.
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& engine = world.GetEngine();
        input = eng::InstallPlaySystems(engine).input;
        eng::AddMemoryPreferences(engine);
        AddSoundPlayers(engine);
        eng::GlobalRandom().Seed(21);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }

    // The release gets a step of its own, so the key is up again before the caller pushes anything
    // else.
    void Key(eng::Key key, int frames = 1) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(frames);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
    // The argument is the saved level, not the stage: 0 gives levelCode 0, 10 gives 1 and 45 gives
    // 4. A failed EXPECT does not stop the run and the result can be null, so callers assert on it
    // first.
    Vavo* Start(int level) {
        SaveData::currentSaveProfile.stats.SetLevels(level);
        world.LoadScene("Swimming Beginner");
        world.StepSeconds(0.6f);
        EXPECT_LT(world->GetTime().timeScale, 0.5f) << "frozen behind the instructions";
        Key(eng::Key::Space);
        EXPECT_GE(world->GetTime().timeScale, 0.5f);
        Vavo* duck = nullptr;
        // The scene's other ducks may share this class, so isPlayer decides which one is returned.
        for (Vavo* v : world->FindAll<Vavo>())
            if (v->isPlayer) duck = v;
        return duck;
    }
    bool ResultsShown() {
        // The order of the checks matters: the instance and its results object may not exist yet
        // while a scene is loading.
        return TrainingGame::instance && TrainingGame::instance->trainingOver &&
               TrainingGame::instance->trainingOver->ActiveInHierarchy();
    }
    // A clean head-first dive from just above the surface.
    void Dive(Vavo* duck, float heading, float offLine) {
        // Rotation 0 points the duck straight up, which is heading 90, hence the 90 taken off:
        // heading 300, down and to the right, becomes rotation 210.
        eng::Object& o = duck->GetObject();
        o.SetPosition({o.Position().x, 0.4f, 0});
        o.SetRotation(heading - 90);
        // Clearing this makes the next contact with the water count as an entry; the wait below
        // ends when the duck sets it again.
        duck->inWaterLastFrame = false;
        duck->Body()->SetVelocity(ExtensionMethods::AngleToVector(heading - offLine) * 12);
        // A failed assertion returns from Dive only, and the calling test carries on.
        ASSERT_TRUE(world.StepUntil([&] { return duck->inWaterLastFrame; }, 60));
        world.Step(5);
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
};

TEST_F(SwimmingBeginnerRun, LeapsDivesPaysItsCombosAndEndsOnTheResultsWhenTheClockRunsOut) {
    Vavo* duck = Start(0);
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->levelCode, 0);
    // Taken before the leap, so XP paid at any point from here on counts in the difference checked
    // below.
    float xpBefore = Player::GetXP(Skills::Skill::swimming);

    // Turn up with the left key and swim out of the water.
    float highest = duck->GetObject().Position().y;
    input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
    world.Step(32);
    input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
    for (int f = 0; f < 240; ++f) {
        world.Step(1);
        highest = std::max(highest, duck->GetObject().Position().y);
    }
    EXPECT_GT(highest, 0.3f) << "the duck leapt out";

    // Two clean dives build a combo; a belly flop pays it.
    duck->speed = 8;
    // Offsets of 1 and 2 degrees leave room below 5, where an entry stops being perfect.
    Dive(duck, 300, 1);
    Dive(duck, 300, 2);
    EXPECT_EQ(duck->player.combo.perfectEntries, 2);
    EXPECT_FALSE(duck->player.trickName->text.empty());
    EXPECT_TRUE(duck->player.trickBox.Get()->ActiveSelf());
    // Both are read before the flop, which cuts the speed, while the payout uses the multiplier
    // from before the cut.
    float speed = duck->speed;
    int multiplier = duck->speedMultiplier();
    Dive(duck, 300, 60);
    EXPECT_TRUE(duck->player.combo.Empty());
    EXPECT_LT(duck->speed, speed);
    // Two perfect entries at 2 points make 4, and a point is worth half an XP: a multiplier of 2
    // would pay 4 XP.
    EXPECT_NEAR(Player::GetXP(Skills::Skill::swimming) - xpBefore, 4 * multiplier * 0.5f, 1e-3);

    // The clock runs out; the run ends as soon as the duck is in the water.
    duck->player.timer = duck->player.displayTimer = 1;
    ASSERT_TRUE(world.StepUntil([&] { return duck->player.dead; }, 60 * 20));
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 5));
    EXPECT_TRUE(TrainingGame::IsDead());
}

TEST_F(SwimmingBeginnerRun, ARetryStartsAFreshRun) {
    Vavo* duck = Start(10);
    ASSERT_NE(duck, nullptr);
    // Leaves something in the combo that would show if it were carried into the next run.
    duck->player.combo.goodEntries = 3;
    duck->player.timer = duck->player.displayTimer = 0.5f;
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 20));
    TrainingGame::instance->Retry();
    // The scene name alone proves nothing, since the retry loads the scene that was already
    // active; the transition must be over too.
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Swimming Beginner" && !Transition::isTransitioning; },
        600));
    world.StepSeconds(0.6f);
    Key(eng::Key::Space);
    Vavo* again = nullptr;
    for (Vavo* v : world->FindAll<Vavo>())
        if (v->isPlayer) again = v;
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->player.dead);
    EXPECT_TRUE(again->player.combo.Empty());
    // The clock starts at 100, so less than a second may have gone.
    EXPECT_GT(again->player.timer, 99);
    EXPECT_EQ(again->levelCode, 1);
    EXPECT_FALSE(TrainingGame::IsDead());
}

// The last stage swims at 12, so the limit is 24 and the 25 set below is just over it.
TEST_F(SwimmingBeginnerRun, AtTheLastStageOnlyACrashAboveTwiceTheSwimSpeedEndsTheRun) {
    Vavo* duck = Start(45);
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->levelCode, 4);
    world.StepSeconds(5);
    EXPECT_FALSE(duck->player.dead);
    EXPECT_FLOAT_EQ(duck->player.timer, 100) << "no clock at the last stage";
    // Down onto the open sand at speed.
    eng::Object& o = duck->GetObject();
    // Three units above the bed with rotation 180, which is heading 270, straight down.
    o.SetPosition({o.Position().x, swimming::kSeabedY + 3, 0});
    o.SetRotation(180);
    duck->speed = 25;
    ASSERT_TRUE(world.StepUntil([&] { return duck->player.dead; }, 120));
    EXPECT_FALSE(ResultsShown()) << "a second to see the crash";
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
}

TEST_F(SwimmingBeginnerRun, TheArcadeNoLongerCallsItComingSoon) {
    ExpectTheArcadeOpens(world, Skills::Skill::swimming, "Swimming Beginner");
}

}  // namespace
