/*
 * Checks how faults change a reply and how the fault table hands them out, with no server running.
 * Small hand-written records are joined into a list and a leaderboard, the two shapes of reply
 * that FaultyBody has to cut or bend. The table is tested by itself, through the order in which
 * limited and catch-all faults are taken.
 */
#include <gtest/gtest.h>

#include "arenaserver/Faults.h"
#include "arenaserver/Records.h"

namespace arenaserver {
namespace {

const std::string kA = "1|Ann|0 0 0 0 0 0 0 0 0.00|0 0 0 0 0 0 0 0|0|";
const std::string kB = "2|Bob|0 0 0 0 0 0 0 0 0.00|0 0 0 0 0 0 0 0|0|gold";
const std::string kC = "3|Cy|0 0 0 0 0 0 0 0 0.00|0 0 0 0 0 0 0 0|0|";
const std::string kList = kA + "~" + kB + "~" + kC;
// Two rows, each with its points as a seventh field, then the section mark and a standing of rank
// 2 with 25 points.
const std::string kBoard = kA + "|40~" + kB + "|25" + std::string(kSection) + "2|25";

TEST(Faults, EachMalformedBodyIsTheFaultItNames) {
    // Each case gives a normal reply and what must become of it. The leaderboard passes through
    // twoRecords unchanged, and slow leaves the text alone because it only delays it. The tilde
    // put into "B~ob" makes a reader that splits on "~" see one record too many.
    struct Case {
        FaultKind kind;
        std::string normal, expected;
    } cases[] = {
        {FaultKind::badName, "12", "bad name"},
        {FaultKind::nonNumericId, "12", "12ab"},
        {FaultKind::empty, kList, ""},
        {FaultKind::twoRecords, kList, kA + "~" + kB},
        {FaultKind::twoRecords, kBoard, kBoard},
        {FaultKind::noSection, kBoard, kA + "|40~" + kB + "|25"},
        {FaultKind::fiveFields, kB, "2|Bob|0 0 0 0 0 0 0 0 0.00|0 0 0 0 0 0 0 0|0"},
        {FaultKind::nonNumericFields, kC, "3|Cy|lots of feathers|lots of feathers|0|"},
        {FaultKind::tildeInField, kB + "~" + kC, "2|B~ob|0 0 0 0 0 0 0 0 0.00|0 0 0 0 0 0 0 0|0|gold~" + kC},
        {FaultKind::noBar, "Q|A", "QA"},
        {FaultKind::slow, kList, kList},
    };
    for (const auto& c : cases) EXPECT_EQ(FaultyBody(c.kind, c.normal), c.expected) << FaultName(c.kind);
    EXPECT_NE(FaultyBody(FaultKind::error, "").find("ERROR"), std::string::npos);
}

TEST(Faults, LongPointsAddsANineDigitRowBeforeTheStanding) {
    std::string body = FaultyBody(FaultKind::longPoints, kBoard);
    std::string rows = body.substr(0, body.find(kSection));
    auto first = Split(Split(rows, "~").front(), "|");
    ASSERT_EQ(first.size(), 7u);
    // Index 6 follows the six fields of a duck's record, so it is the points.
    EXPECT_EQ(first[6].size(), 9u);
    EXPECT_EQ(body.substr(body.find(kSection)), std::string(kSection) + "2|25");
}

TEST(Faults, NamesRoundTripAndALimitedFaultWearsOff) {
    // Every listed name must parse, as the result is dereferenced unchecked.
    for (auto name : AllFaultNames()) EXPECT_EQ(FaultName(*ParseFaultKind(name)), name);
    EXPECT_FALSE(ParseFaultKind("explode"));

    FaultTable table;
    // A method's own entry goes before "*". Its two uses are taken first, and the third Take falls
    // through to the unlimited catch-all.
    table.Set("Record", {FaultKind::close, 2});
    table.Set("*", {FaultKind::http500});
    EXPECT_EQ(table.Take("Record")->kind, FaultKind::close);
    EXPECT_EQ(table.Take("Record")->kind, FaultKind::close);
    EXPECT_EQ(table.Take("Record")->kind, FaultKind::http500)
        << "the catch-all once the limited one is used up";
    table.Clear();
    EXPECT_FALSE(table.Take("Record"));
}

}  // namespace
}  // namespace arenaserver
