// The ride's older vehicles without the frame: the coaster wheel's restart after a brake, the
// whole-vehicle controller standing still in the pause and braking in the air, a crate that never
// leaves its stack, the track-shape tool's waves, and each look-at ride rolling and paying XP.
#include <gtest/gtest.h>

#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/PathTerrain.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/TrainingRunFixture.h"
#include "trainings/health/HealthProOlder.h"

namespace {

// The run fixture's world, systems and seed, with no scene loaded: these build their own objects.
class HealthProOlder : public training_test::TrainingRun {
  protected:
    HealthProOlder() : TrainingRun("Health Pro", 110) {}
    // Makes a named object with a rigid body and nothing else. Colliders and scripts are left to
    // each test, so a body without them simply falls under gravity.
    eng::Rigidbody2D* Body(const char* name, eng::Vec3 at = {}) {
        eng::Object* o = world->CreateObject(name);
        o->SetPosition(at);
        return o->AddBehaviour<eng::Rigidbody2D>();
    }
};

TEST_F(HealthProOlder, ACoasterWheelRestartsFromTheSpeedItBrakedAt) {
    TrainingDouble::Create(Skills::Skill::health, TrainingInfo::Type::pro, 4);
    struct Row {
        float speed, multiplier, restart;
    };
    // The two restarts are not in one proportion: 20 gives -2000, which is 100 per unit of speed,
    // while 35 gives -3600 and not -3500. Both rows are needed to pin the rule down.
    for (const Row& row : {Row{35, 1.2f, -3600}, Row{20, 1.2f, -2000}}) {
        eng::Rigidbody2D* rb = Body("Coaster Wheel", {0, 100, 0});
        // Without gravity the body keeps the purely horizontal velocity the test gives it.
        rb->SetGravityScale(0);
        auto* wheel = rb->GetObject().AddBehaviour<RollerCoasterWheel>();
        world.Step(1);
        input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
        rb->SetVelocity({row.speed, 0});
        world.Step(1);
        EXPECT_EQ(wheel->newMotorSpeed, 0);
        // The multiplier, the velocity and the remembered speed are all put back by hand after the
        // braking step, so the restart depends on the row's numbers alone.
        wheel->basicSpeedIncreaseMultiplier = row.multiplier;
        rb->SetVelocity({row.speed, 0});
        wheel->oldVel = row.speed;
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
        world.Step(1);
        EXPECT_NEAR(wheel->newMotorSpeed, row.restart, 1) << row.speed;
        // The wheel goes before the next row builds its own, so only one coaster wheel reacts to
        // the key at a time.
        world->Destroy(&rb->GetObject());
    }
}

TEST_F(HealthProOlder, TheWholeVehicleStandsStillInThePauseAndBrakesInTheAir) {
    TrainingDouble::Create(Skills::Skill::health, TrainingInfo::Type::pro, 0);
    eng::Rigidbody2D* rb = Body("bike", {0, 50, 0});
    eng::Rigidbody2D* w1 = Body("Front Wheel", {1, 50, 0});
    eng::Rigidbody2D* w2 = Body("Back Wheel", {-1, 50, 0});
    auto* drive = rb->GetObject().AddBehaviour<HealthProPhysics>();
    drive->rb = rb;
    drive->wheel = w1;
    drive->wheel2 = w2;
    world.Step(2);
    // Taken after two running steps, so the pause is compared with a value the drive has already
    // worked on.
    const float grown = drive->multiplier;
    eng::Time::SetTimeScale(0);
    world.Step(30);
    EXPECT_FLOAT_EQ(drive->multiplier, grown) << "nothing grows in the pause";
    eng::Time::SetTimeScale(1);
    world.Step(20);
    const float spinning = drive->currentAngVel;
    // Driving forward is a negative angular velocity, here as in the other wheel tests.
    EXPECT_LT(spinning, 0);
    // The contact flags are statics. Clearing both puts the vehicle in the air as far as the drive
    // is concerned, whatever the bodies touch.
    HealthProPhysics::frontWheelContact = HealthProPhysics::backWheelContact = false;
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step(3);
    EXPECT_FLOAT_EQ(drive->currentAngVel, spinning) << "in the air the wheels keep their spin";
    EXPECT_FLOAT_EQ(rb->GravityScale(), 10);
    // Space is still held from above, so contact of a single wheel is enough for the brake to stop
    // the spin on the next step.
    HealthProPhysics::frontWheelContact = true;
    world.Step(1);
    EXPECT_FLOAT_EQ(drive->currentAngVel, 0);
}

TEST_F(HealthProOlder, ACrateThatNeverLeavesItsStackNeverBursts) {
    eng::Object* stack = world->CreateObject("Crate Stack");
    eng::Rigidbody2D* crate = Body("Crate Piece", {0, 1, 0});
    crate->GetObject().AddBehaviour<eng::BoxCollider2D>();
    auto* breaker = crate->GetObject().AddBehaviour<CrateBreak>();
    // The binding tells the crate which stack it belongs to. Until crateFree is set, an impact
    // does not break it.
    breaker->crates.Bind(stack);
    eng::Object* floor = world->CreateObject("Floor");
    floor->SetPosition({0, -1, 0});
    // The floor's centre is at -1 and it is 1 high, so its top lies at -0.5 and the crate drops
    // onto it from 1.
    floor->AddBehaviour<eng::BoxCollider2D>()->SetSize({20, 1});
    world.Step(60);
    EXPECT_FALSE(breaker->crateFree);
    EXPECT_NE(world.Find("Crate Piece"), nullptr) << "landing in its own stack breaks nothing";
    // Lifting the crate well away from its stack sets crateFree on the next step, and the fall
    // that follows is then hard enough to burst it.
    crate->GetObject().SetPosition({0, 8, 0});
    world.Step(1);
    EXPECT_TRUE(breaker->crateFree);
    ASSERT_TRUE(world.StepUntil([&] { return world.Find("Crate Piece") == nullptr; }, 120));
    // Neither the stack nor the floor has a rigid body and the crate is gone, so the three bodies
    // found can only be planks.
    EXPECT_EQ(world->FindAll<eng::Rigidbody2D>().size(), 3u) << "three planks fly";
}

TEST_F(HealthProOlder, TheTrackToolAddsAWholeWaveOrHalfOfOne) {
    eng::Object* o = world->CreateObject("Track");
    auto* path = o->AddBehaviour<eng::TerrainPath>();
    // The tool appends to the points already there: this one start point plus 18 steps makes the
    // 19 points expected below.
    path->SetPoints({{0, 0}});
    auto* tool = o->AddBehaviour<RollerCoasterGenerator>();
    tool->Reset();
    EXPECT_EQ(tool->steps, 18);
    tool->Add();
    ASSERT_EQ(path->Points().size(), 19u);
    EXPECT_NEAR(path->Points().back().x, 25, 1e-4f);
    EXPECT_NEAR(path->Points().back().y, 0, 1e-4f);
    // Point 9 is the middle of the 18 steps, where the wave is at its lowest.
    EXPECT_NEAR(path->Points()[9].y, -10, 1e-4f) << "a full dip reaches twice its height down";
    tool->slopeType = RollerCoasterGenerator::SlopeType::HalfUp;
    tool->Add();
    // A half wave uses 9 of the 18 steps, so it adds 9 points, and Remove takes away exactly those
    // and returns to 19.
    EXPECT_EQ(tool->usedSteps, 9);
    EXPECT_NEAR(path->Points().back().y, 10, 1e-4f) << "half a hump ends at its top";
    tool->Remove();
    EXPECT_EQ(path->Points().size(), 19u) << "Remove undoes Add";
}

// Joins the fixture with a test parameter, so the same ride body runs once per stage and GetParam
// gives the stage number.
class HealthProOlderRide : public HealthProOlder, public ::testing::WithParamInterface<int> {};

TEST_P(HealthProOlderRide, RollsAlongAndPaysXP) {
    const int stage = GetParam();
    auto* run = TrainingDouble::Create(Skills::Skill::health, TrainingInfo::Type::pro, stage);
    eng::ScreenSetup screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
    BuildHealthProOlderWorld(world.GetEngine(), screen.mainCamera->GetObject(), stage);
    // No key is pushed in these 20 seconds, so the XP must come from the vehicle rolling by
    // itself.
    world.StepSeconds(20);
    EXPECT_GT(run->xpAdded, 0);
}
// Three separate tests, one per listed stage, each with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Stages, HealthProOlderRide, ::testing::Values(0, 2, 4));

}  // namespace
