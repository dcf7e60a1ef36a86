// The best-first path search: ties, walls, triggers, the closest-point fallback, peers and bumps.
#include "OverworldFixture.h"

namespace overworld_test {
namespace {

using Moves = std::vector<std::string>;

TEST_F(OverworldTest, ATargetOnTheDucksOwnPointPlansNothing) {
    Duck({2, 1});
    // With a template in place, the null flag below comes from the empty plan and not from having
    // nothing to copy.
    duck->flagTemplate = eng::TemplateRef("Overworld Target Flag");
    EXPECT_TRUE(duck->GetInstructionsToPoint({2.3f, 1.1f, 0}).empty());
    EXPECT_EQ(duck->flag, nullptr);
}

TEST_F(OverworldTest, AFreeStepIsOneMoveAndShowsNoFlag) {
    Duck({2, 1});
    duck->flagTemplate = eng::TemplateRef("Overworld Target Flag");
    EXPECT_EQ(duck->GetInstructionsToPoint({3, 1, 0}), Moves{"runRight"});
    // finalPath is stored backwards, target first and start last, so front() is where the walk
    // ends.
    EXPECT_EQ(duck->finalPath, (std::vector<eng::Vec2>{{3, 1}, {2, 1}}));
    EXPECT_EQ(duck->flag, nullptr);
    EXPECT_EQ(duck->GetInstructionsToPoint({5, 1, 0}), (Moves{"runRight", "runRight", "skidRight"}));
    ASSERT_NE(duck->flag, nullptr) << "a longer walk marks its end";
    EXPECT_EQ(duck->flag->Position().xy(), eng::Vec2(5, 1));
}

TEST_F(OverworldTest, TiesGoToThePointAddedFirstSoUpComesBeforeRight) {
    Duck();
    EXPECT_EQ(duck->GetInstructionsToPoint({1, 0.5f, 0}), (Moves{"runUp", "skidRight"}));
    EXPECT_EQ(duck->GetInstructionsToPoint({-1, -0.5f, 0}), (Moves{"runDown", "skidLeft"}));
}

TEST_F(OverworldTest, SolidWallsAreWalkedAroundButTriggersNever) {
    // The wall spans y from -0.7 to 0.7 and blocks rows -0.5, 0 and 0.5. The first open row above
    // is 1, two half-unit steps up, hence six moves.
    Wall({1, 0}, {0.4f, 1.4f});
    Duck();
    EXPECT_EQ(duck->GetInstructionsToPoint({2, 0, 0}),
              (Moves{"runUp", "runUp", "runRight", "runRight", "runDown", "runDown"}));
    EXPECT_EQ(duck->finalPath.front(), eng::Vec2(2, 0));

    Wall({0, 3}, {0.5f, 0.5f}, true);
    // Going up from 2.5, the line enters the trigger at 2.75 and would meet this solid only at
    // 2.93.
    Wall({0, 2.95f}, {2, 0.04f});
    physics->SyncTransforms();
    duck->TeleportToPosition({0, 2.5f}, false);
    EXPECT_EQ(duck->GetInstructionsToPoint({0, 3, 0}), Moves{"runUp"})
        << "the first thing the line meets is the trigger, so the solid behind it does not count";
}

TEST_F(OverworldTest, AnUnreachableTargetWalksToTheNearestPointItFound) {
    // A closed room around (10, 0); the duck stands outside at (4, 0).
    Wall({10, 1.25f}, {4, 0.2f});
    Wall({10, -1.25f}, {4, 0.2f});
    Wall({8.25f, 0}, {0.2f, 2.7f});
    Wall({11.75f, 0}, {0.2f, 2.7f});
    Duck({4, 0});
    duck->flagTemplate = eng::TemplateRef("Overworld Target Flag");
    const Moves moves = duck->GetInstructionsToPoint({10, 0, 0});
    EXPECT_EQ(Logged("Could not find path - using closest point instead"), 1);
    // (8, 0) is just outside the left wall, two columns from the target. (10, 1.5) above the roof
    // is nearer in a straight line but three rows away, so the expected point is not the one at
    // the least straight-line distance.
    EXPECT_EQ(duck->finalPath.front(), eng::Vec2(8, 0));
    EXPECT_EQ(moves, (Moves{"runRight", "runRight", "runRight", "skidRight"}));
    ASSERT_NE(duck->flag, nullptr);
    EXPECT_EQ(duck->flag->Position().xy(), eng::Vec2(8, 0));
}

class BoxedIn : public OverworldTest {
  protected:
    // All four neighbours are blocked, so no first step exists. The click position is set by hand
    // because the tests call the search directly.
    void SetUp() override {
        Fill("Water", {1, -2}, {5, 2});
        for (eng::Vec2 p : {eng::Vec2{1, 0}, eng::Vec2{-1, 0}, eng::Vec2{0, 0.5f}, eng::Vec2{0, -0.5f}})
            Block(p);
        Duck();
        duck->mouseClickPosition = {3, 0};
    }
};

TEST_F(BoxedIn, ADuckThatCannotSwimPeersAtTheWater) {
    Fill("Water", {0, -2}, {0, 2});
    Fill("Water", {-1, -2}, {-1, 2});
    EXPECT_EQ(duck->GetInstructionsToPoint({3, 0, 0}), Moves{"peerWaterRight"});
    EXPECT_EQ(duck->animationInstructions, Moves{"peerWaterRight"});
    EXPECT_EQ(Logged("STOP B"), 0);
}

TEST_F(BoxedIn, ASwimmerBumpsOnceUntilADirectionMoveSucceeds) {
    Fill("Water", {0, -2}, {0, 2});
    Fill("Water", {-1, -2}, {-1, 2});
    SaveData::currentSaveProfile.stats.swimmingXP = 1;
    EXPECT_TRUE(duck->GetInstructionsToPoint({3, 0, 0}).empty());
    EXPECT_TRUE(duck->GetInstructionsToPoint({3, 0, 0}).empty());
    // Two failed searches log a single bump, and alreadyHit is still set after the second.
    EXPECT_EQ(Logged("STOP B"), 1);
    EXPECT_TRUE(duck->alreadyHit);
}

}  // namespace
}  // namespace overworld_test
