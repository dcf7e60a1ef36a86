/*
 * Checks the text formats and the level curve behind stored ducks: which ids, looks, stats and
 * names are accepted, how names are reduced, and how a record is joined. The cases call plain
 * functions with literal input, so they share no state and need no server or store.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "arenaserver/Records.h"

namespace arenaserver {
namespace {

// The whole text has to be digits, so a leading space or trailing letter yields nullopt rather
// than a partial number. 9999999999999999 would fit int64_t, so its refusal pins a limit tighter
// than the type.
TEST(Records, IdsAreWholeUnsignedNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<int64_t> id;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"11881375", 11881375},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
        {"1.0", std::nullopt},
        {"9999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseId(c.text), c.id) << c.text;
}

// Looks are eight whole numbers and a decimal, stats eight whole numbers, with single spaces
// between. "0." fails because digits must follow the point.
TEST(Records, AppearanceAndStatsTextsAreCheckedField_by_field) {
    EXPECT_TRUE(IsAppearanceText("0 0 0 0 0 0 0 0 0.00"));
    EXPECT_TRUE(IsAppearanceText("12 24 5 24 5 44 25 19 0.99"));
    for (const char* bad : {"", "1 2 3 4 5 6 7 8", "1 2 3 4 5 6 7 8 x", "1 2 3 4 5 6 7 8 0.5 9",
                            "1  2 3 4 5 6 7 8 0.5", "a 2 3 4 5 6 7 8 0.5", "1 2 3 4 5 6 7 8 0."})
        EXPECT_FALSE(IsAppearanceText(bad)) << bad;
    EXPECT_TRUE(IsStatsText("0 10 11 1554 0 0 0 0"));
    for (const char* bad :
         {"", "1 2 3 4 5 6 7", "1 2 3 4 5 6 7 -8", "1 2 3 4 5 6 7 8.5", "1 2 3 4 5 6 7 8 9"})
        EXPECT_FALSE(IsStatsText(bad)) << bad;
}

TEST(Records, NamesThatWouldShiftOtherPlayersFieldsAreNotStorable) {
    EXPECT_TRUE(IsStorableName("Sir Quacks-a-lot"));
    EXPECT_TRUE(IsStorableName(""));
    // The literal is split after \xA7 because a hex escape takes in every hex digit that follows,
    // and 'b' is one.
    for (const std::string& bad : std::vector<std::string>{"a|b", "a~b",
                                                           "a\xC2\xA7"
                                                           "b",
                                                           "a\nb", "a\tb", std::string(33, 'x')})
        EXPECT_FALSE(IsStorableName(bad)) << bad;
    EXPECT_EQ(CheckName("Sir. Q*u,a/c-k_s"), "SirQuacks");
    EXPECT_EQ(CheckName(" *.,/-_"), "");
}

TEST(Records, LevelCurveReachesEachLevelFromItsRoundedUpXp) {
    for (int level = 0; level <= 500; ++level)
        EXPECT_EQ(LevelOfXp(std::ceil(XpOfLevel(level))), level) << level;
    // The threshold of level 50 lies above 1556 and at or below 1557, so the first whole XP value
    // that reaches it is 1557.
    EXPECT_EQ(LevelOfXp(1556), 49);
    EXPECT_EQ(LevelOfXp(1557), 50);
    // Levels are summed, not XP: 50 + 50 and six zeros give 100.
    EXPECT_EQ(TotalLevelOfStats("1557 1557 0 0 0 0 0 0"), 100);
    EXPECT_EQ(TotalLevelOfStats("not stats"), 0);
}

// The seventh member, the reduced name "pip", must stay out of the record.
TEST(Records, RecordHasSixFieldsInOrder) {
    Duck d{7, "Pip", "1 2 3 4 5 6 7 8 0.50", "0 0 0 0 0 0 0 0", 0, "gold", "pip"};
    EXPECT_EQ(FormatRecord(d), "7|Pip|1 2 3 4 5 6 7 8 0.50|0 0 0 0 0 0 0 0|0|gold");
}

}  // namespace
}  // namespace arenaserver
