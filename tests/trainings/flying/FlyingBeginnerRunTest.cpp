// Whole runs of "Flying Beginner" inside the real training frame, by keyboard alone: start, dive
// onto pads paying XP as the duck covers ground, the crash onto the results, a retry that starts
// clean, a pause that freezes the run, and the arcade that opens it.
#include <gtest/gtest.h>

#include "FlyingFixture.h"

#include "core/audio/SoundPlayers.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"
#include "training/arcade/Arcade.h"
#include "trainings/ArcadeOpens.h"
#include "trainings/TrainingRunFixture.h"
#include "trainings/flying/FlyingBeginner.h"

namespace {
using Vavo = FlyingBeginnerVavoV3;
using State = Vavo::State;

class FlyingBeginnerRun : public training_test::TrainingRun {
  protected:
    FlyingBeginnerRun() : TrainingRun("Flying Beginner", 17) {}
    Vavo* Start(int level) { return StartRunOf<Vavo>(level); }
    static bool Crashed(Vavo* duck) { return duck->GetObject().layer == flying::kFallenLayer; }
    // The scripted player dives at pads until the duck crashes or the frames run out.
    void Fly(Vavo* duck, int frames) {
        for (int f = 0; f < frames && !Crashed(duck); ++f) {
            flying_test::DiveAtPads(world.GetEngine(), *duck, *input);
            world.Step(1);
        }
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    }
};

TEST_F(FlyingBeginnerRun, DivesOntoPadsPaysXPAsItGoesAndEndsOnTheResultsAfterACrash) {
    Vavo* duck = Start(0);
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->levelCode, 0);
    const float xp0 = Player::GetXP(Skills::Skill::flying);
    const float x0 = duck->GetObject().Position().x;
    Fly(duck, 60 * 20);
    const float flown = duck->GetObject().Position().x - x0;
    EXPECT_GT(flown, 60) << "the scripted player keeps in the air a while";
    const float paid = Player::GetXP(Skills::Skill::flying) - xp0;
    EXPECT_NEAR(paid, std::floor(flown / 20) * duck->xpMultipliers[0], duck->xpMultipliers[0] + 1e-3f)
        << "one payment every 20 units";
    // Then the pads run out and the player stops diving: the duck sinks onto the floor.
    world->FindFirst<JumpPadSpawnerFlyBeginner>()->SetEnabled(false);
    std::vector<eng::Object*> pads;
    world.GetEngine().ForEachObject([&](eng::Object& o) {
        if (!o.Parent() && flying::Has(o.name, "Pad") && o.name != "Jump Pad Spawner") pads.push_back(&o);
    });
    for (eng::Object* pad : pads) world.GetEngine().Destroy(pad);
    ASSERT_TRUE(world.StepUntil([&] { return Crashed(duck); }, 60 * 60));
    world.Step(60);
    EXPECT_FALSE(ResultsShown()) << "two seconds to see the crash";
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
}

TEST_F(FlyingBeginnerRun, ARetryStartsACleanRun) {
    Vavo* duck = Start(35);
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->levelCode, 3);
    world.StepSeconds(3);
    duck->GetObject().SetPosition({duck->GetObject().Position().x, flying::kFloorTop + 0.6f, 0});
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 5));
    Vavo::canKill = true;  // as a run left mid-dive would leave it
    Vavo::npcVavoVel = 42;
    TrainingGame::instance->Retry();
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Flying Beginner" && !Transition::isTransitioning; }, 600));
    world.StepSeconds(0.6f);
    Key(eng::Key::Space);
    Vavo* again = world->FindFirst<Vavo>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Vavo::instance.Get(), again);
    EXPECT_FALSE(Vavo::canKill);
    EXPECT_FLOAT_EQ(Vavo::npcVavoVel, 0);
    EXPECT_EQ(again->state, State::flying);
    EXPECT_LT(again->multiplier, 1.01f);
    EXPECT_FALSE(TrainingGame::IsDead());
}

TEST_F(FlyingBeginnerRun, PausingFreezesTheRun) {
    Vavo* duck = Start(45);
    ASSERT_NE(duck, nullptr);
    world.StepSeconds(1);
    TrainingGame::instance->Pause();
    world.Step(1);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    const eng::Vec3 at = duck->GetObject().Position();
    const float m = duck->multiplier;
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(duck->GetObject().Position().x, at.x);
    EXPECT_FLOAT_EQ(duck->GetObject().Position().y, at.y);
    EXPECT_FLOAT_EQ(duck->multiplier, m);
}

TEST_F(FlyingBeginnerRun, TheArcadeNoLongerCallsItComingSoon) {
    ExpectTheArcadeOpens(world, Skills::Skill::flying, "Flying Beginner");
}

}  // namespace
