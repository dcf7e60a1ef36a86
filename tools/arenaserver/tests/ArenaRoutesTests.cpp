// The arena's methods over HTTP, as the game sends them.
#include <gtest/gtest.h>

#include "TestServer.h"

namespace arenaserver::testing {
namespace {

TEST(ArenaRoutes, SignatureIsTheMethodAndKeyAndForRecordThePointsToo) {
    TestServer t;
    std::string id = t.Upload("Pip", 10);
    EXPECT_EQ(t.Arena("GetVavo", {id}).status, 200);

    FormFields wrongKey = Signed("GetVavo", {id});
    // The form starts with m and key, so index 1 is the signature. It gets a well-formed MD5 made
    // with another key, leaving only its value wrong.
    wrongKey[1].second = Md5Hex("GetVavowrongkeyz");
    EXPECT_EQ(t.Post(kArenaPath, wrongKey).status, 403);

    // Changing the points without signing them again is refused; other fields are not covered.
    FormFields record = Signed("Record", {id, "0", "5", "RaceResults"});
    // After m and key come p0 to p3, so index 4 is p2, the points, and index 5 further down is p3,
    // the table.
    record[4].second = "500";
    EXPECT_EQ(t.Post(kArenaPath, record).status, 403);
    FormFields table = Signed("Record", {id, "0", "5", "RaceResults"});
    table[5].second = "BattleResults";
    EXPECT_EQ(t.Post(kArenaPath, table).status, 200);
}

TEST(ArenaRoutes, UploadGivesAnIdAndUpdatesItAfterwards) {
    TestServer t;
    std::string id = t.Upload("Pip", 10);
    EXPECT_EQ(id, "1");
    EXPECT_EQ(t.Upload("Pip Renamed", 20, id), id);
    // Level 20 in eight stats makes the total of 160. The bar at the end is followed by an empty
    // badge.
    EXPECT_EQ(t.Arena("GetVavo", {id}).body,
              "1|Pip Renamed|" + std::string(kLooks) + "|" + StatsAt(20) + "|160|");
    // An id the server does not know is given a new one.
    EXPECT_EQ(t.Upload("Lost", 1, "999"), "2");
    // The unknown id sent with the upload was not adopted: the duck is stored as 2 and 999 still
    // finds nothing. An id that is no number gets the same answer.
    EXPECT_NE(t.Arena("GetVavo", {"999"}).body.find("No duck"), std::string::npos);
    EXPECT_NE(t.Arena("GetVavo", {"abc"}).body.find("No duck"), std::string::npos);
}

TEST(ArenaRoutes, RefusedNamesAndMalformedDucksStoreNothing) {
    TestServer t;
    // The name (p1) and the check name (p6) are sent separately, and either can cause the refusal.
    // In the last case the bytes C2 A7, a section sign in UTF-8, are in the name alone, so the
    // check name cannot be what gives it away.
    struct Case {
        std::string name, checkName, reply;
    } cases[] = {
        {"Grumpy Gus", "GrumpyGus", "bad name"}, {"G.r-u_m p*y", "Grumpy", "bad name"},
        {"Nice Name", "grumpy", "bad name"},  // the check name holds the word
        {"Grum|py", "Grum|py", "bad name"},   // a separator would shift everyone's parse
        {"Ti~lda", "Ti~lda", "bad name"},        {"Sect\xC2\xA7ion", "Section", "bad name"},
    };
    for (const auto& c : cases) {
        Answer a = t.Arena("UpdateVavoInfo", {"", c.name, kLooks, StatsAt(1), "8", "", c.checkName});
        EXPECT_EQ(a.body, c.reply) << c.name;
    }
    // Each row breaks one parameter and keeps the others valid: too few numbers in the looks, a
    // letter among the stats, a total in words, markup in the badge.
    for (auto params : std::vector<std::vector<std::string>>{
             {"", "Ok", "1 2 3", StatsAt(1), "8", "", "Ok"},
             {"", "Ok", kLooks, "1 2 x 4 5 6 7 8", "8", "", "Ok"},
             {"", "Ok", kLooks, StatsAt(1), "eight", "", "Ok"},
             {"", "Ok", kLooks, StatsAt(1), "8", "<b>", "Ok"},
         })
        EXPECT_NE(t.Arena("UpdateVavoInfo", params).body.find("ERROR"), std::string::npos);
    // All ten refused uploads above must have left the store empty.
    EXPECT_EQ(t.server().store().DuckCount(), 0);
}

TEST(ArenaRoutes, OpponentsAreTheNearestLevelsWithoutRepeatsOrRecentOnes) {
    TestServer t;
    std::string me = t.Upload("Me", 10);  // total 80
    std::string a = t.Upload("A", 10), b = t.Upload("B", 22), c = t.Upload("C", 35), d = t.Upload("D", 36);
    // Records are separated by "~" and their fields by "|", with the id first.
    auto ids = [](const std::string& body) {
        std::vector<std::string> out;
        for (const auto& r : Split(body, "~")) out.push_back(Split(r, "|")[0]);
        return out;
    };
    // Totals: A 80, B 176, C 280, D 288.
    EXPECT_EQ(ids(t.Arena("GetEnemiesNearLevels", {me, "80", "180", "280"}).body),
              (std::vector<std::string>{a, b, c}));
    // The first id is the player's own, the rest are recent opponents. With A and C held back, B
    // (176) is nearer to 80 than D (288), and D is then the only one left for 180. For 280 the
    // recent ones are allowed again, and C beats A.
    EXPECT_EQ(ids(t.Arena("GetEnemiesNearLevels", {me + "," + a + "," + c, "80", "180", "280"}).body),
              (std::vector<std::string>{b, d, c}))
        << "recent opponents come back only once the others are used";
    // The player's own duck is never its own opponent, even in a tiny arena.
    TestServer small;
    // Its total of 40 equals the first wanted level, so it would be picked if closeness alone
    // decided.
    std::string alone = small.Upload("Alone", 5);
    EXPECT_EQ(small.Arena("GetEnemiesNearLevels", {alone, "40", "140", "240"}).body, "");
}

TEST(ArenaRoutes, RecordThenLeaderboardAndPlayerInfoOverPeriods) {
    TestServer t;
    std::string me = t.Upload("Me", 10), rival = t.Upload("Rival", 10), idle = t.Upload("Idle", 1);
    // Takes winner, loser and points, where 0 is the side that is not a player.
    auto record = [&](const std::string& w, const std::string& l, const std::string& points) {
        EXPECT_EQ(t.Arena("Record", {w, l, points, "RaceResults"}).body, "OK");
    };
    record(me, "0", "5");
    // A lost race: the 15 points go to the other side and neither add to nor lower the loser's own
    // sum.
    record("0", me, "15");
    // Two days on, the results so far fall outside a period of 1 day but stay inside one of 7.
    t.server().clock().Advance(2 * 86400);
    record(rival, "0", "25");
    record(me, "0", "1");

    std::string section(kSection);
    // A row is the duck's record with its points added. After the section mark comes the asking
    // player's rank and points: second, with only the 1 point from the last day.
    EXPECT_EQ(
        t.Arena("GetTopPlayers", {"1", "RaceResults", me, "0"}).body,
        t.Arena("GetVavo", {rival}).body + "|25~" + t.Arena("GetVavo", {me}).body + "|1" + section + "2|1");
    // Over a week the sum is 5 + 1 = 6, still behind the rival's 25. Only the part from the
    // section mark on is compared.
    std::string week = t.Arena("GetTopPlayers", {"7", "RaceResults", me, "0"}).body;
    EXPECT_EQ(week.substr(week.find(section)), section + "2|6");
    // Wins, losses, rank and points. The week holds two wins and the loss, while the single day
    // below holds one win and no loss.
    EXPECT_EQ(t.Arena("GetPlayerInfo", {"7", "RaceResults", me}).body, "2|1|2|6");
    EXPECT_EQ(t.Arena("GetPlayerInfo", {"1", "RaceResults", me}).body, "1|0|2|1");
    // No result: empty points; the leaderboard's own standing likewise.
    EXPECT_EQ(t.Arena("GetPlayerInfo", {"7", "RaceResults", idle}).body, "0|0||");
    EXPECT_EQ(t.Arena("GetPlayerInfo", {"7", "BattleResults", me}).body, "0|0||");
    EXPECT_EQ(t.Arena("GetTopPlayers", {"7", "BattleResults", me, "0"}).body, section + "|");
    // A very long period and an offset past the last row still give a well-formed reply, with no
    // rows and an empty standing.
    EXPECT_EQ(t.Arena("GetTopPlayers", {"500000", "RaceResults", idle, "20"}).body, section + "|");
    EXPECT_NE(t.Arena("GetTopPlayers", {"7", "Cheeses", me, "0"}).body.find("ERROR"), std::string::npos);
    // Results naming ducks the server does not hold, or no table, are refused.
    EXPECT_NE(t.Arena("Record", {"77", "0", "5", "RaceResults"}).body.find("ERROR"), std::string::npos);
    EXPECT_NE(t.Arena("Record", {me, "0", "-5", "RaceResults"}).body.find("ERROR"), std::string::npos);
}

TEST(ArenaRoutes, LeaderboardPagesHoldTwentyRows) {
    TestServer t;
    std::vector<std::string> ids;
    for (int i = 0; i < 25; ++i) ids.push_back(t.Upload("D" + std::to_string(i), 1));
    // Points fall from 100 to 76 in upload order, so a duck's place on the board is its index plus
    // one.
    for (int i = 0; i < 25; ++i) t.Arena("Record", {ids[i], "0", std::to_string(100 - i), "BattleResults"});
    // Splits a reply at the section mark into its rows and the standing of the duck at index 22.
    auto rows = [&](const std::string& offset) {
        std::string body = t.Arena("GetTopPlayers", {"30", "BattleResults", ids[22], offset}).body;
        return std::make_pair(Split(body.substr(0, body.find(kSection)), "~"),
                              body.substr(body.find(kSection) + kSection.size()));
    };
    auto [first, standing] = rows("0");
    EXPECT_EQ(first.size(), 20u);
    // Index 22 has 100 - 22 = 78 points and rank 23. Its row is not on this page, yet its standing
    // is reported.
    EXPECT_EQ(standing, "23|78");
    EXPECT_EQ(rows("20").first.size(), 5u);
    // The second page goes on right after the first, with no row repeated or skipped.
    EXPECT_EQ(Split(rows("20").first[0], "|")[0], ids[20]);
}

TEST(ArenaRoutes, ModerationAnswersOnlyToTheModeratorKey) {
    TestServer t;
    std::string id = t.Upload("Pip", 1);
    t.Upload("Pippa", 1);
    EXPECT_EQ(t.Arena("GetUserCount", {}).body, "2");
    // The search ignores case, and position 0 means that Pip is the first record, ahead of Pippa.
    EXPECT_EQ(t.Arena("SearchForVavo", {"pip"}).body.find("1|Pip|"), 0u);
    EXPECT_EQ(Split(t.Arena("SearchForVavo", {"pip"}).body, "~").size(), 2u);
    // The players' key cannot delete ducks.
    FormFields asPlayer{{"m", "DeleteVavo"}, {"key", Md5Hex(std::string("DeleteVavo") + kKey)}, {"p0", id}};
    EXPECT_EQ(t.Post(kArenaPath, asPlayer).status, 403);
    EXPECT_EQ(t.Arena("DeleteVavo", {id}).body, "OK");
    // The hyphen does not weaken the word: the check name "PaddlePop" is refused below.
    EXPECT_EQ(t.Arena("AddBannedWord", {"Pa-ddle"}).body, "OK");
    EXPECT_EQ(t.Arena("UpdateVavoInfo", {"", "Paddle Pop", kLooks, StatsAt(1), "8", "", "PaddlePop"}).body,
              "bad name");
    // Pip was deleted and the refused upload stored nothing, which leaves Pippa.
    EXPECT_EQ(t.Arena("GetUserCount", {}).body, "1");

    ServerOptions off = TestOptions();
    // With no moderator key set, the user count is refused even to the helper that was answered
    // above.
    off.api.moderatorKey.clear();
    TestServer none(off);
    EXPECT_EQ(none.Arena("GetUserCount", {}).status, 403);
}

TEST(ArenaRoutes, JournalKeepsEveryFieldInOrderAndNeverTheKey) {
    TestServer t;
    t.Arena("UpdateVavoInfo", {"", "", kLooks, StatsAt(0), "0", "", ""});
    t.Arena("GetUserCount", {});
    auto entries = t.server().journal().Entries();
    ASSERT_EQ(entries.size(), 2u);
    const FormFields& upload = entries[0].fields;
    // m and key, then p0 to p6. The game sends empty parameters too, so none may be dropped.
    ASSERT_EQ(upload.size(), 9u);
    EXPECT_EQ(upload[0], (std::pair<std::string, std::string>{"m", "UpdateVavoInfo"}));
    EXPECT_EQ(upload[1].first, "key");
    EXPECT_EQ(upload[2], (std::pair<std::string, std::string>{"p0", ""})) << "an empty p0 is still sent";
    EXPECT_EQ(upload[8].first, "p6");
    EXPECT_EQ(entries[0].reply, "1");
    // A method without parameters sends m and key alone.
    EXPECT_EQ(entries[1].fields.size(), 2u);

    Answer journal = t.Get("/control/journal");
    EXPECT_EQ(journal.status, 200);
    auto json = nlohmann::json::parse(journal.body);
    ASSERT_EQ(json.size(), 2u);
    // Fields are a JSON array of name and value pairs, which keeps their order.
    EXPECT_EQ(json[0]["fields"][2][0], "p0");
    EXPECT_EQ(json[0]["method"], "UpdateVavoInfo");
    // The raw text is searched, so a key would be found in any member of any entry.
    EXPECT_EQ(journal.body.find(kKey), std::string::npos);
    EXPECT_EQ(journal.body.find(kModeratorKey), std::string::npos);
}

TEST(ArenaRoutes, UnknownMethodsAndBrokenFormsGetAnErrorNotACrash) {
    TestServer t;
    EXPECT_EQ(t.Arena("FlyToTheMoon", {"x"}).status, 400);
    // These values are encoded on the way out, so the percent sign and the ampersand arrive as
    // plain text inside their fields.
    Answer raw = t.Post(kArenaPath, {{"m", "%zz"}, {"key", ""}, {"p0", "a&b=c"}});
    EXPECT_EQ(raw.status, 403);
    // A client of its own sends the body as it stands: bad percent escapes, stray separators, and
    // two bytes of a three-byte UTF-8 character.
    auto client = httplib::Client(t.server().BaseUrl());
    auto res = client.Post(kArenaPath, "m=%ZZ%&&&==&p0=%E2%82", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 403);
    // Refused requests are journalled as well, including the unknown method.
    EXPECT_EQ(t.server().journal().Entries().size(), 3u);
}

}  // namespace
}  // namespace arenaserver::testing
