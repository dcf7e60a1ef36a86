// "Flying Pro" with the framework's stand-in around it: the run into the start cannon, shots and
// catches, the aim dots, the cannon kinds, bounce pads, landings good and bad, the framing and the
// XP rule; and the course's stage windows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "FlyingProBot.h"
#include "core/audio/SoundPlayers.h"
#include "core/behaviours/CameraFollow.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/data/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/StateHash.h"
#include "trainings/flying/FlyingPro.h"

namespace {

class FlyingProTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Cannon lists, the turn speed multiplier and the like are static and outlive a world, so
        // they are reset before a test as well as after it.
        eng::StateResets::ResetAll();
        input = eng::InstallPlaySystems(world.GetEngine()).input;
        AddSoundPlayers(world.GetEngine());
        // A fixed seed keeps the random choices the same from run to run.
        eng::GlobalRandom().Seed(58);
        // Tests look for messages with world.Logged, so lines left from an earlier test must not
        // be there to match.
        eng::Log::ClearRecent();
    }
    // Runs while the world member still exists, as gtest calls TearDown before it destroys the
    // fixture.
    void TearDown() override { eng::StateResets::ResetAll(); }

    void Build(int stage) {
        run = TrainingDouble::Create(Skills::Skill::flying, TrainingInfo::Type::pro, stage);
        screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        parts = BuildFlyingProWorld(world.GetEngine(), screen);
        duck = parts.duck;
        world.Step(1);
    }
    // A full tap costs two frames, one with the key down and one with it up, so whatever is read
    // afterwards is already a frame past the shot.
    void Press() {
        input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
        world.Step(1);
    }
    // Steps until the duck reaches the state, and returns false if the frames run out first. A
    // state that is entered and left within a single step would be missed.
    bool Until(const char* state, int frames = 300) {
        return world.StepUntil([&] { return duck->state == state; }, frames);
    }
    // A cannon of the given kind on an object of its own.
    template <typename T = Cannon>
    T* Loose(eng::Vec2 at, float rotation = 0) {
        eng::Object* o = world.Create("Cannon");
        o->SetPosition({at.x, at.y, 0});
        o->SetRotation(rotation);
        // A trigger rather than a solid collider, so the duck can fly into the cannon instead of
        // knocking against it.
        auto* trigger = o->AddBehaviour<eng::CircleCollider2D>();
        trigger->SetRadius(1.6f);
        trigger->SetTrigger(true);
        return o->AddBehaviour<T>();
    }
    // The tag doubles as the object's name. Ground, walls and killers are solid; pass trigger for
    // a bounce pad, which the duck must enter.
    eng::Object* Block(const char* tag, eng::Vec2 at, eng::Vec2 size, bool trigger = false) {
        eng::Object* o = world.Create(tag);
        o->tag = tag;
        o->SetPosition({at.x, at.y, 0});
        auto* box = o->AddBehaviour<eng::BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return o;
    }
    // Puts the duck in flight from where it is, with this velocity.
    void Launch(eng::Vec2 at, eng::Vec2 v) {
        duck->GetObject().SetPosition({at.x, at.y, 0});
        duck->state = "flying";
        duck->rb->SetVelocity(v);
        // The position was written straight to the object, so physics has to be told before the
        // next step, or it would go on from the old place.
        eng::PhysicsWorld::Find(world.GetEngine())->SyncTransforms();
    }
    eng::Vec3 Where() const { return duck->GetObject().Position(); }
    int CountNamed(const char* name) {
        int n = 0;
        // Destroyed objects may still be visited, so they are left out of the count.
        world.GetEngine().ForEachObject([&](eng::Object& o) { n += !o.IsDestroyed() && o.name == name; });
        return n;
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    eng::ScreenSetup screen;
    FlyingProParts parts;
    FlyingProVavo* duck = nullptr;
};

TEST_F(FlyingProTest, RunsIntoTheStartCannonAndLeapsInAtTheNextHop) {
    Build(0);
    EXPECT_EQ(duck->state, "running");
    const float x0 = Where().x;
    world.StepSeconds(0.5f);
    EXPECT_NEAR((Where().x - x0) / 0.5f, duck->runSpeed, 1.5f) << "runSpeed x (m + 1) / 2 at m = 1";
    ASSERT_TRUE(Until("readyToJump", 240)) << "the jump point";
    ASSERT_TRUE(Until("jumping", 60)) << "at the rig's next EndOfHop";
    // The target cannon is already set during the leap, before the duck is inside it.
    Cannon* start = duck->currentCannon.Get();
    ASSERT_NE(start, nullptr);
    EXPECT_NE(dynamic_cast<StartCannon*>(start), nullptr);
    ASSERT_TRUE(Until("inCannon", 120));
    EXPECT_TRUE(start->playerInside);
    EXPECT_NEAR(Where().x, start->GetObject().Position().x, 1e-3f);
    // A cannon's barrel points along its own x axis while the duck's shot goes along its up axis,
    // hence the 90 degrees between them: a cannon at 90 holds the duck at 0.
    EXPECT_NEAR(duck->rotation, eng::WrapAngle180(start->GetObject().Rotation() - 90), 1e-3f);
    world.Step(3);
    EXPECT_EQ(start->aimCircles.size(), 10u) << "the aim dots appear";
}

TEST_F(FlyingProTest, EndOfHopActsOnlyWhenReadyAndPicksTheFirstRegisteredStartCannonInTheWindow) {
    Build(0);
    world.Step(1);
    for (const char* s : {"running", "jumping", "inCannon", "flying", "bouncing", "falling"}) {
        duck->state = s;
        duck->EndOfHop();
        EXPECT_EQ(duck->state, s) << "EndOfHop in " << s;
    }
    // Clear the course's own start cannons out of the way, then lay a row of ours.
    StartCannon::allCannons.clear();
    // With the duck at x = 1000 these lie 5, 0.05, 3.5 and 1 ahead. The one at 3.5 is created
    // before the one at 1, so list order and distance give different answers and the test can tell
    // them apart.
    auto* far = Loose<StartCannon>({1005, 65});        // 5 ahead: outside
    auto* close = Loose<StartCannon>({1000.05f, 65});  // 0.05 ahead: outside
    auto* second = Loose<StartCannon>({1003.5f, 65});  // registered first of the two inside
    auto* nearest = Loose<StartCannon>({1001, 65});
    world.Step(1);
    // Moved after the step, so the duck stands at exactly 1000 when the window is measured.
    duck->GetObject().SetPosition({1000, 60, 0});
    (void)far, (void)close, (void)nearest;
    EXPECT_EQ(duck->GetClosestStartCannon(), second) << "the first registered, not the nearest";
    // With just the two cannons outside the window listed, the hop must log the error and leave
    // the duck ready, not send it off without a target.
    StartCannon::allCannons = {far, close};
    duck->state = "readyToJump";
    duck->EndOfHop();
    EXPECT_EQ(duck->state, "readyToJump");
    EXPECT_TRUE(world.Logged("ERROR: could not find a cannon to jump in to"));
}

TEST_F(FlyingProTest, AShotLeavesAlongTheBarrelAndAnotherCannonCatchesTheDuck) {
    Build(0);
    Cannon* a = Loose({200, 10}, 45);
    Cannon* b = Loose({300, 10}, 90);
    world.Step(1);
    duck->GetObject().SetPosition({200, 10, 0});
    duck->currentCannon = eng::Ref<Cannon>(a);
    duck->state = "inCannon";
    world.Step(1);
    EXPECT_NEAR(duck->rotation, -45, 1e-3f);
    // Compared as a count before and after, so smoke already in the world does not matter.
    const int smoke = CountNamed("Cannon Smoke");
    Press();
    EXPECT_EQ(duck->state, "flying");
    EXPECT_TRUE(a->shot);
    EXPECT_FALSE(a->playerInside);
    EXPECT_GT(CountNamed("Cannon Smoke"), smoke);
    // Gravity has acted for the frames Press takes, so the angle and speed are compared loosely
    // with 45 degrees and the cannon's power.
    const eng::Vec2 v = duck->rb->Velocity();
    EXPECT_NEAR(std::atan2(v.y, v.x) * 57.29578f, 45, 3);
    EXPECT_NEAR(std::hypot(v.x, v.y), a->power, 2);

    // A tap while flying fires nothing; meeting another cannon catches the duck.
    EXPECT_FALSE(duck->Fire());
    // Switched on by hand so that the catch has something to clear.
    b->aimAtPlayer = true;
    Launch({298, 10}, {10, 0});
    world.StepUntil([&] { return duck->state == "inCannon"; }, 30);
    EXPECT_EQ(duck->state, "inCannon");
    EXPECT_EQ(duck->currentCannon.Get(), b);
    EXPECT_FALSE(b->aimAtPlayer) << "a cannon stops aiming once it holds the duck";
    EXPECT_TRUE(b->playerInside);
}

TEST_F(FlyingProTest, AimDotsTraceTheArcAndFadeWhenTheDuckLeaves) {
    Build(0);
    Cannon* a = Loose({200, 10}, 0);
    world.Step(1);
    duck->currentCannon = eng::Ref<Cannon>(a);
    duck->state = "inCannon";
    world.StepSeconds(1);
    ASSERT_EQ(a->aimCircles.size(), 10u);
    const eng::Vec2 up = duck->GetObject().Up();
    // With the cannon at 0 the duck's up is +x, so the arc starts level and the drop is 0.1 x k x
    // k: dot 0 sits on the cannon at y = 10, dot 3 at 9.1 and dot 9 at 1.9.
    for (int k : {0, 3, 9}) {
        eng::Object* dot = a->aimCircles[static_cast<size_t>(k)].Get();
        const eng::Vec2 want =
            eng::Vec2{200, 10} + up * (a->power * k * a->powerCo) + eng::Vec2{0, -0.1f * k * k};
        EXPECT_NEAR(dot->Position().x, want.x, 0.05f);
        EXPECT_NEAR(dot->Position().y, want.y, 0.05f);
        const float alpha = dot->Get<eng::SpriteRenderer>()->color.a;
        // Dots grow fainter along the arc: dot 0 is at least 1.0, dot 3 lies between 0.70 and
        // 0.75, and dot 9 between 0.10 and 0.15.
        EXPECT_GE(alpha, (10 - k) / 10.0f - 1e-3f) << "dot " << k;
        EXPECT_LE(alpha, (10 - k) / 10.0f + 0.05f + 1e-3f);
    }
    // The dots follow the real flight: dot k is where the duck is k x 0.104 s after the shot, near
    // enough (the duck leaves the barrel a little off its centre).
    Press();
    world.StepSeconds(1);
    // The dots are switched off, not destroyed, so the references still resolve here.
    for (eng::ObjectRef& ref : a->aimCircles) EXPECT_FALSE(ref.Get()->ActiveSelf()) << "faded and hidden";
}

TEST_F(FlyingProTest, CannonKindsMoveOnlyWhileTheirRulesSayAndTheTimePlayedSpeedsThemUp) {
    Build(0);
    auto* start = Loose<StartCannon>({200, 10});
    // minAngle may be the larger number: it is where the swing starts, so this cannon turns down
    // from 90 towards 30.
    start->minAngle = 90;
    start->maxAngle = 30;
    start->turnSpeed = 2;
    auto* spin = Loose<SpinningCannon>({220, 10});
    spin->turnSpeed = -90;
    auto* slide = Loose<MovingCannon>({240, 10}, 30);
    slide->yAmount = 6;
    slide->moveSpeed = 1;
    world.Step(1);
    EXPECT_NEAR(start->GetObject().Rotation(), 90, 1e-3f) << "the swing starts at minAngle";
    std::vector<Cannon*> ours;
    // The course has cannons of its own, so the list is filtered to these three. They were created
    // start, spin, slide; the order found must come from the kinds instead.
    for (Cannon* c : Cannon::allCannons())
        if (c == spin || c == slide || c == start) ours.push_back(c);
    EXPECT_EQ(ours, (std::vector<Cannon*>{spin, slide, start})) << "spinning, moving, start";
    world.StepSeconds(1);
    EXPECT_NEAR(spin->GetObject().Rotation(), 0, 1e-3f) << "still while empty";
    EXPECT_NEAR(slide->GetObject().Position().y, 10, 1e-3f);

    // Set by hand on all three at once, which real play would not do, to let them move without a
    // duck inside.
    for (Cannon* c : std::vector<Cannon*>{start, spin, slide}) c->playerInside = true;
    // Playing 100 s doubles the pace.
    run->timePlayed = 100;
    world.Step(1);
    EXPECT_NEAR(Cannon::turnSpeedMultiplier, 2, 0.01f);
    const float spin0 = spin->GetObject().Rotation();
    world.StepSeconds(0.5f);
    // The change is wrapped to within 180 degrees so that passing the full-turn mark does not
    // spoil it.
    EXPECT_NEAR(eng::WrapAngle180(spin->GetObject().Rotation() - spin0), -90, 8) << "90 deg/s x 2 for 0.5 s";
    EXPECT_GT(slide->GetObject().Position().y, 10.5f) << "slides along its line";
    EXPECT_LT(start->GetObject().Rotation(), 89);
    EXPECT_GE(start->GetObject().Rotation(), 30 - 1e-3f);

    // Destroyed cannons leave their lists.
    world.GetEngine().Destroy(&spin->GetObject());
    world.Step(1);
    // Zero is right for the whole world, because the pieces of stage 0 have no spinning cannons.
    EXPECT_EQ(SpinningCannon::cannons.size(), 0u);
}

TEST_F(FlyingProTest, BouncePadsThrowUpAndLandingsAreGoodOnlyWithGroundUnderTheLine) {
    Build(0);
    eng::Object* pad = Block("BouncePad", {400, 200}, {4, 1.4f}, true);
    world.Step(1);
    // Starts above the pad's top at 200.7 and falls at 12. The bounce must turn the fall into a
    // rise and leave the sideways 6 nearly untouched.
    Launch({400, 203}, {6, -12});
    ASSERT_TRUE(Until("bouncing", 30));
    EXPECT_GT(duck->rb->Velocity().y, 5);
    EXPECT_NEAR(duck->rb->Velocity().x, 6, 0.5f);
    (void)pad;

    // Flat ground below: a good landing, and the camera lets go of the framing.
    Block("Ground", {500, 200}, {30, 2});
    auto* follow = world.Find("Main Camera")->Get<SmoothFollow>();
    // Forced on so that the landing is what clears it.
    follow->overrideOn = true;
    Launch({500, 204}, {4, -10});
    ASSERT_TRUE(Until("running", 30));
    EXPECT_FALSE(follow->overrideOn);
    EXPECT_FALSE(TrainingGame::IsDead());

    // A wall met side-on: no ground under the landing line, the duck is thrown back and the run ends.
    Block("Ground", {612, 210}, {2, 20});
    // The wall spans y 200 to 220 with its near face at x = 611, so a duck at 210 flying level
    // meets its side, far from the top edge.
    Launch({608, 210}, {12, 0});
    ASSERT_TRUE(Until("falling", 30));
    EXPECT_LT(duck->rb->Velocity().x, 0);
    EXPECT_TRUE(world.Logged("Death by hitting"));
    EXPECT_FLOAT_EQ(run->lastEndDelay, 3);
}

TEST_F(FlyingProTest, KillersEndTheRunOnlyInFlight) {
    Build(0);
    Block("Killer", {700, 210}, {2, 2});
    world.Step(1);
    duck->GetObject().SetPosition({697, 210, 0});
    duck->state = "running";
    world.Step(30);
    EXPECT_NE(duck->state, "falling") << "a killer while running does nothing";
    // Parks the duck well away for a few frames, so that the next touch is a new contact and not
    // one left over from running.
    Launch({690, 210}, {0, 0});
    world.Step(5);
    Launch({695, 210}, {12, 0});
    ASSERT_TRUE(Until("falling", 30));
    EXPECT_TRUE(world.Logged("Death by killer object"));
    EXPECT_FLOAT_EQ(run->lastEndDelay, 3);
    // A falling duck is not caught again: its run is ending.
    Cannon* late = Loose({Where().x, Where().y});
    // The cannon was placed right on the duck, so its trigger has had every chance to catch it.
    world.Step(3);
    EXPECT_EQ(duck->state, "falling");
    EXPECT_FALSE(late->playerInside);
}

TEST_F(FlyingProTest, XPIsPaidOnlyForNewGroundAndAThrowBackTakesNothing) {
    Build(2);
    duck->state = "inCannon";  // held still: no running
    duck->currentCannon = eng::Ref<Cannon>(Loose({0, 50}));
    world.Step(1);
    const float rate = duck->xpMultipliers[2];
    // Read after the first step, so XP already paid for the starting position is not counted.
    const float base = run->xpAdded;
    duck->bestX = 0;
    // A duck in a cannon is held at the cannon; in this state it stays at the x the loop gives it.
    duck->state = "falling";
    const int calls = run->xpCalls;
    // The 8 is forward from 4 but still short of the best, 10, so it pays nothing. The 15 pays for
    // 5.
    for (float x : {10.0f, 4.0f, 8.0f, 15.0f}) {
        duck->GetObject().SetPosition({x, 50, 0});
        world.Step(1);
    }
    EXPECT_NEAR(run->xpAdded - base, 15 * rate, 1e-3f) << "10 then 5 more: nothing for going back";
    EXPECT_EQ(run->xpCalls - calls, 2);
}

TEST_F(FlyingProTest, TheFramingFitsTheSegmentAndNeverZoomsCloserThan5Point4) {
    struct Case {
        float firstX, firstY, lastX, lastY;
        std::vector<float> cannons;
        float aspect, zoom;
    };
    // Half the width over the aspect gives the zoom: 40 wide at 16:9 needs 11.25, and at 4:3 it
    // needs 15. The 4 wide one would need 1.125 and is raised to 5.4. In the last case the width
    // asks for just 1, so the height's 12 wins.
    const Case cases[] = {
        {40, 0, 0, 0, {6, 3}, 16.0f / 9, 40 * 0.5f / (16.0f / 9)},  // wide: the width decides
        {40, 0, 0, 0, {}, 4.0f / 3, 15},                            // 4:3 needs more height
        {4, 0, 0, 0, {}, 16.0f / 9, 5.4f},                          // short: never closer than 5.4
        {0, 0, 40, 0, {}, 16.0f / 9, 5.4f},                         // drawn left to right: negative z
        {2, 0, 0, 10, {30}, 1, 0.5f * 1.2f * 20},                   // tall: a high cannon widens it
    };
    for (const Case& c : cases) {
        eng::Vec2 centre;
        const float z =
            FlyingProVavo::FramingZoom(c.firstX, c.firstY, c.lastX, c.lastY, c.cannons, c.aspect, &centre);
        EXPECT_NEAR(z, c.zoom, 0.01f) << c.firstX << " " << c.aspect;
        EXPECT_NEAR(centre.x, (c.firstX + c.lastX) / 2, 1e-4f);
    }
}

TEST_F(FlyingProTest, EachStageDrawsFromItsOwnPieces) {
    // What each stage adds: spinning cannons from stage 1, sliding ones from 2, bounce pads from 3,
    // swinging spiked balls and the fastest cannons at 4.
    std::map<int, std::set<std::string>> kinds;
    for (const auto& piece : eng::GetAssets().LoadAll<FlyingProPiece>(flying_pro::kPiecesFolder)) {
        // A piece counts for each stage in its window, so one for stages 1 to 3 adds its kinds to
        // all three. The upper end is capped at 4, the last stage checked here.
        for (int stage = piece->entry.minimumLevel; stage <= std::min(piece->entry.maximumLevel, 4);
             ++stage) {
            for (const auto& c : piece->cannons) kinds[stage].insert(c.kind);
            for (const auto& p : piece->props) kinds[stage].insert(p.type);
        }
        // Stops the test before front() is called on an empty list, which would be undefined.
        ASSERT_FALSE(piece->cannons.empty());
        EXPECT_EQ(piece->cannons.front().kind, "start") << piece->Name();
    }
    // Checked in pairs: a kind must be absent one stage early and present at its own, so moving a
    // piece's window by one stage fails here.
    EXPECT_FALSE(kinds[0].count("spinning"));
    EXPECT_TRUE(kinds[1].count("spinning"));
    EXPECT_FALSE(kinds[1].count("moving"));
    EXPECT_TRUE(kinds[2].count("moving"));
    EXPECT_FALSE(kinds[2].count("bouncePad"));
    EXPECT_TRUE(kinds[3].count("bouncePad"));
    EXPECT_FALSE(kinds[3].count("swing"));
    EXPECT_TRUE(kinds[4].count("swing"));
}

TEST(FlyingProSeeded, ABotRunRepeatsExactly) {
    // Builds a whole world from nothing and plays it, so the second call repeats the first only if
    // no state leaks between them and all the randomness comes from the seed.
    auto play = [] {
        eng::StateResets::ResetAll();
        eng::TestWorld world;
        eng::Input* input = eng::InstallPlaySystems(world.GetEngine()).input;
        AddSoundPlayers(world.GetEngine());
        eng::GlobalRandom().Seed(58);
        TrainingDouble* run = TrainingDouble::Create(Skills::Skill::flying, TrainingInfo::Type::pro, 3);
        eng::ScreenSetup screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        FlyingProVavo* duck = BuildFlyingProWorld(world.GetEngine(), screen).duck;
        int cannons = 0;
        // Up to 1500 frames, or fewer if the duck starts to fall.
        for (int f = 0; f < 60 * 25 && duck->state != "falling"; ++f) {
            cannons += flying_pro_test::PlayFrame(world.GetEngine(), *duck, *input);
            world.Step(1);
        }
        training_test::StateHash h;
        const eng::Vec3 at = duck->GetObject().Position();
        // Small differences along the way add up in the final position, angle and XP, so hashing
        // the end state is enough to compare the runs.
        h.Mix(at.x), h.Mix(at.y), h.Mix(duck->rotation), h.Mix(run->xpAdded);
        eng::StateResets::ResetAll();
        return std::make_tuple(h.value, at.x, cannons);
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(std::get<0>(first), std::get<0>(second));
    // Two runs in which nothing happened would match too, so these bounds make sure the bot really
    // travelled and fired.
    EXPECT_GT(std::get<1>(first), 120) << "the bot gets across a few gaps";
    EXPECT_GE(std::get<2>(first), 4) << "shots fired";
}

}  // namespace
