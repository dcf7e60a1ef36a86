/*
 * Puts the Speed Pro duck on its start roof at a chosen stage, sets props or walls in its path and
 * steps the world until the expected outcome or a frame limit. The shared fixture supplies the
 * duck, its body, the camera and the run double, whose counters show XP, coins and the end delay.
 * Props come from the same rooftop kit as the course, so their triggers and colliders are the real
 * ones. Because the duck runs by itself, the distance at which something is placed also decides
 * when it is met. The last test hands the controls to SpeedProBot for a long run.
 */
#include "engine/core/Time.h"
// The Speed Pro runner on its rooftops: the stage table, jumps and slides, the speed ramp and its
// XP, the deaths, crates, boost pads and the camera.
#include <cmath>

#include "SpeedProBot.h"
#include "SpeedProFixture.h"
#include "core/behaviours/Keepers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "trainings/speed/SpeedProPieces.h"

namespace speedpro_test {
namespace {

class SpeedProDuck : public SpeedProTestBase {
  protected:
    // A prop of the rooftop kit on a bare holder at the roof's height (the start roof is at y 0).
    eng::Object* Prop(const std::string& type, eng::Vec2 at, int count = 1) {
        eng::Object* holder = world.Create("Test Props");
        TerrainPiece::Prop prop;
        prop.type = type;
        prop.position = at;
        prop.count = count;
        // Copies are one crate size apart, so a count above one gives a row without gaps.
        prop.step = {speedpro::kCrateSize, 0};
        speedpro::RooftopKit()->props.at(type)(world.GetEngine(), *holder, prop);
        // With a count above one this is the last child added, not the whole row.
        return holder->Children().back();
    }
    // A box 1 wide and 4 high centred at y 2, so it stands on the roof. Both kinds are on the
    // ground layer, and only the tag decides whether the touch itself is deadly.
    eng::Object* Wall(float x, bool killer) {
        eng::Object* w = world.Create(killer ? "Test Killer" : "Test Wall");
        w->tag = killer ? "Killer" : "Untagged";
        w->layer = speedpro::kGroundLayer;
        w->SetPosition({x, 2, 0});
        w->AddBehaviour<eng::BoxCollider2D>()->SetSize({1, 4});
        return w;
    }
    float X() const { return duck->GetObject().Position().x; }
    // Returns false if the duck is still alive when the frames run out, so callers must check the
    // result.
    bool Dies(int frames = 240) {
        return world.StepUntil([&] { return duck->dead; }, frames);
    }
};

TEST_F(SpeedProDuck, StageTable) {
    struct Row {
        int stage;
        bool slides, helmet, upright;
    };
    for (Row row : {Row{0, false, false, true}, Row{1, true, false, true}, Row{2, true, true, false},
                    Row{3, true, true, false}, Row{4, true, true, false}}) {
        // Every row needs a fresh start: the level code is static, and the previous row's duck is
        // still in the scene.
        eng::StateResets::ResetAll();
        world.GetEngine().LoadSceneNow("Empty");
        Build(row.stage);
        EXPECT_EQ(SpeedProVavoNew::levelCode, row.stage);
        // Gives the duck time to settle on the roof before the press is judged.
        world.Step(20);
        PressAt(0.1f);
        EXPECT_EQ(duck->sliding, row.slides) << "stage " << row.stage;
        ReleasePointer();
        EXPECT_FALSE(duck->sliding) << "any release ends a slide";
        VavoGraphics* g = duck->vavoGraphics.Get();
        ASSERT_TRUE(g && g->hatTop);
        auto* hat = g->hatTop->Get<eng::SpriteRenderer>();
        // A hat without a renderer counts as no helmet, so the comparison also holds for the
        // stages that should not show one.
        EXPECT_EQ(hat && hat->sprite == duck->helmet, row.helmet) << "stage " << row.stage;
        if (row.helmet && g->hair)
            if (auto* hair = g->hair->Get<eng::SpriteRenderer>()) EXPECT_EQ(hair->sprite, nullptr);
        KeepRotation* keep = duck->GetObject().GetInChildren<KeepRotation>(true);
        ASSERT_TRUE(keep);
        EXPECT_EQ(keep->Enabled(), row.upright) << "stage " << row.stage;
        EXPECT_TRUE(duck->shownControls);
    }
}

TEST_F(SpeedProDuck, UpperPressJumpsLowerPressSlidesAndTheBoundaryDoesBoth) {
    Build(1);
    world.Step(20);
    ASSERT_TRUE(duck->onGround);
    PressAt(0.75f);
    world.Step(1);
    EXPECT_TRUE(duck->jumping);
    EXPECT_GT(body->Velocity().y, 5);
    ReleasePointer();
    // A press in the air is not kept for the landing.
    world.Step(6);
    ASSERT_FALSE(duck->onGround);
    PressAt(0.75f);
    ReleasePointer();
    ASSERT_TRUE(Landed());
    // A few frames on the ground would be enough for a remembered press to start a second jump.
    world.Step(3);
    EXPECT_FALSE(duck->jumping);
    EXPECT_FALSE(duck->jumpButtonPressed);

    world.Step(10);
    ASSERT_TRUE(duck->onGround);
    PressAt(0.33f);  // both bands: the jump wins and clears the slide
    world.Step(1);
    EXPECT_TRUE(duck->jumping);
    EXPECT_FALSE(duck->sliding);
    ReleasePointer();
}

TEST_F(SpeedProDuck, KeysAndThePadPlayWithoutAPointer) {
    // Stage 0 can only jump, so it covers the jump key alone; stage 2 also covers the slide key.
    for (int stage : {0, 2}) {
        eng::StateResets::ResetAll();
        world.GetEngine().LoadSceneNow("Empty");
        Build(stage);
        world.Step(20);
        Key(eng::Key::Space, true);
        world.Step(1);
        EXPECT_TRUE(duck->jumping) << "stage " << stage;
        Key(eng::Key::Space, false);
        ASSERT_TRUE(Landed());
        world.Step(10);
        if (stage == 0) continue;
        Key(eng::Key::DownArrow, true);
        EXPECT_TRUE(duck->sliding);
        Key(eng::Key::DownArrow, false);
        EXPECT_FALSE(duck->sliding);
    }
}

TEST_F(SpeedProDuck, SpeedRisesAFifthASecondAndPaysXPEveryStep) {
    Build(3);
    const float speed0 = duck->speed;
    const float xp0 = run->xpAdded;
    const int calls0 = run->xpCalls;
    world.StepSeconds(2);
    // A rise of 0.2 a second gives 0.4 over the two seconds.
    EXPECT_NEAR(duck->speed, speed0 + 0.4f, 0.01f);
    const int steps = run->xpCalls - calls0;
    EXPECT_NEAR(steps, 2 / world->GetTime().fixedDeltaTime, 2) << "one payment a physics step";
    const float mean = (speed0 + duck->speed) / 2;
    // Each step pays the current speed times the stage's multiplier. The speed rises evenly, so
    // the sum equals the mean speed times the number of steps.
    EXPECT_NEAR(run->xpAdded - xp0, mean * duck->xpMultipliers[3] * static_cast<float>(steps), 0.01f);
    // Jump power, gravity and the camera's lead all follow the speed. At speed 15 they are 20, 5
    // and 10.
    EXPECT_NEAR(duck->jumpPower, 12.5f + 0.5f * duck->speed, 0.01f);
    EXPECT_NEAR(body->GravityScale(), duck->speed / 15 * 5, 0.01f);
    EXPECT_NEAR(parts.camera->offset.x, duck->speed / 15 * 10, 0.01f);
    EXPECT_GT(body->Velocity().x, duck->speed * 0.9f);
}

// The size is an aspect factor times a speed factor. The aspect picks 2 at 4:3 and 1.5 at 16:9.
// The speed factor is 6.5 at speed 15 and 7.5 at 22.5; the same slope would give about 9.8 at 40,
// but the result is 8.5, so it is capped. Below 15 it goes on shrinking.
TEST_F(SpeedProDuck, CameraSizeFollowsTheAspectAndTheSpeed) {
    EXPECT_NEAR(speedpro::CameraSize(4.0f / 3, 15, 2, 1.5f), 2 * 6.5f, 1e-4f);
    EXPECT_NEAR(speedpro::CameraSize(16.0f / 9, 15, 2, 1.5f), 1.5f * 6.5f, 1e-4f);
    EXPECT_NEAR(speedpro::CameraSize(16.0f / 9, 40, 2, 1.5f), 1.5f * 8.5f, 1e-4f);
    EXPECT_NEAR(speedpro::CameraSize(1.0f, 22.5f, 2, 1.5f), 2 * 7.5f, 1e-4f) << "narrower than 4:3 is 4:3";
    EXPECT_LT(speedpro::CameraSize(16.0f / 9, 10, 2, 1.5f), 1.5f * 6.5f);
}

TEST_F(SpeedProDuck, AKillerEndsTheRunASecondLater) {
    Build(0);
    Wall(X() + 8, true);
    ASSERT_TRUE(Dies());
    EXPECT_FLOAT_EQ(run->lastEndDelay, 1);
    EXPECT_LT(body->Velocity().x, 0) << "thrown back";
    EXPECT_FALSE(body->FreezesRotation());
    EXPECT_FLOAT_EQ(parts.camera->offset.x, 0);
    EXPECT_FLOAT_EQ(parts.camera->offset.z, -10);
    EXPECT_FALSE(duck->shadow.Get()->ActiveSelf());
    bool stars = false;
    // The stars are looked for among the scene's roots, since they are not children of the duck.
    for (eng::Object* root : world->SceneRoots()) stars |= root->name == "Knock-out Stars";
    EXPECT_TRUE(stars);
    // After the death the duck reads no more input and pays no more XP.
    const int calls = run->xpCalls;
    PressAt(0.75f);
    world.Step(30);
    EXPECT_EQ(run->xpCalls, calls);
}

TEST_F(SpeedProDuck, AStallAgainstAnythingIsFatalButNotBeforeTheMeasureSettles) {
    Build(0);
    // This wall is not tagged as a killer, so the death has to come from the duck's measured speed
    // falling under 0.05.
    Wall(X() + 6, false);
    ASSERT_TRUE(Dies());
    EXPECT_LT(duck->smoothVelocity, 0.05f);
    EXPECT_FLOAT_EQ(run->lastEndDelay, 1);
}

TEST_F(SpeedProDuck, LandingOnACrateSmashesItAtAnyStage) {
    Build(0);
    world.Step(5);
    Prop("crate", {X() + 5.5f, 0.75f}, 3);
    const float xp0 = run->xpAdded;
    int smashed = 0;
    // Runs the full 120 frames unless the duck dies. The jump is pressed on the third pass, so
    // that the duck comes down on the row instead of running into its side.
    for (int f = 0; f < 120 && !duck->dead; ++f) {
        if (f == 2) Key(eng::Key::Space, true), Key(eng::Key::Space, false);
        world.Step(1);
    }
    // Each smashed crate pays two coins, so the coin count gives the number of crates.
    smashed = run->coinsCollected / 2;
    EXPECT_GE(smashed, 1);
    EXPECT_FALSE(duck->dead);
    // Only a lower bound, because running pays XP on every step as well.
    EXPECT_GE(run->xpAdded - xp0, 1.0f * static_cast<float>(smashed));
    bool planks = false;
    for (eng::Object* root : world->SceneRoots()) planks |= root->name == "Plank";
    EXPECT_TRUE(planks);
}

TEST_F(SpeedProDuck, ACrateStopsADuckThatCannotSmashIt) {
    Build(1);
    world.Step(5);
    Prop("crate", {X() + 6, 0.75f});
    PressAt(0.1f);  // a slide without the helmet does not go through
    ASSERT_TRUE(Dies());
    EXPECT_EQ(run->coinsCollected, 0);
}

TEST_F(SpeedProDuck, AHelmetedSlideSmashesCratesAndNeverDies) {
    Build(2);
    world.Step(5);
    eng::Object* crate = Prop("crate", {X() + 7, 0.75f});
    // The reference gives null once the crate is destroyed, whereas the plain pointer must not be
    // used after that.
    eng::ObjectRef ref(crate);
    PressAt(0.1f);
    // Waiting for either outcome ends the test promptly if the duck dies, instead of using up all
    // 180 frames.
    ASSERT_TRUE(world.StepUntil([&] { return !ref.Get() || duck->dead; }, 180));
    EXPECT_FALSE(duck->dead);
    EXPECT_EQ(run->coinsCollected, 2);
    ReleasePointer();
}

// Fault mended: a pad used to boost the duck whenever anything crossed it, a plank or a coin too.
TEST_F(SpeedProDuck, OnlyTheDuckSetsAPadOff) {
    Build(0);
    world.Step(5);
    // Placed 12 units ahead so the plank has 20 frames to fall through the trigger before the duck
    // gets there.
    eng::Object* pad = Prop("pad", {X() + 12, 0});
    eng::Object* plank =
        eng::Templates::Instantiate(speedpro::kPlankTemplate, pad->Position() + eng::Vec3{0, 2, 0});
    ASSERT_TRUE(plank);
    world.Step(20);
    EXPECT_FALSE(duck->boosting) << "the plank fell through the pad's trigger";
    ASSERT_TRUE(world.StepUntil([&] { return duck->boosting; }, 120));
}

TEST_F(SpeedProDuck, ABoostLastsFiveSecondsAndASecondPadRestartsItFromTheFirstBase) {
    Build(0);
    world.Step(5);
    const float base = duck->speed;
    // Called directly, without a pad, so that the moment the boost begins is known exactly.
    duck->Boost();
    world.Step(1);
    ASSERT_TRUE(duck->boosting);
    world.StepSeconds(1);
    const float boosted = duck->speed;
    EXPECT_GT(boosted, base + 1);
    world.StepSeconds(1);
    duck->Boost();  // a second pad
    EXPECT_NEAR(duck->boostTime, 0.1f, 1e-4f);
    EXPECT_TRUE(world.StepUntil([&] { return !duck->boosting; }, 60 * 6));
    // The second boost comes about two seconds in, so 4.5 more end past 6.3. Without the restart
    // the boost would be over soon after five seconds.
    EXPECT_GT(eng::Time::timeSinceLevelLoad(), 6.3f) << "restarted at a tenth: 4.5 s more";
    // The growth during the boost is lost: the speed falls back to what it was when it began.
    EXPECT_NEAR(duck->speed, base, 0.02f);
}

TEST_F(SpeedProDuck, TheCameraKeepsBetweenTheRoofAndTheSkyLineAhead) {
    Build(0);
    world.StepSeconds(2);
    float floorY = parts.camera->GetTargetY(false);
    float ceilingY = parts.camera->GetTargetY(true);
    EXPECT_NEAR(floorY, 0, 0.01f);
    EXPECT_NEAR(ceilingY, speedpro::kGuideHeadroom, 0.01f);
    // The camera aims at the middle between the two lines. The tolerance leaves room for it still
    // gliding there.
    EXPECT_NEAR(screen.mainCamera->GetObject().Position().y, (floorY + ceilingY) / 2, 0.3f);
    EXPECT_GT(screen.mainCamera->GetObject().Position().x, X()) << "the camera looks ahead";

    // Nothing near the look-ahead point: the camera keeps its own height and says so once.
    eng::Log::ClearRecent();
    // Far beyond any roof laid so far, which leaves no guide points to measure from.
    parts.camera->lookAheadDistance = 5000;
    float own = screen.mainCamera->GetObject().Position().y;
    EXPECT_FLOAT_EQ(parts.camera->GetTargetY(false), own);
    EXPECT_TRUE(eng::Log::Contains(FollowTerrain::kNoPointsError));
}

TEST_F(SpeedProDuck, TheCourseIsLaidAheadAndClearedBehind) {
    Build(4, 1);
    SpeedProBot bot(*input, *duck, *parts.terrain);
    // The bot presses before the step so that its input counts in that same frame. The limit is
    // 2400 frames, and a death ends the loop early, so the checks below judge how far the duck
    // got.
    for (int f = 0; f < 60 * 40 && !duck->dead; ++f) {
        bot.Frame();
        world.Step(1);
    }
    EXPECT_GT(X(), 300);
    EXPECT_GT(parts.terrain->destroyCount, 5);
    // Cleared pieces keep their place in the list, so the live ones are the size less
    // destroyCount.
    EXPECT_LT(parts.terrain->currentPieces.size() - static_cast<size_t>(parts.terrain->destroyCount), 8u);
}

}  // namespace
}  // namespace speedpro_test
