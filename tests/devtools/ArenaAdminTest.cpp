// The moderation screen against our own arena server over https: refused without the moderator
// key, and with it counting, searching, deleting and banning.
#include "competitions/ArenaFixture.h"
#include "devtools/moderation/ArenaAdmin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "profile/SaveTransfer.h"

namespace arena_test {
namespace {

constexpr const char* kModeratorKey = "a-long-moderator-secret";

class ArenaAdminTest : public ArenaTest {
  protected:
    // Created on first use and shared by the tests in this run. It has to be static, because the
    // base class constructor needs the certificate before this fixture's own members exist.
    static CertificateFiles& Files() {
        static CertificateFiles files;
        return files;
    }
    ArenaAdminTest() : ArenaTest(WithCert(), Files().cert) {}
    // Takes the fixture's TLS options and adds the moderator key on the server side. The client
    // side gets no key here; each test sets its own through the settings.
    static arenaserver::ServerOptions WithCert() {
        arenaserver::ServerOptions o = WithTls(Files());
        o.api.moderatorKey = kModeratorKey;
        return o;
    }
    // Goes through the real transition and returns null if the scene does not arrive, so callers
    // assert before using the result.
    ArenaAdmin* Open() {
        Transition::ToScene("Arena Admin");
        if (!Arrives("Arena Admin")) return nullptr;
        return ArenaAdmin::instance.Get();
    }
    std::string Status(ArenaAdmin* admin) { return admin->status.Get()->text; }
};

TEST_F(ArenaAdminTest, WithoutTheModeratorKeyNothingIsSentAndAWrongKeyIsRefusedByTheServer) {
    OtherPlayer("Rude Rex", 10);
    ArenaAdmin* admin = Open();
    ASSERT_TRUE(admin);
    // Gives the screen ten frames in which it could have sent a count request; the label still
    // showing its dots confirms that no reply was handled.
    for (int i = 0; i < 10; ++i) world.Step(1);
    EXPECT_TRUE(Sent("GetUserCount").empty());
    EXPECT_EQ(admin->stats.Get()->text, "Users: ...");
    EXPECT_TRUE(eng::Log::Contains("no moderator key"));

    // The shared key alone does not open moderation: the server checks the moderator's own key.
    eng::Settings::Get().Override(ArenaAdmin::kKeySetting, kKey);
    // No search has filled the list, so a row is added by hand with an empty object handle. Delete
    // takes the row's index.
    admin->users.push_back({{}, ArenaVavoInfo{.id = "1", .name = "Rude Rex"}});
    admin->Delete(0);
    // The request is recorded before its reply is handled, so the wait needs both the sent request
    // and the failure text.
    ASSERT_TRUE(Pump(
        [&] { return !Sent("DeleteVavo").empty() && Status(admin).find("failed") != std::string::npos; }));
    EXPECT_EQ(Sent("DeleteVavo")[0].status, 403);
    EXPECT_EQ(server->store().DuckCount(), 1);
    EXPECT_FALSE(eng::Log::Contains("Deleted Rude Rex"));
}

TEST_F(ArenaAdminTest, PlainHttpIsNeverUsed) {
    eng::Settings::Get().Override(ArenaAdmin::kKeySetting, kModeratorKey);
    // An http address makes Url return an empty string instead of an address to send to.
    eng::Settings::Get().Override("hosts.arena", "http://127.0.0.1:9");
    EXPECT_EQ(ArenaAdmin::Url(), "");
    eng::Settings::Get().Override("hosts.arena", server->BaseUrl());
    EXPECT_EQ(ArenaAdmin::Url().rfind("https://", 0), 0u);
    auto form = ArenaAdmin::Form("DeleteVavo", {"4"});
    ASSERT_TRUE(form);
    // The second form field is the MD5 of the operation name followed by the moderator key, so it
    // differs from one operation to the next.
    EXPECT_EQ((*form)[1].second, MD5::Encrypt(std::string("DeleteVavo") + kModeratorKey));
}

TEST_F(ArenaAdminTest, WithTheKeyItCountsSearchesInLowerCaseDeletesAndBans) {
    eng::Settings::Get().Override(ArenaAdmin::kKeySetting, kModeratorKey);
    const std::string rex = OtherPlayer("Rude Rex", 10);
    OtherPlayer("Rude Rita", 20);
    OtherPlayer("Kind Kim", 30);
    ArenaAdmin* admin = Open();
    ASSERT_TRUE(admin);
    ASSERT_TRUE(Pump([&] { return admin->stats.Get()->text == "Users: 3"; }));

    // Typed in capitals but sent as "rude", which matches Rex and Rita and leaves out Kim.
    admin->search.Get()->SetText("RUDE");
    admin->Search();
    ASSERT_TRUE(Pump([&] { return admin->users.size() == 2; }));
    EXPECT_EQ(arenaserver::FieldOf(Sent("SearchForVavo").back().fields, "p0"), "rude");
    eng::Object* first = admin->users[0].gameObject.Get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->FindChild("Text")->Get<eng::Text>()->text, "Rude Rex (" + rex + ") - Level 80");

    // Deleting a duck searches again: the list is rebuilt without it.
    admin->users[0].Delete();
    // One row alone could be seen before the repeated search has been sent, so the count of
    // searches is awaited as well.
    ASSERT_TRUE(Pump([&] { return admin->users.size() == 1 && Sent("SearchForVavo").size() == 2; }));
    EXPECT_EQ(admin->users[0].vavoInfo.name, "Rude Rita");
    EXPECT_TRUE(eng::Log::Contains("Deleted Rude Rex"));
    EXPECT_EQ(server->store().DuckCount(), 2);

    // A duck already gone is no success.
    admin->users.push_back({{}, ArenaVavoInfo{.id = rex, .name = "Rude Rex"}});
    // Rita holds row 0, so the row just added is number 1.
    admin->Delete(1);
    ASSERT_TRUE(Pump(
        [&] { return Sent("DeleteVavo").size() == 2 && Status(admin).find("failed") != std::string::npos; }));

    admin->bannedWord.Get()->SetText("Meanie");
    admin->AddBannedWord();
    // The field is emptied once the server has accepted the word, which makes it the sign of
    // success. The word is stored in lower case.
    ASSERT_TRUE(Pump([&] { return admin->bannedWord.Get()->GetText().empty(); }));
    auto words = server->store().BannedWords();
    EXPECT_NE(std::find(words.begin(), words.end(), "meanie"), words.end());
    // An empty word is refused by the server, and the screen says so.
    admin->AddBannedWord();
    // The field is still empty from the success above, so this second request carries an empty
    // word. Waiting for two requests keeps the first from counting.
    ASSERT_TRUE(Pump([&] {
        return Sent("AddBannedWord").size() == 2 && Status(admin).find("failed") != std::string::npos;
    }));

    // Replies of empty entries or fragments show no rows.
    admin->ShowUsers("~~abc~12|x~");
    EXPECT_TRUE(admin->users.empty());
}

}  // namespace
}  // namespace arena_test
