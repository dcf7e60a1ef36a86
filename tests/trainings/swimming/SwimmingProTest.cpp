// Swimming Pro's duck, camera and hazards with the framework's stand-in around them: the stage
// table, the turn ramp, XP by the second, mine batches, the coin band, the torpedo interval and its
// floor, the shark's aim, mine arming, what torpedoes and sharks do to each other by stage, and the
// death that ends the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/util/ExtensionMethods.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/StateHash.h"
#include "trainings/swimming/SwimmingPro.h"

namespace {

// Checks the rules of the duck, camera, release, mines, torpedoes and sharks one at a time, with a
// TrainingDouble in place of the real training frame to record XP and end calls. Build makes the
// double, then the screen and the world, and runs one frame so that the first hazards exist. Most
// tests then Clear the water, place hazards with Make and call the contact handlers directly with
// a hand-made Contact, so the outcome does not hang on physics bringing two bodies together. A
// test that builds several stages loads "Empty" and resets the statics between them.
class SwimmingPro : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        input = eng::InstallPlaySystems(world.GetEngine()).input;
        eng::GlobalRandom().Seed(56);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }

    // The double carries the stage, so it comes before the world built around it. After the one
    // step the first torpedo, shark or mine batch of that stage is already there.
    void Build(int stage) {
        run = TrainingDouble::Create(Skills::Skill::swimming, TrainingInfo::Type::pro, stage);
        screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        parts = BuildSwimmingProWorld(world.GetEngine(), screen);
        duck = parts.player;
        world.Step(1);
    }
    // Searches the scene anew on each call, so a count taken after a step shows what that step
    // removed.
    template <class T>
    std::vector<T*> All() {
        return world->FindAll<T>();
    }
    // A hazard of the scene's own, at a place and heading, its first frame run.
    eng::Object* Make(const char* objectTemplate, eng::Vec2 at, float rotation = 0) {
        eng::Object* o = eng::Templates::Instantiate(objectTemplate, eng::Vec3{at.x, at.y, 0}, rotation);
        // This frame runs for the whole scene, not just the new object: timers advance and other
        // hazards move as well.
        world.Step(1);
        return o;
    }
    // Fills in only the other object and the trigger flag; every other field keeps its default.
    static eng::Collision2D Contact(eng::Object* other, bool trigger = false) {
        eng::Collision2D c;
        c.otherObject = other;
        c.trigger = trigger;
        return c;
    }
    // Takes out torpedoes and sharks but leaves mines and coins. The release keeps running, so a
    // test that needs empty water for longer also raises its interval.
    void Clear() {
        for (TorpedoScript* t : All<TorpedoScript>()) world->Destroy(&t->GetObject());
        for (SharkMovement* s : All<SharkMovement>()) world->Destroy(&s->GetObject());
        world.Step(1);
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    eng::ScreenSetup screen;
    SwimmingProParts parts;
    VavoTorpedoSwimming* duck = nullptr;
};

TEST(SwimmingProStages, EachStageAddsOrChangesAHazard) {
    struct Row {
        bool fuse, collide, sharks, mines;
    };
    // By stage from 0 to 4: the fuse burns at stage 0 only, torpedoes collide at 1 to 3, mines
    // come from 2 and sharks from 3. Stage 4 therefore takes a rule away as well.
    const Row rows[5] = {{true, false, false, false},
                         {false, true, false, false},
                         {false, true, false, true},
                         {false, true, true, true},
                         {false, false, true, true}};
    for (int s = 0; s < 5; ++s) {
        const SwimmingProStage& st = SwimmingProStageFor(s);
        EXPECT_EQ(st.torpedoFuse, rows[s].fuse) << s;
        EXPECT_EQ(st.torpedoesCollide, rows[s].collide) << s;
        EXPECT_EQ(st.sharks, rows[s].sharks) << s;
        EXPECT_EQ(st.mines, rows[s].mines) << s;
    }
}

TEST(SwimmingProStages, TheTorpedoIntervalShrinksToAFloor) {
    // One second comes off for every 30 s of the run: 5 - 30/30 = 4 and 5 - 90/30 = 2.
    EXPECT_FLOAT_EQ(TorpedoRelease::IntervalAfter(0), 5);
    EXPECT_FLOAT_EQ(TorpedoRelease::IntervalAfter(30), 4);
    EXPECT_FLOAT_EQ(TorpedoRelease::IntervalAfter(90), 2);
    // Without a floor the interval would reach 0 at 150 s and a torpedo would come every frame.
    EXPECT_FLOAT_EQ(TorpedoRelease::IntervalAfter(150), swimmingpro::kTorpedoIntervalFloor);
    // The bare formula would give 5 - 20 = -15 here, so the floor has to hold below zero too.
    EXPECT_FLOAT_EQ(TorpedoRelease::IntervalAfter(600), swimmingpro::kTorpedoIntervalFloor);
}

TEST(SwimmingProStages, FacingFollowsTheVelocityAndLeavesTheExactAxesAlone) {
    // Only the sign of x decides; the small y of either sign must not flip the picture.
    EXPECT_EQ(swimmingpro::SwimFacing({1, 0.2f}), 1);
    EXPECT_EQ(swimmingpro::SwimFacing({1, -0.2f}), 1);
    EXPECT_EQ(swimmingpro::SwimFacing({-1, 0.2f}), -1);
    EXPECT_EQ(swimmingpro::SwimFacing({-1, -0.2f}), -1);
    EXPECT_EQ(swimmingpro::SwimFacing({0, 0}), 1) << "at rest it counts as rightwards";
}

TEST(SwimmingProStages, ASharkAimsOnlyAtACloseDuckOffItsNose) {
    struct Case {
        eng::Vec2 toDuck;
        bool aims;
    };
    // Both distance and angle count. (-5, 1) is about 11 degrees off the nose and ignored, (-5, 2)
    // about 22 and aimed at. (3, 0) lies right behind, yet close enough. (-11, 5) and (0, 12) are
    // off the nose but 12 units or more away.
    const eng::Vec2 nose{-1, 0};
    for (Case c : {Case{{-5, 0}, false}, Case{{-5, 1}, false}, Case{{-5, 2}, true}, Case{{3, 0}, true},
                   Case{{-11, 5}, false}, Case{{0, 12}, false}})
        EXPECT_EQ(SharkMovement::Spots(nose, c.toDuck), c.aims) << c.toDuck.x << "," << c.toDuck.y;
}

TEST_F(SwimmingPro, TheTurnQuickensByATenthAFrameAndResetsWhenReleased) {
    Build(1);
    input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
    // Follows the duck's ramp: cap at 5 first, then multiply, so it settles at 5.5 and not at 5.
    // From 1 it goes 1.1, 1.21 and so on, passes 5 on the 17th frame and holds 5.5 from the 18th.
    float expected = 1;
    float before = duck->vavoRotation;
    for (int f = 0; f < 30; ++f) {
        world.Step(1);
        expected = std::min(expected, 5.0f) * 1.1f;
        ASSERT_NEAR(duck->vavoRotationSpeed, expected, 1e-4f) << f;
    }
    EXPECT_NEAR(duck->vavoRotationSpeed, 5.5f, 1e-4f) << "330 degrees a second at most";
    EXPECT_GT(duck->vavoRotation, before) << "left turns anticlockwise";
    input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
    world.Step(1);
    EXPECT_FLOAT_EQ(duck->vavoRotationSpeed, 1);

    // Left and right together: no turn at all.
    input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
    input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
    // The start angle is read after this frame, once both keys are down, so only the time with
    // both held is measured.
    world.Step(1);
    before = duck->vavoRotation;
    world.Step(10);
    EXPECT_FLOAT_EQ(duck->vavoRotation, before);
}

TEST_F(SwimmingPro, XPFlowsBySecondAtTheStageRateAndStopsWhilePausedOrDead) {
    Build(3);
    // Without this the stage's own torpedo and shark could reach the duck and end the XP early.
    Clear();
    const float start = run->xpAdded;
    world.StepSeconds(2);
    EXPECT_NEAR(run->xpAdded - start, 2 * duck->xpMultipliers[3], 0.05f);
    const float paused = run->xpAdded;
    world.SetTimeScale(0);
    world.Step(30);
    EXPECT_FLOAT_EQ(run->xpAdded, paused);
    world.SetTimeScale(1);
    // The blast is made at (40, 40), away from the duck, and handed to its trigger handler, so
    // this call alone causes the death.
    duck->OnTriggerBegin(Contact(Make("Swimming Pro Mine Destructive Blast", {40, 40}), true));
    // The death plays in this frame; XP is read after it, so the second that follows must add
    // nothing at all.
    world.Step(1);
    const float dead = run->xpAdded;
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(run->xpAdded, dead);
}

TEST_F(SwimmingPro, MinesComeInFoursEveryFortyUnitsFromStageTwoOnly) {
    for (int stage : {0, 1}) {
        Build(stage);
        world.StepSeconds(2);
        EXPECT_TRUE(All<DestroySeaMine>().empty()) << "stage " << stage;
        // Drops the objects of the finished stage before the statics are reset, so the next Build
        // starts with neither.
        world.GetEngine().LoadSceneNow("Empty");
        eng::StateResets::ResetAll();
    }
    Build(2);
    // Counts the mines on a ring of radius 20 round the centre, give or take 1.5: one at 21
    // counts, one at 22 does not.
    auto near = [&](eng::Vec3 centre) {
        int n = 0;
        for (MineCollision* m : All<MineCollision>())
            if (std::abs((m->GetObject().Position() - centre).Length() - 20) < 1.5f) ++n;
        return n;
    };
    ASSERT_EQ(All<MineCollision>().size(), 4u) << "the first batch on the first frame";
    EXPECT_EQ(near(duck->vavoStartPosition), 4);
    world.StepSeconds(1);
    // Waiting brings no second batch; it takes distance from the last batch's centre.
    EXPECT_EQ(All<MineCollision>().size(), 4u);
    const eng::Vec3 first = duck->vavoStartPosition;
    // One unit past the 40 that sets off a batch. The start position then moves to the new spot
    // and becomes the centre of the next ring.
    duck->GetObject().SetPosition(first + eng::Vec3{41, 0, 0});
    world.Step(1);
    EXPECT_GT(duck->vavoStartPosition.x, first.x + 40);
    EXPECT_EQ(near(duck->vavoStartPosition), 4) << "a new batch round the new spot";
}

TEST_F(SwimmingPro, CoinsWaitInABandOutsideTheViewAndGoWhenLeftBehind) {
    Build(1);
    Clear();
    auto* cam = &parts.camera->GetObject();
    const eng::Camera& camera = *cam->Get<eng::Camera>();
    ASSERT_EQ(parts.camera->coins.size(), 10u);
    const eng::Vec2 view = VavoSwimmingProCamera::ViewSize(camera);
    for (eng::ObjectRef& r : parts.camera->coins) {
        eng::Vec3 p = r.Get()->Position(), c = cam->Position();
        // Off screen, yet within one view size of the centre on each axis: the two limits together
        // make the band.
        EXPECT_TRUE(ExtensionMethods::IsOffScreen(camera, p));
        EXPECT_LE(std::abs(p.x - c.x), view.x);
        EXPECT_LE(std::abs(p.y - c.y), view.y);
    }
    // The view jumps far away: every old coin goes, ten new ones wait round the new view.
    cam->SetPosition(cam->Position() + eng::Vec3{200, 0, 0});
    // The duck jumps by the same amount as the camera, so it keeps its place in the view.
    duck->GetObject().SetPosition(duck->GetObject().Position() + eng::Vec3{200, 0, 0});
    world.Step(3);
    EXPECT_EQ(parts.camera->coins.size(), 10u);
    const eng::Vec3 now = cam->Position();
    // The jump was along x only, so a coin left over from the old view would show up about 200
    // units off on this axis.
    for (eng::ObjectRef& r : parts.camera->coins) {
        EXPECT_LE(std::abs(r.Get()->Position().x - now.x), view.x);
    }
}

TEST_F(SwimmingPro, TheReleaseKeepsItsIntervalAtTheFloorAndSendsSharksFromStageThree) {
    Build(3);
    EXPECT_EQ(All<TorpedoScript>().size(), 1u);
    EXPECT_EQ(All<SharkMovement>().size(), 1u) << "one shark at the start";
    Clear();
    // Just above the floor, so the shrinking interval reaches it early in the four seconds and has
    // to stay there.
    parts.release->torpedoTimerLevelIncrease = 1.01f;
    // Half a second short of the 15 s at which a shark is sent. One comes during the four seconds,
    // and the one after it is too far off to be counted.
    parts.release->sharkTimer = 14.5f;
    duck->GetObject().SetPosition({5000, 5000, 0});  // no torpedo reaches it
    world.StepSeconds(4);
    EXPECT_FLOAT_EQ(parts.release->torpedoTimerLevelIncrease, swimmingpro::kTorpedoIntervalFloor);
    const size_t torpedoes = All<TorpedoScript>().size();
    EXPECT_GE(torpedoes, 3u);
    EXPECT_LE(torpedoes, 4u) << "one a second, not one a frame";
    EXPECT_EQ(All<SharkMovement>().size(), 1u) << "the next shark at 15 s";
}

TEST_F(SwimmingPro, TorpedoesAndSharksMeetByTheStageTable) {
    struct Row {
        int stage;
        bool torpedoesDestroyed;
    };
    // Stages 0 and 4 give the same answer for torpedo against torpedo, so the rule is not simply
    // "from stage 1 on".
    for (Row row : {Row{0, false}, Row{1, true}, Row{2, true}, Row{3, true}, Row{4, false}}) {
        Build(row.stage);
        Clear();
        auto* a = Make("Swimming Pro Torpedo", {30, 30})->Get<TorpedoScript>();
        auto* b = Make("Swimming Pro Torpedo", {36, 30}, 180)->Get<TorpedoScript>();
        // A real contact is reported to both bodies, so both handlers are called before the step
        // in which destroyed objects go.
        a->OnCollisionBegin(Contact(&b->GetObject()));
        b->OnCollisionBegin(Contact(&a->GetObject()));
        world.Step(1);
        EXPECT_EQ(All<TorpedoScript>().empty(), row.torpedoesDestroyed) << "stage " << row.stage;
        world.GetEngine().LoadSceneNow("Empty");
        eng::StateResets::ResetAll();
    }
}

TEST_F(SwimmingPro, ATorpedoDestroysASharkAtStageThreeAndKillsItAtStageFour) {
    Build(3);
    Clear();
    eng::Object* shark = Make("Swimming Pro Shark", {30, 30});
    auto* torpedo = Make("Swimming Pro Torpedo", {36, 30})->Get<TorpedoScript>();
    // Both sides are told again: the torpedo's handler and the shark's each have a part in what
    // the stage does with the pair.
    torpedo->OnCollisionBegin(Contact(shark));
    shark->Get<SharkMovement>()->OnCollisionBegin(Contact(&torpedo->GetObject()));
    world.Step(1);
    EXPECT_TRUE(All<SharkMovement>().empty());
    EXPECT_TRUE(All<TorpedoScript>().empty());
    world.GetEngine().LoadSceneNow("Empty");
    eng::StateResets::ResetAll();

    Build(4);
    Clear();
    shark = Make("Swimming Pro Shark", {30, 30});
    torpedo = Make("Swimming Pro Torpedo", {36, 30})->Get<TorpedoScript>();
    torpedo->OnCollisionBegin(Contact(shark));
    // Stays usable after the contact, since at stage 4 the shark is only marked dead and remains
    // in the scene while it floats up.
    auto* movement = shark->Get<SharkMovement>();
    movement->OnCollisionBegin(Contact(&torpedo->GetObject()));
    world.Step(1);
    EXPECT_TRUE(All<TorpedoScript>().empty());
    ASSERT_EQ(All<SharkMovement>().size(), 1u);
    EXPECT_TRUE(movement->deadShark);
    // Belly up, floating, then faded and gone from the scene.
    const float y = shark->Position().y;
    world.StepSeconds(3);
    EXPECT_GT(shark->Position().y, y);
    // Wrapped into one turn first, so a shark that rolled over the other way to -180 also reads as
    // 180.
    EXPECT_NEAR(eng::WrapAngle360(shark->Rotation()), 180, 2);
    ASSERT_TRUE(world.StepUntil([&] { return All<SharkMovement>().empty(); }, 60 * 3));
}

TEST_F(SwimmingPro, ASharkAimsThenDashesThenCruisesFaster) {
    Build(3);
    Clear();
    // The duck is then at (6, -3) from the shark: about 6.7 units away and some 27 degrees off the
    // horizontal, within the reach of Spots.
    eng::Object* shark = Make("Swimming Pro Shark", {duck->Position().x - 6, duck->Position().y + 3}, 0);
    auto* s = shark->Get<SharkMovement>();
    // A moving duck could leave the shark's reach or come in line with its nose before the aim is
    // checked.
    duck->GetObject().Get<eng::Rigidbody2D>()->SetVelocity({});
    duck->vavoDirection.Get()->SetLocalPosition({0, 0, 0});  // the duck holds still
    world.Step(2);
    EXPECT_TRUE(s->sharkAttack) << "the duck is off its nose and close";
    ASSERT_TRUE(world.StepUntil([&] { return s->sharkHasAttacked; }, 120));
    // The speed of the dash itself, three times the cruising speed of 10 that follows it.
    EXPECT_NEAR(shark->Get<eng::Rigidbody2D>()->Velocity().Length(), 30, 0.5f);
    // The dash hits the still duck, so move it out of the way first.
    duck->GetObject().SetPosition({duck->Position().x, duck->Position().y + 200, 0});
    ASSERT_TRUE(world.StepUntil([&] { return !s->sharkHasAttacked; }, 60 * 4));
    // Both values are read after the dash, when the shark has gone back to following the duck.
    EXPECT_FLOAT_EQ(s->angleChangingSpeed, 50);
    EXPECT_FLOAT_EQ(s->movementSpeed, 10);
}

TEST_F(SwimmingPro, AtStageZeroACloseTorpedoBlowsItselfUpAfterTenSecondsForThreeXP) {
    Build(0);
    Clear();
    // Keeps the release from sending a torpedo during the ten seconds, as the counts below allow
    // for just these two.
    parts.release->torpedoTimerLevelIncrease = 1000;
    // At 25 units and with no speed it stays too far away to light its fuse, which shows that
    // closeness is what lights it.
    auto* far =
        Make("Swimming Pro Torpedo", {duck->Position().x + 25, duck->Position().y})->Get<TorpedoScript>();
    far->movementSpeed = 0;
    // Neither moves nor turns, so it stays 4 units from the duck without touching it while the
    // fuse is lit.
    auto* close =
        Make("Swimming Pro Torpedo", {duck->Position().x, duck->Position().y + 4})->Get<TorpedoScript>();
    close->movementSpeed = 0;
    close->angleChangingSpeed = 0;
    world.Step(1);
    EXPECT_TRUE(close->readyToDestroyTorpedo);
    // The fuse burns on wherever the duck goes.
    duck->GetObject().SetPosition(duck->Position() + eng::Vec3{0, -30, 0});
    const float xp = run->xpAdded;
    // 9.5 s is short of the ten and both are still there; 0.6 s more makes 10.1 and the close one
    // is gone.
    world.StepSeconds(9.5f);
    ASSERT_EQ(All<TorpedoScript>().size(), 2u);
    world.StepSeconds(0.6f);
    ASSERT_EQ(All<TorpedoScript>().size(), 1u);
    EXPECT_FALSE(far->readyToDestroyTorpedo);
    // The duck also earned its stage rate for those 10.1 s, so that is taken off and the 3 for the
    // torpedo remain.
    EXPECT_NEAR(run->xpAdded - xp - 10.1f * duck->xpMultipliers[0], 3, 0.1f);
}

TEST_F(SwimmingPro, APushKnocksATorpedoOutAndABlastDestroysItWithItsArrow) {
    Build(1);
    Clear();
    parts.release->torpedoTimerLevelIncrease = 1000;
    duck->GetObject().SetPosition({0, 0, 0});
    auto* torpedo = Make("Swimming Pro Torpedo", {0, 20})->Get<TorpedoScript>();
    world.Step(1);
    // Far from both duck and torpedo, so only the two calls below count as pushes.
    eng::Object* push = Make("Swimming Pro Torpedo Force", {60, 60});
    torpedo->OnTriggerBegin(Contact(push, true));
    // A second push while already disabled; the torpedo must still come back when the first wait
    // runs out.
    torpedo->OnTriggerBegin(Contact(push, true));
    EXPECT_TRUE(torpedo->disabled);
    // Back to homing when the first wait ends, then picking up speed half a unit a frame.
    ASSERT_TRUE(world.StepUntil([&] { return !torpedo->disabled; }, 60 * 4 + 5));
    EXPECT_TRUE(torpedo->wasDisabled);
    auto* body = torpedo->GetObject().Get<eng::Rigidbody2D>();
    body->SetVelocity({});
    world.Step(1);
    EXPECT_NEAR(body->Velocity().Length(), 0.5f, 0.05f);
    // Ends when the torpedo has recovered or has been disabled again, whichever comes first,
    // within a second.
    ASSERT_TRUE(world.StepUntil([&] { return !torpedo->wasDisabled || torpedo->disabled; }, 60));

    // Taken while the torpedo still exists, and as a reference rather than a raw pointer, so it
    // reads null once the arrow is gone.
    eng::ObjectRef arrow = torpedo->thisTorpedosWarning;
    ASSERT_NE(arrow.Get(), nullptr);
    torpedo->OnTriggerBegin(Contact(Make("Swimming Pro Mine Destructive Blast", {60, 60}), true));
    world.Step(1);
    EXPECT_TRUE(All<TorpedoScript>().empty());
    EXPECT_EQ(arrow.Get(), nullptr) << "its arrow goes with it";
}

TEST_F(SwimmingPro, ADuckArmsAMineAnywhereATorpedoOnlyInView) {
    Build(1);
    Clear();
    const eng::Vec3 c = parts.camera->GetObject().Position();
    eng::Object* offView = Make("Swimming Pro Sea Mine", {c.x + 30, c.y});
    // The contact script sits on the template's first child; the root above it is what has to
    // vanish with the blast.
    auto* mine = offView->Child(0)->Get<MineCollision>();
    eng::Object* torpedo = Make("Swimming Pro Torpedo", {c.x + 30, c.y + 10});
    mine->OnCollisionBegin(Contact(torpedo));
    EXPECT_FALSE(mine->mineContact) << "a torpedo outside the view";
    eng::Object* inView = Make("Swimming Pro Sea Mine", {c.x + 2, c.y - 3});
    auto* seen = inView->Child(0)->Get<MineCollision>();
    // The same torpedo as before, still out of view, now arms a mine: it is the mine's own place
    // that is tested against the view.
    seen->OnCollisionBegin(Contact(torpedo));
    EXPECT_TRUE(seen->mineContact);
    // Both mines are now armed in the same frame, so they blow up together.
    mine->OnCollisionBegin(Contact(&duck->GetObject()));
    EXPECT_TRUE(mine->mineContact) << "the duck arms it wherever it lies";

    // About 67 frames of blushing, then the blast.
    const eng::ObjectRef offViewMine(offView);
    // Short of the 67 frames, so the mine is nearly full red but whole; ten more take it past
    // them.
    world.Step(60);
    ASSERT_NE(offViewMine.Get(), nullptr);
    EXPECT_GT(mine->red, 0.9f);
    world.Step(10);
    EXPECT_EQ(offViewMine.Get(), nullptr) << "blown up, root and all";
    bool blast = false;
    // References, because blasts and pushes destroy themselves and must be seen to read null
    // afterwards.
    std::vector<eng::ObjectRef> grown;
    for (MineExplosionCollision* m : All<MineExplosionCollision>()) {
        blast |= m->destroyOnContact && swimmingpro::NameHas(&m->GetObject(), "Destructive");
        grown.emplace_back(&m->GetObject());
    }
    EXPECT_TRUE(blast);
    // Blasts and pushes grow a moment and vanish.
    world.StepSeconds(1.2f);
    for (eng::ObjectRef& r : grown) EXPECT_EQ(r.Get(), nullptr);
}

TEST_F(SwimmingPro, ADeadlyContactEndsTheRunTwoSecondsOnAndRunsTheDeathOnce) {
    Build(1);
    Clear();
    eng::Object* t1 = Make("Swimming Pro Torpedo", {80, 80});
    eng::Object* t2 = Make("Swimming Pro Torpedo", {90, 80});
    duck->OnCollisionBegin(Contact(t1));
    // A second hit before any frame has run. The flag is already up, and the death must still be
    // played and counted once.
    duck->OnCollisionBegin(Contact(t2));
    EXPECT_TRUE(VavoTorpedoSwimming::gameOver);
    world.Step(1);
    EXPECT_FALSE(VavoTorpedoSwimming::gameOver) << "cleared once the death has played";
    EXPECT_TRUE(duck->dead);
    EXPECT_FLOAT_EQ(run->lastEndDelay, 2);
    // With the frame above this is still under the two seconds; the 0.2 s that follow go past
    // them, and the end is called once for the two hits.
    world.StepSeconds(1.9f);
    EXPECT_EQ(run->endCalls, 0) << "two seconds to see the tumble";
    world.StepSeconds(0.2f);
    EXPECT_EQ(run->endCalls, 1);
    // Only hazards kill: a coin's touch is harmless.
    eng::Object* coin = Make("Coin", {70, 70});
    duck->OnCollisionBegin(Contact(coin));
    world.Step(1);
    EXPECT_EQ(run->endCalls, 1) << "a coin is no hazard";
}

// The seeded water, hazards and physics repeat exactly: the state after a scripted half minute of
// stage 4 hashes to the same number every time.
TEST_F(SwimmingPro, ASeededRunRepeatsExactly) {
    auto play = [&] {
        world.GetEngine().LoadSceneNow("Empty");
        // Both plays start at the same phase of the physics step against the frames.
        world.StepUntil([] { return eng::Time::frameCount() % 60 == 0; }, 60);
        // Reset, then seed, then Build: the building may draw random numbers already, so the seed
        // has to be in place before it.
        eng::StateResets::ResetAll();
        eng::GlobalRandom().Seed(77);
        Build(4);
        // At most 1800 frames, fewer if the duck dies. The death is part of the repeated run, so
        // both plays must stop at the same frame.
        for (int f = 0; f < 60 * 30 && !duck->dead; ++f) {
            // Left is held for 20 frames of every 45, so the duck curves and straightens by turns.
            if (f % 45 == 0) input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
            if (f % 45 == 20) input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
            world.Step(1);
        }
        training_test::StateHash hash;
        auto mix = [&](float v) { hash.Mix(v); };
        eng::Vec3 p = duck->GetObject().Position();
        mix(p.x), mix(p.y), mix(duck->vavoRotation), mix(run->xpAdded);
        // In order of place, not of the engine's slots.
        std::vector<float> xs;
        for (TorpedoScript* t : All<TorpedoScript>()) xs.push_back(t->GetObject().Position().x);
        // The shift of 1000 keeps the two kinds apart: a shark at x 12 enters as 1012 and cannot
        // pass for a torpedo at 12.
        for (SharkMovement* s : All<SharkMovement>()) xs.push_back(s->GetObject().Position().x + 1000);
        std::sort(xs.begin(), xs.end());
        for (float x : xs) mix(x);
        mix(static_cast<float>(All<MineCollision>().size()));
        return hash.value;
    };
    // The two plays are compared with each other and not with a stored number, so tuning the game
    // does not break the test.
    const uint64_t first = play();
    EXPECT_EQ(play(), first);
}

}  // namespace
