// Whole runs of "Strength Beginner" inside the real training frame, by keyboard alone: start, catch
// pieces for XP, lose the three lives onto the results, retry clean, the pause menu freezing the run,
// the keys and the pad steering, and the arcade opening it.
#include <gtest/gtest.h>

#include "core/audio/SoundPlayers.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "looks/VavoGraphics.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"
#include "trainings/ArcadeOpens.h"
#include "trainings/strength/StrengthBot.h"

namespace {

// The bot and the keys share one input. The pile's books (TrayPosition's lives, stackCount and
// gameOver) are statics, so they survive a scene load, which several tests here rely on.
class StrengthBeginnerRun : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& engine = world.GetEngine();
        input = eng::InstallPlaySystems(engine).input;
        eng::AddMemoryPreferences(engine);
        AddSoundPlayers(engine);
        eng::GlobalRandom().Seed(5);
        // The bot steers through this input, so it needs the pointer before Play is first called.
        bot.input = input;
    }
    void TearDown() override { eng::StateResets::ResetAll(); }

    // A tap over two frames: one with the key down and one after its release.
    void Key(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
    // The caller loads the scene first. The wait lets the instructions come up and freeze time
    // before Space is pressed. The result is null when the scene has no duck, so callers check it.
    StrengthVavoMovement* Start() {
        world.StepSeconds(0.6f);
        EXPECT_LT(world->GetTime().timeScale, 0.5f) << "frozen behind the instructions";
        Key(eng::Key::Space);
        EXPECT_GE(world->GetTime().timeScale, 0.5f);
        return world->FindFirst<StrengthVavoMovement>();
    }
    // False while there is no training frame or no results panel, so it can be polled during
    // loading.
    bool ResultsShown() {
        return TrainingGame::instance && TrainingGame::instance->trainingOver &&
               TrainingGame::instance->trainingOver->ActiveInHierarchy();
    }
    // Plays until the run is lost or `frames` have passed; returns the XP paid meanwhile.
    void Play(StrengthVavoMovement* duck, int frames) {
        // Stops on the static gameOver, so a flag left set by an earlier run would end this loop
        // before its first frame.
        for (int f = 0; f < frames && !TrayPosition::gameOver; ++f) {
            bot.Play(world.GetEngine(), *duck);
            world.Step(1);
        }
        bot.Release();
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    StrengthBot bot;
};

TEST_F(StrengthBeginnerRun, CatchesPayXPUntilTheThirdMissEndsOnTheResults) {
    // The speed of the table's stages is chosen by level: 0 gives stage 0 here, 25 gives stage 2
    // and 45 gives stage 4 in the tests below. It is set before the load that reads it.
    SaveData::currentSaveProfile.stats.SetLevels(0);
    world.LoadScene("Strength Beginner");
    StrengthVavoMovement* duck = Start();
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->levelCode, 0);
    const float xpBefore = Player::GetXP(Skills::Skill::strength);

    // Thirty seconds of careful play, which must reach eight pieces without a miss.
    Play(duck, 60 * 30);
    EXPECT_FALSE(TrayPosition::gameOver) << "a careful player keeps the pile going";
    EXPECT_GE(TrayPosition::stackCount, 8);
    EXPECT_EQ(TrayPosition::lives, 3);
    EXPECT_GT(Player::GetXP(Skills::Skill::strength), xpBefore);

    // Then the player gets careless: every other piece goes wide.
    bot.missEvery = 2;
    Play(duck, 60 * 60);
    ASSERT_TRUE(TrayPosition::gameOver);
    EXPECT_LE(TrayPosition::lives, 0);
    // gameOver comes first and the results follow after the death delay, so the panel must still
    // be hidden at this point.
    EXPECT_FALSE(ResultsShown()) << "two seconds to watch the pile fall";
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 5));
    EXPECT_TRUE(TrainingGame::IsDead());
    EXPECT_GT(SaveData::currentSaveProfile.bestScores.strength.beginner, 0);
}

TEST_F(StrengthBeginnerRun, ARetryAfterAQuitMidDeathStartsClean) {
    SaveData::currentSaveProfile.stats.SetLevels(25);  // stage 2: shoes
    world.LoadScene("Strength Beginner");
    StrengthVavoMovement* duck = Start();
    ASSERT_NE(duck, nullptr);
    Play(duck, 60 * 12);
    ASSERT_GT(TrayPosition::stackCount, 0);
    // Left from the pause menu during the death delay: the end-of-run reset never ran.
    TrayPosition::lives = 0;
    // Two frames let the game notice that no lives are left and begin its death delay.
    world.Step(2);
    ASSERT_TRUE(TrayPosition::gameOver);
    // Loaded again during that delay. The statics still hold the dead run's values here, so the
    // new scene has to clear them itself.
    world.LoadScene("Strength Beginner");
    StrengthVavoMovement* again = Start();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(TrayPosition::gameOver);
    EXPECT_EQ(TrayPosition::stackCount, 0);
    EXPECT_EQ(TrayPosition::lives, 3);
    EXPECT_EQ(again->levelCode, 2);
    // Three seconds outlast the two-second death delay, so an ending left over from the old run
    // would have shown by now.
    world.StepSeconds(3);
    EXPECT_FALSE(TrainingGame::IsDead()) << "the old death does not end the new run";

    // A run that ends on the results and is retried starts clean as well.
    TrayPosition::lives = 0;
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 5));
    TrainingGame::instance->Retry();
    // The scene has the same name before and after a retry, so the name alone cannot tell that the
    // new one is in; the transition must be over too.
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Strength Beginner" && !Transition::isTransitioning; },
        600));
    StrengthVavoMovement* third = Start();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(TrayPosition::lives, 3);
    EXPECT_EQ(TrayPosition::stackCount, 0);
    // One drop has come, the one a new spawner makes at its start; a larger count would mean the
    // old spawner's tally was kept.
    EXPECT_EQ(world->FindFirst<StackItemSpawn>()->itemsSpawned, 1);
}

TEST_F(StrengthBeginnerRun, ThePauseMenuFreezesTheDropsAndTheDuck) {
    SaveData::currentSaveProfile.stats.SetLevels(45);  // stage 4: the car and spike balls
    world.LoadScene("Strength Beginner");
    StrengthVavoMovement* duck = Start();
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->levelCode, 4);
    world.StepSeconds(1.5f);
    TrainingGame::instance->Pause();
    // The pause needs a few frames to reach the time scale, and the samples below are taken after
    // that.
    world.Step(5);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    StackItemSpawn* spawner = world->FindFirst<StackItemSpawn>();
    const int spawned = spawner->itemsSpawned;
    const float x = duck->GetObject().Position().x;
    input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
    // Six seconds is longer than the opening gap between drops at stage 0, just under 4 s. The
    // right arrow is held throughout, so both a drop and a step of the duck would show.
    world.StepSeconds(6);
    input->Push(eng::InputEvent::KeyUp(eng::Key::RightArrow));
    world.Step(1);
    EXPECT_EQ(spawner->itemsSpawned, spawned);
    EXPECT_FLOAT_EQ(duck->GetObject().Position().x, x);
}

TEST_F(StrengthBeginnerRun, TheKeysAndThePadSteerWithoutThePointer) {
    SaveData::currentSaveProfile.stats.SetLevels(0);
    world.LoadScene("Strength Beginner");
    StrengthVavoMovement* duck = Start();
    ASSERT_NE(duck, nullptr);
    auto x = [&] { return duck->GetObject().Position().x; };
    const float x0 = x();
    input->Push(eng::InputEvent::KeyDown(eng::Key::D));
    // A third of a second of walking, then half a second with the key up so that the duck slows
    // before it is measured.
    world.Step(20);
    input->Push(eng::InputEvent::KeyUp(eng::Key::D));
    world.Step(30);
    const float x1 = x();
    EXPECT_GT(x1, x0 + 1) << "D walks right";
    EXPECT_EQ(duck->vavoGraphics->direction, VavoGraphics::Direction::east);

    // The pad is connected a frame before its stick moves, and both events carry the id 1.
    input->Push(eng::InputEvent::PadConnect(1, "Pad", eng::ControllerKind::XBOX));
    world.Step(1);
    input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, -1.0f));
    world.Step(30);
    // An axis keeps its last value, so the stick has to be put back to 0 by hand or the duck would
    // go on walking.
    input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, 0));
    world.Step(30);
    // Measured from where the keys left the duck, not from its starting place.
    EXPECT_LT(x(), x1 - 1) << "the stick walks left";
    EXPECT_EQ(duck->vavoGraphics->direction, VavoGraphics::Direction::west);
}

TEST_F(StrengthBeginnerRun, TheArcadeNoLongerCallsItComingSoon) {
    ExpectTheArcadeOpens(world, Skills::Skill::strength, "Strength Beginner");
}

}  // namespace
