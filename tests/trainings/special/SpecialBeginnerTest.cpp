// Tractor stunts with the framework's stand-in: the stage table, XP by distance, the crash and the
// wreck's end, stunts and flips, crates and hay, the shared speed multiplier, and a seeded run.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingDouble.h"
#include "training/terrain/TerrainBuilder.h"
#include "trainings/StateHash.h"
#include "trainings/special/SpecialBeginner.h"

namespace {

// Checks the tractor training in two layers: rule functions are called directly with tables of
// values, then a fixture builds the playable world at a chosen stage and steps it frame by frame.
// The tests read pay and the end of a run from the training double, and the crash and flip state
// from static fields. Those statics outlive a world, so the fixture clears them around each test
// and some tests overwrite them by hand after building. Physics and random numbers run from a
// fixed seed, which lets the last test pin a whole run.
TEST(TractorRules, StageTableAndStuntPay) {
    struct Row {
        int stage;
        float every;
        bool crates, stunts, flips, fast;
        float factor, rear, front;
    } rows[] = {{0, 5, false, false, false, false, 1, 10, 10},
                {1, 10, true, false, false, false, 1, 10, 10},
                {2, 15, true, true, false, false, 1, 10, 10},
                {3, 20, false, true, true, true, 4, 3, 2.5f},
                {4, 25, false, true, true, true, 4, 3, 2.5f}};
    // The stage number is streamed into each check, because a failure inside the loop would not
    // otherwise say which row it came from.
    for (const Row& r : rows) {
        const TractorStage& s = TractorStageFor(r.stage);
        EXPECT_EQ(s.xpEvery, r.every) << r.stage;
        EXPECT_EQ(s.crates, r.crates) << r.stage;
        EXPECT_EQ(s.stunts, r.stunts) << r.stage;
        EXPECT_EQ(s.flips, r.flips) << r.stage;
        EXPECT_EQ(s.fastBody, r.fast) << r.stage;
        EXPECT_EQ(s.wheelFactor, r.factor) << r.stage;
        EXPECT_EQ(s.rearCap, r.rear) << r.stage;
        EXPECT_EQ(s.frontCap, r.front) << r.stage;
    }
    // Stages outside 0 to 4 are clamped to the nearest end. Addresses are compared, not values, so
    // the function has to return a reference to the table's own row and not to a copy.
    EXPECT_EQ(&TractorStageFor(9), &TractorStageFor(4));
    EXPECT_EQ(&TractorStageFor(-1), &TractorStageFor(0));

    // A wheelie pays 1 XP a second up to 20 and an endo 2 a second up to 40, so 30 s of endo gives
    // 40 and not 60. The minimum is on time, not on XP: an endo of 0.5 s would come to 1 XP at its
    // rate, yet pays 0.
    struct Stunt {
        float seconds;
        bool endo;
        float xp;
    } stunts[] = {{0.9f, false, 0}, {1, false, 1},   {5, false, 5}, {25, false, 20},
                  {5, true, 10},    {0.5f, true, 0}, {30, true, 40}};
    for (const Stunt& s : stunts) EXPECT_FLOAT_EQ(TractorStuntXP(s.seconds, s.endo), s.xp) << s.seconds;

    // Angles come back between -180 and 180: 190 - 360 = -170. The 725 case needs two turns taken
    // off (725 - 720 = 5), so a single subtraction of 360 would fail here.
    EXPECT_FLOAT_EQ(TractorWrapAngle(190), -170);
    EXPECT_FLOAT_EQ(TractorWrapAngle(-190), 170);
    EXPECT_FLOAT_EQ(TractorWrapAngle(725), 5);
}

// Fixture owning one engine world at a time. The raw pointers and the parts belong to the current
// world or run, so they go stale at Fresh and must be set again by Build.
class TractorTest : public ::testing::Test {
  protected:
    void SetUp() override { Fresh(); }
    void Fresh() {
        // The old world is destroyed first. Assigning alone would construct the new one while the
        // old still existed, and the two would overlap.
        w.reset();
        w = std::make_unique<eng::TestWorld>();
        eng::AddRenderSystem(w->GetEngine());
        input = eng::Input::AddTo(w->GetEngine());
        eng::InstallPhysics(w->GetEngine());
        eng::AnimationSystem::Install(w->GetEngine());
        eng::CameraShake::Install(w->GetEngine());
        eng::StateResets::ResetAll();
        // The global generator is seeded again for each new world, so a test that calls Fresh in a
        // loop gives each case the same random sequence.
        eng::GlobalRandom().Seed(11);
    }
    // Clears the statics a second time on the way out, so a test that ends with a crashed tractor
    // leaves nothing for tests outside this fixture.
    void TearDown() override { eng::StateResets::ResetAll(); }

    // Creates the double before the world, so it is in place when the first frame runs. That one
    // frame also resets the run's statics, so a test that wants its own values must write them
    // after Build, unless the reset is what it tests.
    void Build(int stage, float progress = 0) {
        run = TrainingDouble::Create(Skills::Skill::special, TrainingInfo::Type::beginner, stage, progress);
        eng::ScreenSetup screen = eng::CreateScreen(w->GetEngine(), {0, 0, 0, 1});
        parts = BuildSpecialBeginnerWorld(w->GetEngine(), screen);
        w->Step(1);
    }
    eng::Object& Body() { return parts.tractor->GetObject(); }
    eng::Rigidbody2D* BodyRb() { return Body().Get<eng::Rigidbody2D>(); }
    // The tractor held still high above the course, its wheels hanging free: flips by hand.
    void Airborne() {
        // A kinematic body ignores gravity and contact forces, and with both velocities at zero it
        // stays where it is put. The wheels get the same treatment below, or their joints would
        // hang them from a body that cannot move.
        BodyRb()->SetKinematic(true);
        BodyRb()->SetVelocity({});
        BodyRb()->SetAngularVelocity(0);
        Body().SetPosition({Body().Position().x, 40, 0});
        for (eng::Object* wheel : {&parts.backWheel->GetObject(), &parts.frontWheel->GetObject()}) {
            wheel->Get<eng::Rigidbody2D>()->SetKinematic(true);
            wheel->SetPosition({wheel->Position().x, 40, 0});
        }
        w->Step(2);
        // The flip flags are written after the two frames above, so whatever those frames did to
        // them while the tractor was being moved is overwritten.
        TractorTilt::okayToFlipBackWheel = TractorTilt::okayToFlipFrontWheel = true;
        TractorTilt::readyToSetFlipAngle = true;
        TractorTilt::firstFlip = true;
        TractorTilt::flipped = 0;
    }
    // Turns the body `degrees` in steps of `step` degrees a frame.
    void Turn(float degrees, float step) {
        // The count is rounded because the division may land just under a whole number: 300 / 10
        // gives 30 frames. Direction comes from the sign of step alone, so Turn(400, -10) makes 40
        // frames of clockwise turning.
        const int frames = static_cast<int>(std::abs(degrees / step) + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The rotation goes in small steps with a frame after each, because a jump of 300
            // degrees in one frame looks the same as a turn of 60 the other way.
            Body().SetRotation(Body().Rotation() + step);
            w->Step(1);
        }
    }

    std::unique_ptr<eng::TestWorld> w;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    SpecialBeginnerParts parts;
};

TEST_F(TractorTest, DrivesItselfAndPaysXPOnTheStagesRhythm) {
    // The two ends of the stage table: 4 XP for each 5 units at stage 0, and 10 XP for each 25 at
    // stage 4.
    struct Case {
        int stage;
        float every, perAward;
    } cases[] = {{0, 5, 4}, {4, 25, 10}};
    for (const Case& c : cases) {
        Fresh();
        Build(c.stage);
        ASSERT_EQ(parts.tractor->levelCode, c.stage);
        const float x0 = Body().Position().x;
        w->StepSeconds(12);
        ASSERT_FALSE(TractorTilt::tractorDead) << "level ground does not crash an untouched tractor";
        const float driven = Body().Position().x - x0;
        // At least two full intervals must be covered, otherwise the count below could agree with
        // almost no driving at all.
        ASSERT_GT(driven, 2 * c.every) << "the wheels drive it right";
        // Turns XP back into a number of awards: 40 XP at 4 each is 10, which should match about
        // 50 units driven. The 1.5 of slack covers the interval still unfinished when the clock
        // stops.
        const int awards = static_cast<int>(run->xpAdded / c.perAward + 0.5f);
        EXPECT_NEAR(awards, driven / c.every, 1.5f) << c.stage;
        EXPECT_GT(BackWheelPower::distanceMultiplier, 1.05f) << "it speeds up through the run";
    }
}

// Each static is set to the opposite of its starting value before Build, so a reset that forgets
// one of them fails on its own line.
TEST_F(TractorTest, StatsAreResetOnTheFirstFrameOfEveryRun) {
    // What a run quit from the pause menu mid-crash leaves behind.
    TractorTilt::tractorDead = TractorTilt::gameOver = true;
    TractorTilt::stopTractorTilt = false;
    TractorTilt::firstFlip = false;
    TractorTilt::flipped = 200;
    BackWheelPower::distanceMultiplier = 7;
    Build(1);
    EXPECT_FALSE(TractorTilt::tractorDead);
    EXPECT_FALSE(TractorTilt::gameOver);
    EXPECT_TRUE(TractorTilt::stopTractorTilt);
    EXPECT_TRUE(TractorTilt::firstFlip);
    // The limit is just above 1 because the multiplier grows while the tractor drives, and Build
    // has already run a frame.
    EXPECT_LT(BackWheelPower::distanceMultiplier, 1.01f);
    w->StepSeconds(3);
    EXPECT_EQ(run->endCalls, 0) << "the old crash does not end the new run";
}

TEST_F(TractorTest, ACoinNeverCrashesItAnythingElseDoes) {
    Build(0);
    w->StepSeconds(1);
    // The coin is placed inside the cab's area, so it overlaps the tractor at once and the five
    // frames below are enough for the contact.
    eng::Object* coin = eng::Templates::Instantiate("Coin", Body().Position() + eng::Vec3{-0.5f, 0.8f, 0});
    ASSERT_NE(coin, nullptr);
    w->Step(5);
    EXPECT_FALSE(TractorTilt::tractorDead) << "a coin passing through the cab";
    EXPECT_EQ(run->coinsCollected, 1);

    // A crate landing on the roof is a crash (it falls moving with the tractor, so it meets the cab).
    eng::Object* crate = eng::Templates::Instantiate(special_beginner::kCrateTemplate,
                                                     Body().Position() + eng::Vec3{-0.55f, 2.2f, 0});
    // Without the tractor's own forward speed the crate would fall straight down while the cab
    // drove out from under it.
    crate->Get<eng::Rigidbody2D>()->SetVelocity({BodyRb()->Velocity().x, 0});
    ASSERT_TRUE(w->StepUntil([] { return TractorTilt::tractorDead; }, 120));
    EXPECT_TRUE(TractorTilt::gameOver);
    // This flag acts as a latch: true while a crash may still play, false once it has. It is read
    // a little after the crash so the effects have had frames to run.
    w->Step(2);
    EXPECT_FALSE(TractorTilt::stopTractorTilt) << "the crash played once";
    EXPECT_TRUE(parts.tractor->deadSmoke.Get()->ActiveSelf());
    EXPECT_FALSE(parts.tractor->moveSmoke.Get()->ActiveSelf());
    EXPECT_TRUE(parts.tractor->wince->hurt);
    // The front wheel came off: no joint holds it any more.
    for (eng::Joint2D* joint : Body().GetAll<eng::Joint2D>())
        if (!joint->GetObject().IsDestroyed() && joint->IsActive())
            EXPECT_NE(joint->ConnectedBody(), parts.frontWheel->GetObject().Get<eng::Rigidbody2D>());

    // The wreck comes to rest, the end is asked for once, and the statics are clean a second later.
    ASSERT_TRUE(w->StepUntil([&] { return run->lastEndDelay > 0; }, 60 * 6));
    // The end is requested with a one second delay, so the wreck stays dead for now. The statics
    // are checked on both sides of that second.
    EXPECT_FLOAT_EQ(run->lastEndDelay, 1);
    EXPECT_LT(BodyRb()->Velocity().Length(), 2);
    EXPECT_TRUE(TractorTilt::tractorDead);
    // Slightly over one second, so that the delayed reset has run whichever side of the exact
    // frame it falls on.
    w->StepSeconds(1.02f);
    EXPECT_FALSE(TractorTilt::tractorDead);
    EXPECT_FALSE(TractorTilt::gameOver);
    EXPECT_TRUE(TractorTilt::stopTractorTilt);
    EXPECT_LT(BackWheelPower::distanceMultiplier, 1.001f);
    // Still one call after the extra second, although the wreck has been lying at rest all that
    // time: the request is not repeated each frame.
    EXPECT_EQ(run->endCalls, 1);
}

TEST_F(TractorTest, AWreckThatKeepsSlidingOrFallsOffStillEnds) {
    Build(0);
    w->StepSeconds(1);
    TractorTilt::tractorDead = TractorTilt::gameOver = true;
    // Pushed along every frame, it never slows below 2.
    for (int f = 0; f < 60 * 4; ++f) {
        // The speed is written again before each frame because friction and contacts would
        // otherwise slow the wreck below 2 and end the run the ordinary way.
        BodyRb()->SetVelocity({6, 0});
        w->Step(1);
    }
    // A negative delay means that no end has been requested yet.
    EXPECT_LT(run->lastEndDelay, 0) << "a moving wreck still counts its distance";
    ASSERT_TRUE(w->StepUntil(
        [&] {
            BodyRb()->SetVelocity({6, 0});
            return run->lastEndDelay > 0;
        },
        60 * 2));
    // Shows which rule ended the run: the wreck was held at speed 6, and its dead time had just
    // reached the timeout. With no end after 4 s and one within 2 s more, the timeout lies between
    // about 4 and 6 s.
    EXPECT_NEAR(parts.tractor->deadTime, parts.tractor->deadTimeout, 0.1f);

    // A live tractor that drops below the course ends the run as a crash does.
    Fresh();
    Build(0);
    w->StepSeconds(0.5f);
    // Kinematic so that nothing on the course can stop it. It starts 5 units below the kill height
    // and keeps falling at 30, and the end must be requested within half a second.
    BodyRb()->SetKinematic(true);
    Body().SetPosition({Body().Position().x, parts.tractor->killHeight - 5, 0});
    BodyRb()->SetVelocity({0, -30});
    ASSERT_TRUE(w->StepUntil([&] { return run->lastEndDelay > 0; }, 30));
    EXPECT_TRUE(TractorTilt::gameOver);
}

TEST_F(TractorTest, WheeliesAndEndosPayByTheirLength) {
    Build(2);
    Airborne();  // held still, so distance pays nothing meanwhile
    TractorTilt& t = *parts.tractor;
    t.levelCode = 0;  // the probes stand aside; the test says what the wheels touch
    // Holds a stunt for a number of seconds and returns what it paid. XP is read after the closing
    // call with false, so pay given on release is counted. At 60 frames a second, 0.9 s is 54
    // steps.
    auto Hold = [&](bool endo, float seconds) {
        const float before = run->xpAdded;
        const int steps = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < steps; ++i) {
            endo ? t.EndoStep(true) : t.WheelieStep(true);
            w->Step(1);
        }
        endo ? t.EndoStep(false) : t.WheelieStep(false);
        return run->xpAdded - before;
    };
    t.WheelieStep(false);
    EXPECT_FLOAT_EQ(Hold(false, 0.9f), 0);
    EXPECT_FALSE(t.scoreWheelie) << "too short to show";
    t.WheelieStep(false);
    // The tolerance of 0.1 XP equals six frames at 1 XP a second. The endo below earns twice as
    // fast, so 0.2 there allows the same six frames. The 25 s hold can be compared exactly because
    // the cap swallows any drift.
    EXPECT_NEAR(Hold(false, 5), 5, 0.1f);
    t.WheelieStep(false);
    EXPECT_FLOAT_EQ(Hold(false, 25), 20);
    t.EndoStep(false);
    EXPECT_NEAR(Hold(true, 5), 10, 0.2f);

    // While it lasts, the label follows the tractor and counts up.
    t.WheelieStep(false);
    // 144 frames are 2.4 s, so the label reads 2 whether the time is rounded or cut off.
    for (int i = 0; i < 144; ++i) {
        t.WheelieStep(true);
        w->Step(1);
    }
    ASSERT_TRUE(t.scoreWheelie);
    auto texts = t.scoreWheelie.Get()->GetAllInChildren<eng::Text>();
    // The check reads the second text by index, so the size is asserted first. The order of the
    // label's children therefore matters to this test.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1]->text, "WHEELIE\n+2xp");
    EXPECT_NEAR(t.scoreWheelie.Get()->Child(0)->Position().x, Body().Position().x, 0.01f);
}

TEST_F(TractorTest, FlipsPayOncePerTurnAndOnlyForwardAfterTheFirst) {
    Build(3);
    Airborne();
    // 300 degrees is enough for a flip to pay; the turn need not be completed. The first one is
    // worth one coin and 4 XP.
    Turn(300, 10);
    EXPECT_EQ(run->coinsCollected, 1) << "Nice Flip";
    EXPECT_FLOAT_EQ(run->xpAdded, 4);
    ASSERT_TRUE(parts.tractor->scoreFrontFlip);
    auto texts = parts.tractor->scoreFrontFlip.Get()->GetAllInChildren<eng::Text>();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1]->text, "Nice Flip\n+4XP");

    // Totals are cumulative: 1 + 3 = 4 coins and 4 + 8 = 12 XP, so the second flip earns twice the
    // XP of the first.
    Turn(370, 10);
    EXPECT_EQ(run->coinsCollected, 4) << "Super Flip pays three coins";
    EXPECT_FLOAT_EQ(run->xpAdded, 12);

    Turn(400, -10);
    EXPECT_EQ(run->coinsCollected, 4) << "clockwise turns after the first pay nothing";

    // A backward first flip pays as well, once the tractor has landed and taken off again.
    TractorTilt::okayToFlipBackWheel = TractorTilt::okayToFlipFrontWheel = false;
    // Setting firstFlip again is what lets a clockwise turn pay, and clearing flipped below drops
    // the degrees left from the turns above.
    TractorTilt::firstFlip = TractorTilt::readyToSetFlipAngle = true;
    TractorTilt::okayToFlipBackWheel = TractorTilt::okayToFlipFrontWheel = true;
    TractorTilt::flipped = 0;
    Turn(300, -10);
    EXPECT_EQ(run->coinsCollected, 5);
    // 12 + 4 = 16, which also proves that the 400 degrees of unpaid clockwise turning added no XP.
    EXPECT_FLOAT_EQ(run->xpAdded, 16);
}

TEST_F(TractorTest, AtStage3TheSharedMultiplierStaysNearTwoAndAHalf) {
    Build(3);
    // Set after Build, which would have reset it. Three frames must bring 6 down to the stage's
    // limit of 2.5.
    BackWheelPower::distanceMultiplier = 6;
    w->Step(3);
    EXPECT_LE(BackWheelPower::distanceMultiplier, 2.5f * 1.0001f);
    // The lower bound separates limiting the value from resetting it: a return to 1 would satisfy
    // the check above but not this one.
    EXPECT_GE(BackWheelPower::distanceMultiplier, 2.49f);
    // The same factor of 4 as in the stage table. With the multiplier at 2.5 the rear wheel should
    // turn at about ten times wheelSpeed, and the sign is negative because driving right means
    // turning clockwise.
    EXPECT_EQ(parts.backWheel->levelThreeSpeed, 4);
    // The rear wheel turns at its speed times the stage's factor and the multiplier.
    EXPECT_NEAR(parts.backWheel->GetObject().Get<eng::Rigidbody2D>()->AngularVelocity(),
                -parts.backWheel->wheelSpeed * 4 * BackWheelPower::distanceMultiplier,
                parts.backWheel->wheelSpeed * 0.1f);
}

TEST_F(TractorTest, ASmashedCratePaysAndBreaksIntoPlanks) {
    Build(1);
    w->StepSeconds(0.5f);
    eng::Object* crate = eng::Templates::Instantiate(special_beginner::kCrateTemplate,
                                                     Body().Position() + eng::Vec3{3.5f, 0, 0});
    ASSERT_NE(crate, nullptr);
    // The crate is destroyed when it is smashed. The reference then reads as empty, where the raw
    // pointer would dangle.
    eng::ObjectRef ref(crate);
    ASSERT_TRUE(w->StepUntil([&] { return !ref; }, 60 * 5)) << "the tractor drives into it";
    EXPECT_FALSE(TractorTilt::tractorDead) << "the bonnet smashes crates";
    EXPECT_EQ(run->coinsCollected, 1);
    // At least 5 and not exactly 5, because driving to the crate can also earn distance XP at this
    // stage.
    EXPECT_GE(run->xpAdded, 5);
    int planks = 0;
    // An object marked as destroyed can still be listed, so it is left out. The comparison adds 1
    // or 0 to the count for each object.
    w->GetEngine().ForEachObject([&](eng::Object& o) { planks += o.name == "Plank" && !o.IsDestroyed(); });
    EXPECT_EQ(planks, 3);
}

TEST_F(TractorTest, HayBurstsUnderACrateAndComesLooseForTheDuck) {
    Build(0);
    // Placed high up and behind the tractor, which drives right, so only the pusher and the crate
    // made here reach the bales.
    eng::Object* bale = eng::Templates::Instantiate("Tractor Hay Bale", {-30, 20, 0});
    ASSERT_NE(bale, nullptr);
    auto* hay = bale->Get<HayBale>();
    eng::Object* pusher = w->GetEngine().CreateObject("Pusher");
    pusher->tag = "Vavo";
    pusher->SetPosition({-31.4f, 20, 0});
    // Gravity is off so the pusher travels level. Its 1 by 1 box starts 1.4 units left of the
    // bale's centre and moves right at 4.
    pusher->AddBehaviour<eng::Rigidbody2D>()->SetGravityScale(0);
    pusher->AddBehaviour<eng::BoxCollider2D>()->SetSize({1, 1});
    pusher->Get<eng::Rigidbody2D>()->SetVelocity({4, 0});
    ASSERT_TRUE(w->StepUntil([&] { return hay->pushed; }, 60));
    // Zero means that every frozen axis has been released, so the bale now moves freely.
    EXPECT_EQ(bale->Get<eng::Rigidbody2D>()->Constraints(), 0);

    // A bale still held in place bursts under a falling crate.
    bale = eng::Templates::Instantiate("Tractor Hay Bale", {-40, 20, 0});
    // A second bale is needed, since the first has already come loose and the burst is for one
    // still held. Both objects are watched through references because both are destroyed on
    // impact.
    eng::ObjectRef ref(bale);
    eng::Object* crate =
        eng::Templates::Instantiate(special_beginner::kCrateTemplate, bale->Position() + eng::Vec3{0, 2, 0});
    eng::ObjectRef crateRef(crate);
    ASSERT_TRUE(w->StepUntil([&] { return !ref; }, 120));
    EXPECT_FALSE(crateRef);
    bool burst = false;
    w->GetEngine().ForEachObject([&](eng::Object& o) { burst |= o.name == "Hay Burst"; });
    EXPECT_TRUE(burst);
}

TEST_F(TractorTest, DecorationsShowByProgress) {
    // At progress 0.9, the first is hidden because 0.9 is above 0.5 and the second because 0.9 is
    // below 0.95. The third must stay visible, which catches a component that hides whatever the
    // value is.
    Build(0, 0.9f);
    eng::Object* a = w->GetEngine().CreateObject("Above");
    a->AddBehaviour<HideIfProgressAboveValue>()->value = 0.5f;
    eng::Object* b = w->GetEngine().CreateObject("Below");
    b->AddBehaviour<HideIfProgressBelowValue>()->value = 0.95f;
    eng::Object* c = w->GetEngine().CreateObject("Shown");
    c->AddBehaviour<HideIfProgressBelowValue>()->value = 0.5f;
    w->Step(1);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(c->ActiveSelf());
}

TEST_F(TractorTest, TheCameraLooksAheadAndZoomsOutWithSpeed) {
    Build(3);
    eng::Camera* camera = parts.camera->GetObject().Get<eng::Camera>();
    const float startSize = camera->orthographicSize;
    w->StepSeconds(6);
    // Six seconds give far more than ten frames, so a size of exactly 10 shows that old samples
    // are dropped as new ones arrive.
    EXPECT_EQ(parts.camera->last10Speeds.size(), 10u);
    EXPECT_GT(parts.camera->AverageOfLast10Speeds(), 5);
    EXPECT_GT(camera->orthographicSize, startSize + 1) << "faster shows more";
    EXPECT_GT(parts.camera->GetObject().Position().x, Body().Position().x) << "it looks ahead";
}

// A seeded run at stage 2 with no input: where the tractor ends, how far it went and what it paid
// is pinned, so a change to the physics, the course or the tuning shows here.
TEST_F(TractorTest, ASeededRunEndsInTheSameState) {
    Build(2);
    // Stops at 40 s or at a crash, whichever comes first. The dead flag in the pinned text tells
    // the two apart.
    for (int f = 0; f < 40 * 60 && !TractorTilt::tractorDead; ++f) w->Step(1);
    training_test::StateHash hash;
    const eng::Vec3 at = Body().Position();
    hash.Mix(at.x);
    hash.Mix(at.y);
    hash.Mix(Body().Rotation());
    hash.Mix(run->xpAdded);
    // The comparison uses text rounded to one decimal, so tiny floating point differences do not
    // fail it. The hash of the raw values appears in the failure message but is not compared.
    char state[160];
    std::snprintf(state, sizeof state, "x %.1f y %.1f xp %.0f coins %d dead %d", at.x, at.y, run->xpAdded,
                  run->coinsCollected, TractorTilt::tractorDead ? 1 : 0);
    // A coarse check ahead of the exact one: if this fails too, the tractor barely got going, and
    // the tuning did not merely shift.
    EXPECT_GT(at.x, 100) << state;
    EXPECT_STREQ(state, "x 184.7 y 1.8 xp 122 coins 34 dead 0")
        << "golden state of the seeded run, hash " << hash.value;
}

}  // namespace
