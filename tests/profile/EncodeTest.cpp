// Friend codes: ids to five letters and back, and the letter editing the code screens share.
#include <gtest/gtest.h>

#include <set>

#include "profile/Encode.h"

namespace {

TEST(Encode, TheEdgeIdsHaveCodesOfOneLetterAndLargerIdsHaveNone) {
    const std::string first(5, Encode::characters.front()), last(5, Encode::characters.back());
    EXPECT_EQ(Encode::NumberToCode(0LL), first);
    EXPECT_EQ(Encode::NumberToCode(Encode::kCodeCount - 1), last);
    EXPECT_EQ(Encode::CodeToNumber(first), "0");
    EXPECT_EQ(Encode::CodeToNumber(last), "11881375");
    // Past the five letters' range there is no code, rather than a sixth letter.
    EXPECT_EQ(Encode::NumberToCode(Encode::kCodeCount), "");
    EXPECT_EQ(Encode::NumberToCode(std::string_view("11881376")), "");
    EXPECT_EQ(Encode::NumberToCode(-1LL), "");
    for (std::string_view bad : {"", "12a", "99999999999999999999"})
        EXPECT_EQ(Encode::NumberToCode(bad), "") << bad;
    for (std::string_view bad : {"", "abcd", "abcdef", "ab1de", "ABCDE"})
        EXPECT_EQ(Encode::CodeToNumber(bad), "") << bad;
}

TEST(Encode, EveryCodeGivesItsIdBackAndNoTwoIdsShareOne) {
    std::set<std::string> codes;
    for (long long id = 0; id < Encode::kCodeCount; id += 9973) {
        std::string code = Encode::NumberToCode(id);
        ASSERT_EQ(code.size(), 5u) << id;
        EXPECT_EQ(Encode::CodeToNumber(code), std::to_string(id));
        EXPECT_TRUE(codes.insert(code).second) << code;
    }
    for (long long id : {1LL, 25LL, 26LL, 675LL, 676LL, 11881374LL})
        EXPECT_EQ(Encode::CodeToNumber(Encode::NumberToCode(id)), std::to_string(id));
    // The places are shuffled: neighbouring ids do not differ only in the last letter.
    EXPECT_NE(Encode::NumberToCode(1LL).substr(0, 4), Encode::NumberToCode(0LL).substr(0, 4));
}

TEST(Encode, TypingKeepsFiveLettersAndBackspaceOnNothingDoesNothing) {
    std::string code;
    int at = 0;
    Encode::Type(code, at, "\b", 5);
    EXPECT_EQ(code, "");
    EXPECT_EQ(at, 0);
    for (const char* typed : {"K", "q", "1", "a", "z", "m", "f"}) Encode::Type(code, at, typed, 5);
    EXPECT_EQ(code, "kqazm");  // the digit is no letter; the sixth letter is dropped
    EXPECT_EQ(at, 5);
    Encode::Type(code, at, "\b", 5);
    EXPECT_EQ(code, "kqaz");
    EXPECT_EQ(at, 4);
}

TEST(Encode, SteppingAnEmptySlotEntersAOrZAndWrapsAlphabetically) {
    std::string up, down;
    Encode::Step(up, 0, true);
    Encode::Step(down, 0, false);
    EXPECT_EQ(up, "a");
    EXPECT_EQ(down, "z");
    Encode::Step(up, 0, false);
    EXPECT_EQ(up, "z");
    Encode::Step(up, 0, true);
    EXPECT_EQ(up, "a");
    EXPECT_EQ(Encode::NextCharacter('Y'), 'z');
    EXPECT_EQ(Encode::PrevCharacter('b'), 'a');
}

}  // namespace
