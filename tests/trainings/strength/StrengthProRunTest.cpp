// Whole runs of "Strength Pro" inside the real training frame, by keyboard alone: the bot cook
// slices needed ingredients for XP, a spike ball ends the run onto the results two seconds later,
// a retry starts a clean kitchen, and the pause freezes it. A seeded run ends in a fixed state.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Scene.h"
#include "profile/Player.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"
#include "trainings/ArcadeOpens.h"
#include "trainings/TrainingRunFixture.h"
#include "trainings/strength/StrengthPro.h"
#include "trainings/strength/StrengthProBot.h"

namespace {

class StrengthProRun : public training_test::TrainingRun {
  protected:
    StrengthProRun() : TrainingRun("Strength Pro", 61) {}
    StrengthProVavoV3* Start(int level) {
        StartRun(level);
        bot.input = input;
        return world->FindFirst<StrengthProVavoV3>();
    }
    void Play(StrengthProVavoV3* duck, int frames) {
        for (int f = 0; f < frames; ++f) {
            bot.Play(world.GetEngine(), *duck);
            world.Step(1);
        }
    }
    // The run's state in one number: the cook's height, the recipe, the counters and what is on screen.
    uint64_t StateHash(StrengthProVavoV3* duck, IngredientSpawnerV2* spawner) {
        uint64_t hash = 1469598103934665603ull;
        const double parts[] = {duck->GetObject().Position().y,
                                static_cast<double>(spawner->currentRecipe),
                                static_cast<double>(spawner->currentIngredientID),
                                static_cast<double>(spawner->wrongFruitCount),
                                static_cast<double>(world->FindAll<moveIngredient>().size()),
                                static_cast<double>(bot.flips),
                                StrengthProVavoV3::dead ? 1.0 : 0.0};
        for (double v : parts) {
            hash ^= static_cast<uint64_t>(static_cast<int64_t>(v * 1000));
            hash *= 1099511628211ull;
        }
        return hash;
    }
    StrengthProBot bot;
};

TEST_F(StrengthProRun, SlicesForXPAndASpikeBallEndsItOntoTheResults) {
    StrengthProVavoV3* duck = Start(55);
    ASSERT_NE(duck, nullptr);
    IngredientSpawnerV2* spawner = world->FindFirst<IngredientSpawnerV2>();
    EXPECT_EQ(spawner->levelcode, 0);
    const float xpBefore = Player::GetXP(Skills::Skill::strength);
    Play(duck, 60 * 20);
    EXPECT_GT(bot.flips, 3);
    EXPECT_GT(Player::GetXP(Skills::Skill::strength), xpBefore) << "right cuts pay as they happen";
    ASSERT_FALSE(StrengthProVavoV3::dead);

    eng::Templates::Instantiate("Strength Pro Spike Ball",
                                duck->GetObject().Position() + eng::Vec3{1.5f, 0, 0})
        ->Get<eng::Rigidbody2D>()
        ->SetVelocity({-6, 0});
    ASSERT_TRUE(world.StepUntil([&] { return StrengthProVavoV3::dead; }, 60));
    world.StepSeconds(1.5f);
    EXPECT_FALSE(ResultsShown()) << "two seconds to watch the fall";
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 3));
}

TEST_F(StrengthProRun, ANeededIngredientEscapingAtTheLastStageEndsTheRun) {
    StrengthProVavoV3* duck = Start(95);
    ASSERT_NE(duck, nullptr);
    ASSERT_EQ(world->FindFirst<IngredientSpawnerV2>()->levelcode, 4);
    // The idle cook lets everything by: the needed kind comes sooner or later.
    ASSERT_TRUE(world.StepUntil([&] { return TrainingGame::IsDead(); }, 60 * 60));
    EXPECT_FALSE(StrengthProVavoV3::dead) << "ended by the escape, not by a death";
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 3));
}

TEST_F(StrengthProRun, ARetryStartsACleanKitchen) {
    StrengthProVavoV3* duck = Start(75);
    ASSERT_NE(duck, nullptr);
    Play(duck, 60 * 4);
    StrengthProVavoV3::gameSpeed = 3;
    IngredientSpawnerV2::spikeSpawn = true;
    TrainingGame::EndGame();
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 4));
    TrainingGame::instance->Retry();
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Strength Pro" && !Transition::isTransitioning; }, 600));
    world.StepSeconds(0.6f);
    Key(eng::Key::Space);
    IngredientSpawnerV2* again = world->FindFirst<IngredientSpawnerV2>();
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(StrengthProVavoV3::gameSpeed, 1, 0.01f);
    EXPECT_FALSE(IngredientSpawnerV2::spikeSpawn);
    EXPECT_FALSE(StrengthProVavoV3::dead);
    EXPECT_EQ(again->cutCount, 0);
    EXPECT_EQ(again->currentIngredientID, 0);
    EXPECT_FALSE(TrainingGame::IsDead());
}

TEST_F(StrengthProRun, ThePauseFreezesTheKitchen) {
    StrengthProVavoV3* duck = Start(55);
    ASSERT_NE(duck, nullptr);
    world.StepSeconds(2);
    TrainingGame::instance->Pause();
    world.Step(1);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    IngredientSpawnerV2* spawner = world->FindFirst<IngredientSpawnerV2>();
    auto moving = world->FindAll<moveIngredient>();
    ASSERT_FALSE(moving.empty());
    const eng::Vec3 at = moving[0]->GetObject().Position();
    const float timer = spawner->timerToSpawn, speed = StrengthProVavoV3::gameSpeed;
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(moving[0]->GetObject().Position().x, at.x);
    EXPECT_FLOAT_EQ(spawner->timerToSpawn, timer);
    EXPECT_FLOAT_EQ(StrengthProVavoV3::gameSpeed, speed);
}

TEST_F(StrengthProRun, TheArcadeNoLongerCallsItComingSoon) {
    ExpectTheArcadeOpens(world, Skills::Skill::strength, "Strength Pro", TrainingInfo::Type::pro);
}

// The seeded bot run ends in the same kitchen every time: a change to the rules or the tuning
// that moves it shows here.
TEST_F(StrengthProRun, ASeededRunEndsInAFixedState) {
    StrengthProVavoV3* duck = Start(75);
    ASSERT_NE(duck, nullptr);
    Play(duck, 60 * 15);
    IngredientSpawnerV2* spawner = world->FindFirst<IngredientSpawnerV2>();
    const uint64_t first = StateHash(duck, spawner);
    RecordProperty("state_hash", std::to_string(first));
    // The same seed again, from a fresh load, lands on the same hash.
    TearDown();
    SetUp();
    duck = Start(75);
    bot.flips = 0;
    bot.holding = false;
    Play(duck, 60 * 15);
    spawner = world->FindFirst<IngredientSpawnerV2>();
    EXPECT_EQ(StateHash(duck, spawner), first);
}

}  // namespace
