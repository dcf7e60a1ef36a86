// Whole runs of "Jumping Pro" inside the real training frame, by keyboard alone: a player who steers
// for the ice below breaks blocks for XP, a spike block ends the run onto the results, a retry
// starts a fresh shaft, and the pause freezes the sinking camera.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"
#include "trainings/TrainingRunFixture.h"
#include "trainings/jumping/JumpingPro.h"

namespace {

// Plays whole runs through the base fixture, which supplies world and input. Start begins a run at
// a level and hands back the duck, or null if the scene has none, so the tests assert it before
// use. Steer then plays by pushing key events frame by frame, and the tests read the outcome from
// live components and from statics such as JumpingProVavo::dead. Those statics do not belong to
// one duck, which is why the retry test checks that they were reset.
class JumpingProRun : public training_test::TrainingRun {
  protected:
    JumpingProRun() : TrainingRun("Jumping Pro", 114) {}
    JumpingProVavo* Start(int level) {
        StartRun(level);
        return world->FindFirst<JumpingProVavo>();
    }
    // Holds left or right towards the ice of the nearest floor below.
    void Steer(JumpingProVavo* duck, int frames) {
        // The key that is down now; events are pushed only when the wanted key differs from it.
        eng::Key held = eng::Key::None;
        for (int f = 0; f < frames && !JumpingProVavo::dead; ++f) {
            const eng::Vec3 at = duck->GetObject().Position();
            // With no unbroken ice below, target stays at the duck's own x, so no key is wanted
            // and any held one is let go.
            float target = at.x, best = 1e9f;
            for (IceBlockSpawn* floor : world->FindAll<IceBlockSpawn>()) {
                const float below = at.y - floor->GetObject().Position().y;
                // An empty iceBlock link drops the floor from the search, and so does a floor
                // level with the duck or above it. With the duck at y 0 and ice at -4 and -9,
                // below is 4 and 9, and the ice at -4 wins.
                if (floor->iceBlock && below > 0 && below < best)
                    best = below, target = floor->iceBlock.Get()->Position().x;
            }
            // The half unit of slack on both sides keeps the keys from flipping every frame once
            // the duck is over the ice.
            const eng::Key want = target > at.x + 0.5f   ? eng::Key::RightArrow
                                  : target < at.x - 0.5f ? eng::Key::LeftArrow
                                                         : eng::Key::None;
            if (want != held) {
                // The old key goes up before the new one goes down, so left and right are never
                // held together.
                if (held != eng::Key::None) input->Push(eng::InputEvent::KeyUp(held));
                if (want != eng::Key::None) input->Push(eng::InputEvent::KeyDown(want));
                held = want;
            }
            world.Step(1);
        }
        // Reached after the last frame and after a death alike, so no key stays down for the steps
        // that follow.
        if (held != eng::Key::None) input->Push(eng::InputEvent::KeyUp(held));
    }
};

TEST_F(JumpingProRun, BreaksIceForXPAndEndsOnASpikeBlockOntoTheResults) {
    JumpingProVavo* duck = Start(55);
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(JumpingProVavo::levelCode, 0);
    const float xpBefore = Player::GetXP(Skills::Skill::jumping);
    const float startY = duck->GetObject().Position().y;
    Steer(duck, 60 * 8);
    EXPECT_LT(duck->GetObject().Position().y, startY - 12) << "down through a few floors";
    EXPECT_GT(Player::GetXP(Skills::Skill::jumping), xpBefore);
    ASSERT_FALSE(TrainingGame::IsDead());

    // Down onto a spike block: the run ends 1.2 s later.
    eng::Object* row =
        eng::Templates::Instantiate("Jumping Pro Floor", duck->GetObject().Position() - eng::Vec3{0, 30, 0});
    world.Step(1);  // placed by its own placer first
    eng::Object* spike = row->FindDescendant("Spike Block");
    // This run has levelCode 0, where spike blocks are expected to be off, so it is switched on by
    // hand.
    spike->SetActive(true);
    // The duck has moved during the step, so its position is read again here.
    spike->SetPosition(duck->GetObject().Position() - eng::Vec3{0, 1.2f, 0});
    ASSERT_TRUE(world.StepUntil([&] { return JumpingProVavo::dead; }, 60));
    // Half a second, well inside the 1.2 s delay.
    world.Step(30);
    EXPECT_FALSE(ResultsShown()) << "a moment to see the fall";
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
    EXPECT_TRUE(TrainingGame::IsDead());
}

TEST_F(JumpingProRun, ARetryStartsAFreshShaft) {
    JumpingProVavo* duck = Start(95);
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(JumpingProVavo::levelCode, 4);
    Steer(duck, 60 * 3);
    // speedUp is static and would outlive this duck; a value other than 0 gives the retry
    // something to clear.
    JumpngProCamera::speedUp = 3;
    world.Step(2);
    TrainingGame::EndGame();
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
    TrainingGame::instance->Retry();
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Jumping Pro" && !Transition::isTransitioning; }, 600));
    world.StepSeconds(0.6f);
    Key(eng::Key::Space);
    JumpingProVavo* again = world->FindFirst<JumpingProVavo>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(JumpingProVavo::dead);
    EXPECT_EQ(JumpngProCamera::speedUp, 0);
    EXPECT_EQ(again->speedLevel, 0);
    // The width is static too and shrinks as ice breaks, so the full 0.042 shows that the first
    // run's steering left no trace.
    EXPECT_FLOAT_EQ(JumpingProVavo::iceBlockWidth, 0.042f);
    EXPECT_EQ(again->combo, 0);
    EXPECT_FALSE(TrainingGame::IsDead());
}

TEST_F(JumpingProRun, ThePauseFreezesTheSinkingCamera) {
    JumpingProVavo* duck = Start(55);
    ASSERT_NE(duck, nullptr);
    world.StepSeconds(1);
    TrainingGame::instance->Pause();
    world.Step(1);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    eng::Object* cam = world.Find("Main Camera");
    ASSERT_NE(cam, nullptr);
    // Sampled only once the pause has taken hold, so movement from the frame before it does not
    // count.
    const eng::Vec3 camAt = cam->Position(), duckAt = duck->GetObject().Position();
    const float coinClock = duck->coinTimer;
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(cam->Position().y, camAt.y);
    EXPECT_FLOAT_EQ(duck->GetObject().Position().y, duckAt.y);
    // The coin clock is compared as well, since a timer could run on while the bodies stand still.
    EXPECT_FLOAT_EQ(duck->coinTimer, coinClock);
}

}  // namespace
