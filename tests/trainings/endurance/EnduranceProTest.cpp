// The Endurance Pro course without the training frame: what each stage lays out, the duck's pace,
// the shield and the camera, the hazards' rules, the cliff's pieces, and a seeded run that repeats.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/data/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "training/terrain/TerrainBuilder.h"
#include "training/terrain/TerrainPieces.h"
#include "trainings/StateHash.h"
#include "trainings/endurance/EndurancePro.h"

namespace {

// A headless world for the course: a 1920 x 1080 null renderer, input, physics, animation and camera
// shake, and the shared random source seeded.
eng::Input* InstallCourseSystems(eng::Engine& engine, uint64_t seed) {
    // The fixed 16:9 screen makes the width of the view known, which the tests on screen and
    // viewport positions depend on.
    eng::AddRenderSystem(engine)->SetScreenSize(1920, 1080);
    eng::Input* input = eng::Input::AddTo(engine);
    eng::InstallPhysics(engine);
    eng::AnimationSystem::Install(engine);
    eng::CameraShake::Install(engine);
    eng::GlobalRandom().Seed(seed);
    return input;
}

// The course keeps its state, pace, jump side and death flag in statics that outlive a world. They
// are reset before the systems go in and again after each test, so neither an earlier test nor a
// later one is affected by this one.
class EndurancePro : public ::testing::Test {
  protected:
    EndurancePro() {
        eng::StateResets::ResetAll();
        input = InstallCourseSystems(world.GetEngine(), 11);
    }
    ~EndurancePro() override { eng::StateResets::ResetAll(); }

    // The stage and progress reach the course through the double, so it must exist before the
    // world is built. The closing step runs the first frame, so tests see the course after its
    // start-up work, with one frame already on its clocks.
    void Build(int stage, float progress = 0) {
        run = TrainingDouble::Create(Skills::Skill::endurance, TrainingInfo::Type::pro, stage, progress);
        screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        parts = BuildEnduranceProWorld(world.GetEngine(), screen);
        world.Step(1);
    }
    // Everything built so far gone, for a table of courses in one test.
    void Clear() {
        // The roots are copied into a vector of their own, so destroying them cannot disturb the
        // loop. Statics are left alone, so callers also reset those, and the pointers in parts and
        // screen are stale until the next Build.
        std::vector<eng::Object*> roots = world.GetEngine().SceneRoots();
        for (eng::Object* o : roots) world.GetEngine().DestroyImmediate(o);
    }
    eng::Object& Duck() { return parts.duck->GetObject(); }
    eng::Camera& Cam() { return *screen.mainCamera; }
    // Returns null if the template gives no object; one without a rigid body is returned with no
    // velocity set.
    eng::Object* Drop(const char* name, eng::Vec3 at, eng::Vec2 velocity) {
        eng::Object* o = eng::Templates::Instantiate(name, at);
        if (o)
            if (auto* rb = o->Get<eng::Rigidbody2D>()) rb->SetVelocity(velocity);
        return o;
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    eng::ScreenSetup screen;
    EnduranceProParts parts;
};

TEST_F(EndurancePro, EachStageLaysOutItsOwnCourse) {
    struct Row {
        int stage;
        bool terrain, cliff, runner, water, sky;
        EnduranceProVavo::State state;
    };
    // The columns after the stage are terrain, cliff, runner, water and sky. Stages 0 and 2 share
    // the terrain, 1 has the cliff and 3 the water. Stage 4 is flown, so the runner is switched
    // off there although its state still reads running.
    const Row rows[] = {
        {0, true, false, true, false, false, EnduranceProVavo::State::running},
        {1, false, true, true, false, false, EnduranceProVavo::State::running},
        {2, true, false, true, false, false, EnduranceProVavo::State::running},
        {3, false, false, true, true, false, EnduranceProVavo::State::swimming},
        {4, false, false, false, false, true, EnduranceProVavo::State::running},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stage);
        Clear();
        eng::StateResets::ResetAll();
        Build(r.stage);
        EXPECT_EQ(parts.terrain->Enabled(), r.terrain);
        EXPECT_EQ(parts.cliff->Enabled(), r.cliff);
        EXPECT_EQ(parts.duck->Enabled(), r.runner);
        EXPECT_EQ(EnduranceProVavo::state, r.state);
        // The water reference can be empty on stages without a sea, so an empty reference counts
        // as no water.
        eng::Object* water = parts.duck->newWater.Get();
        EXPECT_EQ(water && water->ActiveSelf(), r.water);
        EXPECT_EQ(parts.duck->flyingBG.Get()->ActiveSelf(), r.sky);
        EXPECT_EQ(TennisBallScript::levelCode, r.stage);
        if (r.stage == 4) {
            EXPECT_FLOAT_EQ(Cam().orthographicSize, 11);
            EXPECT_EQ(parts.camera->offset, (eng::Vec3{0, 2, -10}));
        } else if (r.stage != 1) {
            // The duck rides 5 units from the left edge of the view.
            float left = Cam().ViewportToWorldPoint({0, 0, 0}).x;
            // The expected offset is half the width of the view less 5. At an orthographic size of
            // 9 on this 16:9 screen the half width is 16, so the offset would be 11.
            EXPECT_NEAR(parts.camera->offset.x, Cam().GetObject().Position().x - left - 5, 0.01f);
        }
        if (r.stage == 1) {
            EXPECT_FLOAT_EQ(parts.duck->startingAnimationSpeed, 1);
        }
    }
}

TEST_F(EndurancePro, EveryRunStartsAtTheSlowestPaceAndThePaceStopsRisingAtFifty) {
    // Build must wipe this out. After its single frame the pace holds about 1/60 of a second, well
    // below the 0.1 allowed.
    EnduranceProVavo::runningTime = 42;  // what a quit run left behind
    Build(0);
    EXPECT_LT(EnduranceProVavo::runningTime, 0.1f);
    EnduranceProVavo::runningTime = 49.99f;
    world.Step(3);
    EXPECT_GE(EnduranceProVavo::runningTime, 50);
    EXPECT_LT(EnduranceProVavo::runningTime, 50.05f);
}

TEST_F(EndurancePro, TheRunnerJumpsAtJumpPointsButNotWhileTumbling) {
    Build(0);
    world.StepSeconds(1);
    // Makes a tagged jump point and a contact that names it. The contact is handed straight to the
    // duck's handler, so no physics step is needed and the duck's state at that moment is exactly
    // the one the test has set.
    auto point = [&] {
        eng::Object* o = world.GetEngine().CreateObject("Jump Point");
        o->tag = "JumpPoint";
        eng::Collision2D c;
        c.otherObject = o;
        return c;
    };
    EnduranceProVavo::state = EnduranceProVavo::State::falling;
    eng::Collision2D tumbling = point();
    parts.duck->OnTriggerBegin(tumbling);
    EXPECT_EQ(EnduranceProVavo::state, EnduranceProVavo::State::falling) << "ignored while tumbling";
    EXPECT_NE(world->Find("Jump Point"), nullptr) << "and left in the course";
    EnduranceProVavo::state = EnduranceProVavo::State::running;
    eng::Collision2D running = point();
    parts.duck->OnTriggerBegin(running);
    EXPECT_EQ(EnduranceProVavo::state, EnduranceProVavo::State::jumping);
    // The jump has two halves: the trigger puts the duck into the jumping state, and this call
    // launches it at 8 forward and 15 up and leaves it standing. Calling it by hand spares the
    // test the wait between the two.
    parts.duck->JumpReady();
    EXPECT_EQ(EnduranceProVavo::state, EnduranceProVavo::State::standing);
    EXPECT_EQ(Duck().Get<eng::Rigidbody2D>()->Velocity(), (eng::Vec2{8, 15}));
}

TEST_F(EndurancePro, ABallOnTheDuckKnocksItOutForGoodAndEndsTheRun) {
    Build(0);
    world.StepSeconds(0.5f);
    eng::Vec3 d = Duck().Position();
    Drop(endurancepro::kTennisBall, d + eng::Vec3{0.3f, 2.2f, 0}, {0, -6});
    ASSERT_TRUE(world.StepUntil([] { return EnduranceProVavo::vavoDead; }, 60));
    EXPECT_FLOAT_EQ(run->lastEndDelay, 0.75f);
    EXPECT_FALSE(parts.duck->Enabled()) << "the ragdoll switched the controllers off";
    EXPECT_FALSE(parts.fly->Enabled());
    // The timer is set so high that no run could last long enough to use it up, which is how a
    // knockout differs from a tumble.
    EXPECT_GT(EnduranceProVavo::fallTimer, 9999) << "a hit duck never gets up";
    const float xp = run->xpAdded;
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(run->xpAdded, xp) << "the XP clock stops";
}

TEST_F(EndurancePro, TheShieldBlocksABallWhichThenBouncesOutItsCountdown) {
    Build(0);
    world.StepSeconds(0.5f);
    eng::Object& s = parts.shield->GetObject();
    // Three units to the right and flying left at 15, the ball meets the shield after about 0.2
    // seconds, well inside the 60 frames allowed.
    eng::Object* ball = Drop(endurancepro::kTennisBall, s.Position() + eng::Vec3{3, 0, 0}, {-15, 0});
    auto* script = ball->Get<TennisBallScript>();
    // The reference turns empty once the ball is destroyed, so it can be asked at the end of the
    // test, when the plain ball and script pointers may no longer be used.
    eng::ObjectRef ref(ball);
    ASSERT_TRUE(world.StepUntil([&] { return script->destroyBall; }, 60));
    EXPECT_FALSE(script->ballXP);
    EXPECT_FALSE(EnduranceProVavo::vavoDead);
    const float t = script->destroyBallTimer;
    // A second shield contact is delivered by hand. If it restarted the countdown, a ball bouncing
    // against the shield could stay alive for as long as it kept touching.
    script->OnCollisionBegin([&] {
        eng::Collision2D c;
        c.otherObject = &s;
        return c;
    }());
    EXPECT_FLOAT_EQ(script->destroyBallTimer, t) << "a second shield contact does not restart it";
    world.StepSeconds(1.1f);
    EXPECT_FALSE(ref.Get()) << "gone a second later";
}

TEST_F(EndurancePro, TheShieldKeepsItsGrabOffsetStopsWhenLetGoAndStaysInView) {
    Build(0);
    eng::Object& s = parts.shield->GetObject();
    world.StepSeconds(0.3f);
    const eng::Vec3 before = s.Position();
    // The press lands 1.5 right of and 1 below the shield's centre, and that gap has to be kept.
    // The later move to 3.5 right and 1 above shifts the cursor by 2 and 2, so the shield should
    // end 2 and 2 from where it began, not under the cursor.
    const eng::Vec3 press = Cam().WorldToScreenPoint(before + eng::Vec3{1.5f, -1, 0});
    input->Push(eng::InputEvent::MouseMove({press.x, press.y}));
    input->Push(eng::InputEvent::MouseDown(0));
    world.Step(2);
    EXPECT_LT((s.Position() - before).Length(), 0.3f) << "a press does not make it jump there";
    const eng::Vec3 moved = Cam().WorldToScreenPoint(before + eng::Vec3{3.5f, 1, 0});
    input->Push(eng::InputEvent::MouseMove({moved.x, moved.y}));
    world.StepSeconds(0.5f);
    eng::Vec3 cam = Cam().GetObject().Position();
    EXPECT_NEAR(s.Position().x - cam.x, (before + eng::Vec3{2, 2, 0}).x - cam.x, 1.0f);
    input->Push(eng::InputEvent::MouseUp(0));
    world.Step(2);
    EXPECT_EQ(s.Get<eng::Rigidbody2D>()->Velocity(), (eng::Vec2{0, 0})) << "let go, it stops dead";
    input->Push(eng::InputEvent::KeyDown(eng::Key::UpArrow));
    // Three seconds of holding the key is meant to be more than enough to reach the top edge; the
    // 0.3 below allows for the view moving between frames.
    world.StepSeconds(3);
    float top = Cam().ViewportToWorldPoint({1, 1, 0}).y;
    EXPECT_LE(s.Position().y, top + 0.3f) << "never out of view";
}

TEST_F(EndurancePro, TheCameraFollowsWeightsTurnsOnTheCliffAndHoldsWithoutWeight) {
    Build(1);
    // The side is set by hand and the camera picks it up in the next frames: -1 gives an offset of
    // 4 and 1 gives -4, so the view shifts to the opposite sign of the jump side.
    EnduranceProVavo::whichJump = -1;
    world.Step(2);
    EXPECT_FLOAT_EQ(parts.camera->offset.x, 4);
    EnduranceProVavo::whichJump = 1;
    world.Step(2);
    EXPECT_FLOAT_EQ(parts.camera->offset.x, -4);

    // A weighted average with a total weight of zero would divide by zero and send the camera to a
    // position that is not a number. The camera must keep its place instead, and the finite check
    // rules out a bad position that was there already.
    parts.camera->targets.front().weight = 0;
    const eng::Vec3 held = Cam().GetObject().Position();
    world.Step(5);
    EXPECT_EQ(Cam().GetObject().Position(), held) << "no weight: it stays put";
    EXPECT_TRUE(std::isfinite(held.x) && std::isfinite(held.y));

    parts.camera->targets.front().weight = 1;
    parts.camera->enableEnduranceParameters = false;
    // 2.5 is neither of the two cliff offsets, so if the camera still wrote its own value here the
    // comparison would show it.
    parts.camera->offset.x = 2.5f;
    EnduranceProVavo::whichJump = -1;
    world.Step(3);
    EXPECT_FLOAT_EQ(parts.camera->offset.x, 2.5f) << "without the course's flag it never touches its offset";
}

TEST_F(EndurancePro, TwoBirdSpawnersInOneFrameEachGiveTheirOwnBirdItsFlight) {
    Build(4);
    world.StepSeconds(0.5f);
    eng::Vec3 d = Duck().Position();
    // Both spawners are created before the next step, so their birds come in the same frame. If
    // the two shared one reference to the newest bird, one bird could get both settings and the
    // other none.
    eng::Templates::Instantiate(endurancepro::kBirdLeft, d + eng::Vec3{-30, 3, 0});
    eng::Templates::Instantiate(endurancepro::kBirdRight, d + eng::Vec3{30, -3, 0});
    world.Step(3);
    auto birds = world->FindAll<BirdFlyAnimation>();
    int left = 0, right = 0;
    for (BirdFlyAnimation* b : birds) {
        // A bird from the left has a positive speed and direction -1, and one from the right has
        // both signs reversed. Each bird is checked against its own side, and the counts ask for
        // at least one of each because the course may add birds of its own.
        if (b->left) {
            ++left;
            EXPECT_GT(b->speed, 0);
            EXPECT_EQ(b->direction, -1);
        } else {
            ++right;
            EXPECT_LT(b->speed, 0);
            EXPECT_EQ(b->direction, 1);
        }
    }
    EXPECT_GE(left, 1);
    EXPECT_GE(right, 1);
}

TEST_F(EndurancePro, BlockedBirdsBouldersAndSharksPayAndTheirHitsEndTheRunOnTime) {
    struct Case {
        int stage;
        const char* hazard;
        float xp, delay;
    };
    // Each row gives the stage, the hazard, the XP for blocking it and the delay before the run
    // ends when it hits the duck.
    for (const Case& c : {Case{4, endurancepro::kBird, 3, 1.5f}, Case{1, endurancepro::kBoulder, 5, 1},
                          Case{3, endurancepro::kShark, 5, 0.75f}}) {
        SCOPED_TRACE(c.hazard);
        Clear();
        eng::StateResets::ResetAll();
        Build(c.stage);
        world.StepSeconds(0.3f);
        eng::Object* shield = &parts.shield->GetObject();
        // Far from everything: the contacts below are the only ones it has.
        eng::Object* h = eng::Templates::Instantiate(c.hazard, shield->Position() + eng::Vec3{0, 25, 0});
        eng::Collision2D hit;
        hit.otherObject = shield;
        const float xp = run->xpAdded;
        ASSERT_NE(h, nullptr);
        world.Step(1);
        // The contact is passed to each handler on the hazard directly, so the result does not
        // depend on physics bringing the two together.
        for (auto* handler : h->GetAll<eng::ContactHandler>()) handler->OnCollisionBegin(hit);
        // The tolerance covers the small amount of ordinary running XP that the step in between
        // may add.
        EXPECT_NEAR(run->xpAdded - xp, c.xp, 0.2f);
        EXPECT_FALSE(EnduranceProVavo::vavoDead);

        // A fresh hazard is used for the hit, because the first has already been blocked and that
        // contact may have changed how it reacts.
        eng::Object* h2 = eng::Templates::Instantiate(c.hazard, Duck().Position() + eng::Vec3{6, 25, 0});
        world.Step(1);
        eng::Collision2D onDuck;
        onDuck.otherObject = &Duck();
        for (auto* handler : h2->GetAll<eng::ContactHandler>()) handler->OnCollisionBegin(onDuck);
        EXPECT_TRUE(EnduranceProVavo::vavoDead);
        EXPECT_FLOAT_EQ(run->lastEndDelay, c.delay);
    }
}

TEST_F(EndurancePro, TheReleaseStandsStillWhilePausedAndHoldsItsClocksOnceTheDuckIsDown) {
    Build(0);
    world.StepSeconds(0.5f);
    TennisBallRelease& r = *parts.release;
    // At 0.4 game time still moves, so a clock that simply added the frame time would run on.
    // Standing still shows that the release checks the time scale itself and treats this value as
    // paused.
    world.GetEngine().GetTime().timeScale = 0.4f;
    const float t = r.tennisBallTimer;
    world.Step(10);
    EXPECT_FLOAT_EQ(r.tennisBallTimer, t);
    world.GetEngine().GetTime().timeScale = 1;
    // The flag is set by hand, without a hit. Two seconds later the clock reads 0, the delay 5 and
    // the speed-up 0, so the clocks are held at their starting values and do not just stop where
    // they were.
    EnduranceProVavo::vavoDead = true;
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(r.tennisBallTimer, 0);
    EXPECT_FLOAT_EQ(r.ballDelay, 5);
    EXPECT_FLOAT_EQ(TennisBallRelease::tennisBallSpawnSpeedUp, 0);
}

TEST_F(EndurancePro, TheTennisClockShortensAsBallsComeAndOnTheSeaSomeReleasesThrowNothing) {
    Build(0);
    TennisBallRelease& r = *parts.release;
    for (int i = 0; i < 200; ++i) {
        // Putting the timer past the delay makes each Update due for a release, so 200 calls stand
        // for 200 balls without waiting for them.
        r.tennisBallTimer = r.ballDelay + 1;
        r.Update();
    }
    // The speed-up grows until it has reached 1.5 and then stops, so it may overshoot by less than
    // one increment. At 1.5 the delay is 2 times 0.5, or 1 second, and the 0.01 is for rounding.
    EXPECT_GE(TennisBallRelease::tennisBallSpawnSpeedUp, 1.5f);
    EXPECT_LT(TennisBallRelease::tennisBallSpawnSpeedUp, 1.53f);
    EXPECT_LE(r.ballDelay, 2 * (2 - 1.5f) + 0.01f);

    Clear();
    eng::StateResets::ResetAll();
    Build(3);
    int none = 0;
    // About 3 in 10 releases should give nothing: 120 of 400, with 92 to 148 accepted. Balls that
    // do come are destroyed, so they do not pile up in the course.
    for (int i = 0; i < 400; ++i)
        if (eng::Object* b = parts.release->ReleaseBall(endurancepro::kTennisBall))
            world.GetEngine().Destroy(b);
        else
            ++none;
    EXPECT_NEAR(none / 400.0f, 0.3f, 0.07f);
}

TEST_F(EndurancePro, AClimbOfOneWallsPiecesGoesOnAndFallenPiecesAreCleared) {
    Build(1);
    CliffClimbSpawn& cliff = *parts.cliff;
    std::vector<CliffClimbSpawn::LevelPiece> lefts;
    for (const auto& p : cliff.levelPieces)
        if (p.leftPiece) lefts.push_back(p);
    ASSERT_FALSE(lefts.empty());
    // With left pieces alone, a search for a right-hand piece finds no match. The climb has to log
    // that and carry on with what it has.
    cliff.levelPieces = lefts;
    // Cleared so that the messages found below come from this climb.
    eng::Log::ClearRecent();
    const size_t before = cliff.currentPieces.size();
    eng::Object& cam = Cam().GetObject();
    // The camera rises 12 units a frame, 144 in total, which calls for new pieces above and leaves
    // old ones far below.
    for (int i = 0; i < 12; ++i) {
        cam.SetPosition(cam.Position() + eng::Vec3{0, 12, 0});
        world.Step(1);
    }
    EXPECT_GT(cliff.currentPieces.size(), before + 6) << "one piece a frame while the camera climbs";
    EXPECT_TRUE(eng::Log::Contains("it messed up"));
    EXPECT_GT(cliff.removed, 2) << "pieces far below the view are removed";
    // Removed pieces keep their slots in the list and their references turn empty. The removed
    // count is therefore also the index of the first piece that may still be there.
    for (int i = 0; i < cliff.removed; ++i) EXPECT_FALSE(cliff.currentPieces[static_cast<size_t>(i)].Get());

    // With nothing to choose from, three frames pass above the last piece. The message must appear
    // once and not once a frame.
    cliff.levelPieces.clear();
    cam.SetPosition(cam.Position() + eng::Vec3{0, 60, 0});
    world.Step(3);
    int said = 0;
    for (const eng::LogLine& l : eng::Log::Recent())
        said += l.text.find("no pieces to lay") != std::string::npos;
    EXPECT_EQ(said, 1) << "an empty list says so once and the course stays up";
}

TEST_F(EndurancePro, OnTheCliffADuckBeyondTheSideLimitsEndsTheRun) {
    Build(1);
    world.Step(2);
    // 45 is past the inner side limit but not the outer one at 50, so the duck is out and the end
    // is scheduled with a delay of 0.5, while no immediate end is called.
    Duck().SetPosition({45, Duck().Position().y, 0});
    world.Step(1);
    EXPECT_TRUE(EnduranceProVavo::vavoDead);
    EXPECT_FLOAT_EQ(run->lastEndDelay, 0.5f);
    EXPECT_EQ(run->endCalls, 0);
    // The first duck is already out, so the outer limit needs a fresh course. -55 also tests the
    // other side.
    Clear();
    eng::StateResets::ResetAll();
    Build(1);
    world.Step(2);
    Duck().SetPosition({-55, Duck().Position().y, 0});
    world.Step(1);
    EXPECT_GT(run->endCalls, 0) << "beyond 50 the run ends the same frame";
}

TEST_F(EndurancePro, ABoulderFallsFromAboveTheDuckTowardTheNextPiecesSide) {
    Build(1);
    parts.cliff->whichSide = -1;
    // With no step between the drop and the reading, neither the boulder nor the duck has moved,
    // so the starting offset can be compared exactly: side -1 gives half a unit to the right, 35
    // up.
    parts.cliff->DropBoulder();
    eng::Vec3 d = Duck().Position();
    auto* boulder = world->FindFirst<BoulderScript>();
    ASSERT_NE(boulder, nullptr);
    EXPECT_NEAR(boulder->GetObject().Position().x, d.x + 0.5f, 0.01f);
    EXPECT_NEAR(boulder->GetObject().Position().y, d.y + 35, 0.01f);
}

TEST_F(EndurancePro, TheCoursePiecesAreAllUsable) {
    auto& assets = eng::GetAssets();
    int left = 0, right = 0;
    for (const auto& p : assets.LoadAll<CliffPiece>(endurancepro::kCliffFolder)) {
        SCOPED_TRACE(p->Name());
        EXPECT_EQ(p->Problem(), "");
        EXPECT_GT(p->bouncePad.y, 0);
        // The pad may sit level with the point where the next piece joins but not above it; 0.01
        // allows for rounding.
        EXPECT_LT(p->bouncePad.y, p->cliffSwap.y + 0.01f) << "the pad is below the next piece's foot";
        (p->leftPiece ? left : right)++;
    }
    EXPECT_GT(left, 1);
    EXPECT_GT(right, 1);
    CliffPiece empty;
    EXPECT_NE(empty.Problem(), "") << "a piece with no wall is refused";

    int start = 0, late = 0, count = 0;
    for (const auto& p : assets.LoadAll<TerrainPiece>(endurancepro::kPiecesFolder)) {
        SCOPED_TRACE(p->Name());
        ++count;
        EXPECT_GE(p->floor.size(), 2u);
        // Both sums add a bool, so they count the pieces that may open a course and those kept for
        // stage 2. The level fields in an entry are stages, not player levels.
        start += p->entry.startPiece;
        late += p->entry.minimumLevel == 2;
        EXPECT_LE(p->entry.maximumLevel, 2) << "only the park courses use the terrain";
    }
    EXPECT_GT(count, 8);
    EXPECT_GT(start, 0);
    EXPECT_GT(late, 3) << "stage 2 has its own walls and pools";
}

// A seeded climb in a world of its own, the shield held still: its final state, hashed.
struct SeededClimb {
    uint64_t hash = 0;
    float height = 0, x = 0;
};
// Resets the statics before building and again before returning. The pace and jump side are
// statics, so they have to be hashed before the second reset wipes them.
SeededClimb PlayClimb(uint64_t seed) {
    eng::StateResets::ResetAll();
    eng::TestWorld world;
    auto& engine = world.GetEngine();
    InstallCourseSystems(engine, seed);
    TrainingDouble::Create(Skills::Skill::endurance, TrainingInfo::Type::pro, 1, 0);
    eng::ScreenSetup screen = eng::CreateScreen(engine, {0, 0, 0, 1});
    EnduranceProParts parts = BuildEnduranceProWorld(engine, screen);
    world.StepSeconds(14);
    training_test::StateHash h;
    eng::Vec3 p = parts.duck->GetObject().Position();
    for (float v :
         {p.x, p.y, EnduranceProVavo::runningTime, static_cast<float>(EnduranceProVavo::whichJump),
          static_cast<float>(parts.cliff->currentPieces.size()), screen.mainCamera->GetObject().Position().y})
        h.Mix(v);
    // The fields are filled in order, hash, height, x, so p.y comes before p.x.
    SeededClimb out{h.value, p.y, p.x};
    eng::StateResets::ResetAll();
    return out;
}

TEST(EnduranceProSeeded, ASeededClimbRepeatsToTheLastBit) {
    SeededClimb a = PlayClimb(21), b = PlayClimb(21);
    EXPECT_EQ(a.hash, b.hash);
    // Two runs in which nothing moved would match as well, so the height and side position show
    // that the climb really took place.
    EXPECT_GT(a.height, 12) << "the duck has climbed and swapped walls";
    EXPECT_LT(std::fabs(a.x), 9) << "between the walls";
}

}  // namespace
