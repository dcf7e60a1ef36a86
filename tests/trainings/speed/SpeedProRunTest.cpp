// Whole runs of "Speed Pro" inside the real training frame: started by a key, played by a scripted
// player, paid into the live profile, ended by a crash onto the results; a pause that freezes the
// run, and a retry that starts clean.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "SpeedProBot.h"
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
#include "training/TrainingList.h"
#include "training/arcade/Arcade.h"
#include "trainings/StateHash.h"

namespace {

// The tests drive the loaded scene through the input queue, as a player would. Start fills duck
// and terrain, which belong to the scene then loaded.
class SpeedProRun : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& engine = world.GetEngine();
        input = eng::InstallPlaySystems(engine).input;
        eng::AddMemoryPreferences(engine);
        eng::StateResets::ResetAll();
        // Seeded last, after installing and resetting, so the random source enters the test at a
        // known point.
        eng::GlobalRandom().Seed(4);
    }
    // The trainings keep state in statics, which outlive the world; the reset stops it from
    // reaching the next test.
    void TearDown() override { eng::StateResets::ResetAll(); }

    // Loads the scene at a speed level and starts the run with the action key.
    void Start(int speedLevel) {
        // The level has to be in the profile before the scene loads, because the stage comes from
        // it: 70 gives levelCode 2 and 90 gives 4.
        SaveData::currentSaveProfile.stats.SetLevels(speedLevel);
        world.LoadScene("Speed Pro");
        duck = world->FindFirst<SpeedProVavoNew>();
        terrain = world->FindFirst<TerrainBuilder>();
        // A failed ASSERT returns from this helper alone; the test that called it goes on.
        ASSERT_TRUE(duck && terrain);
        world.StepSeconds(0.6f);
        EXPECT_LT(world->GetTime().timeScale, 0.5f) << "frozen behind the instructions";
        // Down and up go in on separate frames, so the press is seen for a full frame and no held
        // key is carried into the run.
        input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
        world.Step(1);
        ASSERT_GE(world->GetTime().timeScale, 0.5f);
    }
    // False while no training frame exists or its results panel is unset, so it can be polled
    // across a scene change.
    bool ResultsShown() {
        return TrainingGame::instance && TrainingGame::instance->trainingOver &&
               TrainingGame::instance->trainingOver->ActiveInHierarchy();
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    SpeedProVavoNew* duck = nullptr;
    TerrainBuilder* terrain = nullptr;
};

TEST_F(SpeedProRun, APlayedRunPaysAsItGoesAndACrashEndsOnTheResults) {
    Start(70);  // stage 2: slides and the helmet
    ASSERT_EQ(SpeedProVavoNew::levelCode, 2);
    speedpro_test::SpeedProBot bot(*input, *duck, *terrain);
    const float xp0 = Player::GetXP(Skills::Skill::speed);
    float lastXP = xp0;
    int rises = 0, seconds = 0;
    // At most 14400 frames, or four minutes; a bot that survives them fails the ASSERT below.
    for (int f = 0; f < 60 * 240 && !duck->dead; ++f) {
        bot.Frame();
        world.Step(1);
        // True on the 60th frame of each second (f = 59, 119 and so on). A last second cut short
        // by the crash is not counted, so rises and seconds can match exactly.
        if (f % 60 == 59) {
            ++seconds;
            float xp = Player::GetXP(Skills::Skill::speed);
            rises += xp > lastXP;
            lastXP = xp;
        }
    }
    ASSERT_TRUE(duck->dead) << "a run ends by a crash";
    EXPECT_GT(seconds, 10) << "the scripted player gets well into the run";
    EXPECT_EQ(rises, seconds) << "XP comes in every second of the run";
    EXPECT_GT(bot.jumps, 5);
    // Read before the results appear, so the comparison with xp0 covers what was paid during the
    // run and nothing added afterwards.
    const float xpAtDeath = Player::GetXP(Skills::Skill::speed);
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 5));
    EXPECT_GT(xpAtDeath, xp0);
    EXPECT_TRUE(TrainingGame::IsDead());
}

TEST_F(SpeedProRun, PausingFreezesTheRun) {
    Start(50);
    world.StepSeconds(1.5f);
    TrainingGame::instance->Pause();
    world.Step(1);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    // Sampled once the time scale is known to be down; the frame in which the pause was asked for
    // may still have moved the duck.
    const float x = duck->GetObject().Position().x, speed = duck->speed;
    const float total = terrain->totalTime;
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(duck->GetObject().Position().x, x);
    EXPECT_FLOAT_EQ(duck->speed, speed);
    EXPECT_FLOAT_EQ(terrain->totalTime, total);
}

TEST_F(SpeedProRun, ARetryStartsClean) {
    Start(90);
    ASSERT_EQ(SpeedProVavoNew::levelCode, 4);
    world.StepSeconds(1);
    // The run is ended half a second after a boost, so that there is state a retry could wrongly
    // carry over.
    duck->Boost();
    world.StepSeconds(0.5f);
    TrainingGame::EndGame();
    world.StepSeconds(1);
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));  // retry from the results by key
    // The old frame stays dead until the new one replaces it, so a living instance marks the new
    // run. The key is held down through the wait and let go after it.
    ASSERT_TRUE(
        world.StepUntil([] { return TrainingGame::instance && !TrainingGame::instance->dead; }, 60 * 5));
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    // The old pointers belong to the scene that was replaced, so both are looked up again.
    duck = world->FindFirst<SpeedProVavoNew>();
    terrain = world->FindFirst<TerrainBuilder>();
    world.Step(1);
    EXPECT_EQ(SpeedProVavoNew::instance.Get(), duck);
    EXPECT_EQ(SpeedProVavoNew::levelCode, 4);
    EXPECT_FALSE(duck->boosting);
    EXPECT_FALSE(duck->dead);
    // The new run is inspected without calling Start, so it shows its opening speed of 14 and a
    // course clock at 0.
    EXPECT_FLOAT_EQ(duck->speed, 14);
    EXPECT_FLOAT_EQ(terrain->totalTime, 0);
    EXPECT_EQ(terrain->destroyCount, 0);
}

// The speed trainer's pro card and the arcade load a training by its scene name.
TEST_F(SpeedProRun, TheProCardAndTheArcadeReachIt) {
    auto info = TrainingList::Find(Skills::Skill::speed, TrainingInfo::Type::pro);
    ASSERT_TRUE(info);
    EXPECT_EQ(TrainingList::SceneName(*info), "Speed Pro");
    EXPECT_TRUE(Arcade::TrainingBuilt(*info)) << "no longer \"COMING SOON\"";
}

// The seeded course and the physics that run over it repeat exactly: the state after a played
// minute hashes to the same number every time.
TEST_F(SpeedProRun, ASeededRunRepeatsExactly) {
    // Each call resets the statics, seeds and then loads, in that order; seeding after the load
    // would leave the scene's own setup on whatever the last run left.
    auto play = [&] {
        eng::StateResets::ResetAll();
        eng::GlobalRandom().Seed(21);
        Start(60);
        speedpro_test::SpeedProBot bot(*input, *duck, *terrain);
        // At most 1800 frames, which is 30 s at 60 frames a second.
        for (int f = 0; f < 60 * 30 && !duck->dead; ++f) {
            bot.Frame();
            world.Step(1);
        }
        training_test::StateHash hash;
        auto mix = [&](float v) { hash.Mix(v); };
        eng::Vec3 p = duck->GetObject().Position();
        mix(p.x), mix(p.y), mix(duck->GetObject().Rotation()), mix(duck->speed);
        // Emptied references are skipped. A name enters as its length, so pieces at the same x
        // with equally long names hash alike.
        for (const eng::ObjectRef& r : terrain->currentPieces)
            if (eng::Object* o = r.Get()) mix(o->Position().x), mix(static_cast<float>(o->name.size()));
        return hash.value;
    };
    const uint64_t first = play();
    // Clears the first run's objects, so the second starts from the same empty world.
    world.GetEngine().LoadSceneNow("Empty");
    EXPECT_EQ(play(), first);
}

}  // namespace
