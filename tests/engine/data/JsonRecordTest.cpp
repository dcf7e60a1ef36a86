/*
 * Checks how plain structs listed with ENG_RECORD become JSON text and come back. The exact text
 * matters as much as the values: member order, number format and the treatment of missing, unknown
 * or mistyped members are all pinned down, because stored data depends on them. Reading starts
 * from the values the record already holds and replaces only what the text validly supplies. The
 * later tests guard float precision, independence from the locale, inherited members and damaged
 * strings.
 */
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstring>
#include <locale>
#include <random>

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

namespace {
using namespace eng;

// Stored as the bare number, so renumbering a value would change the meaning of text already
// saved.
enum class Status { notStarted = 0, started = 1, finished = 2 };

struct Scores {
    float beginner = 0;
    float pro = 0;
    ENG_RECORD(beginner, pro)
};

struct Look {
    int hairID = 0;
    std::string weaponName;
    float eyeHue = 0;
    ENG_RECORD(hairID, weaponName, eyeHue)
};

struct Quest {
    int currentStep = 0;
    bool stepStarted = false;
    Status status = Status::notStarted;
    ENG_RECORD(currentStep, stepStarted, status)
};

// Shaped like a saved game: every kind of member the stored profile uses.
struct Saved {
    int id = 0;
    bool completedTutorial = false;
    int arcadeTickets = 1000;
    std::string name = "Player";
    std::vector<std::string> collectedCoins;
    std::vector<bool> castleDoorsOpen = std::vector<bool>(3, false);
    // Built with parentheses on purpose: the braces {5, 0} would make a list of two entries
    // instead of five zeros.
    std::vector<int> npcProgress = std::vector<int>(5, 0);
    Vec3 overworldPosition{-18, -17, 0};
    Look appearance;
    std::vector<Quest> quests = std::vector<Quest>(2);
    int64_t timeLastPlayed = 0;
    Scores scores;
    float arenaWinStreakBonus = 1;
    bool musicOn = true;
    // The stored text shows the members in this order under these names, so renaming or moving one
    // here changes the saved form.
    ENG_RECORD(id, completedTutorial, arcadeTickets, name, collectedCoins, castleDoorsOpen, npcProgress,
               overworldPosition, appearance, quests, timeLastPlayed, scores, arenaWinStreakBonus, musicOn)
};

// The members of Scores are written before level, as if they had been listed here first.
struct Extended : Scores {
    int level = 3;
    ENG_RECORD_EXTENDS(Scores, level)
};

struct Fixed {
    std::array<int, 3> counts{};
    ENG_RECORD(counts)
};

TEST(JsonRecord, NewRecordHasTheExactStoredForm) {
    // Compared as a whole string, so a change in order, spacing, a default or a number's form
    // fails. Whole floats keep a decimal part (1.0), which sets them apart from integers.
    EXPECT_EQ(
        ToJsonText(Saved{}),
        R"({"id":0,"completedTutorial":false,"arcadeTickets":1000,"name":"Player","collectedCoins":[],)"
        R"("castleDoorsOpen":[false,false,false],"npcProgress":[0,0,0,0,0],)"
        R"("overworldPosition":{"x":-18.0,"y":-17.0,"z":0.0},)"
        R"("appearance":{"hairID":0,"weaponName":"","eyeHue":0.0},)"
        R"("quests":[{"currentStep":0,"stepStarted":false,"status":0},{"currentStep":0,"stepStarted":false,"status":0}],)"
        R"("timeLastPlayed":0,"scores":{"beginner":0.0,"pro":0.0},"arenaWinStreakBonus":1.0,"musicOn":true})");
}

TEST(JsonRecord, ChangedValuesAndRoundTrip) {
    Saved s;
    s.id = 3;
    // The two bytes of the letter ë stay as plain UTF-8 in the output, while the quotes are
    // escaped.
    s.name = "Zo\xc3\xab \"Q\"";
    s.collectedCoins = {"12 -7", "3 4"};
    s.castleDoorsOpen[1] = true;
    s.npcProgress[4] = 2;
    s.overworldPosition = {11.6f, -3.4f, 0};
    s.appearance.eyeHue = 1.0f / 3;
    s.quests[1].status = Status::finished;
    // 2^40 does not fit in 32 bits; the cast makes the shift itself happen in 64 bits.
    s.timeLastPlayed = int64_t(1) << 40;
    s.scores.pro = 0.1f;
    s.arenaWinStreakBonus = 1.25f;
    std::string text = ToJsonText(s);
    EXPECT_NE(text.find(R"("name":"Zoë \"Q\"")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("overworldPosition":{"x":11.6,"y":-3.4,"z":0.0})"), std::string::npos) << text;
    // Eight digits are enough to identify this float, so no longer tail is written.
    EXPECT_NE(text.find(R"("eyeHue":0.33333334)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"currentStep":0,"stepStarted":false,"status":2})"), std::string::npos);
    EXPECT_NE(text.find(R"("timeLastPlayed":1099511627776)"), std::string::npos);
    EXPECT_NE(text.find(R"("pro":0.1})"), std::string::npos);

    Saved back;
    ASSERT_TRUE(ReadJsonText(text, back));
    // Comparing the text again covers every listed member at once, not only the few checked below.
    EXPECT_EQ(ToJsonText(back), text);
    EXPECT_EQ(back.overworldPosition, s.overworldPosition);
    EXPECT_EQ(back.appearance.eyeHue, s.appearance.eyeHue);
    EXPECT_EQ(back.quests[1].status, Status::finished);
}

TEST(JsonRecord, ReadingStartsFromDefaultsAndIgnoresUnknownMembers) {
    Log::ClearRecent();
    Saved s = FromJsonText<Saved>(
        R"({"id":2,"futureMember":{"a":1},"npcProgress":[1,2],"appearance":{"hairID":7}})");
    EXPECT_EQ(s.id, 2);
    EXPECT_EQ(s.arcadeTickets, 1000);
    EXPECT_EQ(s.name, "Player");
    EXPECT_EQ(s.quests.size(), 2u);
    EXPECT_EQ(s.npcProgress, (std::vector<int>{1, 2}));  // a list takes the length the text gives
    EXPECT_EQ(s.appearance.hairID, 7);
    // Nested records are merged too: giving hairID alone leaves the other members of appearance as
    // they were.
    EXPECT_EQ(s.appearance.eyeHue, 0);
    EXPECT_EQ(s.overworldPosition, Vec3(-18, -17, 0));
    // Unknown members pass without a log line here, so text written with additional members can
    // still be read quietly.
    EXPECT_FALSE(Log::Contains("futureMember"));
}

TEST(JsonRecord, MembersOfTheWrongKindKeepTheirValueAndAreReported) {
    Log::ClearRecent();
    Saved s = FromJsonText<Saved>(
        R"({"id":"four","arcadeTickets":12.5,"musicOn":0,"quests":[{},{"status":"done"}],"coins":1,)"
        R"("overworldPosition":{"x":1,"y":"up"},"scores":[1,2],"timeLastPlayed":3.0})",
        "profile 1");
    EXPECT_EQ(s.id, 0);
    EXPECT_EQ(s.arcadeTickets, 1000);
    EXPECT_TRUE(s.musicOn);
    EXPECT_EQ(s.quests[1].status, Status::notStarted);
    // Each part is handled on its own: x takes the new 1, while y refuses "up" and keeps -17.
    EXPECT_EQ(s.overworldPosition, Vec3(1, -17, 0));
    // 3.0 is accepted for an integer because it has no fraction, whereas 12.5 above is refused.
    EXPECT_EQ(s.timeLastPlayed, 3);
    EXPECT_TRUE(Log::Contains("profile 1: id: expected a whole number, found a string \"four\""));
    EXPECT_TRUE(Log::Contains("profile 1: arcadeTickets: expected a whole number, found the number 12.5"));
    EXPECT_TRUE(Log::Contains("profile 1: musicOn: expected true or false, found the number 0"));
    EXPECT_TRUE(Log::Contains("profile 1: quests[1].status: expected a whole number"));
    EXPECT_TRUE(Log::Contains("profile 1: overworldPosition.y: expected a number"));
    EXPECT_TRUE(Log::Contains("profile 1: scores: expected an object, found a list of 2"));
}

TEST(JsonRecord, TextThatIsNotJsonLeavesTheRecordAlone) {
    Log::ClearRecent();
    Saved s;
    s.id = 4;
    // The last text holds a complete object followed by a stray brace. The id staying 4 shows that
    // nothing is assigned until the whole text has parsed.
    for (const char* bad : {"", "{\"id\":1", "not json", "{\"id\":1}}"}) {
        EXPECT_FALSE(ReadJsonText(bad, s, "profile 4")) << bad;
        EXPECT_EQ(s.id, 4);
    }
    EXPECT_TRUE(Log::Contains("profile 4: expected JSON text"));
    Saved t;
    EXPECT_TRUE(ReadJsonText("[1,2]", t));  // JSON, but not an object: reported, defaults kept
    EXPECT_EQ(t.arcadeTickets, 1000);
}

TEST(JsonRecord, EveryFloatReadsBackToTheSameBits) {
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 gen(1234);
    Scores s, back;
    for (int i = 0; i < 50000; ++i) {
        uint32_t bits = gen();
        float f = std::bit_cast<float>(bits);
        // JSON has no way to write infinity or NaN, so those bit patterns are skipped.
        if (!std::isfinite(f)) continue;
        s.beginner = f;
        s.pro = static_cast<float>(i) * 0.001f;
        ASSERT_TRUE(ReadJsonText(ToJsonText(s), back));
        // Bits are compared instead of values because 0.0 and -0.0 compare equal as floats.
        ASSERT_EQ(std::bit_cast<uint32_t>(back.beginner), bits) << ToJsonText(s);
        ASSERT_EQ(back.pro, s.pro);
    }
    // Picks the edges: both zeros, the smallest subnormal, the largest finite float and the
    // smallest normal one. 16777217 is 2^24 + 1, which a float can only hold as 16777216.
    for (float f : {0.0f, -0.0f, 1e-45f, 3.4028235e38f, 1.17549435e-38f, 16777217.0f, 0.1f, 0.2f, 0.3f}) {
        s.beginner = f;
        ASSERT_TRUE(ReadJsonText(ToJsonText(s), back));
        EXPECT_EQ(std::bit_cast<uint32_t>(back.beginner), std::bit_cast<uint32_t>(f)) << ToJsonText(s);
    }
}

// Under these rules a stream would print 1234.5 as "1.234,5", so any use of the global locale
// shows up in the text.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(JsonRecord, NumberFormatDoesNotFollowTheLocale) {
    Scores s{1234.5f, 0.25f};
    const std::string expected = R"({"beginner":1234.5,"pro":0.25})";
    // The locale takes ownership of the new facet and deletes it, so no delete is needed here.
    std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(ToJsonText(s), expected);
    Scores back = FromJsonText<Scores>(expected);
    // Put back before the check below, so the remaining tests run under the original locale.
    std::locale::global(old);
    EXPECT_EQ(back.beginner, 1234.5f);

    // The C++ locale set above has no name and so leaves the C library's locale alone, which is
    // why the C functions need a case of their own.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU.UTF-8"}) {
        // A null result means the locale is not installed. The first one found is tested, "C" is
        // restored and the test ends; if none is found, the test is marked as skipped.
        if (!std::setlocale(LC_ALL, name)) continue;
        EXPECT_EQ(ToJsonText(s), expected);
        EXPECT_EQ(FromJsonText<Scores>(expected).pro, 0.25f);
        std::setlocale(LC_ALL, "C");
        return;
    }
    GTEST_SKIP() << "no comma-decimal C locale installed; the C++ locale case ran";
}

TEST(JsonRecord, BaseMembersComeFirstAndFixedArraysReportLengths) {
    Extended e;
    e.pro = 2;
    EXPECT_EQ(ToJsonText(e), R"({"beginner":0.0,"pro":2.0,"level":3})");
    Log::ClearRecent();
    Fixed f = FromJsonText<Fixed>(R"({"counts":[4,5]})", "fixed");
    // A fixed array cannot shrink to the length of the text as a vector does: the first two
    // entries are filled, the third keeps its 0 and the mismatch is logged.
    EXPECT_EQ(f.counts, (std::array<int, 3>{4, 5, 0}));
    EXPECT_TRUE(Log::Contains("fixed: counts: expected 3 entries, found 2"));
}

TEST(JsonRecord, InvalidTextInStringsIsReplacedNotFatal) {
    Look l;
    // The bytes ff and fe cannot occur in UTF-8. The writer must still produce text that parses,
    // though the damaged part does not come back unchanged.
    l.weaponName = std::string("bad \xff\xfe byte");
    std::string text = ToJsonText(l);
    EXPECT_NE(text.find("bad "), std::string::npos);
    Look back;
    EXPECT_TRUE(ReadJsonText(text, back));
}

}  // namespace
