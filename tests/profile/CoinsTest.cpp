/*
 * Pins how one integer amount splits into coins worth 100, 10 and 1, and the exact sprite and
 * colour markup each coin string is built from.
 */
#include <gtest/gtest.h>

#include "profile/Coins.h"

namespace {
const std::string kGold = "<sprite=1> <color=#F5F56E>";
const std::string kSilver = "<sprite=2> <color=#CFCFCF>";
const std::string kBronze = "<sprite=3> <color=#D2B792>";
std::string G(int n) { return kGold + std::to_string(n) + "</color>"; }
std::string S(int n) { return kSilver + std::to_string(n) + "</color>"; }
std::string B(int n) { return kBronze + std::to_string(n) + "</color>"; }
}  // namespace

TEST(CoinsTest, SplitsIntoGoldSilverAndBronzeTowardZero) {
    struct Case {
        int v, gold, silver, bronze;
    };
    // 1004 is 10 gold with 4 left over, too little for a silver. Each part of a negative amount
    // keeps the sign, so -123 gives -1 gold, not the -2 that rounding down would give.
    for (Case c : {Case{0, 0, 0, 0}, {1234, 12, 3, 4}, {1004, 10, 0, 4}, {99, 0, 9, 9}, {-123, -1, -2, -3}}) {
        EXPECT_EQ(Coins::GetGold(c.v), c.gold) << c.v;
        EXPECT_EQ(Coins::GetSilver(c.v), c.silver) << c.v;
        EXPECT_EQ(Coins::GetBronze(c.v), c.bronze) << c.v;
    }
}

TEST(CoinsTest, CoinStringsKeepTheirSpacesWithThePiecesThatRemain) {
    EXPECT_EQ(Coins::GetCoinString(0, false), "");
    EXPECT_EQ(Coins::GetCoinString(0, true), G(0) + " " + S(0) + " " + B(0));
    EXPECT_EQ(Coins::GetCoinString(1234, false), G(12) + " " + S(3) + " " + B(4));
    EXPECT_EQ(Coins::GetCoinString(1004, false), G(10) + " " + B(4));
    EXPECT_EQ(Coins::GetCoinString(105, false), G(1) + " " + B(5));
    // The space belongs to the gold piece, so it stays even when no silver or bronze follows.
    EXPECT_EQ(Coins::GetCoinString(100, false), G(1) + " ");
    EXPECT_EQ(Coins::GetJellyString(3), "<sprite=0> <color=#F5BB6E>3</color>");
}

TEST(CoinsTest, CollectShowsOnlyTheLargestDenomination) {
    // The remaining 50 is dropped from the text, not rounded into it.
    EXPECT_EQ(Coins::GetCoinCollectString(150), kGold + "+1</color>");
    EXPECT_EQ(Coins::GetCoinCollectString(45), kSilver + "+4</color>");
    EXPECT_EQ(Coins::GetCoinCollectString(7), kBronze + "+7</color>");
}
