/*
 * Checks the completion fraction as the mean of five equal parts: objective progress, listed
 * quests, tournaments, totems and levels. A profile with every part full is the baseline, and the
 * tests push one part past its end or take the listed quests away.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "profile/Quest.h"

using profile_test::ProfileTest;

namespace {

SaveData::SaveProfile Full() {
    SaveData::SaveProfile p;
    p.currentObjectiveID = 22;
    for (auto& q : p.questData.quests) q.status = SaveData::QuestStatus::finished;
    p.tournamentData.eggIsland[2] = p.tournamentData.city[2] = p.tournamentData.final[2] = true;
    for (int i = 0; i < 18; ++i) p.totemData.VisitTotem("totem " + std::to_string(i));
    p.stats.SetLevels(100);
    return p;
}
}  // namespace

TEST_F(ProfileTest, CompletionOfTheShippedQuests) {
    ASSERT_FALSE(SaveData::listedQuests().empty());
    EXPECT_EQ(SaveData::SaveProfile().GetCompletion(), 0);
    EXPECT_FLOAT_EQ(Full().GetCompletion(), 1);

    SaveData::SaveProfile beyond = Full();
    // The objective part has no cap at 22, so going past it lifts the total above 1.
    beyond.currentObjectiveID = 33;
    EXPECT_GT(beyond.GetCompletion(), 1);
    SaveData::SaveProfile totems = Full();
    totems.totemData.VisitTotem("one more");
    EXPECT_GT(totems.GetCompletion(), 1);

    // Objective quests are not counted: finishing only them adds nothing.
    SaveData::SaveProfile objectivesOnly;
    for (const auto& quest : eng::GetAssets().LoadAll<Quest>("Quests"))
        if (quest->isAnObjective)
            objectivesOnly.questData.quests[quest->id].status = SaveData::QuestStatus::finished;
    EXPECT_EQ(objectivesOnly.GetCompletion(), 0);

    SaveData::SaveProfile half;
    half.currentObjectiveID = 11;
    half.tournamentData.city[2] = true;
    half.tournamentData.city[1] = true;
    // Objective 11 of 22 gives 0.5 and one of three tournaments gives 1/3; city[1] adds nothing
    // beside city[2]. Over five parts that is about 0.167.
    EXPECT_FLOAT_EQ(half.GetCompletion(), (0.5f + 1.0f / 3.0f) / 5.0f);
}

TEST_F(ProfileTest, CompletionWithNoListedQuestCountsThatPartAsZero) {
    UseOwnAssets();
    WriteAsset("Quests/Only", R"({"kind": "Quest", "id": 0, "name": "Story", "isAnObjective": true})");
    EXPECT_TRUE(SaveData::listedQuests().empty());
    float completion = Full().GetCompletion();
    // With zero listed quests that part is 0, not a division by zero, though AllQuestsComplete
    // holds for the empty list.
    EXPECT_FLOAT_EQ(completion, 4.0f / 5.0f);
    EXPECT_TRUE(SaveData::AllQuestsComplete());
}
