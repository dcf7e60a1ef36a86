// Paths turned into named moves, and the move routine that plays them.
#include "OverworldFixture.h"
#include "overworld/OverworldVavoAnimation.h"

namespace overworld_test {
namespace {

using Moves = std::vector<std::string>;

// The ground is laid before the duck is made: holes at x 3 and 4 on y 0, one lower step at (-3,
// 0), and water from (-3, 3) to (6, 6). The duck starts at (0, -5), clear of all of it, so the
// queue tests run on plain ground.
class MovesTest : public OverworldTest {
  protected:
    void SetUp() override {
        Fill("Hole", {3, 0}, {4, 0});
        Fill("LowerStep", {-3, 0}, {-3, 0});
        Fill("Water", {-3, 3}, {6, 6});
        Duck({0, -5});
    }
};

// A path of n points has n - 1 steps, but there can be fewer moves: the five steps from x 2 to 7
// over the holes become takeOff, fly and land. A sideways run of several steps ends in a skid,
// while a run up does not. The outer water cells are shore: going along y 3 is a run, and the jump
// in comes between y 3 and 3.5. A path ending on the lower step still gets stepMidUp, so the duck
// is not left standing there.
TEST_F(MovesTest, PathsBecomeTheMovesOfTheirGround) {
    const struct {
        const char* what;
        std::vector<eng::Vec2> path;  // from its end back to the start
        Moves moves;
    } cases[] = {
        {"one step right", {{1, -2}, {0, -2}}, {"runRight"}},
        {"three right", {{3, -2}, {2, -2}, {1, -2}, {0, -2}}, {"runRight", "runRight", "skidRight"}},
        {"three up", {{0, -0.5f}, {0, -1}, {0, -1.5f}, {0, -2}}, {"runUp", "runUp", "runUp"}},
        {"three left", {{-3, -2}, {-2, -2}, {-1, -2}, {0, -2}}, {"runLeft", "runLeft", "skidLeft"}},
        {"over two holes, then on",
         {{7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}},
         {"takeOffRight", "flyRight", "landRight"}},
        {"onto a lower step and on", {{-3, 1}, {-3, 0.5f}, {-3, 0}, {-2, 0}}, {"stepRightMid", "stepMidUp"}},
        {"last step onto the lower step", {{-3, 0}, {-2, 0}}, {"stepRightMid", "stepMidUp"}},
        {"into open water and on",
         {{1, 4.5f}, {1, 4}, {1, 3.5f}, {1, 3}, {1, 2.5f}},
         {"runUp", "jumpInWaterUp", "swimUp", "swimUp"}},
        {"out of open water onto the shore",
         {{7, 4.5f}, {6, 4.5f}, {5, 4.5f}},
         {"jumpOutWaterRight", "skidRight"}},
        {"along the shore water", {{-2, 3}, {-1, 3}, {0, 3}}, {"runLeft", "skidLeft"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(duck->GetInstructionsFromPath(c.path), c.moves) << c.what;
        // One duck serves all the cases, so an override or skip left over from one path would
        // change the moves of the next.
        EXPECT_TRUE(duck->overrideNextInstruction.empty()) << c.what;
        EXPECT_FALSE(duck->skipNextInstruction) << c.what;
    }
}

TEST_F(MovesTest, EveryMoveTheGameNamesHasAnAssetWithAKnownIdle) {
    Moves names;
    for (const char* d : {"Right", "Left", "Up", "Down"})
        for (const char* m : {"run", "swim", "jumpInWater", "jumpOutWater", "takeOff", "fly", "land",
                              "jumpInHole", "peerWater", "peerHole", "peerStep"})
            names.push_back(std::string(m) + d);
    for (const char* n : {"skidRight", "skidLeft", "stepLeftMid", "stepRightMid", "stepDownMid", "stepMidUp",
                          "stepUpMid", "stepMidDown", "jumpDownLeft", "jumpDownRight"})
        names.push_back(n);
    // Eleven moves in four directions make 44, and the ten others bring it to 54. The names all
    // differ, so with 54 assets and each name found, there is no asset outside this list.
    EXPECT_EQ(names.size(), 54u);
    const auto& assets = OverworldVavo::animations();
    EXPECT_EQ(assets.size(), 54u);
    const std::vector<std::string> idles = {"standDown",    "standUp",    "standRight",    "standLeft",
                                            "swimIdleDown", "swimIdleUp", "swimIdleRight", "swimIdleLeft"};
    for (const std::string& n : names) {
        auto it = std::find_if(assets.begin(), assets.end(), [&](auto* a) { return a->name == n; });
        // Must stop the test, as the next check reads through the iterator.
        ASSERT_NE(it, assets.end()) << n;
        EXPECT_NE(std::find(idles.begin(), idles.end(), (*it)->idleAnimationName), idles.end()) << n;
    }
    auto jump = std::find_if(assets.begin(), assets.end(), [](auto* a) { return a->name == "jumpDownLeft"; });
    EXPECT_EQ((*jump)->niceName(), "Jump down left");
}

TEST_F(MovesTest, TheQueuePlaysMoveByMoveAndEndsOnTheGrid) {
    duck->runSpeedMultiplier = 1.25f;
    duck->animationInstructions = {"runRight", "runRight", "skidRight"};
    world.Step(2);
    EXPECT_FLOAT_EQ(duck->animationSpeed, 1.25f) << "runs are faster with speed";
    // The target is one move ahead, not the end of the queue: from (0, -5) the first run aims at
    // (1, -5). Two runs and the skid, one unit each, then end at x 3.
    EXPECT_EQ(duck->currentWorldPositionTarget, eng::Vec2(1, -5));
    ASSERT_TRUE(world.StepUntil([&] { return duck->animationInstructions.empty(); }, 240));
    EXPECT_EQ(At(), eng::Vec2(3, -5));
    EXPECT_FLOAT_EQ(duck->animationSpeed, 1.0f) << "the skid has no multiplier";
}

TEST_F(MovesTest, PlayAnimationAbandonsTheRunWhereItIs) {
    duck->animationInstructions = {"runRight", "runRight"};
    world.Step(8);
    // Read before the new move starts, because the jump sets off from this point between grid
    // cells.
    const float x = At().x;
    EXPECT_GT(x, 0.0f);
    duck->PlayAnimation("jumpDownLeft");
    EXPECT_EQ(duck->animationInstructions, Moves{"jumpDownLeft"});
    ASSERT_TRUE(world.StepUntil([&] { return duck->animationInstructions.empty(); }, 240));
    // The jump goes one unit left and one down from the snapped start, so the duck is back on the
    // grid although the run was cut short.
    EXPECT_EQ(At(), SnapToGrid::Snap(eng::Vec2(x, -5)) + eng::Vec2(-1, -1));
}

}  // namespace
}  // namespace overworld_test
