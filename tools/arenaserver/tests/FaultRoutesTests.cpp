// Faults injected per method, over HTTP, and the control routes that set them.
#include <gtest/gtest.h>

#include <chrono>

#include "TestServer.h"

namespace arenaserver::testing {
namespace {

TEST(FaultRoutes, Http500AndAClosedConnectionDoNothing) {
    TestServer t;
    // The 1 limits the fault to a single request, so the next Set starts afresh.
    t.server().faults().Set("UpdateVavoInfo", {FaultKind::http500, 1});
    EXPECT_EQ(t.Arena("UpdateVavoInfo", {"", "Pip", kLooks, StatsAt(1), "8", "", "Pip"}).status, 500);
    t.server().faults().Set("UpdateVavoInfo", {FaultKind::close, 1});
    Answer closed = t.Arena("UpdateVavoInfo", {"", "Pip", kLooks, StatsAt(1), "8", "", "Pip"});
    // Status 0 stands for a connection that ended without a reply, here and in the journal entry
    // below.
    EXPECT_EQ(closed.status, 0);
    EXPECT_NE(closed.error, httplib::Error::Success);
    // Both faults struck before the method could store its duck. The upload at the end therefore
    // still gets id 1.
    EXPECT_EQ(t.server().store().DuckCount(), 0);
    auto journal = t.server().journal().Entries();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].fault, "http500");
    EXPECT_EQ(journal[1].status, 0);
    // Both were limited to one request.
    EXPECT_EQ(t.Upload("Pip", 1), "1");
}

TEST(FaultRoutes, ASlowReplyOutlastsTheClientsTimeOutAndStopCutsItShort) {
    TestServer t;
    // -1 sets no limit on the number of requests, and 30 is the delay in seconds.
    t.server().faults().Set("GetVavo", {FaultKind::slow, -1, 30});
    auto start = std::chrono::steady_clock::now();
    // The client gives up after 0.3 seconds while the server is still holding the reply back.
    Answer a = t.Post(kArenaPath, Signed("GetVavo", {"1"}), 0.3);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.error, httplib::Error::Read);
    t.server().Stop();
    // Well under the 30 seconds of the delay, so Stop must have woken the waiting handler and not
    // sat it out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(FaultRoutes, MalformedBodiesReplaceTheReplyOfTheirMethodOnly) {
    TestServer t;
    std::string me = t.Upload("Me", 1);
    for (int i = 0; i < 3; ++i) t.Upload("R" + std::to_string(i), 1);
    // Set without a count, a fault stays in force until Clear.
    t.server().faults().Set("GetEnemiesNearLevels", {FaultKind::twoRecords});
    t.server().faults().Set("UpdateVavoInfo", {FaultKind::nonNumericId});
    // Three other ducks are there to be found, and the fault cuts the reply to two records. After
    // Clear the same request gives three.
    EXPECT_EQ(Split(t.Arena("GetEnemiesNearLevels", {me, "8", "108", "208"}).body, "~").size(), 2u);
    EXPECT_EQ(t.Arena("UpdateVavoInfo", {me, "Me", kLooks, StatsAt(1), "8", "", "Me"}).body, "12ab");
    EXPECT_EQ(t.Arena("GetPlayerInfo", {"1", "RaceResults", me}).body, "0|0||");
    t.server().faults().Clear();
    EXPECT_EQ(Split(t.Arena("GetEnemiesNearLevels", {me, "8", "108", "208"}).body, "~").size(), 3u);
}

TEST(FaultRoutes, ControlRoutesSetFaultsMoveTheClockAndClearTheJournal) {
    TestServer t;
    std::string me = t.Upload("Me", 1);
    // The catch-all covers the save transfer too: GetVavo uses up the first of the two, the
    // transfer the second, and the next GetVavo is answered normally.
    EXPECT_EQ(t.Post("/control/fault", {{"method", "*"}, {"kind", "error"}, {"times", "2"}}).body, "OK");
    // An unknown kind is refused and leaves the catch-all in place.
    EXPECT_EQ(t.Post("/control/fault", {{"method", "GetVavo"}, {"kind", "melt"}}).status, 400);
    EXPECT_NE(t.Arena("GetVavo", {me}).body.find("ERROR"), std::string::npos);
    EXPECT_NE(t.Post(kTransferPath, {{"id", "ABCD"}}).body.find("ERROR"), std::string::npos);
    EXPECT_EQ(t.Arena("GetVavo", {me}).body.substr(0, 3), "1|M");

    // "advance" adds to the current time and "set" replaces it. Both reply with the new time.
    EXPECT_EQ(t.Post("/control/clock", {{"advance", "60"}}).body, std::to_string(kStartTime + 60));
    EXPECT_EQ(t.Post("/control/clock", {{"set", "5"}}).body, "5");
    EXPECT_EQ(t.server().clock().Now(), 5);
    EXPECT_EQ(t.Post("/control/journal/clear", {}).body, "OK");
    EXPECT_TRUE(t.server().journal().Entries().empty()) << "control requests are not journalled";
}

TEST(FaultRoutes, ControlRoutesExistOnlyWhenAskedFor) {
    ServerOptions o = TestOptions();
    // Without the option the paths answer 404, like any path the server does not have.
    o.control = false;
    TestServer t(o);
    EXPECT_EQ(t.Get("/control/journal").status, 404);
    EXPECT_EQ(t.Post("/control/fault", {{"method", "*"}, {"kind", "close"}}).status, 404);
}

}  // namespace
}  // namespace arenaserver::testing
