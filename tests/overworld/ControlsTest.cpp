// Walking by directions and clicks: one step per press, bumps, the diagonal rule and the latest click.
#include "OverworldFixture.h"

namespace overworld_test {
namespace {

using Moves = std::vector<std::string>;

using ControlsTest = OverworldTest;

// The first frame queues a single move, so reaching x 3 depends on the held key adding more. The
// release can fall in the middle of a tile, hence the wait for the queue to drain before the
// position is compared with its rounded value.
TEST_F(ControlsTest, HoldingADirectionWalksTileAfterTile) {
    Duck();
    Press(eng::Key::D);
    world.Step(1);
    EXPECT_EQ(duck->animationInstructions, Moves{"runRight"});
    ASSERT_TRUE(world.StepUntil([&] { return At().x >= 3; }, 240));
    Release(eng::Key::D);
    world.StepUntil([&] { return duck->animationInstructions.empty(); }, 120);
    world.Step(2);
    EXPECT_EQ(At().y, 0);
    EXPECT_GE(At().x, 3);
    EXPECT_EQ(At().x, std::round(At().x)) << "it stops on a grid point";
    EXPECT_EQ(Logged("STOP"), 0);
}

// A refused step is logged once per frame, giving five lines for five frames. An empty queue shows
// that no path around the blocked tile was planned.
TEST_F(ControlsTest, HoldingIntoAWallBumpsEveryFrameAndNeverWalksTheDetour) {
    Block({1, 0});
    Duck();
    Press(eng::Key::D);
    world.Step(5);
    EXPECT_EQ(At(), eng::Vec2(0, 0));
    EXPECT_TRUE(duck->animationInstructions.empty());
    EXPECT_EQ(Logged("STOP A"), 5);
}

// With runRight queued, the plan for W starts at (1, 0); reaching (0, 1) from there takes two
// moves, so it is refused as a bump.
TEST_F(ControlsTest, ADiagonalStickQueuesTheSidewaysStepAndBumpsTheOther) {
    Duck();
    Press(eng::Key::D);
    Press(eng::Key::W);
    world.Step(1);
    EXPECT_EQ(duck->animationInstructions, Moves{"runRight"});
    EXPECT_EQ(Logged("STOP A"), 1) << "the vertical plan starts behind the queued move and takes two moves";
}

TEST_F(ControlsTest, AStoppedDuckTakesNoDirections) {
    Duck();
    OverworldVavo::Stop(true);
    Press(eng::Key::D);
    world.Step(10);
    EXPECT_EQ(At(), eng::Vec2(0, 0));
}

TEST_F(ControlsTest, AClickWalksToThePointedGridPoint) {
    Duck();
    Click({3.2f, 1.1f});
    // Both conditions are needed: the position alone could match while moves are still queued.
    ASSERT_TRUE(
        world.StepUntil([&] { return At() == eng::Vec2(3, 1) && duck->animationInstructions.empty(); }, 400));
}

TEST_F(ControlsTest, TwoClicksDuringAMoveGoToTheSecond) {
    Duck();
    // The queued move ends at (-1, 0), where the queue may be empty for a moment before the
    // clicked path begins, so the wait below does not accept that point as an arrival.
    duck->animationInstructions = {"runLeft"};
    world.Step(2);
    Click({0, 3});
    Click({4, -1});
    ASSERT_TRUE(world.StepUntil(
        [&] { return duck->animationInstructions.empty() && At() != eng::Vec2(-1, 0); }, 600));
    ASSERT_TRUE(world.StepUntil([&] { return duck->animationInstructions.empty(); }, 600));
    EXPECT_EQ(At(), eng::Vec2(4, -1));
}

TEST_F(ControlsTest, ClicksInTheCornerOnTheLeftHalfDoNothing) {
    Duck();
    duck->nonClickableAreas = {eng::Rect(0, 0, 0.5f, 1)};
    // With the camera centred on the duck, world x -3 falls on the left half of the screen and x 3
    // on the right.
    eng::Camera::Main()->GetObject().SetPosition({0, 0, -20});
    Click({-3, 0});
    world.Step(60);
    EXPECT_EQ(At(), eng::Vec2(0, 0));
    duck->nonClickableAreas = {eng::Rect(0, 0, 1, 1)};
    Click({3, 0});
    ASSERT_TRUE(world.StepUntil([&] { return At() == eng::Vec2(3, 0); }, 300))
        << "without the minimap the right half always walks";
}

}  // namespace
}  // namespace overworld_test
