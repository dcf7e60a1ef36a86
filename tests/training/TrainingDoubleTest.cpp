/*
 * Checks the static side of TrainingGame and the double that other tests use in place of a real
 * training. The static calls go through TrainingGame::instance: with none set they answer zero and
 * do nothing, and once a double is created they read its stage and progress and leave their
 * payments in its counters. There is no shared fixture, so each test builds its own world.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "training/TrainingDouble.h"

namespace {

TEST(TrainingStatics, WithNoTrainingLoadedAnswerZeroAndDoNothing) {
    eng::TestWorld world;
    // The instance is static and could still be set from elsewhere, so it is emptied by hand.
    TrainingGame::instance = {};
    EXPECT_EQ(TrainingGame::GetLevel(), 0);
    EXPECT_EQ(TrainingGame::GetProgress(), 0);
    EXPECT_EQ(TrainingGame::GetTimePlayed(), 0);
    EXPECT_FALSE(TrainingGame::IsDead());
    // These have nothing to report to; the test passes if they simply return.
    TrainingGame::AddXP(10);
    TrainingGame::CollectCoin(5);
    TrainingGame::EndGame();
    TrainingGame::EndGameInSeconds(1);
}

TEST(TrainingDouble, AnswersItsStageAndProgressAndRecordsPayments) {
    eng::TestWorld world;
    auto* run = TrainingDouble::Create(Skills::Skill::jumping, TrainingInfo::Type::pro, 3, 1.4f);
    EXPECT_EQ(TrainingGame::instance.Get(), run);
    EXPECT_EQ(TrainingGame::GetLevel(), 3);
    EXPECT_FLOAT_EQ(TrainingGame::GetProgress(), 1.4f);
    // Only the 01 form is clamped; the plain progress above keeps its 1.4.
    EXPECT_FLOAT_EQ(TrainingGame::GetProgress01(), 1.0f);

    TrainingGame::AddXP(2.5f);
    // Zero and negative amounts are dropped before they are recorded, so the count stays at one
    // call and the sum at 2.5 rather than -1.5.
    TrainingGame::AddXP(0);
    TrainingGame::AddXP(-4);
    TrainingGame::CollectCoin(3);
    TrainingGame::CollectCoin(10, {1, 2, 0});
    EXPECT_FLOAT_EQ(run->xpAdded, 2.5f);
    EXPECT_EQ(run->xpCalls, 1);
    EXPECT_EQ(run->coinsCollected, 13);
    ASSERT_EQ(run->coinCalls.size(), 2u);
    // A coin collected without a position is recorded at y = 100.
    EXPECT_EQ(run->coinCalls[0].position.y, 100);
    EXPECT_EQ(run->coinCalls[1].position.x, 1);
}

TEST(TrainingDouble, CountsPlayedTimeUntilTheEnd) {
    eng::TestWorld world;
    auto* run = TrainingDouble::Create();
    world.StepSeconds(1);
    EXPECT_NEAR(TrainingGame::GetTimePlayed(), 1, 0.05);
    TrainingGame::EndGame();
    // The second end is still counted, but the run stays dead and its clock stays at one second.
    TrainingGame::EndGame();
    world.StepSeconds(1);
    EXPECT_TRUE(TrainingGame::IsDead());
    EXPECT_EQ(run->endCalls, 2);
    EXPECT_NEAR(TrainingGame::GetTimePlayed(), 1, 0.05);
}

TEST(TrainingDouble, DelayedEndWaitsWhilePaused) {
    eng::TestWorld world;
    auto* run = TrainingDouble::Create();
    world.Step();
    TrainingGame::EndGameInSeconds(2);
    EXPECT_FLOAT_EQ(run->lastEndDelay, 2);
    world.StepSeconds(1);
    world.SetTimeScale(0);
    // The delay runs on scaled time: 1 second before the pause, nothing during these 5, then 1.2
    // more makes 2.2, past the 2 asked for.
    world.StepSeconds(5);
    EXPECT_FALSE(run->dead);
    world.SetTimeScale(1);
    world.StepSeconds(1.2f);
    EXPECT_TRUE(run->dead);
    EXPECT_EQ(run->endCalls, 1);
}

TEST(TrainingDouble, LeavesTheStaticsWhenItsObjectGoes) {
    eng::TestWorld world;
    auto* run = TrainingDouble::Create(Skills::Skill::speed, TrainingInfo::Type::beginner, 2);
    world->Destroy(run->ObjectPtr());
    // The destruction is complete after this step; the static handle then tests false and the
    // level falls from 2 to 0.
    world.Step();
    EXPECT_FALSE(TrainingGame::instance);
    EXPECT_EQ(TrainingGame::GetLevel(), 0);
}

}  // namespace
