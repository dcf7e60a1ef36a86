/*
 * Checks the curve between experience and level in both directions, then how VavoStats adds
 * experience under a level cap and turns itself into text and back.
 */
#include <gtest/gtest.h>

#include "profile/VavoStats.h"

using Skill = Skills::Skill;

TEST(VavoStatsTest, LevelCurveExamplesAndBoundaries) {
    EXPECT_FLOAT_EQ(VavoStats::GetXP(1), 10.4325f);
    EXPECT_FLOAT_EQ(VavoStats::GetXP(2), 21.70f);
    EXPECT_FLOAT_EQ(VavoStats::GetXP(10), 142.26f);
    EXPECT_FLOAT_EQ(VavoStats::GetXP(20), 369.01f);
    struct Case {
        float xp;
        int level;
    };
    // Level 1 starts at 10.4325, yet 10.43 already counts as level 1 while 10.4 doesn't: GetLevel
    // forgives a tiny shortfall.
    for (Case c : {Case{0, 0}, {10.43f, 1}, {10.4f, 0}, {100, 7}, {1000, 38}, {1554, 49}}) {
        EXPECT_EQ(VavoStats::GetLevel(c.xp), c.level) << "xp " << c.xp;
    }
    EXPECT_EQ(VavoStats::GetLevel(VavoStats::GetXP(100)), 100);
}

TEST(VavoStatsTest, LevelOfTheCurveIsTheLevelForEveryLevelUpTo386) {
    for (int level = 0; level <= 386; ++level)
        ASSERT_EQ(VavoStats::GetLevel(VavoStats::GetXP(static_cast<float>(level))), level) << level;
}

TEST(VavoStatsTest, CappedAdding) {
    VavoStats stats;
    stats.speedXP = 1550;
    EXPECT_EQ(stats.GetLevel(Skill::speed), 49);
    // 1550 + 1000 would pass the cap, so the total stops at the experience for level 50 plus 1.
    // From there AddXP returns false and changes nothing.
    EXPECT_TRUE(stats.AddXP(Skill::speed, 1000, 50));
    EXPECT_FLOAT_EQ(stats.speedXP, VavoStats::GetXP(50) + 1);
    EXPECT_FALSE(stats.AddXP(Skill::speed, 5, 50));
    EXPECT_FLOAT_EQ(stats.speedXP, VavoStats::GetXP(50) + 1);
    VavoStats fresh;
    // A cap of 0 is already reached by a fresh skill at level 0.
    EXPECT_FALSE(fresh.AddXP(Skill::flying, 10, 0));
    EXPECT_TRUE(fresh.AddXP(static_cast<Skill>(9), 10, 5));  // unknown skill: nothing changes, still true
    EXPECT_EQ(fresh.GetTotalLevel(), 0);
}

TEST(VavoStatsTest, SetLevelsProgressAndTextForm) {
    VavoStats stats;
    stats.SetLevels(20);
    EXPECT_FLOAT_EQ(stats.swimmingXP, 369.01f);
    EXPECT_EQ(stats.CachedLevel(Skill::swimming), 20);
    // Eight skills at level 20 make 160.
    EXPECT_EQ(stats.GetTotalLevel(), 160);
    stats.SetLevels(0);
    EXPECT_EQ(stats.healthXP, 0);

    EXPECT_NEAR(VavoStats::GetProgress(VavoStats::GetXP(5)), 0.0f, 1e-4);
    EXPECT_GT(VavoStats::GetProgress(VavoStats::GetXP(6) - 0.02f), 0.99f);

    EXPECT_EQ(VavoStats().ToString(), "0 0 0 0 0 0 0 0");
    VavoStats a;
    a.speedXP = 10.9f;
    a.swimmingXP = 1554.2f;
    EXPECT_EQ(a.ToString(), "10 0 0 0 0 0 0 1554");
    VavoStats back(a.ToString());
    EXPECT_FLOAT_EQ(back.speedXP, 10);
    EXPECT_FLOAT_EQ(back.swimmingXP, 1554);
    // Reading the text restores the experience but not the cached level, which stays 0 although
    // 1554 is worth level 49.
    EXPECT_EQ(back.CachedLevel(Skill::swimming), 0);
}
