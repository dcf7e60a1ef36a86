/*
 * Checks how levels, XP and averages are read from the live profile or from given stats, and that
 * each skill has its own icon and a colour other than white.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProfileFixture.h"
#include "profile/Player.h"

using profile_test::ProfileTest;
using Skill = Skills::Skill;

TEST_F(ProfileTest, PlayerReadsTheLiveStats) {
    VavoStats& live = SaveData::currentSaveProfile.stats;
    live.SetLevels(20);
    live.speedXP = 1554;
    EXPECT_EQ(Player::GetLevel(Skill::strength), 20);
    EXPECT_EQ(Player::GetLevel(Skill::speed), 49);
    // Already true at level 49, so the name does not give the exact threshold.
    EXPECT_TRUE(Player::Over50inSkill(Skill::speed));
    EXPECT_FALSE(Player::Over50inSkill(Skill::strength));
    // Zero is not a valid skill and gives false.
    EXPECT_FALSE(Player::Over50inSkill(static_cast<Skill>(0)));
    EXPECT_TRUE(Player::Over50InAnySkill());
    // Speed at 49 and seven skills at 20 make 189, so the average over eight is 23.625.
    EXPECT_FLOAT_EQ(Player::GetAverageLevel(), (49 + 7 * 20) * 0.125f);
    EXPECT_TRUE(Player::AddXP(Skill::speed, 1000, 50));
    // 1554 + 1000 would pass the cap of level 50, so the XP stops one point above that level's
    // start.
    EXPECT_FLOAT_EQ(live.speedXP, VavoStats::GetXP(50) + 1);
    EXPECT_FLOAT_EQ(Player::GetXP(Skill::speed), live.speedXP);
    EXPECT_NEAR(Player::GetProgress(Skill::strength), 0, 1e-4);
}

TEST_F(ProfileTest, AverageLearnedLevelCountsTheRouteSkills) {
    VavoStats stats;
    EXPECT_EQ(Player::GetAverageLearnedLevel(stats), 0);
    stats.strengthXP = VavoStats::GetXP(10);
    stats.flyingXP = VavoStats::GetXP(30);
    // Right route: speed and endurance always count, with strength and flying learned: (0+10+0+30)/4.
    EXPECT_FLOAT_EQ(Player::GetAverageLearnedLevel(stats), 10);
    // Same stats, but speed and endurance no longer count, so the divisor falls from 4 to 3.
    SaveData::currentSaveProfile.wentLeft = true;
    // Left route: strength and health always count: (10+0+30)/3.
    EXPECT_FLOAT_EQ(Player::GetAverageLearnedLevel(stats), 40.0f / 3.0f);
}

TEST_F(ProfileTest, EverySkillHasItsOwnIconAndColour) {
    std::set<std::string> icons;
    for (Skill skill : Skills::kAll) {
        auto icon = Skills::GetIcon(skill);
        EXPECT_TRUE(icon.IsSet());
        icons.insert(icon.Name());
        EXPECT_NE(Skills::GetColour(skill), eng::Color::White());
    }
    // The set drops repeated names, so eight entries mean no icon is shared.
    EXPECT_EQ(icons.size(), 8u);
    eng::Log::ClearRecent();
    EXPECT_FALSE(Skills::GetIcon(static_cast<Skill>(9)).IsSet());
    EXPECT_TRUE(eng::Log::Contains("No skill info for skill 9"));
}
