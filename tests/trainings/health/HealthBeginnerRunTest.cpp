// Whole runs of "Health Beginner" inside the real training frame, by keyboard alone: forks that pay
// XP as they stick, a fork into a stuck one ending the run onto the results, a retry that starts
// clean, the pause freezing the target, the bomb, and the arcade opening it.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"
#include "training/arcade/Arcade.h"
#include "trainings/ArcadeOpens.h"
#include "trainings/TrainingRunFixture.h"
#include "trainings/health/HealthBeginner.h"

namespace {

using Collision = ProjectilePrefabTriggerCollision;

class HealthBeginnerRun : public training_test::TrainingRun {
  protected:
    HealthBeginnerRun() : TrainingRun("Health Beginner", 64) {}
    FruitSpawn* Start(int level) {
        StartRun(level);
        return FruitSpawn::instance.Get();
    }
    ProjectileSpawn* Thrower() { return world->FindFirst<ProjectileSpawn>(); }
    bool CanThrow() {
        ProjectileSpawn* t = Thrower();
        return t && !t->dontShoot && !ProjectileSpawn::firstProjectile && FruitSpawn::fruitOkayToSpin == 0 &&
               !Collision::youLose;
    }
    float XP() { return Player::GetXP(Skills::Skill::health); }
    // Throws the next fork as soon as one may be thrown; true once it has landed or been lost.
    bool ThrowOne() {
        if (!world.StepUntil([&] { return CanThrow(); }, 240)) return false;
        Key(eng::Key::Space);
        return world.StepUntil(
            [&] { return !Thrower()->dontShoot || Collision::youLose || TrainingGame::IsDead(); }, 120);
    }
};

TEST_F(HealthBeginnerRun, ForksPayAsTheyStickAndAForkIntoAForkEndsTheRun) {
    FruitSpawn* spawner = Start(0);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(FruitSpawn::levelCode, 0);
    ASSERT_NE(spawner->currentLevel, nullptr);
    const int needed = Collision::projectilesRemaining;
    EXPECT_EQ(needed, spawner->currentLevel->forksRequired);

    // A tap within the first second does nothing.
    Key(eng::Key::Space);
    EXPECT_FALSE(Thrower()->dontShoot);

    const float before = XP();
    ASSERT_TRUE(ThrowOne());
    EXPECT_FALSE(Collision::youLose) << "the first fork meets only fruit";
    EXPECT_EQ(Collision::projectilesRemaining, needed - 1);
    EXPECT_GT(XP(), before) << "a stuck fork pays";

    // Keep throwing: targets clear (with their bonus) until a fork meets a stuck one.
    int cleared = 0;
    for (int n = 0; n < 60 && !Collision::youLose && !TrainingGame::IsDead(); ++n) {
        const int clearedBefore = FruitSpawn::fruitsDestroyed;
        if (!ThrowOne()) break;
        if (FruitSpawn::fruitsDestroyed > clearedBefore) ++cleared;
    }
    EXPECT_TRUE(Collision::youLose) << "lost on a stuck fork, not by a miss";
    EXPECT_GE(cleared, 1) << "targets cleared on the way: " << cleared;
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 5)) << "the run ends onto the results";
    EXPECT_TRUE(TrainingGame::IsDead());
    EXPECT_EQ(FruitSpawn::fruitsDestroyed, 0) << "a loss resets the count";
}

TEST_F(HealthBeginnerRun, ARetryStartsClean) {
    Start(20);
    EXPECT_EQ(FruitSpawn::levelCode, 2);
    ASSERT_TRUE(ThrowOne());
    TrainingGame::EndGame();
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
    TrainingGame::instance->Retry();
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Health Beginner" && !Transition::isTransitioning; }, 600));
    world.StepSeconds(0.6f);
    Key(eng::Key::Space);
    FruitSpawn* again = FruitSpawn::instance.Get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(FruitSpawn::fruitsDestroyed, 0);
    EXPECT_FALSE(Collision::youLose);
    EXPECT_FALSE(ProjectileSpawn::missedProjectile);
    ASSERT_NE(again->currentLevel, nullptr);
    EXPECT_EQ(Collision::projectilesRemaining, again->currentLevel->forksRequired);
    EXPECT_FALSE(TrainingGame::IsDead());
}

TEST_F(HealthBeginnerRun, ThePauseFreezesTheTargetAndTheThrower) {
    FruitSpawn* spawner = Start(0);
    world.StepSeconds(1.2f);
    TrainingGame::instance->Pause();
    world.Step(1);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    eng::Object* target = spawner->newFruit.Get();
    ASSERT_NE(target, nullptr);
    const float angle = target->Rotation();
    world.Step(60);
    EXPECT_NEAR(target->Rotation(), angle, 1e-3f);
    EXPECT_FALSE(Thrower()->dontShoot) << "no throw while paused";
}

TEST_F(HealthBeginnerRun, ABombExplodesAfterFiveSecondsUnlessAForkCutsItsFuse) {
    FruitSpawn* spawner = Start(40);
    EXPECT_EQ(FruitSpawn::levelCode, 4);
    auto makeBomb = [&] {
        for (FruitSpawn::Level& l : spawner->easyLevels) l.bomb = l.orbitingBlocker = true;
        for (FruitSpawn::Level& l : spawner->coinLevels) l.bomb = l.orbitingBlocker = true;
        if (eng::Object* old = spawner->newFruit.Get()) world->Destroy(old);
        FruitSpawn::fruitsDestroyed = 0;  // the first pick of a stage-4 run comes from the easy table
        spawner->NewFruit();
        world.Step(1);
    };
    makeBomb();
    ASSERT_NE(spawner->newFruit.Get()->Get<EnduranceBomb>(), nullptr);
    EXPECT_EQ(Collision::projectilesRemaining, 1);
    EXPECT_NE(BombBarrier::barrierState, BombBarrier::BarrierState::none);

    // Defused: with the ring open, a straight fork reaches the fuse and clears the bomb.
    BombBarrier::barrierState = BombBarrier::BarrierState::none;
    const float before = XP();
    ASSERT_TRUE(ThrowOne());
    EXPECT_TRUE(EnduranceBomb::safe);
    EXPECT_FALSE(Collision::youLose);
    EXPECT_GT(XP(), before);
    world.StepSeconds(6);
    EXPECT_FALSE(TrainingGame::IsDead()) << "a defused bomb never goes off";

    // Left alone, the next bomb goes off and ends the run.
    makeBomb();
    ASSERT_TRUE(world.StepUntil([&] { return TrainingGame::IsDead(); }, 60 * 6));
    EXPECT_FALSE(spawner->Enabled());
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
}

// A fork in a coin (or a fuse) is taken away as it pays; the duck still has a fresh fork to throw.
TEST_F(HealthBeginnerRun, AForkInACoinLeavesTheDuckAFreshForkToThrow) {
    FruitSpawn* spawner = Start(0);
    spawner->easyLevels = spawner->coinLevels;  // every target a coin
    for (FruitSpawn::Level& l : spawner->easyLevels) l.forksRequired = 3;
    if (eng::Object* old = spawner->newFruit.Get()) world->Destroy(old);
    spawner->NewFruit();
    world.Step(1);
    ASSERT_EQ(spawner->newFruit.Get()->tag, "Coin");
    const int coins = SaveData::currentSaveProfile.coins;
    for (int fork = 0; fork < 2; ++fork) {
        SCOPED_TRACE(fork);
        ASSERT_TRUE(ThrowOne()) << "the fork flies and lands";
        EXPECT_FALSE(Collision::youLose);
        eng::Object* next = Thrower()->newProjectile.Get();
        ASSERT_NE(next, nullptr) << "a fork waits on the duck";
        EXPECT_NE(next->Get<eng::Rigidbody2D>(), nullptr) << "and it is a fresh one, not the landed one";
    }
    EXPECT_EQ(Collision::projectilesRemaining, 1);
    EXPECT_GT(SaveData::currentSaveProfile.coins, coins);
}

// The same seed and the same taps give the same run, down to where every fork stuck.
TEST_F(HealthBeginnerRun, ASeededRunReplaysExactly) {
    auto play = [&] {
        SaveData::currentSaveProfile.stats.SetLevels(20);
        const float xpAtStart = XP();
        eng::GlobalRandom().Seed(641);
        Start(20);
        for (int f = 0; f < 60 * 20 && !Collision::youLose; ++f) {
            if (f % 17 == 0) input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
            if (f % 17 == 1) input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
            world.Step(1);
        }
        std::string state = std::to_string(FruitSpawn::fruitsDestroyed) + " " +
                            std::to_string(Collision::projectilesRemaining) + " " +
                            std::to_string(XP() - xpAtStart);
        world->ForEachObject([&](eng::Object& o) {
            if (o.name != "Fork") return;
            const eng::Vec3 p = o.Position();
            state +=
                " " + std::to_string(std::lround(p.x * 1000)) + "," + std::to_string(std::lround(p.y * 1000));
        });
        return state;
    };
    const std::string first = play();
    const std::string second = play();
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find(','), std::string::npos) << "some forks stuck: " << first;
}

TEST_F(HealthBeginnerRun, TheArcadeNoLongerCallsItComingSoon) {
    ExpectTheArcadeOpens(world, Skills::Skill::health, "Health Beginner");
}

}  // namespace
