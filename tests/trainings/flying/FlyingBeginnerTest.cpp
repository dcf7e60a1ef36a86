// "Flying Beginner" piece by piece with the framework's stand-in: the stage and slot tables, the
// duck's states, pads of every kind, XP by distance, the floor crash, the rivals and a seeded run.
#include "FlyingFixture.h"

#include <algorithm>
#include <bit>
#include <map>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/Coin.h"

namespace {
using flying_test::FlyingTest;
using State = FlyingBeginnerVavoV3::State;

// Names are matched whole, and a spawned object doesn't carry its template's name: "Flying Super
// Pad" makes a "Super Pad" and "Flying Pad" a "Bounce Pad". Objects marked destroyed are skipped
// because the walk can still meet them.
int CountNamed(eng::TestWorld& world, std::string_view name) {
    int n = 0;
    world.GetEngine().ForEachObject([&](eng::Object& o) {
        if (!o.IsDestroyed() && o.name == name) ++n;
    });
    return n;
}

TEST(FlyingStages, TheStageTableAndThePadSlots) {
    struct Row {
        float xpEvery;
        int padCoins, looseValue;
        bool rivals;
    };
    const Row rows[5] = {
        {20, 1, 1, false}, {18, 2, 1, false}, {16, 3, 1, false}, {14, 4, 2, true}, {12, 5, 2, true}};
    for (int s = 0; s < 5; ++s) {
        const FlyingStage& st = FlyingStageFor(s);
        EXPECT_FLOAT_EQ(st.xpEvery, rows[s].xpEvery) << s;
        EXPECT_EQ(st.padCoins, rows[s].padCoins) << s;
        EXPECT_EQ(st.looseCoinValue, rows[s].looseValue) << s;
        EXPECT_EQ(st.rivals, rows[s].rivals) << s;
    }
    // An index past the last stage gives the last row itself, which is why addresses are compared
    // and not values.
    EXPECT_EQ(&FlyingStageFor(9), &FlyingStageFor(4));

    struct Slot {
        int stage;
        bool coin;
        float r2;
        int slot;
    };
    // A true coin flag wins whatever r2 is. Otherwise r2 picks the slot, and the upper bound of
    // slot 0 is inclusive: at stage 1 a draw of 0.8 still gives slot 0 while 0.81 gives slot 2.
    const Slot slots[] = {{0, false, 0.99f, 0}, {0, true, 0.1f, 1},   {1, false, 0.8f, 0},
                          {1, false, 0.81f, 2}, {2, false, 0.7f, 0},  {2, false, 0.75f, 3},
                          {2, false, 0.85f, 2}, {3, false, 0.8f, 3},  {3, true, 0.75f, 1},
                          {4, false, 0.7f, 0},  {4, false, 0.75f, 4}, {4, false, 0.85f, 3},
                          {4, false, 0.95f, 2}};
    for (const Slot& c : slots)
        EXPECT_EQ(JumpPadSpawnerFlyBeginner::SlotFor(c.stage, c.coin, c.r2), c.slot)
            << "stage " << c.stage << " r2 " << c.r2;
}

TEST_F(FlyingTest, EachStageLaysItsOwnKindsOfPad) {
    const std::set<std::string> expected[5] = {
        {"Bounce Pad", "Coin Pad"},
        {"Bounce Pad", "Coin Pad", "Jump Pad"},
        {"Bounce Pad", "Coin Pad", "Jump Pad", "Super Pad"},
        {"Bounce Pad", "Coin Pad", "Jump Pad", "Super Pad"},
        {"Bounce Pad", "Coin Pad", "Jump Pad", "Super Pad", "Moving Jump Pad"},
    };
    for (int stage = 0; stage < 5; ++stage) {
        // The duck keeps static members such as canKill and npcVavoVel, so a second world in the
        // same test must start from a reset or it inherits the last stage's values.
        eng::StateResets::ResetAll();
        eng::TestWorld w;
        eng::InstallPlaySystems(w.GetEngine());
        eng::GlobalRandom().Seed(40 + stage);
        TrainingDouble::Create(Skills::Skill::flying, TrainingInfo::Type::beginner, stage);
        auto parts = BuildFlyingBeginnerWorld(w.GetEngine(), eng::CreateScreen(w.GetEngine(), {}));
        w.Step(1);
        std::set<std::string> kinds;
        float lastX = parts.spawner->originalPos.x;
        // Two hundred draws from a fixed seed give the rarer kinds time to turn up. The set is
        // then compared whole, so a missing kind fails as surely as one that belongs to another
        // stage.
        for (int i = 0; i < 200; ++i) {
            eng::Object* pad = parts.spawner->PlacePad();
            ASSERT_NE(pad, nullptr);
            kinds.insert(pad->name);
            // Pads are only ever laid level with or ahead of the one before. Their height varies
            // from 0.5 below the base to 2.5 above it, and the spawner must be back at the base
            // each time, or the offsets would add up and the course would drift.
            EXPECT_GE(pad->Position().x, lastX - 1e-3f);
            EXPECT_GE(pad->Position().y, flying::kPadBaseY - 0.5f - 1e-3f);
            EXPECT_LE(pad->Position().y, flying::kPadBaseY + 2.5f + 1e-3f);
            EXPECT_FLOAT_EQ(parts.spawner->GetObject().Position().y, flying::kPadBaseY) << "back to the base";
            lastX = pad->Position().x;
            w.GetEngine().Destroy(pad);
        }
        EXPECT_EQ(kinds, expected[stage]) << "stage " << stage;
    }
}

TEST_F(FlyingTest, ItGlidesFasterAndFasterAndSinksSlowlyUntilTheFloorEndsTheRun) {
    // With no pads and no key pressed, the glide alone has to bring the duck down from its height
    // of 6.
    Build(0, false);
    EXPECT_EQ(duck->state, State::flying);
    EXPECT_EQ(FlyingBeginnerVavoV3::instance.Get(), duck);
    const float y0 = Where().y;
    world.StepSeconds(3);
    EXPECT_EQ(duck->state, State::flying);
    EXPECT_LT(Where().y, y0) << "it sinks";
    EXPECT_GT(Where().y, y0 - 4) << "slowly";
    EXPECT_GT(duck->multiplier, 1.02f);
    EXPECT_GT(duck->xSpeed, duck->actualXSpeed);
    EXPECT_EQ(duck->dg->currentAnimation, VavoGraphics::AnimationName::runningSide);
    EXPECT_FALSE(duck->dirtParticles.Get()->Get<eng::ParticleSystem>()->IsPlaying()) << "no dust in the air";
    // lastEndDelay stays at -1 until the run is asked to end, so a positive value marks the crash.
    // The wait allows 3600 frames because the sink is slow.
    ASSERT_TRUE(world.StepUntil([&] { return run->lastEndDelay > 0; }, 60 * 60)) << "it never dived";
    EXPECT_FLOAT_EQ(run->lastEndDelay, 2);
    EXPECT_EQ(duck->GetObject().layer, flying::kFallenLayer);
    EXPECT_FALSE(duck->dead) << "the sequence ran and cleared the flag";
    EXPECT_TRUE(duck->dg->hurt);
    EXPECT_FALSE(duck->Enabled()) << "the ragdoll took over";
    EXPECT_GT(CountNamed(world, "Knock-out Stars"), 0);
}

TEST_F(FlyingTest, ADiveBouncesOffAPadIntoAClimbAHoverAndBackToTheGlide) {
    Build(0, false);
    // The duck flies at height 6, so a pad 6 units ahead at height 0 lies on the path of a dive
    // begun at once. Changing either number means checking that the dive still lands on top of the
    // pad.
    Pad("Flying Pad", {Where().x + 6, 0});
    Press();
    EXPECT_EQ(duck->state, State::falling);
    EXPECT_TRUE(FlyingBeginnerVavoV3::canKill);
    const float diveY = duck->diveYPos;
    world.Step(3);
    // A second press that restarted the dive would store a new, lower diveYPos, so the unchanged
    // value shows that the press did nothing.
    Press();  // ignored while diving
    EXPECT_FLOAT_EQ(duck->diveYPos, diveY);
    // Five of the six frames are enough, which leaves room for one frame in which the eyes are not
    // yet hurt.
    int hurtFrames = 0;
    for (int f = 0; f < 6; ++f) {
        world.Step(1);
        hurtFrames += duck->dg->hurt ? 1 : 0;
    }
    EXPECT_GE(hurtFrames, 5) << "hurt eyes while diving";
    EXPECT_EQ(duck->dg->currentAnimation, VavoGraphics::AnimationName::standingSide);
    // The angle is read from 360 downwards, so a nose-down tilt of more than 5 degrees shows as
    // less than 355.
    EXPECT_LT(duck->GetObject().Rotation(), 360 - 5) << "its head goes down";
    ASSERT_TRUE(Until(State::climbing, 120));
    EXPECT_GT(Velocity().y, 5);
    EXPECT_FALSE(duck->dg->hurt);
    Press();  // ignored while climbing
    world.Step(1);
    EXPECT_EQ(duck->state, State::climbing);
    ASSERT_TRUE(Until(State::hovering, 120));
    // The dive sets canKill, and it must be off by the time the duck hovers, otherwise a later
    // brush with a rival would count as an attack.
    EXPECT_FALSE(FlyingBeginnerVavoV3::canKill);
    world.Step(10);
    EXPECT_FLOAT_EQ(Velocity().y, 0) << "it holds its height";
    ASSERT_TRUE(Until(State::flying, 70));
    EXPECT_GT(Where().y, diveY - 3) << "the bounce gave back most of the height";
    EXPECT_EQ(run->coinsCollected, 0) << "a plain pad pays nothing";
}

TEST_F(FlyingTest, APadMetWhileRisingSendsTheDuckDownAndItHoversAtOnce) {
    Build(0, false);
    // Gravity is switched off and the upward speed is set again before each step, so the duck
    // still rises at 10 when it meets the underside of the pad. The loop stops at the first change
    // of state, before it can overwrite the speed the contact gave.
    duck->rb->SetGravityScale(0);
    Pad("Flying Pad", {Where().x + 1.5f, Where().y + 2.5f});
    int frames = 0;
    for (; frames < 30 && duck->state == State::flying; ++frames) {
        duck->rb->SetVelocity({duck->xSpeed, 10});
        world.Step(1);
    }
    ASSERT_NE(duck->state, State::flying) << "it met the pad";
    // The contact sends it down, so the climb ends in the next step of the duck at the latest.
    if (duck->state == State::climbing) {
        EXPECT_LT(Velocity().y, 0) << "sent down";
        world.Step(1);
    }
    EXPECT_EQ(duck->state, State::hovering);
    EXPECT_FLOAT_EQ(Velocity().y, 0);
    EXPECT_EQ(run->lastEndDelay, -1) << "the underside of the pad is not its side";
}

TEST_F(FlyingTest, TwoPadsMetAtOnceBounceTheDuckOnce) {
    Build(0, false);
    // Both pads share one place, so their contacts arrive together. If each one reversed the
    // vertical speed, the second would undo the first and drive the duck down again. Only the
    // bounce is limited to one; the coin pad's payment must not be lost with it.
    Pad("Flying Pad", {Where().x + 6, 0});
    Pad("Flying Coin Pad", {Where().x + 6, 0});
    Press();
    ASSERT_TRUE(Until(State::climbing, 120));
    EXPECT_GT(Velocity().y, 5) << "turned round once, not back again";
    EXPECT_EQ(run->coinCalls.size(), 1u) << "the coin pad still pays";
}

// Level with the middle of the base, or a little above its top edge (its corner): a crash either way,
// never a duck left pressing against the pad.
TEST_F(FlyingTest, FlyingIntoThePadsSideEndsTheRun) {
    for (float above : {-0.15f, 0.1f}) {  // the duck's height over the base's top edge
        eng::StateResets::ResetAll();
        eng::TestWorld w;
        input = eng::InstallPlaySystems(w.GetEngine()).input;
        auto* r = TrainingDouble::Create(Skills::Skill::flying, TrainingInfo::Type::beginner, 0);
        auto p = BuildFlyingBeginnerWorld(w.GetEngine(), eng::CreateScreen(w.GetEngine(), {}));
        p.spawner->SetEnabled(false);
        w.Step(1);
        FlyingBeginnerVavoV3* d = p.player;
        // With above at -0.15 the pad is placed 0.45 over the duck, so its base reaches from 0.15
        // below the duck's centre to 0.15 above it. With 0.1 the pad is placed 0.2 over the duck
        // and the top edge of the base lies 0.1 below the centre.
        const eng::Vec3 at = d->GetObject().Position();
        // The pad's base spans 0.6 to 0.3 below the pad's place.
        eng::Templates::Instantiate("Flying Pad", {at.x + 30, at.y - above + 0.3f, 0});
        // The pad is 30 units away, far enough for a normal glide to sink under it. Holding
        // gravity at zero and the vertical speed at 0 keeps the height chosen above until the
        // contact. The speed is forced only while the duck is flying, so whatever the contact does
        // is left alone.
        for (int f = 0; f < 300 && r->lastEndDelay < 0; ++f) {
            d->rb->SetGravityScale(0);
            if (d->state == State::flying) d->rb->SetVelocity({d->xSpeed, 0});
            w.Step(1);
        }
        EXPECT_FLOAT_EQ(r->lastEndDelay, 2) << above;
    }
}

TEST_F(FlyingTest, BreakableSuperCoinAndMovingPads) {
    Build(3, false);
    // A breakable pad leaves a broken board 0.3 lower, whose box wakes after 0.2 s.
    const float padX = Where().x + 6;
    eng::Object* jump = Pad("Flying Jump Pad", {padX, 0});
    // The bounce destroys the pad, so the raw pointer may not be used afterwards. The handle can
    // still be asked, and turns false once its object is gone.
    eng::Handle<eng::Object> jumpHandle(jump);
    Press();
    ASSERT_TRUE(Until(State::climbing, 120));
    EXPECT_FALSE(jumpHandle) << "the pad broke";
    eng::Object* board = world->Find("Broken Board");
    ASSERT_NE(board, nullptr);
    EXPECT_NEAR(board->Position().y, -0.3f, 1e-4f);
    EXPECT_FALSE(board->Get<eng::BoxCollider2D>()->Enabled());
    world.StepSeconds(0.3f);
    EXPECT_TRUE(board->Get<eng::BoxCollider2D>()->Enabled());

    // A super pad throws it higher; a press in the super jump dives at once.
    ASSERT_TRUE(Until(State::flying, 200));
    // The duck has flown on and changed height since the last case. Putting it back at 6 repeats
    // the same geometry, and the pads already used stay behind it.
    duck->GetObject().SetPosition({Where().x, 6, 0});
    Pad("Flying Super Pad", {Where().x + 6, 0});
    Press();
    ASSERT_TRUE(Until(State::superJumping, 120));
    EXPECT_EQ(CountNamed(world, "Super Pad"), 0);
    // Unlike a climb, where a press is ignored, a super jump can be broken off by the player.
    world.Step(10);
    Press();
    EXPECT_EQ(duck->state, State::falling);

    // A coin pad pays stage + 1 and bounces; it stays.
    duck->GetObject().SetPosition({Where().x, 6, 0});
    // The duck is still falling from the press above, so no new press is needed. Clearing its
    // vertical speed lets the fall start afresh from height 6 and meet a pad 5 units ahead.
    duck->rb->SetVelocity({duck->xSpeed, 0});
    Pad("Flying Coin Pad", {Where().x + 5, 0});
    ASSERT_TRUE(Until(State::climbing, 120));
    ASSERT_EQ(run->coinCalls.size(), 1u);
    // Stage 3 pays 3 + 1 = 4.
    EXPECT_EQ(run->coinCalls[0].value, 4);
    EXPECT_EQ(CountNamed(world, "Coin Pad"), 1);

    // A moving pad slides and drops when the duck bounces off it.
    ASSERT_TRUE(Until(State::flying, 200));
    duck->GetObject().SetPosition({Where().x, 6, 0});
    eng::Object* moving = Pad("Flying Moving Pad", {Where().x + 5, 0});
    world.Step(2);
    auto* mover = moving->Get<MovingJumpPad>();
    EXPECT_GE(std::abs(mover->moveSpeed), 1);
    EXPECT_NEAR(moving->Get<eng::Rigidbody2D>()->Velocity().x, mover->moveSpeed, 1e-3f);
    mover->moveSpeed = 0.5f;  // slow enough for the dive below to meet
    Press();
    ASSERT_TRUE(Until(State::climbing, 120));
    EXPECT_TRUE(mover->dead);
    world.Step(20);
    EXPECT_LT(moving->Position().y, -0.2f) << "it falls";
    // The count covers the whole world, so zero also requires the boards left by earlier pads to
    // have been cleared by now.
    EXPECT_EQ(CountNamed(world, "Broken Board"), 0) << "a moving pad leaves no board";
}

TEST_F(FlyingTest, ALooseCoinPaysOnlyItsOwnValue) {
    Build(3, false);
    eng::Object* coin = eng::Templates::Instantiate("Flying Loose Coin", Where() + eng::Vec3{3, 0, 0});
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name.find("Coin"), std::string::npos) << "its name must not pay again";
    // The value is set by hand from the stage table, here 2. A pad's coins at this stage would be
    // 4, so the total below also tells the two kinds of payment apart.
    coin->Get<Coin>()->coinValue = FlyingStageFor(3).looseCoinValue;
    duck->rb->SetVelocity({duck->xSpeed, 0});
    ASSERT_TRUE(world.StepUntil([&] { return run->coinsCollected > 0; }, 60));
    // Two more steps give a second, unwanted payment the chance to show before the totals are
    // read.
    world.Step(2);
    EXPECT_EQ(run->coinsCollected, 2);
    EXPECT_EQ(run->coinCalls.size(), 1u);
}

TEST_F(FlyingTest, XPIsPaidEveryTwentyLessTwiceTheStageUnitsAtMostOnceAFrame) {
    for (int stage : {0, 4}) {
        eng::StateResets::ResetAll();
        eng::TestWorld w;
        input = eng::InstallPlaySystems(w.GetEngine()).input;
        auto* r = TrainingDouble::Create(Skills::Skill::flying, TrainingInfo::Type::beginner, stage);
        auto parts = BuildFlyingBeginnerWorld(w.GetEngine(), eng::CreateScreen(w.GetEngine(), {}));
        parts.spawner->SetEnabled(false);
        w.Step(1);
        FlyingBeginnerVavoV3* d = parts.player;
        // The step is 20 units at stage 0 and 12 at stage 4, the same as xpEvery in the stage
        // table.
        const float step = 20 - 2.0f * static_cast<float>(stage);
        const float x0 = d->startingPosX;
        eng::Object& o = d->GetObject();
        // The duck is moved by hand and PayXP called directly, with no step of the world between,
        // so distance alone decides. A hundredth of a unit short of the step pays nothing and a
        // hundredth past it pays once.
        o.SetPosition({x0 + step - 0.01f, 6, 0});
        EXPECT_FALSE(d->PayXP());
        o.SetPosition({x0 + step + 0.01f, 6, 0});
        EXPECT_TRUE(d->PayXP());
        EXPECT_FLOAT_EQ(r->xpAdded, d->xpMultipliers[stage]);
        // The rest of the long jump is dropped and not saved up: the second call at the same place
        // pays nothing, which leaves two payments in all.
        o.SetPosition({x0 + 10 * step, 6, 0});  // a long way in one frame still pays one step
        EXPECT_TRUE(d->PayXP());
        EXPECT_FALSE(d->PayXP());
        EXPECT_EQ(r->xpCalls, 2);
    }
}

TEST_F(FlyingTest, RivalsComeFromTheFourthStageAndFallOnlyToADivingDuck) {
    Build(2, false);
    // Six seconds is the same span in which the next test expects a rival at stage 3, so an empty
    // sky here means the stage holds them back.
    world.StepSeconds(6);
    EXPECT_EQ(CountNamed(world, "NPC Vavo"), 0) << "no rivals below the fourth stage";
    eng::StateResets::ResetAll();
}

TEST_F(FlyingTest, ARivalFallsOnlyWhenTheDuckDivesIntoIt) {
    Build(3, false);
    ASSERT_TRUE(world.StepUntil([&] { return CountNamed(world, "NPC Vavo") > 0; }, 60 * 6));
    // One rival beside the gliding duck: nobody is hurt.
    FlyingBeginnerVavoV3::npcVavoVel = duck->xSpeed;
    eng::Object* rivalObject = eng::Templates::Instantiate("Flying Rival", Where() + eng::Vec3{0.3f, 0, 0});
    auto* rival = rivalObject->Get<NPCFlyingVavo>();
    world.Step(3);
    EXPECT_FALSE(rival->dead);
    EXPECT_FALSE(duck->dead);
    EXPECT_EQ(run->lastEndDelay, -1);
    // Away and back while diving: it is knocked out.
    rivalObject->SetPosition(Where() + eng::Vec3{0, 5, 0});
    // The rival is held clear for two steps so that the first overlap ends. Bringing it back
    // during the dive then makes a new contact, which is the one that knocks it out.
    world.Step(2);
    Press();
    rivalObject->SetPosition(Where() + eng::Vec3{0.2f, -0.3f, 0});
    world.Step(2);
    EXPECT_TRUE(rival->dead);
    EXPECT_TRUE(rival->hitground);
    // Its capsule is solid now, so the layer rule checked below is what keeps the fallen body from
    // stopping the duck.
    EXPECT_FALSE(rivalObject->Get<eng::CapsuleCollider2D>()->IsTrigger());
    EXPECT_EQ(rivalObject->layer, flying::kFallenLayer) << "a fallen rival never blocks the duck";
    auto* physics = eng::PhysicsWorld::Find(world.GetEngine());
    EXPECT_FALSE(physics->LayersCollide(flying::kFallenLayer, duck->GetObject().layer));
    EXPECT_EQ(run->lastEndDelay, -1) << "touching a rival never harms the player";
    // Rivals left far behind are cleared, knocked out or not.
    world.StepSeconds(4);
    // Rivals may live from 10 units behind the duck to 30 ahead; the extra 0.5 allows for movement
    // between the clearing and this look.
    world.GetEngine().ForEachObject([&](eng::Object& o) {
        if (o.name == "NPC Vavo" && !o.IsDestroyed()) {
            EXPECT_GE(o.Position().x, Where().x - 10.5f);
            EXPECT_LE(o.Position().x, Where().x + 30.5f);
        }
    });
}

TEST_F(FlyingTest, ARivalBouncesOffCoinAndMovingPadsAndBreaksThePlainOnes) {
    Build(3, false);
    for (const char* kind : {"Flying Coin Pad", "Flying Moving Pad", "Flying Pad"}) {
        // With no forward speed the rival drops straight onto a pad placed at the same x. The
        // moving pad has its mover switched off for the same reason, so that it can't slide away.
        FlyingBeginnerVavoV3::npcVavoVel = 0;
        eng::Object* pad = Pad(kind, {Where().x + 8, 0});
        // The name is copied because the plain pad is destroyed by the bounce, and both the counts
        // and the messages need it afterwards.
        std::string name = pad->name;
        if (auto* m = pad->Get<MovingJumpPad>()) m->SetEnabled(false);
        eng::Object* o = eng::Templates::Instantiate("Flying Rival", {Where().x + 8, 3, 1});
        auto* rival = o->Get<NPCFlyingVavo>();
        world.Step(1);
        rival->DoDive();
        rival->rb->SetGravityScale(3);
        ASSERT_TRUE(world.StepUntil([&] { return rival->rb->Velocity().y > 0; }, 90)) << name;
        EXPECT_FALSE(rival->dead) << name;
        const bool breaks = name == "Bounce Pad";
        EXPECT_EQ(CountNamed(world, name), breaks ? 0 : 1) << name;
        EXPECT_EQ(CountNamed(world, "Broken Board") > 0, breaks) << name;
        // Clearing up lets the next kind start from a count of zero. The plain pad has to stay
        // last: ClearPads goes by "Pad" in the name, so the "Broken Board" it leaves would not be
        // removed and would spoil the check for a kind that followed.
        world.GetEngine().Destroy(o);
        ClearPads();
    }
}

TEST_F(FlyingTest, ABrokenBoardCrashedIntoAfterDeathStillShatters) {
    Build(0, false);
    duck->GetObject().SetPosition({Where().x, flying::kFloorTop + 0.6f, 0});
    ASSERT_TRUE(world.StepUntil([&] { return run->lastEndDelay > 0; }, 120));
    eng::Object* board = eng::Templates::Instantiate("Flying Broken Pad", Where() + eng::Vec3{0, 0.3f, 0});
    // The timer is cut to less than a frame, so the board's box wakes almost at once. By then the
    // crash has disabled the duck's component, yet the contact must still break the board into its
    // two halves.
    board->Get<ActivateBrokenJumpPad>()->timer = 0.01f;
    world.Step(3);
    EXPECT_EQ(CountNamed(world, "Broken Board"), 0);
    EXPECT_EQ(CountNamed(world, "Board Half"), 2);
}

TEST_F(FlyingTest, TheFloorLeapfrogsAndTheCameraFollows) {
    Build(0, false);
    eng::Object* floor = parts.floor;
    // The ponds: the one far behind the view is switched off, the one ahead is on.
    ASSERT_EQ(duck->waterBodies.size(), 3u);
    EXPECT_FALSE(duck->waterBodies[0].Get()->ActiveSelf());
    EXPECT_TRUE(duck->waterBodies[1].Get()->ActiveSelf());
    // The floor moves once the duck is more than 120 units past its place: 119 leaves it alone and
    // 121 shifts it by 200. The two positions stand on either side of that limit.
    const float fx = floor->Position().x;
    duck->GetObject().SetPosition({fx + 119, 6, 0});
    world.Step(1);
    EXPECT_FLOAT_EQ(floor->Position().x, fx);
    duck->GetObject().SetPosition({fx + 121, 6, 0});
    world.Step(1);
    EXPECT_FLOAT_EQ(floor->Position().x, fx + 200);
    world.StepSeconds(2);
    EXPECT_TRUE(duck->waterBodies[0].Get()->ActiveSelf()) << "the leapfrogged pond comes round again";
    eng::Object& cam = screen.mainCamera->GetObject();
    EXPECT_NEAR(cam.Position().x, Where().x + 9, 3);
    // The top edge of the view is the camera's centre plus its orthographic size, which is half
    // the view's height. The two seconds before this let the camera catch up after the duck was
    // moved by hand.
    const float top = cam.Position().y + screen.mainCamera->orthographicSize;
    EXPECT_NEAR(top - Where().y, parts.camera->topMargin, 0.6f) << "the duck rides under the top edge";
    // Heights far below and far above the course must be held at the two zoom limits.
    EXPECT_FLOAT_EQ(parts.camera->TargetZoom(-100), parts.camera->minZoom);
    EXPECT_FLOAT_EQ(parts.camera->TargetZoom(100), parts.camera->maxZoom);
}

TEST_F(FlyingTest, TheDrawingShowsTheAnimationTheTrainingChose) {
    Build(0, false);
    world.Step(2);
    eng::Animator* animator = duck->dg->animator;
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetInteger("CurrentAnimation"), 1) << "gliding, after the drawing's late pass";
    Press();
    world.Step(1);
    EXPECT_EQ(animator->GetInteger("CurrentAnimation"), 0) << "diving";
}

TEST_F(FlyingTest, AMissingDustObjectIsLoggedAndTheCrashGoesOn) {
    Build(0, false);
    // An empty handle must cost no more than the log line: the crash still has to go through to
    // ending the run.
    duck->dirtParticles = {};
    duck->GetObject().SetPosition({Where().x, flying::kFloorTop + 0.6f, 0});
    ASSERT_TRUE(world.StepUntil([&] { return run->lastEndDelay > 0; }, 120));
    EXPECT_TRUE(world.Logged("MISSING DIRT PARTICLES"));
}

// A seeded half minute at the fourth stage, flown by the scripted player, ends in exactly the same state:
// the hash pins the duck's place, speed and state and every pad's and rival's place.
TEST_F(FlyingTest, ASeededFlightEndsInTheSameState) {
    Build(3);
    // The flight stops after 1800 frames or at a crash, whichever comes first, so a crash is also
    // part of the pinned result.
    for (int f = 0; f < 60 * 30 && run->lastEndDelay < 0; ++f) {
        flying_test::DiveAtPads(world.GetEngine(), *duck, *input);
        world.Step(1);
    }
    uint64_t h = 1469598103934665603ull;
    // The raw bits of each float go in, so even a difference in the last bit changes the hash.
    // Taking the bytes by shifts, lowest first, keeps the result independent of the machine's byte
    // order.
    auto mix = [&h](float v) {
        uint32_t bits = std::bit_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    mix(Where().x);
    mix(Where().y);
    mix(duck->xSpeed);
    mix(static_cast<float>(duck->state));
    mix(run->xpAdded);
    mix(static_cast<float>(run->coinsCollected));
    std::map<std::string, int> counts;
    // Places are mixed in the order the engine visits the objects, so a change in creation order
    // alters the hash even when nothing has moved. The spawner is not left out here as it is in
    // ClearPads, so its place counts too.
    world.GetEngine().ForEachObject([&](eng::Object& o) {
        if (o.IsDestroyed() || o.Parent()) return;
        if (flying::Has(o.name, "Pad") || o.name == "NPC Vavo") {
            mix(o.Position().x);
            mix(o.Position().y);
        }
    });
    EXPECT_GT(run->xpCalls, 3);
    // A failure prints the new hash in hexadecimal, while the constant here is decimal.
    EXPECT_EQ(h, 2554008195001454073ull) << std::hex << "state hash 0x" << h;
}

}  // namespace
