// Whole runs of "Special Pro" inside the real training frame, by keyboard alone: start, steer the glass
// with the arrow keys onto the wanted duck, finds paid as they come, the countdown running out onto the
// results, a retry that starts clean, pausing that freezes the clock. The arcade opens it too.
#include <gtest/gtest.h>

#include <cmath>

#include "core/audio/SoundPlayers.h"
#include "core/input/Input2.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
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
#include "trainings/special/SpecialPro.h"

namespace {

// Plays whole runs through the real training frame, with key events in place of direct calls to
// the game's logic. The fixture starts a run at a level, looks up the wanted duck in the crowd and
// steers the glass to it by holding arrow keys. The tests then follow the countdown to the
// results, through a pause and through a retry. Waits are bounded frame counts, so a run that
// hangs fails instead of looping forever.
class SpecialProRun : public training_test::TrainingRun {
  protected:
    SpecialProRun() : TrainingRun("Special Pro", 33) {}
    SpecialVavoSpawn* Start(int level) { return StartRunOf<SpecialVavoSpawn>(level); }
    // Returns null while there is no crowd or once the wanted duck has been found, because a
    // tapped duck is renamed. Emptied references are skipped.
    eng::Object* Wanted(SpecialVavoSpawn* s) {
        for (const eng::ObjectRef& r : s->ducks)
            if (r.Get() && SpecialVavoSpawn::IsWantedName(r.Get()->name, s->whichVavo)) return r.Get();
        return nullptr;
    }
    // Holds the arrow keys toward the target until the glass is over it, as a player would.
    void SteerTo(SpecialVavoSpawn* s, eng::Object* target) {
        eng::Object* glass = s->cursor.Get();
        // Gives up after 600 frames, about ten seconds, without reporting it. The caller has to
        // check what the glass is over.
        for (int f = 0; f < 600; ++f) {
            eng::Vec3 d = target->Position() - glass->Position();
            if (std::abs(d.x) < 0.3f && std::abs(d.y) < 0.3f) break;
            eng::Key keys[] = {eng::Key::RightArrow, eng::Key::LeftArrow, eng::Key::UpArrow,
                               eng::Key::DownArrow};
            // Each axis lets go of its keys within 0.2 units, tighter than the 0.3 that ends the
            // loop, so the glass does not jitter about one axis while the other catches up.
            bool want[] = {d.x > 0.2f, d.x<-0.2f, d.y> 0.2f, d.y < -0.2f};
            for (int k = 0; k < 4; ++k)
                input->Push(want[k] ? eng::InputEvent::KeyDown(keys[k]) : eng::InputEvent::KeyUp(keys[k]));
            world.Step(1);
        }
        // Keys still held would carry the glass past the duck. The frame after the release lets
        // the game note what lies beneath it.
        for (eng::Key k : {eng::Key::RightArrow, eng::Key::LeftArrow, eng::Key::UpArrow, eng::Key::DownArrow})
            input->Push(eng::InputEvent::KeyUp(k));
        world.Step(1);
    }
};

TEST_F(SpecialProRun, FindsByKeyboardPayAndTheCountdownEndsOnTheResults) {
    SpecialVavoSpawn* s = Start(50);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->levelCode, 0);
    const float xpBefore = Player::GetXP(Skills::Skill::special);
    for (int find = 0; find < 2; ++find) {
        // Taps count while wait is false, that is, once the search's countdown is going.
        ASSERT_TRUE(world.StepUntil([&] { return !s->wait; }, 60 * 6));
        eng::Object* wanted = Wanted(s);
        ASSERT_NE(wanted, nullptr);
        SteerTo(s, wanted);
        EXPECT_EQ(s->currentObject.Get(), wanted) << "the glass is over the wanted duck";
        Key(eng::Key::Space);
        EXPECT_TRUE(s->wait) << "find " << find;
        EXPECT_EQ(s->finds, find + 1);
    }
    EXPECT_GT(Player::GetXP(Skills::Skill::special), xpBefore);
    // No more finds: the countdown runs out, the run ends 0.2 s later onto the results.
    ASSERT_TRUE(world.StepUntil([&] { return s->gameOver; }, 60 * 80));
    // Confirms that the run ended because time ran out and not for some other reason.
    EXPECT_LE(s->timer, 0);
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 5));
    EXPECT_TRUE(TrainingGame::IsDead());
}

TEST_F(SpecialProRun, PausingFreezesTheClockAndCoversTheCrowd) {
    SpecialVavoSpawn* s = Start(60);
    ASSERT_TRUE(world.StepUntil([&] { return !s->wait; }, 60 * 6));
    world.StepSeconds(1);
    // Read before the pause and compared exactly afterwards, so the three frames in which the time
    // scale drops must not cost any time either.
    const float t = s->timer;
    TrainingGame::instance->Pause();
    world.Step(3);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(s->timer, t);
    EXPECT_TRUE(s->pauseCover.Get()->ActiveSelf());
}

TEST_F(SpecialProRun, ARetryStartsAFreshRun) {
    SpecialVavoSpawn* s = Start(70);
    ASSERT_TRUE(world.StepUntil([&] { return !s->wait; }, 60 * 6));
    // Shortens the countdown to half a second, so the results come without playing the run out.
    s->timer = 0.5f;
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 5));
    TrainingGame::instance->Retry();
    // Both conditions are needed: the scene's name alone could match before the transition has
    // finished.
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Special Pro" && !Transition::isTransitioning; }, 600));
    world.StepSeconds(0.6f);
    Key(eng::Key::Space);
    // The component is looked up again because the retry loads the scene anew, and the old pointer
    // belongs to the finished run.
    SpecialVavoSpawn* again = world->FindFirst<SpecialVavoSpawn>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->gameOver);
    EXPECT_TRUE(again->wait);
    // A countdown carried over from the old run would be near zero here, so this shows that the
    // timer was refilled.
    EXPECT_GT(again->timer, 29);
    EXPECT_EQ(again->finds, 0);
    // The stage comes from the level: 50 gives stage 0 in the first test, and 70 gives stage 2
    // here, kept through the retry.
    EXPECT_EQ(again->levelCode, 2);
    EXPECT_EQ(FindMeVavoUI::start, true) << "the first card of the new run plays";
    EXPECT_FALSE(TrainingGame::IsDead());
}

TEST_F(SpecialProRun, TheArcadeNoLongerCallsItComingSoon) {
    ExpectTheArcadeOpens(world, Skills::Skill::special, "Special Pro", TrainingInfo::Type::pro);
}

}  // namespace
