// Whole rides of "Health Pro" inside the real training frame, by keyboard alone: pedalling pays XP
// for new ground and a crash ends the run onto the results a second later; a retry starts clean;
// the pause freezes the ride; each stage brings its own vehicle; the arcade plays it; and a seeded
// ride replays exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "profile/Player.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"
#include "trainings/ArcadeOpens.h"
#include "trainings/StateHash.h"
#include "trainings/TrainingRunFixture.h"
#include "trainings/health/HealthPro.h"
#include "trainings/health/HealthProTrack.h"

namespace {

class HealthProRun : public training_test::TrainingRun {
  protected:
    HealthProRun() : TrainingRun("Health Pro", 108) {}
    // Returns the ride's controller, or null if the run did not come up, which is why the tests
    // assert on it first. The levels used go from 55 to 95 in tens, one for each of the five
    // stages.
    HealthPro* Start(int level) { return StartRunOf<HealthPro>(level); }
};

TEST_F(HealthProRun, PedallingPaysForNewGroundAndACrashEndsTheRunOntoTheResults) {
    ASSERT_NE(Start(55), nullptr);
    HealthProBike* bike = HealthProBike::instance.Get();
    ASSERT_NE(bike, nullptr);
    // Position and XP are taken before any riding, since both checks below measure growth and not
    // absolute values.
    const float startX = bike->GetObject().Position().x;
    const float xpBefore = Player::GetXP(Skills::Skill::health);
    world.StepSeconds(4);
    EXPECT_GT(bike->GetObject().Position().x, startX + 10) << "pedalled to the right";
    EXPECT_GT(Player::GetXP(Skills::Skill::health), xpBefore);
    EXPECT_GT(bike->pedalSpeed, 650) << "the pedalling speeds up";
    // The crash has to come from the Kill below. Had the ride already ended by itself, the timing
    // checks after it would mean nothing.
    ASSERT_FALSE(TrainingGame::IsDead());

    bike->Kill(bike->GetObject().Position());
    EXPECT_TRUE(bike->dead);
    // Thirty steps are half a second, inside the one-second delay between the crash and the
    // results.
    world.Step(30);
    EXPECT_FALSE(ResultsShown()) << "a moment to see the crash";
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
}

TEST_F(HealthProRun, HoldingTheActionBrakesTheWheels) {
    ASSERT_NE(Start(55), nullptr);
    HealthProBike* bike = HealthProBike::instance.Get();
    world.StepSeconds(2);
    // Pedalling to the right spins the wheel in the negative direction, so this is a negative
    // number.
    const float rolling = bike->frontWheel.Spin();
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step(20);
    // Greater means slower here: from a rolling spin of -400, a braked wheel must have come up
    // above -200 after 20 steps.
    EXPECT_GT(bike->frontWheel.Spin(), rolling * 0.5f) << "the locked wheels only slide";
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    world.Step(10);
    EXPECT_LT(bike->frontWheel.Spin(), -10) << "pedalling again";
}

TEST_F(HealthProRun, EachStageRidesItsOwnVehicle) {
    struct Row {
        int level;
        bool coaster;
        bool trailer;
        int cars;
    };
    // Three bike stages and two coaster stages. The trailer comes with the second and third bikes,
    // and the back carts only with the five-car coaster.
    for (const Row& row : {Row{55, false, false, 0}, Row{65, false, true, 0}, Row{75, false, true, 0},
                           Row{85, true, false, 3}, Row{95, true, false, 5}}) {
        SCOPED_TRACE(row.level);
        HealthPro* ride = Start(row.level);
        ASSERT_NE(ride, nullptr);
        world.Step(2);
        // Both sets are part of the scene and exactly one is active, together with its own ground
        // or background. Bike and coaster flags must therefore be opposites.
        EXPECT_EQ(ride->coaster.Get()->ActiveSelf(), row.coaster);
        EXPECT_EQ(ride->bike.Get()->ActiveSelf(), !row.coaster);
        EXPECT_EQ(ride->terrainCoaster.Get()->ActiveSelf(), row.coaster);
        EXPECT_EQ(ride->bgBike.Get()->ActiveSelf(), !row.coaster);
        if (row.coaster) {
            HealthProCoaster* coaster = HealthProCoaster::instance.Get();
            ASSERT_NE(coaster, nullptr);
            EXPECT_EQ(coaster->totalCars, row.cars);
            for (auto& back : coaster->backCarts) EXPECT_EQ(back.Get()->ActiveSelf(), row.cars == 5);
        } else {
            HealthProBike* bike = HealthProBike::instance.Get();
            ASSERT_NE(bike, nullptr);
            EXPECT_EQ(bike->trailer.Get()->ActiveSelf(), row.trailer);
            // The instance is still null because the inactive coaster has not run its start code.
            // Code that may run in a bike stage has to expect that.
            EXPECT_EQ(HealthProCoaster::instance.Get(), nullptr) << "the other set never starts";
        }
        // All five runs share one world, so the run is ended and given two steps before the next
        // one starts.
        TrainingGame::EndGame();
        world.Step(2);
    }
}

TEST_F(HealthProRun, ARetryStartsClean) {
    ASSERT_NE(Start(95), nullptr);
    world.StepSeconds(2);
    HealthProCoaster* coaster = HealthProCoaster::instance.Get();
    ASSERT_NE(coaster, nullptr);
    // The first run is damaged on purpose, down to one car and then none, so that anything carried
    // into the second run shows.
    coaster->Explode2({});
    EXPECT_EQ(coaster->carCount, 1);
    coaster->ExplodeAll();
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
    TrainingGame::instance->Retry();
    // The scene name can already match while the transition is still running, so both conditions
    // are awaited.
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Health Pro" && !Transition::isTransitioning; }, 600));
    world.StepSeconds(0.6f);
    Key(eng::Key::Space);
    // The instance must be fetched again: the pointer from before the retry belongs to the earlier
    // load of the scene.
    HealthProCoaster* again = HealthProCoaster::instance.Get();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->dead);
    EXPECT_EQ(again->carCount, 5);
    EXPECT_EQ(again->deathExplosion.WholeCars(), 5);
    EXPECT_FALSE(TrainingGame::IsDead());
    // A static flag does not go away with the scene, so it needs an explicit reset between runs.
    EXPECT_FALSE(JointBreakVFX::gameOver);
    // The list of pits is static too. An entry left over from the first run would refer to a
    // destroyed object and test as false.
    for (const auto& area : StuckArea::stuckAreas) EXPECT_TRUE(area) << "only this run's pits";
}

TEST_F(HealthProRun, ThePauseFreezesTheRide) {
    ASSERT_NE(Start(55), nullptr);
    HealthProBike* bike = HealthProBike::instance.Get();
    world.StepSeconds(1.5f);
    TrainingGame::instance->Pause();
    world.Step(1);
    // Without a real pause the equalities below would fail for the wrong reason, so the time scale
    // is asserted first.
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    const eng::Vec3 at = bike->GetObject().Position();
    const float pedal = bike->pedalSpeed;
    // Two seconds of steps are still run while paused. Neither the body nor the script's own pedal
    // speed may move on in them.
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(bike->GetObject().Position().x, at.x);
    EXPECT_FLOAT_EQ(bike->pedalSpeed, pedal);
}

TEST_F(HealthProRun, TheArcadePlaysIt) {
    ExpectTheArcadeOpens(world, Skills::Skill::health, "Health Pro", TrainingInfo::Type::pro);
}

TEST_F(HealthProRun, TheCoasterLosesItsBackCarsAndEndsOnlyWhenNoCarIsLeft) {
    ASSERT_NE(Start(95), nullptr);
    world.StepSeconds(1);
    HealthProCoaster* coaster = HealthProCoaster::instance.Get();
    auto& boom = coaster->deathExplosion;
    // Car numbers start at 1, so 0, -2 and 6 are all out of range and must change nothing.
    boom.Explode(0);
    boom.Explode(-2);
    boom.Explode(6);
    EXPECT_EQ(boom.WholeCars(), 5) << "no car has a number below 1 or above 5";

    // A coupling numbered 3 breaks cars 3 to 5; the ride goes on with the front two.
    CoasterLink* third = nullptr;
    // Couplings are told apart by id alone, so all of them in the world are searched.
    for (CoasterLink* link : world->FindAll<CoasterLink>())
        if (link->id == 3) third = link;
    ASSERT_NE(third, nullptr);
    third->Break();
    EXPECT_EQ(boom.WholeCars(), 2);
    // The array starts at 0 while the numbers start at 1: cars[0] and cars[1] are cars 1 and 2,
    // the ones ahead of coupling 3.
    EXPECT_FALSE(boom.cars[0].broken || boom.cars[1].broken);
    // carCount and WholeCars are kept apart: breaking a coupling lowers the second from 5 to 2 and
    // leaves the first at 5.
    EXPECT_EQ(coaster->carCount, 5) << "a coupling leaves the count as it was";
    EXPECT_FALSE(coaster->dead);
    coaster->Explode2({});
    EXPECT_EQ(coaster->carCount, 1);
    // Explode3 after Explode2 must not raise the count again, so the order of the two break-ups
    // cannot bring cars back.
    coaster->Explode3({});
    EXPECT_EQ(coaster->carCount, 1);
    EXPECT_FALSE(coaster->dead);

    // A break-up that reaches the front car leaves nothing to ride: the run ends a second later.
    eng::Object* o = world->CreateObject("Front Coupling");
    auto* front = o->AddBehaviour<CoasterLink>();
    // The id has to be set before Break, as it decides how far the damage goes. With 1, cars 1 to
    // 5 all break.
    front->id = 1;
    front->Break();
    EXPECT_EQ(boom.WholeCars(), 0);
    EXPECT_TRUE(coaster->dead);
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 3));
}

TEST_F(HealthProRun, ATrapdoorCountsAsBlockedOnlyWhileTheBikeTouchesIt) {
    ASSERT_NE(Start(65), nullptr);
    HealthProBike* bike = HealthProBike::instance.Get();
    eng::Object* flap = world->CreateObject("Test Flap");
    flap->SetPosition({200, 50, 0});
    // A kinematic body is not pulled down by gravity, so the flap stands still until the test says
    // otherwise.
    flap->AddBehaviour<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    flap->AddBehaviour<eng::HingeJoint2D>();
    auto* door = flap->AddBehaviour<Trapdoor>();
    world.StepSeconds(2);
    EXPECT_FALSE(bike->dead) << "a flap standing still with nothing on it crashes nobody";

    // The contact is made up by hand with the bike's own body and object, so the timing starts at
    // a known step.
    eng::Collision2D touch;
    touch.otherBody = bike->GetObject().Get<eng::Rigidbody2D>();
    touch.otherObject = &bike->GetObject();
    door->OnCollisionBegin(touch);
    // No end of contact is reported, so the bike counts as touching throughout. It is alive after
    // 0.8 s and dead by 1.2 s, which brackets the limit.
    world.StepSeconds(0.8f);
    EXPECT_FALSE(bike->dead) << "timed from the first touch";
    world.StepSeconds(0.4f);
    EXPECT_TRUE(bike->dead);
}

TEST_F(HealthProRun, AStuckAreaHoldsOnlyWhatIsStrictlyInside) {
    ASSERT_NE(Start(55), nullptr);
    eng::Object* o = world->CreateObject("Pit");
    o->SetPosition({300, 0, 0});
    auto* area = o->AddBehaviour<StuckArea>();
    // One step lets the new area register itself before it is asked about.
    world.Step(1);
    // The pit is centred on (300, 0) and reaches 5 units each way, so 304.9 is in, while 305 and
    // -5 lie exactly on the border.
    EXPECT_TRUE(StuckArea::AnyContains({304.9f, 4.9f, 0}));
    EXPECT_FALSE(StuckArea::AnyContains({305, 0, 0})) << "the border is outside";
    EXPECT_FALSE(StuckArea::AnyContains({300, -5, 0}));
    // A destroyed area has to leave the static list, or its old place would go on holding
    // vehicles.
    world->Destroy(&area->GetObject());
    world.Step(1);
    EXPECT_FALSE(StuckArea::AnyContains({300, 0, 0}));
    // The values fit the size of the speed divided by 40 and rounded half to even: 20 gives 0.5
    // and so 0, 100 gives 2.5 and so 2, and -120 gives 3.
    EXPECT_EQ(health_pro::BlurAngle(20), 0);
    EXPECT_EQ(health_pro::BlurAngle(100), 2) << "2.5 rounds to even";
    EXPECT_EQ(health_pro::BlurAngle(-120), 3);
}

TEST_F(HealthProRun, ALoopSwapsItsHalvesOnceTheVehicleHasComeOverTheTop) {
    for (int level : {65, 95}) {
        SCOPED_TRACE(level);
        ASSERT_NE(Start(level), nullptr);
        // Levels below 85 ride the bike. The flag picks the vehicle here and also tells the loop
        // which one to watch.
        const bool bike = level < 85;
        eng::Object* vehicle = bike ? &HealthProBike::instance.Get()->GetObject()
                                    : &HealthProCoaster::instance.Get()->GetObject();
        eng::Object* o = world->CreateObject("Test Loop");
        // The centre starts 200 units behind the vehicle, far on the wrong side for a swap, so
        // arming the loop cannot complete it.
        o->SetPosition({vehicle->Position().x - 200, 40, 0});
        eng::Object* left = world->CreateObject("Left", o);
        eng::Object* right = world->CreateObject("Right", o);
        // The loop starts with its right half solid and its left half off. The swap at the end
        // turns both round.
        left->SetActive(false);
        auto* loop = o->AddBehaviour<Loop>();
        loop->bike = bike;
        loop->leftSideCollider.Bind(left);
        loop->rightSideCollider.Bind(right);
        world.Step(2);
        EXPECT_FALSE(loop->done) << "not armed yet";
        // Arming is normally part of the ride. Setting it by hand tests the second condition, the
        // vehicle's place, by itself.
        loop->halfwayThere = true;
        world.Step(1);
        EXPECT_FALSE(loop->done) << "armed, but the vehicle has not come back over the top";
        // The swap waits for the vehicle to be left of the centre (3 units for the coaster).
        o->SetPosition({vehicle->Position().x + (bike ? 0.5f : 2.5f), 40, 0});
        world.Step(1);
        EXPECT_EQ(loop->done, bike) << "the coaster needs its centre 3 units past";
        // At 3.5 units both limits are passed. The bike's loop was done already and must stay
        // done.
        o->SetPosition({vehicle->Position().x + 3.5f, 40, 0});
        world.Step(1);
        EXPECT_TRUE(loop->done);
        EXPECT_TRUE(left->ActiveSelf());
        EXPECT_FALSE(right->ActiveSelf());
        TrainingGame::EndGame();
        world.Step(2);
    }
}

// Left to pedal on its own, the coaster has the speed for what the track lays before it: every loop
// it passes it has gone round (the halves swapped), and it never sits still for long.
TEST_F(HealthProRun, AnUnbrakedCoasterRoundsEveryLoopItPasses) {
    int passed = 0;
    for (int level : {85, 95}) {
        SCOPED_TRACE(level);
        // Each level gets a fresh world and seed. The calls come in pairs, so the framework's own
        // SetUp before and TearDown after still balance.
        TearDown();
        SetUp();
        HealthPro* ride = Start(level);
        ASSERT_NE(ride, nullptr);
        HealthProCoaster* coaster = HealthProCoaster::instance.Get();
        int stillFor = 0, longestStill = 0;
        // At most 75 seconds of riding at 60 steps a second. A crash ends the loop early and then
        // fails the check after it.
        for (int f = 0; f < 60 * 75 && !coaster->dead && !TrainingGame::IsDead(); ++f) {
            world.Step(1);
            const float x = coaster->GetObject().Position().x;
            for (Loop* loop : world->FindAll<Loop>()) {
                // A loop is judged only once the coaster is 8 units beyond its centre. Loops meant
                // for the bike are skipped.
                if (x < loop->GetObject().Position().x + 8 || loop->bike) continue;
                EXPECT_TRUE(loop->done) << "the loop at x " << loop->GetObject().Position().x;
                // The arming flag doubles as the mark for a loop not yet counted, so a loop that
                // was passed without being armed adds nothing to the total.
                if (!loop->halfwayThere) continue;
                loop->halfwayThere = false;  // counted once
                ++passed;
            }
            // Counts steps in a row below a speed of 1 and starts over at any faster step, so only
            // one long halt can reach the limit of three seconds.
            stillFor =
                coaster->GetObject().Get<eng::Rigidbody2D>()->Velocity().Length() < 1 ? stillFor + 1 : 0;
            longestStill = std::max(longestStill, stillFor);
        }
        EXPECT_FALSE(TrainingGame::IsDead()) << "over a minute of riding without a crash";
        EXPECT_LT(longestStill, 60 * 3) << "never stalled";
        EXPECT_GT(ride->distance, 250) << "well down the track";
    }
    // The total runs over both levels. Without it the loop checks could pass on rides that met no
    // loop at all.
    EXPECT_GE(passed, 2) << "the rides met loops";
}

// The same seed and the same presses ride the same ride, from a fresh load in the same world: every
// body of the set ends where it ended before.
TEST_F(HealthProRun, ASeededRideReplaysExactly) {
    for (int level : {75, 95}) {
        SCOPED_TRACE(level);
        // Resets the whole fixture before riding, so both calls start from the same seed and
        // nothing is left of the ride before.
        auto ride = [&] {
            TearDown();
            SetUp();
            HealthPro* controller = Start(level);
            for (int f = 0; f < 60 * 12; ++f) {
                // The brake is held for 20 steps out of every 150. The last press falls on step
                // 700 and its release would come at 720, so the ride ends while braking.
                if (f % 150 == 100) input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
                if (f % 150 == 120) input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
                world.Step(1);
            }
            training_test::StateHash hash;
            hash.Mix(controller->distance);
            // In order of place, not of the engine's slots.
            std::vector<std::array<float, 3>> poses;
            // Only active dynamic bodies are hashed, since those are the ones the simulation
            // itself moves.
            for (eng::Rigidbody2D* body : world->FindAll<eng::Rigidbody2D>())
                if (body->GetObject().ActiveInHierarchy() && body->GetBodyType() == eng::BodyType::Dynamic) {
                    const eng::Vec3 p = body->GetObject().Position();
                    poses.push_back({p.x, p.y, body->GetObject().Rotation()});
                }
            // Arrays compare element by element, so poses are ordered by x, then y, then rotation.
            // The engine may then list its bodies in any order without changing the hash.
            std::sort(poses.begin(), poses.end());
            for (const auto& pose : poses)
                for (float v : pose) hash.Mix(v);
            return hash.value;
        };
        const uint64_t first = ride();
        // The hash also goes into the test report, where it can be compared between runs. The test
        // itself compares only the two rides made here.
        RecordProperty("state_hash_" + std::to_string(level), std::to_string(first));
        EXPECT_EQ(ride(), first);
    }
}

}  // namespace
