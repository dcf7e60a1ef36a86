// The save transfer and the phone tip on the same server.
#include <gtest/gtest.h>

#include "TestServer.h"

namespace arenaserver::testing {
namespace {

FormFields Transfer(const std::string& code, const std::string& load, const std::string& data = "") {
    FormFields form{{"key", Md5Hex(code + kKey)}, {"id", code}, {"load", load}};
    if (load == "0") form.emplace_back("saveData", data);
    return form;
}

TEST(OtherRoutes, SaveExportedUnderCapitalsImportsUnderLowerCase) {
    TestServer t;
    EXPECT_EQ(t.Post(kTransferPath, Transfer("QUAK", "0", "c2F2ZWQgcHJvZmlsZQ==")).body, "Saved");
    EXPECT_EQ(t.Post(kTransferPath, Transfer("quak", "1")).body, "c2F2ZWQgcHJvZmlsZQ==");
    EXPECT_EQ(t.Post(kTransferPath, Transfer("nope", "1")).body, "No save data found");
    // A code already holding a save is never overwritten with another player's.
    EXPECT_NE(t.Post(kTransferPath, Transfer("QuAk", "0", "other")).body.find("ERROR"), std::string::npos);
    EXPECT_EQ(t.Post(kTransferPath, Transfer("quak", "1")).body, "c2F2ZWQgcHJvZmlsZQ==");
    // A grown save is far above the 8 KB the HTTP library allows a form by itself.
    const std::string big(200000, 'Q');
    EXPECT_EQ(t.Post(kTransferPath, Transfer("BIGS", "0", big)).body, "Saved");
    EXPECT_EQ(t.Post(kTransferPath, Transfer("bigs", "1")).body, big);
    EXPECT_EQ(t.Post(kTransferPath, Transfer("HUGE", "0", std::string(3 << 20, 'Q'))).status, 413);

    FormFields forged = Transfer("quak", "1");
    forged[0].second = Md5Hex("QUAK" + std::string(kKey));  // signed for another spelling
    EXPECT_EQ(t.Post(kTransferPath, forged).status, 403);
    for (const char* bad : {"", "abc", "abcde", "ab1d", "../x"})
        EXPECT_EQ(t.Post(kTransferPath, Transfer(bad, "1")).status, 400) << bad;
    EXPECT_EQ(t.Post(kTransferPath, Transfer("quak", "2")).status, 400);
    EXPECT_EQ(t.server().journal().Entries().front().method, "SaveTransfer");
}

TEST(OtherRoutes, TipsComeInTurnAndFaultsReachThemToo) {
    ServerOptions o = TestOptions();
    o.tips = {"Q1|A1", "Q2|A2"};
    TestServer t(o);
    EXPECT_EQ(t.Get(kTipPath).body, "Q1|A1");
    EXPECT_EQ(t.Get(kTipPath).body, "Q2|A2");
    t.server().faults().Set("PhoneTip", {FaultKind::http500, 1});
    Answer error = t.Get(kTipPath);
    EXPECT_EQ(error.status, 500);
    EXPECT_EQ(error.body, "Q1|A1") << "an error status can still carry a tip";
    t.server().faults().Set("PhoneTip", {FaultKind::noBar, 1});
    EXPECT_EQ(t.Get(kTipPath).body, "Q2A2");
    EXPECT_EQ(t.server().journal().Entries().back().route, "tip");
}

}  // namespace
}  // namespace arenaserver::testing
