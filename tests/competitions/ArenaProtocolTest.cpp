// The arena client's forms and its reading of replies, without a server.
#include <gtest/gtest.h>

#include "competitions/ArenaProtocol.h"
#include "competitions/ArenaReplies.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "profile/SaveTransfer.h"

namespace {

// Gives each test a known signing key, so that the expected signatures can be written out as plain
// MD5 inputs. The override is a global setting, and clearing it in the destructor keeps it from
// reaching later tests.
class ArenaProtocolTest : public ::testing::Test {
  protected:
    ArenaProtocolTest() { eng::Settings::Get().Override("web.signingKey", "abcdefghi"); }
    ~ArenaProtocolTest() override { eng::Settings::Get().ClearOverrides(); }
};

// Form returns an optional list of pairs: the method, the signature, then p0, p1 and so on in the
// order given. Seven parameters make 2 + 7 = 9 fields, and the empty ones are counted, since
// leaving one out would shift the numbers of those behind it.
TEST_F(ArenaProtocolTest, FormIsMethodSignatureThenEveryParameterEvenEmpty) {
    auto form = ArenaProtocol::Form("UpdateVavoInfo", {"", "Pip", "", "", "0", "", ""});
    ASSERT_TRUE(form);
    ASSERT_EQ(form->size(), 9u);
    EXPECT_EQ((*form)[0], (std::pair<std::string, std::string>{"m", "UpdateVavoInfo"}));
    EXPECT_EQ((*form)[1],
              (std::pair<std::string, std::string>{"key", MD5::Encrypt("UpdateVavoInfoabcdefghi")}));
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ((*form)[2 + i].first, "p" + std::to_string(i));
    EXPECT_EQ((*form)[2].second, "");
    // Without parameters only the method and the signature remain.
    EXPECT_EQ(ArenaProtocol::Form("GetUserCount", {})->size(), 2u);
}

// The two forms differ only in p2, 5 against 50, and their signatures must differ too, so points
// changed after signing no longer match. For GetVavo the id is left out of the hash, so ids 1 and
// 2 give the same signature.
TEST_F(ArenaProtocolTest, OnlyRecordSignsAParameterThePoints) {
    auto five = ArenaProtocol::Form("Record", {"12", "0", "5", "RaceResults"});
    auto fifty = ArenaProtocol::Form("Record", {"12", "0", "50", "RaceResults"});
    EXPECT_EQ((*five)[1].second, MD5::Encrypt("Recordabcdefghi5"));
    EXPECT_NE((*five)[1].second, (*fifty)[1].second);
    EXPECT_EQ(ArenaProtocol::Signature("GetVavo", {"1"}), ArenaProtocol::Signature("GetVavo", {"2"}));
}

// With a key it cannot use, Form returns an empty optional, so there is no form to send. Recent
// log lines are cleared first, so that only lines written by this test are searched for the key.
TEST_F(ArenaProtocolTest, AnUnusableKeySendsNothingAndIsNeverLogged) {
    eng::Log::ClearRecent();
    eng::Settings::Get().Override("web.signingKey", "Short1");
    EXPECT_FALSE(ArenaProtocol::Form("GetVavo", {"1"}));
    for (const auto& line : eng::Log::Recent()) EXPECT_EQ(line.text.find("Short1"), std::string::npos);
    // The request log line names the parameters, never the key or the signature.
    eng::Settings::Get().Override("web.signingKey", "abcdefghi");
    // Each parameter is written as its bold name, its value and ", ". An empty value therefore
    // shows as a space before the comma, and the separator also stays after the last parameter.
    EXPECT_EQ(ArenaProtocol::SendingLine("GetVavo", {"7", ""}),
              "Sending message GetVavo: <b>p0: </b> 7, <b>p1: </b> , ");
}

// Two different filters are checked. GetCheckName drops spaces and the marks . * , / - _ so that a
// word cannot be hidden by spreading it out. UploadableName drops only the separators and control
// characters, and leaves accents, spaces and tags as typed.
TEST(ArenaNames, CheckNameAndUploadableName) {
    EXPECT_EQ(ArenaProtocol::GetCheckName("Sir. Q*u,a/c-k_s"), "SirQuacks");
    EXPECT_EQ(ArenaProtocol::GetCheckName(" *.,/-_"), "")
        << "a name of stripped characters sends an empty p6";
    // One case is the control character U+0085, the bytes C2 85. Its literal is split in two
    // because a hex escape takes in each hex digit that follows, and the c of "ctl" is one.
    struct Case {
        std::string typed, sent;
    } cases[] = {
        {"Pip|5|x", "Pip5x"},
        {"Ti~lda", "Tilda"},
        {"Sect\xC2\xA7ion", "Section"},
        {"a\nb\tc\x7f", "abc"},
        {"C1\xC2\x85"
         "ctl",
         "C1ctl"},
        {"Ünïcödé ok", "Ünïcödé ok"},
        {"<b>bold</b>", "<b>bold</b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(ArenaProtocol::UploadableName(c.typed), c.sent) << c.typed;
}

// A record reads id|name|look|XP|level|badge, where the look is nine numbers and the XP eight. In
// the first record the hair is the look's first number, 3, the eyes the eighth, 9, and the eye hue
// the last, 0.25; strength is the second XP value, 200.
TEST(ArenaReplies, RecordsAreReadDefensively) {
    using ArenaReplies::ParseVavoInfo;
    auto pip = ParseVavoInfo("42|Pip|3 4 1 5 2 17 6 9 0.25|100 200 0 0 0 0 0 0|12|");
    ASSERT_TRUE(pip);
    EXPECT_EQ(pip->id, "42");
    EXPECT_EQ(pip->name, "Pip");
    EXPECT_EQ(pip->appearance.hairID, 3);
    EXPECT_EQ(pip->appearance.eyeID, 9);
    EXPECT_FLOAT_EQ(pip->appearance.eyeHue, 0.25f);
    EXPECT_FLOAT_EQ(pip->stats.GetXP(Skills::Skill::strength), 200);
    // A "~" inside a field is taken out; five fields still make a duck.
    EXPECT_EQ(ParseVavoInfo("4~2|Ti~lda|0 0 0 0 0 0 0 0 0|0 0 0 0 0 0 0 0|0")->name, "Tilda");
    // Ids: digits only, below 26^5.
    EXPECT_TRUE(ParseVavoInfo("11881375|A|||0|"));
    // These are refused as a whole: an id of 26^5 = 11881376, one past the highest allowed, then a
    // negative, a non-numeric and an empty id, and records with fewer than five fields. Empty look
    // and XP fields are no reason to refuse, as the record above shows.
    for (const char* bad : {"11881376|A|||0|", "-1|A|||0|", "x1|A|||0|", "|A|||0|", "1|A", "", "1|A|b"})
        EXPECT_FALSE(ParseVavoInfo(bad)) << bad;
    // Look ids into range, an unknown weapon none, XP capped at level 500, a foreign badge dropped.
    auto wild = ParseVavoInfo("7|W|999 -5 9 88 7 300 9999 77 4.5|1e30 -40 nan x 5 5 5 5|3|<size=400>");
    ASSERT_TRUE(wild);
    // Most look values are pulled to the nearest end of their range: hair 999 becomes 20, eyes 77
    // become 19 and the hue 4.5 becomes 1. The weapon is different, since the last valid id would
    // be a real weapon the duck does not own, so an unknown one becomes 0.
    EXPECT_EQ(wild->appearance.hairID, 20);
    EXPECT_EQ(wild->appearance.hatID, 0);
    EXPECT_EQ(wild->appearance.bodyColourID, 44);
    EXPECT_EQ(wild->appearance.weaponID, 0);
    EXPECT_EQ(wild->appearance.eyeID, 19);
    EXPECT_FLOAT_EQ(wild->appearance.eyeHue, 1);
    // 1e30 is cut to the XP of level 500. The negative number, "nan" and "x" each become 0, so no
    // value that is not a number reaches later sums.
    EXPECT_FLOAT_EQ(wild->stats.GetXP(Skills::Skill::speed), VavoStats::GetXP(500));
    EXPECT_EQ(wild->stats.GetXP(Skills::Skill::strength), 0);
    EXPECT_EQ(wild->stats.GetXP(Skills::Skill::health), 0);
    EXPECT_EQ(wild->stats.GetXP(Skills::Skill::endurance), 0);
    EXPECT_EQ(wild->badge, "");
    // A badge is kept only if it is in the list given as second argument. Markup such as the
    // <size=400> above therefore never gets as far as a label.
    EXPECT_EQ(ParseVavoInfo("7|W|||0|gold", {"gold"})->badge, "gold");
}

// Each of the three slots belongs to its place in the reply. A record that cannot be read leaves
// its own slot empty and the others do not move up, so B stays in slot 1 between two broken
// neighbours.
TEST(ArenaReplies, FewerThanThreeOpponentsLeaveEmptyCards) {
    const std::string a = "1|A|0 0 0 0 0 0 0 0 0.00|0 0 0 0 0 0 0 0|0|",
                      b = "2|B|0 0 0 0 0 0 0 0 0.00|0 0 0 0 0 0 0 0|0|";
    auto two = ArenaReplies::ParseOpponents(a + "~" + b);
    EXPECT_TRUE(two[0] && two[1]);
    EXPECT_FALSE(two[2]);
    auto none = ArenaReplies::ParseOpponents("");
    EXPECT_FALSE(none[0] || none[1] || none[2]);
    auto broken = ArenaReplies::ParseOpponents("ERROR~" + b + "~garbage");
    EXPECT_FALSE(broken[0]);
    EXPECT_EQ(broken[1]->name, "B");
    EXPECT_FALSE(broken[2]);
}

// An upload is answered with "bad name" or an id, and both must match exactly. A trailing space or
// a different case is unreadable rather than a refused name.
TEST(ArenaReplies, UploadAnswersAndStandings) {
    using Kind = ArenaReplies::Upload::Kind;
    EXPECT_EQ(ArenaReplies::ParseUpload("bad name").kind, Kind::badName);
    EXPECT_EQ(ArenaReplies::ParseUpload("17").id, "17");
    for (const char* odd : {"bad name ", "Bad Name", "12ab", "", "11881376", "-3", "ERROR: x"})
        EXPECT_EQ(ArenaReplies::ParseUpload(odd).kind, Kind::unreadable) << odd;

    auto full = ArenaReplies::ParseStanding("3|1|2|40");
    // Joining the fields checks all four at once: wins 3, losses 1, rank 2 and points 40 make
    // "31240".
    EXPECT_EQ(full->wins + full->losses + full->rank + full->points, "31240");
    // An empty rank becomes N/A and empty points become 0, so the labels have something to show
    // for a duck without a place in the table.
    auto none = ArenaReplies::ParseStanding("0|4||");
    EXPECT_EQ(none->wins + "/" + none->losses + "/" + none->rank + "/" + none->points, "0/4/N/A/0");
    auto junk = ArenaReplies::ParseStanding("<b>|x");
    EXPECT_EQ(junk->losses, "0");
    EXPECT_EQ(junk->rank, "N/A");
    // The junk above still gives a standing filled with defaults, but an error message gives none,
    // so the two can be told apart.
    EXPECT_FALSE(ArenaReplies::ParseStanding("ERROR: no table"));
}

// The rows sit on both sides of each limit: below 0 is easy, 0 to 50 normal, 51 to 150 hard and
// anything above that extreme. At streak x1 the tickets are ten times the points.
TEST(ArenaReplies, DifficultyPointsAndTicketsByLevelDifference) {
    struct Case {
        int difference;
        const char* difficulty;
        int points, tickets;
    } cases[] = {
        {-300, "easy <color=#575F78>(+1 point)</color>", 1, 10},
        {-1, "easy <color=#575F78>(+1 point)</color>", 1, 10},
        {0, "normal <color=#575F78>(+5 points)</color>", 5, 50},
        {50, "normal <color=#575F78>(+5 points)</color>", 5, 50},
        {51, "hard <color=#575F78>(+15 points)</color>", 15, 150},
        {150, "hard <color=#575F78>(+15 points)</color>", 15, 150},
        {151, "extreme <color=#575F78>(+25 points)</color>", 25, 250},
    };
    for (const auto& c : cases) {
        // The player's total is held at 400, so that even the difference of -300 leaves the
        // opponent a positive total of 100.
        auto offer = ArenaReplies::OfferFor(400 + c.difference, 400, 1);
        EXPECT_EQ(offer.difficulty, c.difficulty) << c.difference;
        EXPECT_EQ(offer.points, c.points) << c.difference;
        EXPECT_EQ(offer.tickets, c.tickets) << c.difference;
    }
    // The streak multiplies the points, halves going to the even neighbour; "point" stays singular.
    EXPECT_EQ(ArenaReplies::OfferFor(0, 0, 1.5f).points, 8);  // 7.5 -> 8
    EXPECT_EQ(ArenaReplies::OfferFor(0, 0, 1.3f).points, 6);  // 6.5 -> 6
    EXPECT_EQ(ArenaReplies::OfferFor(0, 10, 3).difficulty, "easy <color=#575F78>(+3 point)</color>");
    EXPECT_EQ(ArenaReplies::StreakText(1.5f), "<size=40>x</size>1.5");
    // With four colours, 1.2 gives 2 and 1.5 gives 1. That fits counting the tenths above 1 and
    // wrapping round, as 5 mod 4 is 1.
    EXPECT_EQ(ArenaReplies::StreakColour(1.2f, 4), 2);
    EXPECT_EQ(ArenaReplies::StreakColour(1.5f, 4), 1);
}

}  // namespace
