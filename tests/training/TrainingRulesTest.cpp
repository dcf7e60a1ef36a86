/*
 * Checks the rules that turn a skill level into a training's stage, progress, milestones, names
 * and XP. The pure range rules are called directly with numbers. The others build a bare
 * TrainingGame from a scene name, which fixes its skill, type and level range, then set levels in
 * the profile and read the answers through the static calls. XP and coins are checked by what
 * reaches the save profile, in story and arcade mode.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TrainingFixture.h"
#include "training/XPRateModifier.h"

namespace training_test {
namespace {

// A training covers the 50 levels below its maximum, ten to a stage. 95 of 100 is (95 - 50) / 10 =
// stage 4, 80 of 50 is held at the last stage, and 49 of 100 lies below the range and gives -1.
TEST(TrainingStageRules, StageOfLevelByRange) {
    struct Case {
        int level, maxLevel, stage;
    } cases[] = {{0, 50, 0},  {9, 50, 0},   {10, 50, 1},  {29, 50, 2},  {45, 50, 4},  {50, 50, 4},
                 {80, 50, 4}, {50, 100, 0}, {59, 100, 0}, {95, 100, 4}, {49, 100, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(TrainingGame::StageOf(c.level, c.maxLevel), c.stage) << c.level << " of " << c.maxLevel;
}

// A milestone is a multiple of ten above `from` and up to `to`, counted from the start of the
// range. 8 to 23 passes 10 and 20 and shows 1; 89 to 100 passes 90 and 100 and shows 4. 40 to 49
// gives 0 because 40 was already reached.
TEST(TrainingStageRules, OnlyTheLowestMilestoneCrossedShows) {
    struct Case {
        int from, to, maxLevel, milestone;
    } cases[] = {{8, 23, 50, 1},    {9, 9, 50, 0},     {19, 20, 50, 2}, {39, 41, 50, 4},
                 {45, 50, 50, 5},   {50, 50, 50, 0},   {40, 49, 50, 0}, {55, 61, 100, 1},
                 {89, 100, 100, 4}, {95, 100, 100, 5}, {10, 10, 50, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TrainingGame::MilestoneOf(c.from, c.to, c.maxLevel), c.milestone)
            << c.from << " to " << c.to;
}

TEST(TrainingInfoNames, LevelNamesFallToTheLastStage) {
    TrainingInfo info;
    info.level2Message.midTitle = "Ladders";
    info.level5Message.midTitle = "Four Lanes";
    EXPECT_EQ(info.GetLevelName(0), "Normal");
    EXPECT_EQ(info.GetLevelName(1), "Ladders");
    EXPECT_EQ(info.GetLevelName(7), "Four Lanes");
    // A negative stage takes the last name too, as does one past the end.
    EXPECT_EQ(info.GetLevelName(-1), "Four Lanes");
}

TEST_F(TrainingTest, StageAndProgressOfBeginnerAndProScenes) {
    struct Case {
        const char* scene;
        int level, stage;
        float progress;
    } cases[] = {{"Speed Beginner", 0, 0, 0},
                 {"Speed Beginner", 45, 4, 0.9f},
                 {"Speed Beginner", 80, 4, 1.6f},
                 {"Swimming Pro", 95, 4, 0.9f},
                 {"Swimming Pro", 60, 1, 0.2f}};
    for (const Case& c : cases) {
        // A fresh profile for each row keeps a level set for one scene from showing in the next.
        SaveData::currentSaveProfile = SaveData::SaveProfile();
        TrainingGame* game = Bare(c.scene);
        SetLevel(game->skill, c.level);
        EXPECT_EQ(TrainingGame::GetLevel(), c.stage) << c.scene << " " << c.level;
        // Progress is the level within the range over 50 and may pass 1: 80 / 50 = 1.6 for a
        // beginner scene, (60 - 50) / 50 = 0.2 for a pro one.
        EXPECT_NEAR(TrainingGame::GetProgress(), c.progress, 1e-5) << c.scene << " " << c.level;
        EXPECT_LE(TrainingGame::GetProgress01(), 1.0f);
        // The old game has to be gone before the next row creates its own, since the static calls
        // answer for a single instance.
        world->Destroy(&game->GetObject());
        world.Step();
    }
}

TEST_F(TrainingTest, SceneNameSetsSkillTypeAndRange) {
    TrainingGame* game = Bare("Jumping Pro");
    EXPECT_EQ(game->skill, Skills::Skill::jumping);
    EXPECT_EQ(game->type, TrainingInfo::Type::pro);
    EXPECT_EQ(game->maxLevel, 100);
    ASSERT_TRUE(game->trainingInfo);
    EXPECT_EQ(game->trainingInfo->skill, Skills::Skill::jumping);
    EXPECT_EQ(world.GetTime().timeScale, 0) << "a training starts frozen";
}

TEST_F(TrainingTest, TooLowForAProTrainingPlaysStageZeroWithoutGrantingXP) {
    TrainingGame* game = Bare("Strength Pro");
    // Level 30 is under the pro range, which starts at 50. The stage rule alone would say -1, but
    // the game answers 0.
    SetLevel(Skills::Skill::strength, 30);
    float xp = SaveData::currentSaveProfile.stats.GetXP(Skills::Skill::strength);
    EXPECT_EQ(TrainingGame::GetLevel(), 0);
    EXPECT_EQ(TrainingGame::GetProgress(), 0);
    EXPECT_EQ(TrainingGame::GetLevel(), 0);
    // Asking for the level and progress must not lift the player's XP into the range.
    EXPECT_EQ(SaveData::currentSaveProfile.stats.GetXP(Skills::Skill::strength), xp);
    EXPECT_TRUE(world.Logged("below this training's range"));
    (void)game;
}

TEST_F(TrainingTest, ArcadeRunsReadTheArcadeLevelAndFullProgress) {
    // No skill level is set here: stage 3 comes from Arcade::level, and progress is full
    // regardless.
    TrainingGame::arcadeMode = true;
    Arcade::level = 3;
    Bare("Flying Beginner");
    EXPECT_EQ(TrainingGame::GetLevel(), 3);
    EXPECT_EQ(TrainingGame::GetProgress(), 1);
}

TEST_F(TrainingTest, XPGoesThroughTheRateTableOfTheSceneColumnAndStage) {
    auto table = std::make_shared<XPRateModifier>();
    // Level 85 is stage 3 of a pro training, so 4 XP becomes 4 * 2.5 = 10. The beginner column
    // would have given 2.
    table->jumping.pro[3] = 2.5f;
    table->jumping.beginner[3] = 0.5f;
    TrainingGame::UseRateTable(table);

    SetLevel(Skills::Skill::jumping, 85);
    Bare("Jumping Pro");
    float before = SaveData::currentSaveProfile.stats.GetXP(Skills::Skill::jumping);
    TrainingGame::AddXP(4);
    EXPECT_NEAR(SaveData::currentSaveProfile.stats.GetXP(Skills::Skill::jumping) - before, 10, 1e-3);
    // Zero and negative amounts leave the XP as it was, so a run cannot lose any this way.
    TrainingGame::AddXP(0);
    TrainingGame::AddXP(-3);
    EXPECT_NEAR(SaveData::currentSaveProfile.stats.GetXP(Skills::Skill::jumping) - before, 10, 1e-3);
}

TEST_F(TrainingTest, XPStopsAtTheTrainingsCapAndTheArenaDucksCap) {
    SetLevel(Skills::Skill::speed, 50);
    Bare("Speed Beginner");
    float xp = SaveData::currentSaveProfile.stats.GetXP(Skills::Skill::speed);
    TrainingGame::AddXP(100);
    EXPECT_EQ(SaveData::currentSaveProfile.stats.GetXP(Skills::Skill::speed), xp);
    EXPECT_TRUE(world.Logged("You've reached max level for this training"));

    TrainingGame::arcadeMode = true;
    // The last argument sets the arena duck's stats, not the story ones. Arcade XP goes there
    // under a cap of its own, so level 120 still gains where the beginner cap of 50 would have
    // stopped it, and the story XP stays put.
    SetLevel(Skills::Skill::speed, 120, true);
    float arena = SaveData::currentSaveProfile.avatarStats.GetXP(Skills::Skill::speed);
    TrainingGame::AddXP(100);
    EXPECT_GT(SaveData::currentSaveProfile.avatarStats.GetXP(Skills::Skill::speed), arena);
    EXPECT_EQ(SaveData::currentSaveProfile.stats.GetXP(Skills::Skill::speed), xp);
}

TEST_F(TrainingTest, CoinsCountInBothModes) {
    Bare("Speed Beginner");
    TrainingGame::CollectCoin(7);
    // Switched during the same game: both payments reach the same profile, 7 + 3 = 10.
    TrainingGame::arcadeMode = true;
    TrainingGame::CollectCoin(3, {1, 1, 0});
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 10);
}

}  // namespace
}  // namespace training_test
