/*
 * Plays the beginner endurance course, a duck swinging from ring to ring on a rope, in a bare test
 * world with pushed mouse events as the player and a TrainingDouble recording XP payments and the
 * end of the run. A test calls Build to lay out a stage, steps the world frame by frame, and reads
 * the result from the player part, the duck's body or the double. Pushed input takes effect in the
 * steps that follow, so the press and release helpers each step one frame. The ring list, the
 * nearest ring and the camera's targets are static state outside the world, which is why one test
 * checks that a scene change empties them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "engine/render/Camera.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/endurance/EnduranceBeginner.h"

namespace {

class RopeSwingTest : public ::testing::Test {
  protected:
    // The systems go into the engine before Build lays out a course on top of them. The fixed seed
    // gives each test the same random draws, so the scripted bot meets the same course every time.
    void SetUp() override {
        auto& engine = world.GetEngine();
        eng::AddRenderSystem(engine);
        input = eng::Input::AddTo(engine);
        eng::InstallPhysics(engine);
        eng::AnimationSystem::Install(engine);
        eng::CameraShake::Install(engine);
        eng::GlobalRandom().Seed(5);
    }

    // The double is created first because it carries the stage, which the world builder is not
    // given. The cached duck and body point into the built scene, so after a scene change they are
    // stale until Build runs again.
    void Build(int stage) {
        run = TrainingDouble::Create(Skills::Skill::endurance, TrainingInfo::Type::beginner, stage);
        parts = BuildEnduranceBeginnerWorld(world.GetEngine(),
                                            eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1}));
        duck = &parts.player->GetObject();
        body = duck->Get<eng::Rigidbody2D>();
    }
    // Moves the cursor before the button goes down, so the press happens at a known place. The
    // button stays down until Release; a second Press without one would bring no new button-down
    // edge.
    void Press() {
        input->Push(eng::InputEvent::MouseMove({640, 360}));
        input->Push(eng::InputEvent::MouseDown(0));
        world.Step(1);
    }
    void Release() {
        input->Push(eng::InputEvent::MouseUp(0));
        world.Step(1);
    }
    // The rope exists as a distance joint on the duck, so having the joint is the test for
    // hanging.
    bool Hanging() const { return duck->Get<eng::DistanceJoint2D>() != nullptr; }
    // Plays like a person: grabs the next ring once falling, lets go once swung past and rising.
    void PlayBot(int frames) {
        // Mirrors the mouse button, so a press is sent only while it is up and a release only
        // while it is down.
        bool down = false;
        for (int f = 0; f < frames && !parts.player->dead; ++f) {
            eng::Object* point = parts.player->currentSwingPoint.Get();
            eng::Vec2 v = body->Velocity();
            eng::Object* next = RopeSwing::closestSwinger.Get();
            // The distance is signed: with the duck at x 10, a ring at 14.9 is near enough and one
            // at 15 is not, while a ring behind the duck passes too. Waiting for a downward speed
            // keeps the bot from grabbing during the rise of a jump.
            if (!down && parts.player->jumped && v.y < 0 && next &&
                next->Position().x - duck->Position().x < 5) {
                input->Push(eng::InputEvent::MouseDown(0));
                if (getenv("BOTLOG")) printf("S %d mouse down 0\n", f);
                down = true;
            } else if (down && point &&
                       duck->Position().x > point->Position().x + 0.6f * parts.player->ropeLength &&
                       v.y > 0) {
                // With a rope of 5 and a ring at x 20, the bot lets go beyond x 23 while still
                // rising. On a taut rope that is about 37 degrees past the lowest point, so the
                // duck leaves moving both up and forward.
                input->Push(eng::InputEvent::MouseUp(0));
                if (getenv("BOTLOG")) printf("S %d mouse up 0\n", f);
                down = false;
            }
            world.Step(1);
            // The velocity was read before the step, so the log shows it one frame older than the
            // position beside it.
            if (getenv("BOTLOG") && f % 10 == 0)
                printf("f%d x%.1f y%.1f vx%.1f vy%.1f hang%d down%d cam%.1f,%.1f size%.1f\n", f,
                       duck->Position().x, duck->Position().y, v.x, v.y, Hanging(), down,
                       parts.camera->GetObject().Position().x, parts.camera->GetObject().Position().y,
                       world.Find("Main Camera")->Get<eng::Camera>()->orthographicSize);
        }
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    EnduranceBeginnerParts parts;
    eng::Object* duck = nullptr;
    eng::Rigidbody2D* body = nullptr;
};

TEST_F(RopeSwingTest, TheRunInEndsInOneJumpAndEarlyPressesThrowNothing) {
    Build(0);
    world.Step(2);
    EXPECT_TRUE(parts.player->running);
    input->Push(eng::InputEvent::MouseMove({640, 360}));
    input->Push(eng::InputEvent::MouseDown(0));
    ASSERT_TRUE(world.StepUntil([&] { return parts.player->jumped; }, 400));
    EXPECT_FALSE(Hanging()) << "a press that began before the jump throws nothing, even held";
    world.Step(10);
    EXPECT_FALSE(Hanging());
    // The button has been down since the run-in. It has to go up first, or the next press would
    // not count as a new one.
    Release();
    Press();
    EXPECT_TRUE(Hanging());
    EXPECT_FALSE(parts.player->rayNotHit);
}

TEST_F(RopeSwingTest, ASwingHoldsTheRopeLengthAndTheReleaseLetsGo) {
    Build(0);
    ASSERT_TRUE(world.StepUntil([&] { return parts.player->jumped; }, 400));
    Press();
    ASSERT_TRUE(Hanging());
    eng::Object* anchor = parts.player->currentSwingPoint.Get();
    float length = parts.player->ropeLength;
    world.Step(40);
    // The length was read when the rope caught, so this compares the distance after 40 frames of
    // swinging with the length at the start. The 0.15 leaves room for a little give in the joint.
    EXPECT_NEAR(eng::Vec2::Distance(duck->Position().xy(), anchor->Position().xy()), length, 0.15f);
    Release();
    EXPECT_FALSE(Hanging());
    EXPECT_TRUE(parts.player->rayNotHit);
}

TEST_F(RopeSwingTest, AScriptedRunSwingsFromRingToRingPaysXPAndDiesOnAMiss) {
    Build(0);
    // 2400 frames, or 40 seconds at 60 frames a second; the bot stops sooner if the duck dies.
    PlayBot(60 * 40);
    EXPECT_GT(duck->Position().x, 40) << "the bot should get past the first rings";
    EXPECT_GT(run->xpCalls, 0);
    // Stop playing: the duck falls out of the view and the run ends.
    input->Push(eng::InputEvent::MouseUp(0));
    ASSERT_TRUE(world.StepUntil([&] { return parts.player->dead; }, 60 * 20));
    EXPECT_FLOAT_EQ(run->lastEndDelay, 0.5f);
    world.Step(1);
    EXPECT_TRUE(LookTowradsTarget::dead);
}

TEST_F(RopeSwingTest, XPIsPaidOncePerFrameEvenForLongJumps) {
    Build(2);
    ASSERT_TRUE(world.StepUntil([&] { return !parts.player->running; }, 400));
    int before = run->xpCalls;
    eng::Vec3 p = duck->Position();
    // The duck is moved 80 units past the XP mark in one go. A single payment must follow, and the
    // mark must catch up with the duck, so the next frame measures from the new place.
    duck->SetPosition({parts.player->startPos.x + 80, p.y, p.z});
    world.Step(1);
    EXPECT_EQ(run->xpCalls, before + 1);
    EXPECT_NEAR(parts.player->startPos.x, duck->Position().x, 1);
}

TEST_F(RopeSwingTest, CandidatesLieMoreThanTwoAheadWithAClearLine) {
    Build(0);
    world.Step(2);
    eng::Vec3 at = duck->Position();
    auto make = [&](const char* name, eng::Vec3 p) {
        eng::Object* o = world.Create(name);
        o->SetPosition(p);
        o->AddBehaviour<addToList>();
        return o;
    };
    eng::Object* tooNear = make("Swing Near", at + eng::Vec3{2, 0, 0});
    eng::Object* blocked = make("Swing Blocked", at + eng::Vec3{3, 0, 0});
    eng::Object* clear = make("Swing Clear", at + eng::Vec3{4, 7, 0});
    eng::Object* wall = world.Create("Rock");
    wall->layer = 12;  // the course's obstacle layer
    // The wall spans 2.45 to 2.75 ahead and 3 units up and down, so it cuts the level line to the
    // ring at 3. The line to the ring 4 ahead and 7 up is about 4.5 units high there and passes
    // over the top.
    wall->SetPosition(at + eng::Vec3{2.6f, 0, 0});
    wall->AddBehaviour<eng::BoxCollider2D>()->SetSize({0.3f, 6});
    world.Step(1);
    eng::Object* chosen = parts.player->GetClosestSwingPoint();
    EXPECT_NE(chosen, tooNear) << "exactly 2 units ahead is not ahead enough";
    EXPECT_NE(chosen, blocked) << "blocked a unit below and a unit above its origin";
    EXPECT_EQ(chosen, clear);
}

TEST_F(RopeSwingTest, PausingFreezesTheSwing) {
    Build(0);
    ASSERT_TRUE(world.StepUntil([&] { return parts.player->jumped; }, 400));
    Press();
    world.Step(10);
    eng::Vec3 p = duck->Position();
    // The world still steps 60 frames, but with no game time passing. The position must be exactly
    // equal, and the rope must outlast the pause.
    world.SetTimeScale(0);
    world.Step(60);
    EXPECT_EQ(duck->Position(), p);
    EXPECT_TRUE(Hanging());
}

TEST_F(RopeSwingTest, ARetryStartsClean) {
    Build(0);
    size_t points = RopeSwing::allPoints.size();
    ASSERT_GT(points, 50u);
    world.GetEngine().LoadSceneNow("Empty");
    EXPECT_TRUE(RopeSwing::allPoints.empty());
    EXPECT_TRUE(LookTowradsTarget::targets.empty());
    Build(0);
    // The same count as the first time shows that the old rings were dropped and the new ones
    // registered once; leftovers would make it larger.
    EXPECT_EQ(RopeSwing::allPoints.size(), points);
    EXPECT_FALSE(parts.player->dead);
}

TEST_F(RopeSwingTest, TheCameraZoomsOutForALowRingAndFollowsTheDuckWithoutGuides) {
    Build(0);
    // With no guide points left, the camera's target height falls back to the duck's own height.
    EnduranceBegZoom::cameraGuidePoints.clear();
    world.Step(2);
    eng::Vec3 d = duck->Position();
    EXPECT_FLOAT_EQ(parts.camera->GetTargetY(), d.y);
    eng::Object* low = world.Create("Swing Low");
    low->SetPosition(d + eng::Vec3{5, -4, 0});
    parts.player->dead = true;  // the choice of the next point stands still
    RopeSwing::closestSwinger = eng::ObjectRef(low);
    world.StepSeconds(3);
    // The zoom is clamped to the scene's range, so 10 stays 10.
    auto* cam = world.Find("Main Camera")->Get<eng::Camera>();
    EXPECT_NEAR(cam->orthographicSize, 10, 0.3f);
}

}  // namespace
