// The developer scaffolds for looks and maps and the lane-defence prototype.
#include <gtest/gtest.h>

#include "devtools/diagnostics/LaneDefence.h"
#include "devtools/diagnostics/LooksScaffolding.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/testing/TestWorld.h"
#include "looks/VavoGraphics.h"

namespace scaffolding_test {
namespace {

using Direction = VavoGraphics::Direction;

// The stick reverses a duck that faces east. The turn shows south first, in a standing pose, and
// only then west with the run; letting go of the stick stops the run but keeps the facing.
TEST(AnimationTestScaffold, TurningRoundPassesThroughTheFrontThenRuns) {
    eng::StateResets::ResetAll();
    eng::TestWorld world;
    auto* input = eng::Input::AddTo(world.GetEngine());
    eng::Object* walker = world.Create("Walker");
    auto* duck = world.Create("Duck", walker)->AddBehaviour<VavoGraphics>();
    auto* test = walker->AddBehaviour<AnimationTest>();
    test->vavoGraphics = duck;
    input->Push(eng::InputEvent::PadConnect(0, "Pad", eng::ControllerKind::XBOX));
    world.Step();
    duck->direction = Direction::east;

    input->Push(eng::InputEvent::PadAxisChange(0, eng::PadAxis::LeftX, -1));
    world.Step();
    EXPECT_TRUE(test->turning);
    EXPECT_EQ(duck->direction, Direction::south);
    EXPECT_EQ(duck->currentAnimation, VavoGraphics::AnimationName::standingSide);
    // 0.2 s is long enough for the turn to finish and for the walker to have moved left of its
    // start at 0.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(test->turning);
    EXPECT_EQ(duck->direction, Direction::west);
    EXPECT_EQ(duck->currentAnimation, VavoGraphics::AnimationName::runningSide);
    EXPECT_LT(walker->Position().x, 0);

    input->Push(eng::InputEvent::PadAxisChange(0, eng::PadAxis::LeftX, 0));
    world.Step(30);
    EXPECT_EQ(duck->direction, Direction::west);
    EXPECT_EQ(duck->currentAnimation, VavoGraphics::AnimationName::standingSide);
}

TEST(ColliderOutline, ClosesTheLoopAtTheObjectsPosition) {
    // Points are local and get the object's position added: (0, 1) at (10, 5) ends up at (10, 6).
    // Three points give three lines, the last one closing the loop.
    const auto lines = DebugDrawCollider::Outline({{0, 0}, {1, 0}, {0, 1}}, {10, 5});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, (eng::Vec2{10, 5}));
    EXPECT_EQ(lines[1].second, (eng::Vec2{10, 6}));
    EXPECT_EQ(lines[2].second, (eng::Vec2{10, 5}));  // back to the first point
    EXPECT_TRUE(DebugDrawCollider::Outline({}, {}).empty());

    eng::TestWorld world;
    eng::InstallPhysics(world.GetEngine());
    const eng::PlatformFakes fakes = eng::InstallPlatformFakes(world.GetEngine());
    eng::Object* o = world.Create("Shape");
    o->SetPosition({2, 3, 0});
    o->AddBehaviour<eng::PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    o->AddBehaviour<DebugDrawCollider>();
    world.Step();
    // The frame's list is cleared at its end: draw once more and read it before the frame ends.
    o->Get<DebugDrawCollider>()->Update();
    size_t lineCount = 0;
    // Other debug items may be in the list, so only world-space lines count: a square of four
    // points needs four.
    for (const eng::DebugItem& item : fakes.debug->Items())
        if (item.kind == eng::DebugItem::Kind::Line && item.space == eng::DebugSpace::World) ++lineCount;
    EXPECT_EQ(lineCount, 4u);
}

// Costumes and hats are matched by position, so the shorter list sets the length. Four hats for
// three costumes leave hat 10 unused without a warning, and costume 3 gets an entry though it has
// no colours; one hat gives a single pair and a log line.
TEST(CostumeHatColourCopy, PairsByIndexAndStopsWhenTheHatsRunOut) {
    const std::vector<std::pair<int, std::vector<eng::Color>>> costumes = {
        {1, {eng::Color{1, 0, 0, 1}}}, {2, {eng::Color{0, 1, 0, 1}, eng::Color{0, 0, 1, 1}}}, {3, {}}};
    eng::Log::ClearRecent();
    auto copied = TEMPcostumehatcolourcopy::Pair(costumes, {7, 8, 9, 10});
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_EQ(copied[1].hatId, 8);
    EXPECT_EQ(copied[1].colours.size(), 2u);
    EXPECT_FALSE(eng::Log::Contains("only"));
    copied = TEMPcostumehatcolourcopy::Pair(costumes, {7});
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_TRUE(eng::Log::Contains("3 costumes but only 1 hats"));
}

TEST(LaneDefence, DefendersLandOnTheNearestGridPoint) {
    eng::StateResets::ResetAll();
    eng::TestWorld world;
    auto* spawner = world.Create("Board")->AddBehaviour<DefenderSpawner>();
    eng::Log::ClearRecent();
    EXPECT_EQ(spawner->PlaceAt({2.6f, -1.4f}), nullptr);  // no defenders to choose from
    // The grid fields are filled even though nothing is placed: 2.6 rounds to 3 and -1.4 to -1,
    // while the raw position is kept beside them.
    EXPECT_EQ(spawner->roundedX, 3);
    EXPECT_EQ(spawner->roundedY, -1);
    EXPECT_EQ(spawner->rawClickPosition, (eng::Vec2{2.6f, -1.4f}));
    EXPECT_TRUE(eng::Log::Contains("no defender number 0"));
}

// Spawn does not loop and is left only when isWalk is set, so the attacker's code decides when
// walking starts. The curves are empty: movement in the test comes from the attacker or its body,
// not from the animation.
const char* kAttackerController = R"({
  "name": "Attacker",
  "parameters": [ {"name": "isWalk", "type": "bool"} ],
  "clips": [ {"name": "Spawn", "length": 0.5, "curves": []}, {"name": "Walk", "length": 1, "loop": true, "curves": []} ],
  "states": [ {"name": "Spawn", "clip": "Spawn"}, {"name": "Walk", "clip": "Walk"} ],
  "transitions": [ {"from": "Spawn", "to": "Walk", "conditions": [{"parameter": "isWalk", "value": true}]} ]
})";

TEST(LaneDefence, AnAttackerHoldsThroughItsSpawnClipThenWalksLeft) {
    eng::StateResets::ResetAll();
    eng::TestWorld world;
    eng::InstallPhysics(world.GetEngine());
    eng::AnimationSystem::Install(world.GetEngine());
    eng::Object* o = world.Create("Attacker");
    o->SetPosition({5, 0, 0});
    auto* body = o->AddBehaviour<eng::Rigidbody2D>();
    auto* animator = o->AddBehaviour<eng::Animator>();
    std::string error;
    animator->SetController(
        eng::AnimatorController::FromJson(nlohmann::json::parse(kAttackerController), &error));
    ASSERT_TRUE(error.empty()) << error;
    auto* attacker = o->AddBehaviour<Attacker>();
    attacker->rb2d = body;
    attacker->thisAnimator = animator;
    eng::Log::ClearRecent();
    world.Step();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_NEAR(attacker->spawnDuration, 0.5f, 0.02f);
    world.StepSeconds(0.4f);
    EXPECT_NEAR(o->Position().x, 5, 1e-3);  // still spawning
    EXPECT_FALSE(eng::Log::Contains("Walking"));
    // 1.5 s in total less 0.5 s of spawning leaves 1 s of walking, which takes x from 5 to 4; the
    // 0.1 allows for frame rounding.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(eng::Log::Contains("Walking"));
    EXPECT_TRUE(animator->GetBool("isWalk"));
    EXPECT_NEAR(o->Position().x, 4, 0.1f);  // about a second at one unit a second
}

TEST(LaneDefence, AShooterFiresAfterItsDelayAndDrawsAgain) {
    eng::StateResets::ResetAll();
    eng::TestWorld world;
    eng::Object* o = world.Create("Shooter");
    auto* shooter = o->AddBehaviour<Shooter>();
    // Equal bounds turn the drawn delay into a known 0.5 s.
    shooter->minAttackDelay = shooter->maxAttackDelay = 0.5f;
    world.Step();
    // The tolerance covers the one frame, 1/60 s, that may already have been counted off.
    EXPECT_NEAR(shooter->attackDelayCount, 0.5f, 0.02f);
    // 0.6 s passes the 0.5 s delay once, so a fresh delay is running when it is read; without a
    // new draw the count would have run out.
    world.StepSeconds(0.6f);
    EXPECT_GT(shooter->attackDelayCount, 0);  // drawn again after the shot
    EXPECT_LE(shooter->attackDelayCount, 0.5f);
}

}  // namespace
}  // namespace scaffolding_test
