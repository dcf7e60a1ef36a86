// The tower duck and the tower on their own with the framework's stand-in: which storeys may come
// next, the jump and its queue, the grace after running off a floor, turning at walls, XP by height,
// crumbling floors, the narrow-screen view and the tower's fallback when nothing is allowed.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/Coin.h"
#include "training/TrainingDouble.h"
#include "trainings/jumping/JumpingBeginner.h"

namespace {
using Spawn = JumpingBeginnerPlatformSpawnV2;
using Piece = Spawn::LevelPiece;
using Type = Spawn::Type;

class JumpingBeginnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& engine = world.GetEngine();
        render = eng::AddRenderSystem(engine);
        // A wide screen is the default for these tests. The narrow-screen test changes it before
        // calling Build.
        render->SetScreenSize(1920, 1080);
        input = eng::Input::AddTo(engine);
        eng::InstallPhysics(engine);
        eng::AnimationSystem::Install(engine);
        eng::CameraShake::Install(engine);
        eng::GlobalRandom().Seed(59);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }

    void Build(int stage) {
        run = TrainingDouble::Create(Skills::Skill::jumping, TrainingInfo::Type::beginner, stage);
        parts =
            BuildJumpingBeginnerWorld(world.GetEngine(), eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1}));
        duck = parts.player;
        world.Step(2);
    }
    // The key is down for one step. The release is only queued here and takes effect with the
    // test's next step.
    void Press() {
        input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    }
    // This also holds during the short grace after running off an edge, when canJump is still set
    // although nothing is underfoot.
    bool OnFloor() { return duck->canJump && !duck->jumping; }
    float Y() { return duck->GetObject().Position().y; }

    eng::TestWorld world;
    eng::RenderSystem* render = nullptr;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    JumpingBeginnerParts parts;
    JumpingBeginnerVavo* duck = nullptr;
};

TEST(JumpingTowerRules, WhichStoreysMayComeNext) {
    // The fields are template, deadly left, deadly right, lowest stage and difficulty. The late
    // piece is easy but needs stage 3.
    const Piece easy{"E", false, false, 0, Type::easy}, easyLeft{"EL", true, false, 0, Type::easy},
        medium{"M", false, false, 0, Type::medium}, hard{"H", false, false, 0, Type::hard},
        late{"L", false, false, 3, Type::easy};
    // The expected lists below are indices into this vector: 0 easy, 1 easy with a deadly left
    // side, 2 medium, 3 hard, 4 late.
    const std::vector<Piece> all{easy, easyLeft, medium, hard, late};
    struct Case {
        const char* what;
        int stage, placed, scaler;
        // The two storeys laid before this one, newest first, and null while the tower has none.
        const Piece *last, *beforeLast;
        std::vector<int> allowed;
    };
    // Each row isolates one rule. In the first, stage 4 and a scaler of 40 would allow everything,
    // but with no storey placed both medium and hard drop out, leaving 0, 1 and 4.
    const Case cases[] = {
        {"the first two storeys are easy", 4, 0, 40, nullptr, nullptr, {0, 1, 4}},
        {"no storey above the stage", 0, 0, 0, nullptr, nullptr, {0, 1}},
        {"medium from the tenth added storey", 0, 5, 9, &easy, &easy, {0, 1}},
        {"medium once the scaler reaches 10", 0, 5, 10, &easy, &easy, {0, 1, 2}},
        {"hard once it reaches 25", 0, 5, 25, &easy, &easy, {0, 1, 2, 3}},
        {"never two hard in a row", 0, 5, 25, &hard, &easy, {0, 1, 2}},
        {"never three deadly on one side", 0, 5, 0, &easyLeft, &easyLeft, {0}},
        {"two deadly in a row is fine", 0, 5, 0, &easyLeft, &easy, {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Spawn::AllowedPieces(all, c.stage, c.placed, c.scaler, c.last, c.beforeLast), c.allowed)
            << c.what;
}

TEST(JumpingTowerRules, TheCatalogueAlwaysLeavesASafeStoreyAndGrowsByStage) {
    eng::TestWorld world;
    eng::InstallPhysics(world.GetEngine());
    const std::vector<Piece> pieces = JumpingBeginnerCatalogue();
    int safe = 0;
    // One slot for each stage from 0 to 4. A catalogue entry with any other level would index
    // outside the array.
    std::array<int, 5> perLevel{};
    for (const Piece& p : pieces) {
        // Catalogue entries name their templates by string, so a misspelt or unregistered name
        // shows up here and not in the middle of a climb.
        ASSERT_NE(eng::Templates::Instantiate(p.levelTemplate), nullptr) << p.levelTemplate;
        // Such a piece passes every filter: level 0 suits any stage, easy suits any height, and
        // with no deadly side it cannot make a third in a row.
        if (p.level == 0 && p.difficulty == Type::easy && !p.leftDeath && !p.rightDeath) ++safe;
        perLevel[static_cast<size_t>(p.level)] += 1;
    }
    EXPECT_GE(safe, 1);
    for (int n : perLevel) EXPECT_GE(n, 2) << "every stage brings storeys of its own";
    // The older builder's bands: sections 5, 11 and 17 are never drawn.
    EXPECT_EQ(JumpingBeginnerPlatforms::SectionBand(0, 30), (std::array<int, 2>{0, 4}));
    // Both ends of a band belong to it: with 30 sections the last band ends at 29, the highest
    // index.
    EXPECT_EQ(JumpingBeginnerPlatforms::SectionBand(2, 30), (std::array<int, 2>{12, 16}));
    EXPECT_EQ(JumpingBeginnerPlatforms::SectionBand(4, 30), (std::array<int, 2>{23, 29}));
}

TEST_F(JumpingBeginnerTest, WithNothingAllowedTheTowerStillGetsAnEasyStorey) {
    Build(0);
    Spawn* tower = parts.tower;
    // Both pieces are barred at the start of stage 0: the first is hard, which the first two
    // storeys exclude, and the second needs stage 4.
    tower->levelPieces = {{"Jumping Storey Spike Wall Left", true, false, 0, Type::hard},
                          {"Jumping Storey Plain", false, false, 4, Type::easy}};
    // Building the world already laid storeys, so the count goes back to 0 to bring the rule for
    // the first two into force again.
    tower->storeysPlaced = 0;
    const float before = tower->GetObject().Position().y;
    tower->AddStorey();
    ASSERT_NE(tower->prevoiusPiece, nullptr);
    EXPECT_EQ(tower->prevoiusPiece->levelTemplate, "Jumping Storey Plain");
    // The tower object itself marks where the next storey goes, and it moves up 4 units for each
    // one added.
    EXPECT_FLOAT_EQ(tower->GetObject().Position().y, before + 4);
}

TEST_F(JumpingBeginnerTest, ATapJumpsOneStoreyAndAPressMidJumpJumpsAgainOnLanding) {
    Build(0);
    ASSERT_TRUE(world.StepUntil([&] { return OnFloor(); }, 60));
    EXPECT_FLOAT_EQ(duck->JumpLength(), 0.4f);
    const float start = Y();
    Press();
    EXPECT_TRUE(duck->jumping);
    // Six steps are 0.1 s, a quarter of the 0.4 s jump, so the second press surely comes in
    // mid-air.
    world.Step(6);
    Press();  // mid-jump: waits for the landing
    EXPECT_TRUE(duck->jumpSoon);
    // The queued press is cleared when it is used, so this moment is the start of the second jump.
    ASSERT_TRUE(world.StepUntil([&] { return !duck->jumpSoon; }, 120));
    EXPECT_TRUE(duck->jumping) << "jumped again as soon as it could";
    ASSERT_TRUE(world.StepUntil([&] { return OnFloor(); }, 120));
    world.Step(10);
    EXPECT_NEAR(Y(), start + 8, 0.3f) << "two storeys up";
    // XP is paid once for each of the two storeys, not once for each press or landing.
    EXPECT_EQ(run->xpCalls, 2);
}

TEST_F(JumpingBeginnerTest, RunningOffAFloorLeavesAFifthOfASecondToJump) {
    Build(0);
    // In the air just off a floor, as a floor contact ending leaves it.
    duck->GetObject().SetPosition({0, 19, 0});
    duck->canJump = true;
    // This flag starts the countdown that takes canJump away.
    duck->stopJump = true;
    world.Step(6);
    EXPECT_TRUE(duck->canJump);
    // Together with the six steps before, this makes 15 steps or 0.25 s, just past the limit of
    // 0.2 s.
    world.Step(9);
    EXPECT_FALSE(duck->stopJump);
    EXPECT_FALSE(duck->canJump) << "after 0.2 s the jump is gone";
}

TEST_F(JumpingBeginnerTest, AWallTurnsTheDuckOnceOnTheNextFrame) {
    Build(0);
    const int before = duck->vavoDirection;
    eng::Object* wall = world.Find("Wall Left");
    ASSERT_NE(wall, nullptr);
    eng::Collision2D hit;
    hit.otherObject = wall;
    // The callback only notes the wall and the next update does the turning, so the direction is
    // still the old one straight after it.
    duck->OnCollisionBegin(hit);
    EXPECT_EQ(duck->vavoDirection, before);
    world.Step(1);
    EXPECT_EQ(duck->vavoDirection, -before);
    world.Step(5);
    EXPECT_EQ(duck->vavoDirection, -before) << "one turn per contact";
    // And running, the duck really bounces between the walls.
    int turns = 0, last = duck->vavoDirection;
    for (int f = 0; f < 240; ++f) {
        world.Step(1);
        // The comma keeps both updates under the one condition, so a turn is counted and the new
        // direction remembered together.
        if (duck->vavoDirection != last) ++turns, last = duck->vavoDirection;
        ASSERT_LT(std::abs(duck->GetObject().Position().x), jumping::kTowerHalfWidth);
    }
    EXPECT_GE(turns, 3);
}

TEST_F(JumpingBeginnerTest, XPIsPaidPerFourUnitsAndTheSpeedTopsOutAtThirty) {
    Build(2);
    eng::Object& o = duck->GetObject();
    world.SetTimeScale(1);
    const float y0 = duck->xpPosition.y;
    // Three units up pays nothing; four pays one step at the stage's rate.
    duck->Update();
    o.SetPosition({0, y0 + 3, 0});
    duck->Update();
    EXPECT_EQ(run->xpCalls, 0);
    o.SetPosition({0, y0 + 4, 0});
    duck->Update();
    EXPECT_EQ(run->xpCalls, 1);
    EXPECT_FLOAT_EQ(run->xpAdded, duck->xpMultipliers[2]);
    // Climbs 4 units a time up to 800 in all. The speed is still under 30 at step 159 and reaches
    // it by step 200.
    for (int i = 2; i <= 200; ++i) {
        o.SetPosition({0, y0 + 4.0f * static_cast<float>(i), 0});
        duck->Update();
        if (i == 159) {
            EXPECT_LT(duck->xVel, 30);
        }
    }
    EXPECT_FLOAT_EQ(duck->xVel, 30);
    EXPECT_FLOAT_EQ(JumpingBeginnerVavo::currentSpeed, 30);
    // XP goes on being paid for every step after the speed has stopped growing.
    EXPECT_EQ(run->xpCalls, 200);
}

TEST_F(JumpingBeginnerTest, ACrumblingFloorFadesAndFallsAfterTwentyOverTheSpeed) {
    Build(1);
    eng::Object* stone = eng::Templates::Instantiate("Jumping Storey Crumble", {0, 40, 0});
    world.Step(1);
    auto* floor = stone->GetInChildren<destroyFloorAfterContact>();
    ASSERT_NE(floor, nullptr);
    floor->OnCollisionBegin({});  // anything touching it starts it
    // At the starting speed of 10 the floor takes 20 / 10 = 2 s, so after one second it is half
    // faded.
    world.StepSeconds(1);
    EXPECT_NEAR(floor->mainFloor->color.a, 0.5f, 0.05f);
    EXPECT_FALSE(floor->broken);
    world.StepSeconds(1.05f);
    EXPECT_TRUE(floor->broken);
    EXPECT_NE(floor->GetObject().Get<eng::Rigidbody2D>(), nullptr);
    // As a trigger the collider no longer holds anything up, so the duck drops through while the
    // stone falls by its own body.
    EXPECT_TRUE(floor->GetObject().Get<eng::BoxCollider2D>()->IsTrigger());
    EXPECT_EQ(floor->GetObject().FindDescendant("Cracks"), nullptr);
    // At the top speed it goes three times as fast.
    JumpingBeginnerVavo::currentSpeed = 30;
    // The time follows the current speed: 20 / 30 is about 0.667 s, a third of the 2 s at the
    // start.
    EXPECT_NEAR(floor->BreakTime(), 2.0f / 3, 1e-5f);
}

TEST_F(JumpingBeginnerTest, SpikesAndTheClimbingTriggerEndTheRun) {
    Build(0);
    // The object has nothing but its name, which is all the duck needs to recognise spikes.
    eng::Object* spikes = world.GetEngine().CreateObject("Spike Row");
    eng::Collision2D touch;
    touch.otherObject = spikes;
    duck->OnTriggerBegin(touch);
    EXPECT_TRUE(duck->dead);
    world.Step(2);
    // The duck dies in the callback, but the run is ended from a later update, with a delay of 1
    // that leaves time to see the fall.
    EXPECT_EQ(run->lastEndDelay, 1);
    world.StepSeconds(0.5f);
    // The duck may tip either way, so only the size of the angle counts.
    EXPECT_GT(std::abs(duck->GetObject().Rotation()), 45) << "it tips over";
}

TEST_F(JumpingBeginnerTest, TheTriggerClimbsWithTheDuckAndCatchesAFallOfMoreThanTwoStoreys) {
    Build(0);
    duck->GetObject().SetPosition({0, 28.9f, 0});
    world.Step(30);
    const float top = parts.deathTrigger->Position().y;
    EXPECT_NEAR(top, 28.9f, 0.2f);
    duck->GetObject().SetPosition({0, 24.9f, 0});  // one storey down
    world.Step(30);
    EXPECT_FALSE(duck->dead);
    EXPECT_FLOAT_EQ(parts.deathTrigger->Position().y, top) << "it never comes back down";
    // From 28.9 down to 16.9 is 12 units, or three storeys of 4, measured from the highest point
    // and not from where the duck stood last.
    duck->GetObject().SetPosition({0, 16.9f, 0});  // three storeys under the best
    ASSERT_TRUE(world.StepUntil([&] { return duck->dead; }, 10));
}

TEST_F(JumpingBeginnerTest, CoinsComeOnAFifthOfTheStoreysAndPayByStage) {
    Build(4);
    int coins = 0, storeys = 0;
    // There is one spawner to a storey, so counting them counts the storeys laid so far.
    for (CoinSpawnerJumpingBeg* s : world->FindAll<CoinSpawnerJumpingBeg>()) {
        ++storeys;
        if (s->willCoinSpawn) ++coins;
    }
    EXPECT_GT(storeys, 9);
    for (Coin* c : world->FindAll<Coin>()) {
        EXPECT_EQ(c->coinValue, 3);
        EXPECT_FALSE(c->autoValue);
        EXPECT_FLOAT_EQ(c->GetObject().LocalScale().x, 2);
    }
    // Whatever number the draw gave, a storey marked for a coin must have produced exactly one and
    // the others none.
    EXPECT_EQ(static_cast<int>(world->FindAll<Coin>().size()), coins);
}

TEST_F(JumpingBeginnerTest, ANarrowScreenSeesMoreOfTheTower) {
    // Set before Build, because the camera gets its size while the world is put together. 1024 by
    // 768 is 4:3, narrower than the fixture's 16:9.
    render->SetScreenSize(1024, 768);
    Build(0);
    EXPECT_FLOAT_EQ(eng::Camera::Main()->orthographicSize, 10.5f);
}

TEST_F(JumpingBeginnerTest, AWindowSmashesOnceTheDuckRunsThrough) {
    Build(0);
    eng::Object* window =
        eng::Templates::Instantiate("Jumping Storey Window", {0, 60, 0})->FindDescendant("Window");
    // One step lets the window pick its hole. Exactly one of the prepared shapes may be showing
    // afterwards.
    world.Step(1);
    auto* glass = window->Get<HoleGraphics>();
    int shown = 0;
    for (auto& h : glass->holes) shown += h.Get()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The contact is empty, so the window does not ask who touched it: it swaps the pane for the
    // broken door and turns the shards on.
    glass->OnTriggerBegin({});
    EXPECT_TRUE(glass->door.Get()->ActiveSelf());
    EXPECT_FALSE(glass->pane.Get()->ActiveSelf());
    EXPECT_TRUE(glass->glassParticles.Get()->ActiveSelf());
}

}  // namespace
