// The cave swing: the release rules, landing, the screen fit, a whole crossing by the action key
// alone, and the win that a late knock or a paused press cannot spoil.
#include <gtest/gtest.h>

#include <cmath>

#include "SideGameFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/CaveSwingVavo.h"

namespace side_game_test {
namespace {

using State = CaveSwingVavo::State;

// Plays the cave swing scene with the action key and checks when the duck may let go, how fast it
// leaves the rope and how a crossing ends. The tests follow the duck's state from swinging to
// falling and its currentLevel, which moves on with each landing. Arithmetic is checked through
// static functions without a scene, and the rest by stepping the world. The static won flag is
// read after the scene change too, because the overworld depends on it.
class CaveSwingTest : public SideGameTest {
  protected:
    CaveSwingVavo* Load() {
        world.LoadScene("CaveSwing");
        world.Step(1);
        return world->FindFirst<CaveSwingVavo>();
    }
    // Gives up after the frame limit, by default 600 or ten seconds, and returns false, so a state
    // that is not reached fails the caller instead of hanging.
    bool Until(CaveSwingVavo* duck, State state, int frames = 600) {
        return world.StepUntil([&] { return duck->state == state; }, frames);
    }
    // Valid only while a swing remains: after the last landing currentLevel equals the number of
    // levels and would index past the end. The crossing below therefore calls it only in the
    // swinging state.
    const CaveSwingVavo::Level& Current(CaveSwingVavo* duck) { return duck->levels[duck->currentLevel]; }
};

TEST_F(CaveSwingTest, AnglesFoldAndReleasesKeepTwoThirdsOfTheSwingsSpeedUpToEight) {
    // Angles above 180 lose a full turn, so 190 becomes -170, while 180 itself stays as it is.
    EXPECT_FLOAT_EQ(CaveSwingVavo::FixAngle(190), -170);
    EXPECT_FLOAT_EQ(CaveSwingVavo::FixAngle(180), 180);
    EXPECT_FLOAT_EQ(CaveSwingVavo::FixAngle(-30), -30);
    // The duck moved 0.06 units in one frame of a sixtieth, which is 3.6 a second; two thirds of
    // that is 2.4.
    const eng::Vec2 slow = CaveSwingVavo::ReleaseVelocity({0.06f, 0}, {0, 0}, 1);
    EXPECT_NEAR(slow.x, 2.4f, 1e-4f) << "3.6 a second, two thirds kept";
    // A move of 0.5 units in a frame is 30 a second and 20 after the two-thirds rule, so the limit
    // of 8 applies. Cutting both parts alike gives (4.8, 6.4).
    const eng::Vec2 fast = CaveSwingVavo::ReleaseVelocity({0.3f, 0.4f}, {0, 0}, 1);
    EXPECT_NEAR(fast.Length(), 8, 1e-4f);
    EXPECT_NEAR(fast.x / fast.y, 0.75f, 1e-4f) << "cut in the same direction";
    // With a frame length of zero a plain division would give infinity or NaN, which would then
    // reach the rigidbody.
    const eng::Vec2 still = CaveSwingVavo::ReleaseVelocity({0.3f, 0.4f}, {0, 0}, 0);
    EXPECT_TRUE(std::isfinite(still.x) && std::isfinite(still.y)) << "a frame of no length gives no speed";
}

TEST_F(CaveSwingTest, AnEarlyPressIsRefusedAndALaterOneLetsGo) {
    CaveSwingVavo* duck = Load();
    ASSERT_TRUE(Until(duck, State::swinging));
    Tap(eng::Key::Space);
    EXPECT_EQ(duck->state, State::swinging) << "the first 0.18 s of a swing refuse a release";
    world.StepSeconds(0.4f);
    Tap(eng::Key::Space);
    EXPECT_EQ(duck->state, State::falling);
    world.Step(2);
    EXPECT_LE(duck->GetObject().Get<eng::Rigidbody2D>()->Velocity().Length(), 8.001f);
}

TEST_F(CaveSwingTest, APressWhileTheGameStandsStillDoesNothing) {
    CaveSwingVavo* duck = Load();
    ASSERT_TRUE(Until(duck, State::swinging));
    // Waits past the 0.18 seconds in which a swing refuses a release, so that the pause is the one
    // reason left for the press to do nothing.
    world.StepSeconds(0.5f);
    world.SetTimeScale(0);
    Tap(eng::Key::Space);
    world.Step(3);
    EXPECT_EQ(duck->state, State::swinging) << "the swing waits while paused";
    world.SetTimeScale(1);
    Tap(eng::Key::Space);
    world.Step(3);
    const eng::Vec2 v = duck->GetObject().Get<eng::Rigidbody2D>()->Velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(CaveSwingTest, TheActionKeyAloneCrossesTheCaveAndWins) {
    CaveSwingVavo* duck = Load();
    int landings = 0;
    for (int frame = 0; frame < 60 * 90 && !CaveSwingVavo::won; ++frame) {
        // Let go on the forward swing, past the far lip of the pit.
        if (duck->state == State::swinging) {
            const float anchorX = Current(duck).anchorPoint.Get()->Position().x;
            // The trigger is measured from the current anchor, so one rule serves each swing,
            // wherever it hangs in the cave.
            if (duck->GetObject().Position().x > anchorX + 2.1f) {
                Tap(eng::Key::Space);
                // Tap steps the world itself, so the loop goes round again to look at the new
                // state.
                continue;
            }
        }
        const int before = duck->currentLevel;
        world.Step(1);
        if (duck->currentLevel == before + 1) ++landings;
    }
    EXPECT_TRUE(CaveSwingVavo::won);
    EXPECT_EQ(landings, static_cast<int>(duck->levels.size())) << "each landing moves on one swing";
    EXPECT_EQ(Transition::targetScene, "Overworld");
    ASSERT_TRUE(Arrives("Overworld"));
    EXPECT_TRUE(CaveSwingVavo::won) << "the overworld reads it";
}

TEST_F(CaveSwingTest, ALetGoTooEarlyFallsIntoThePitAndTheCaveStartsAgain) {
    CaveSwingVavo* duck = Load();
    ASSERT_TRUE(Until(duck, State::swinging));
    // Past the 0.18 seconds, so the release is accepted, but too early in the swing to carry the
    // duck across.
    world.StepSeconds(0.25f);
    Tap(eng::Key::Space);
    ASSERT_EQ(duck->state, State::falling);
    ASSERT_TRUE(world.StepUntil([] { return Transition::isTransitioning; }, 300))
        << "the spikes restart the cave";
    EXPECT_EQ(Transition::targetScene, "CaveSwing");
    EXPECT_FALSE(CaveSwingVavo::won);
    ASSERT_TRUE(Arrives("CaveSwing"));
    CaveSwingVavo* again = world->FindFirst<CaveSwingVavo>();
    EXPECT_EQ(again->currentLevel, 0);
}

TEST_F(CaveSwingTest, AKnockAfterTheWinChangesNothing) {
    CaveSwingVavo* duck = Load();
    // Puts the duck at the far end of the cave, so the next step wins without a crossing.
    duck->GetObject().SetPosition({67.5f, 0, 0});
    world.Step(1);
    ASSERT_TRUE(CaveSwingVavo::won);
    eng::Object* spikes = world.Create("Spikes");
    spikes->tag = "Killer";
    eng::Collision2D knock;
    knock.otherObject = spikes;
    // The contact is handed over directly, which makes sure the knock comes after the win and not
    // in the same step.
    duck->OnTriggerBegin(knock);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(CaveSwingVavo::won) << "the win is kept";
    EXPECT_EQ(Transition::targetScene, "Overworld") << "no restart over the way out";
}

TEST_F(CaveSwingTest, ScreensNarrowerThanFiveByThreeSeeMoreOfTheCave) {
    // 1024 by 768 is a ratio of 1.33, below 5:3 or 1.67. The size is set before the scene loads,
    // so the scene starts with it.
    renderer->SetScreenSize(1024, 768);
    Load();
    world.Step(1);
    eng::Camera* cam = eng::Camera::Main();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6);
    EXPECT_FLOAT_EQ(world->FindFirst<CaveSwingVavo>()->cameraOffsetY, -0.9f);
}

}  // namespace
}  // namespace side_game_test
