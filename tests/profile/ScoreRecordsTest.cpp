// The small records that only move one way: quest steps, visited totems, best and arcade scores.
#include <gtest/gtest.h>

#include "profile/SaveData.h"

namespace {

using Skill = Skills::Skill;

// Setting the current step again must not clear stepStarted, or a repeated call would make a quest
// forget that its step is under way. A new step clears the flag. Once the status is finished,
// SetStep changes neither field: step 4 is refused and 3 stays.
TEST(ScoreRecords, AQuestStepMovesOnlyWhenNewAndNotFinished) {
    SaveData::QuestData::Quest quest;
    quest.currentStep = 2;
    quest.stepStarted = true;
    quest.SetStep(2);
    EXPECT_TRUE(quest.stepStarted);
    quest.SetStep(3);
    EXPECT_EQ(quest.currentStep, 3);
    EXPECT_FALSE(quest.stepStarted);
    quest.stepStarted = true;
    quest.status = SaveData::QuestStatus::finished;
    quest.SetStep(4);
    EXPECT_EQ(quest.currentStep, 3);
    EXPECT_TRUE(quest.stepStarted);
}

// The second visit adds no entry, and the lookup is case-sensitive, so a name must be spelled the
// same wherever it is used.
TEST(ScoreRecords, ATotemIsListedOnceAndMatchedExactly) {
    SaveData::TotemData totems;
    totems.VisitTotem("Egg Island");
    totems.VisitTotem("Egg Island");
    EXPECT_EQ(totems.visitedTotems.size(), 1u);
    EXPECT_TRUE(totems.IsTotemVisited("Egg Island"));
    EXPECT_FALSE(totems.IsTotemVisited("egg island"));
}

// Each setter keeps the larger of the stored and offered values: 12.5 loses to 20 but replaces 10.
TEST(ScoreRecords, BestScoresOnlyRise) {
    SaveData::BestScores::Scores scores;
    scores.beginner = 20;
    scores.SetBeginner(12.5f);
    EXPECT_EQ(scores.beginner, 20);
    scores.beginner = 10;
    scores.SetBeginner(12.5f);
    EXPECT_EQ(scores.beginner, 12.5f);
    scores.SetPro(3);
    scores.SetPro(1);
    EXPECT_EQ(scores.pro, 3);
}

TEST(ScoreRecords, ArcadeScoresKeepTheMaximumPerSkillTypeAndLevel) {
    SaveData::ArcadeScores arcade;
    arcade.SetScore(Skill::speed, 0, 2, 500);
    arcade.SetScore(Skill::speed, 0, 2, 300);
    EXPECT_EQ(arcade.GetScore(Skill::speed, 0, 2), 500);
    arcade.SetScore(Skill::speed, 1, 2, 40);  // any type but 0 is the pro row
    // Types 1 and 7 share one cell, so 60 beats the 40 stored above and is read back through type
    // 1.
    arcade.SetScore(Skill::speed, 7, 2, 60);
    EXPECT_EQ(arcade.GetScore(Skill::speed, 1, 2), 60);
    // The beginner row still holds 500, so the pro writes did not spill into it.
    EXPECT_EQ(arcade.speed.beginner[2], 500);
    EXPECT_EQ(arcade.GetScore(Skill::swimming, 0, 2), 0);

    arcade.SetScore(static_cast<Skill>(0), 0, 1, 99);  // outside 1..8: nothing, and reads as 0
    arcade.SetScore(Skill::flying, 0, 9, 99);          // no such level
    EXPECT_EQ(arcade.GetScore(static_cast<Skill>(0), 0, 1), 0);
    EXPECT_EQ(arcade.GetScore(Skill::flying, 0, 9), 0);
    // Level 9 is refused outright, not clamped or wrapped: no cell of the beginner row may have
    // taken the 99.
    for (int level = 0; level < SaveData::ArcadeScores::kLevels; ++level)
        EXPECT_EQ(arcade.flying.beginner[static_cast<size_t>(level)], 0);
}

}  // namespace
