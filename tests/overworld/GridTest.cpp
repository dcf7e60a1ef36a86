// The grid, the tile rules, the saved position and the rescues of the overworld duck.
#include "OverworldFixture.h"

namespace overworld_test {
namespace {

// Checks the grid arithmetic on its own, then the duck's rules in a small world where Fill lays
// tiles on a named layer and Duck puts the player on the map. The duck reads the save profile and
// several static flags, so tests set these before creating it or stepping frames. Timed rules are
// checked just before and just after their limit.
TEST(OverworldGrid, SnapsToWholeXAndHalfYWithHalvesToEven) {
    const struct {
        eng::Vec3 in, out;
    } cases[] = {
        {{2.5f, 0.25f, 3}, {2, 0, 0}},     {{3.5f, 0.75f, 0}, {4, 1, 0}},
        {{-0.5f, -0.25f, 0}, {0, 0, 0}},   {{0, -0.75f, 0}, {0, -1, 0}},
        {{-2.5f, 0.3f, 0}, {-2, 0.5f, 0}}, {{-17.6f, -17.1f, 0}, {-18, -17, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SnapToGrid::Snap(c.in), c.out) << c.in.x << ", " << c.in.y;
        EXPECT_EQ(OverworldVavo::SnappedPoint(c.in), c.out);
    }
}

TEST(OverworldGrid, ManhattanCountsHalfUnitStepsUpAndDown) {
    EXPECT_EQ(overworld::ManhattenDistance({0, 0}, {3, 0}), 3);
    EXPECT_EQ(overworld::ManhattenDistance({0, 0}, {0, -1.5f}), 3);
    // Three columns plus one unit of y, which counts as two steps, make 5.
    EXPECT_EQ(overworld::ManhattenDistance({-2, 1}, {1, 0}), 5);
    EXPECT_EQ(overworld::CellOf({-3, -17.5f}), (eng::Cell{-3, -35}));
    EXPECT_EQ(overworld::CellOf({0.6f, 0.2f}, {1, 0}), (eng::Cell{1, 0}));
}

TEST_F(OverworldTest, OpenWaterNeedsWaterAllAroundAndNoBridge) {
    // The water ends at x 3 and y 1.5, so a cell on either edge has dry neighbours. The bridge
    // cell at (2, 0) has water all around, which leaves the bridge as the sole reason it is
    // refused.
    Fill("Water", {-3, -1.5f}, {3, 1.5f});
    Fill("Bridge", {2, 0}, {2, 0});
    Duck({-10, 0});
    EXPECT_TRUE(duck->InOpenWater({0, 0, 0}));
    EXPECT_FALSE(duck->InOpenWater({3, 0, 0})) << "the shore counts as land";
    EXPECT_FALSE(duck->InOpenWater({2, 0, 0})) << "water on all nine cells under a bridge is not open";
    EXPECT_FALSE(duck->InOpenWater({0, 1.5f, 0}));
    EXPECT_TRUE(duck->TileOccupiedByWater({3, 0, 0}, {}));
}

TEST_F(OverworldTest, ManholesCountBeforeTheTutorialEndsAndAgainFromWaterfallTown) {
    Duck();
    duck->manholeLocations = {{4, 2}};
    auto& profile = SaveData::currentSaveProfile;
    EXPECT_TRUE(duck->TileIsManhole({4.05f, 2, 0}));
    profile.completedTutorial = true;
    EXPECT_FALSE(duck->TileIsManhole({4, 2, 0}));
    profile.reachedWaterfallTown = true;
    EXPECT_TRUE(duck->TileIsManhole({4, 2, 0}));
    EXPECT_FALSE(duck->TileIsManhole({4, 2.5f, 0}));
}

TEST_F(OverworldTest, OnlyPositionsAboveMinusSevenAreSaved) {
    Duck({0, -6.5f});
    auto& saved = SaveData::currentSaveProfile.overworldPosition;
    // A marker no duck stands on: if it is still there after some frames, nothing was saved.
    saved = {99, 99, 0};
    world.Step(5);
    EXPECT_EQ(saved, eng::Vec3(0, -6.5f, 0));
    duck->TeleportToPosition({3, -7}, false);
    saved = {99, 99, 0};
    world.Step(5);
    EXPECT_EQ(saved, eng::Vec3(99, 99, 0)) << "y -7 lies in the rooms below the map";
    duck->TeleportToPosition({3.2f, 4.3f}, false);
    // Here x 3.2 goes to 3, and y 4.3 doubles to 8.6, rounds to 9 and halves to 4.5.
    world.Step(5);
    EXPECT_EQ(saved, eng::Vec3(3, 4.5f, 0)) << "saved snapped to the grid";
    duck->rescuing = true;
    duck->TeleportToPosition({8, 8}, false);
    world.Step(5);
    EXPECT_EQ(saved, eng::Vec3(3, 4.5f, 0));
}

TEST_F(OverworldTest, WakesAtTheDoorAfterATrainingAndOffHolesAtTheNearestRespawn) {
    Door::sceneChangeSaveFixPos = {5, -2.5f, 0};
    TrainingGame::JustQuitTraining = true;
    // The door's position wins over the (1, 1) asked for here, and waking uses up the flag.
    Duck({1, 1});
    EXPECT_EQ(At(), eng::Vec2(5, -2.5f));
    EXPECT_FALSE(TrainingGame::JustQuitTraining);

    Fill("Hole", {7, 7}, {7, 7});
    SaveData::currentSaveProfile.overworldPosition = {7, 7, 0};
    eng::Object* o = world.Create("Vavo 2");
    // Kept inactive until the map, tiles and respawn points are set, because waking already needs
    // them.
    o->SetActive(false);
    o->SetPosition({1, 1, 0});
    auto* second = o->AddBehaviour<OverworldVavo>();
    second->map = map;
    second->tiles = overworld::FindTerrainLayers(*map);
    // From (1, 1) the last two points are both three steps away and the first is nine, so the
    // earlier of the two wins. Measured from the saved hole at (7, 7), the first would have been
    // nearest.
    second->respawnPositions = {{4, 4, 0}, {-2, 1, 0}, {4, 1, 0}};
    o->SetActive(true);
    EXPECT_EQ(o->Position().xy(), eng::Vec2(-2, 1)) << "from where it stands, the earliest of equals";
    EXPECT_EQ(OverworldVavo::instance.Get(), second);
}

TEST_F(OverworldTest, ADuckLeftOnACliffIsRescuedWithinFiveSeconds) {
    Fill("Cliff", {2, 2}, {2, 2});
    Duck({0, 0});
    duck->respawnPositions = {{6, 0, 0}, {1, 1, 0}};
    duck->TeleportToPosition({2, 2}, false);
    world.StepSeconds(4.9f);
    EXPECT_EQ(At(), eng::Vec2(2, 2));
    world.StepSeconds(0.2f);
    EXPECT_EQ(At(), eng::Vec2(1, 1));
}

TEST_F(OverworldTest, StopKeepsTheRunningMoveAndAnUnexplainedStopEndsAfterTwoSeconds) {
    Duck();
    duck->animationInstructions = {"runRight", "runRight", "skidRight"};
    // The first entry is the move under way and stays; what was queued behind it goes.
    OverworldVavo::Stop(false);
    EXPECT_EQ(duck->animationInstructions, std::vector<std::string>{"runRight"});
    EXPECT_FALSE(duck->stopped);

    // Gives the remaining run time to finish before the next stop.
    world.Step(30);
    OverworldVavo::Stop(true);
    world.StepSeconds(1.9f);
    EXPECT_TRUE(duck->stopped);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(duck->stopped);

    OverworldVavo::Stop(true);
    Transition::isTransitioning = true;
    world.StepSeconds(3);
    EXPECT_TRUE(duck->stopped) << "a transition explains the stop";
    Transition::isTransitioning = false;
}

TEST_F(OverworldTest, TurningTowardsAPointPicksItsQuarter) {
    Duck({2, 2});
    const struct {
        // From (2, 2) the larger difference decides, and a tie goes to the right: (3, 1) is one
        // off both ways, and (2, 2) is no distance at all. Steps up or down are half a unit, a
        // single grid row.
        eng::Vec2 at, step;
    } cases[] = {{{3, 1}, {1, 0}},  {{2, 2}, {1, 0}},        {{1, 4}, {0, 0.5f}},
                 {{0, 1}, {-1, 0}}, {{2.5f, 0}, {0, -0.5f}}, {{4, 3.9f}, {1, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(duck->ChangeDirectionTowardsTarget(c.at), c.step) << c.at.x << ", " << c.at.y;
    duck->mouseClickPosition = {2, 5};
    EXPECT_EQ(duck->GeneralDirection(), eng::Vec3(0, 1, 0));
}

TEST_F(OverworldTest, TeleportDuringAMoveEmptiesTheQueueAndTheDuckStaysThere) {
    Duck();
    duck->animationInstructions = {"runRight", "runRight"};
    // Three frames in, the first run is still under way when the teleport empties the queue, which
    // is what the logged message reports.
    world.Step(3);
    duck->TeleportToPosition({-4, 3}, false);
    world.Step(40);
    EXPECT_TRUE(duck->animationInstructions.empty());
    EXPECT_EQ(At(), eng::Vec2(-4, 3));
    EXPECT_GE(Logged("animation instructions disappeared unexpectedly"), 1);
    EXPECT_EQ(eng::Camera::Main()->GetObject().Position(), eng::Vec3(-4, 3, -20));
}

TEST_F(OverworldTest, TheRescueWordWorksOncePerRun) {
    Duck();
    // Stray letters before the word and a frame in the middle of it must not hide it.
    input->Push(eng::InputEvent::Typed("xxplonk"));
    world.Step(1);
    input->Push(eng::InputEvent::Typed("hat"));
    world.Step(3);
    EXPECT_TRUE(OverworldVavo::rescued);
    EXPECT_EQ(Transition::targetScene, "Overworld");
    // The reload goes through the wipe; the reloaded scene has its own duck.
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 600));
    ASSERT_NE(OverworldVavo::instance.Get(), nullptr);
    EXPECT_EQ(OverworldVavo::instance->GetObject().Position().xy(), eng::Vec2(13, 0));

    SaveData::currentSaveProfile.wentLeft = true;
    input->Push(eng::InputEvent::Typed("plonkhat"));
    world.Step(3);
    // Typed again in the same run, the word leaves the saved position where the first rescue put
    // it.
    EXPECT_EQ(SaveData::currentSaveProfile.overworldPosition, eng::Vec3(13, 0, 0));
}

}  // namespace
}  // namespace overworld_test
