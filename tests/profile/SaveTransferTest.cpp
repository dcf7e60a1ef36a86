/*
 * Runs save export and import against a loopback transfer server, from the signed form to the
 * stored profile. TabOpener::ExportSave uploads the serialised live profile under a code and then
 * opens that code's page; SaveCodeImport::SearchForCode fetches the text under a code, decodes it,
 * stores it in a free slot and reports a Result. Requests finish while frames are stepped, so
 * tests pump the world until a condition holds. readyToSearch gates the next lookup, and
 * failedCode with failuresInARow sets the pause before it. Settings overrides are shared between
 * tests, so the plain tests clear those they set.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ProfileFixture.h"
#include "TransferServer.h"
#include "core/ui/Message.h"
#include "engine/crypto/Crypto.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/FakeServices.h"
#include "engine/testing/TestWorld.h"
#include "profile/SaveTransfer.h"
#include "profile/SimpleAES.h"

using profile_test::ProfileTest;
using profile_test::TransferServer;
using Result = SaveCodeImport::Result;

namespace {

// Combines a real HTTP client, a fake browser that records opened pages, and an importer whose
// onResult callback fills `reported`. Tests can thus check both the result the importer holds and
// how often it was announced.
class SaveTransferTest : public ProfileTest {
  protected:
    SaveTransferTest() {
        world->AddSystem<eng::CurlHttpClient>();
        browser = world->AddSystem<eng::FakeBrowser>();
        importer = world.Create("Save Code")->AddBehaviour<SaveCodeImport>();
        importer->onResult = [this](Result r) { reported.push_back(r); };
    }

    // Steps frames until `done` holds or five seconds of wall time pass.
    bool PumpUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            // The frame lets the game side take up a reply, and the sleep after it leaves the
            // server thread time to send one.
            world.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Runs one search to its end. The importer has to be armed, or SearchForCode refuses and the
    // first check fails. Neither check ends the test, so a lookup that hangs returns `waiting`
    // after five seconds.
    Result Lookup(const std::string& code) {
        EXPECT_TRUE(importer->SearchForCode(code));
        EXPECT_TRUE(PumpUntil([&] { return importer->result != Result::waiting; }));
        return importer->result;
    }

    TransferServer transfer;
    eng::FakeBrowser* browser = nullptr;
    SaveCodeImport* importer = nullptr;
    std::vector<Result> reported;
};

TEST(SaveTransferSigning, DigestAndSignatureOfTheCodeAsSent) {
    // Well-known MD5 test values, which also pin the digest as lower-case hexadecimal text.
    EXPECT_EQ(MD5::Encrypt(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::Encrypt("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // A fixed key of nine lower-case letters, the form that signing accepts, so the expected
    // digests can be worked out here.
    eng::Settings::Get().Override("web.signingKey", "abcdefghi");
    EXPECT_EQ(SaveTransfer::Signature("qdxa"), MD5::Encrypt("qdxaabcdefghi"));
    // Case counts in the signature, so a code has to be signed in the same case in which it is
    // sent.
    EXPECT_NE(SaveTransfer::Signature("QDXA"), SaveTransfer::Signature("qdxa"));
    auto form = SaveTransfer::ExportForm("QDXA", "stored");
    ASSERT_TRUE(form);
    // The order of the fields is compared too. An export has load "0" and ends with the saved
    // data; an import has load "1" and stops after three fields.
    EXPECT_EQ(
        *form,
        (eng::FormFields{
            {"key", MD5::Encrypt("QDXAabcdefghi")}, {"id", "QDXA"}, {"load", "0"}, {"saveData", "stored"}}));
    EXPECT_EQ(SaveTransfer::ImportForm("qdxa")->size(), 3u);

    // A key that is not nine lower-case letters signs nothing and is never written out.
    for (const char* key : {"", "short", "ABCDEFGHI", "abcdefgh1"}) {
        eng::Settings::Get().Override("web.signingKey", key);
        eng::Log::ClearRecent();
        EXPECT_FALSE(SaveTransfer::ImportForm("qdxa")) << key;
        EXPECT_TRUE(eng::Log::Contains("web.signingKey")) << key;
        // The empty key is left out because an empty text is contained in whatever was logged.
        if (*key) {
            EXPECT_FALSE(eng::Log::Contains(key)) << key;
        }
    }
    // From here the shipped key signs again; an MD5 digest has 32 hexadecimal digits.
    eng::Settings::Get().ClearOverrides();
    EXPECT_EQ(SaveTransfer::Signature("abcd").size(), 32u);  // the shipped key is usable
}

TEST(SaveTransferSigning, OnlyFourLetterCodesAreSent) {
    eng::Settings::Get().Override("hosts.transfer", "https://transfer.example");
    for (const char* code : {"abcd", "QDXA", "aBcD"}) {
        EXPECT_TRUE(SaveTransfer::IsSaveCode(code)) << code;
        EXPECT_EQ(SaveTransfer::PageUrl(code),
                  std::string("https://transfer.example/savetransferbrackwellandroid.php?id=") + code);
    }
    // Covers wrong lengths, a digit, a space, and characters with a meaning of their own in forms
    // and addresses. The last entry is four bytes long but holds two accented letters, so a check
    // of the length alone would let it through.
    for (const char* code : {"", "abc", "abcde", "ab1d", "ab d", "a&b=", "ab%2", "\xc3\xa9\xc3\xa9"}) {
        EXPECT_FALSE(SaveTransfer::IsSaveCode(code)) << code;
        EXPECT_FALSE(SaveTransfer::ImportForm(code)) << code;
        EXPECT_EQ(SaveTransfer::PageUrl(code), "") << code;
    }
    eng::Settings::Get().ClearOverrides();
    // The letters are random, so one draw proves little. If one wrong character were as likely as
    // each of the 26 letters, 200 draws would miss it only about once in 1900 runs.
    for (int i = 0; i < 200; ++i) {
        std::string letter = TabOpener::randomLetter();
        ASSERT_EQ(letter.size(), 1u);
        EXPECT_TRUE(letter[0] >= 'A' && letter[0] <= 'Z') << letter;
    }
}

TEST_F(SaveTransferTest, ExportThenImportMovesTheProfileToAFreeSlot) {
    // A reference to the live profile, so assigning a new profile to it further down resets the
    // game's own state.
    auto& live = SaveData::currentSaveProfile;
    live.openedMenu = true;
    live.coins = 4321;
    live.name = "Puddles";
    SaveData::Save(true);
    // Kept for comparison with what the server receives: the export has to send the stored text
    // unchanged.
    std::string stored = SaveData::GetCurrentSerialisedSaveData();
    ASSERT_FALSE(stored.empty());

    TabOpener::ExportSave();
    // The page opens only after the server has answered, so an opened page also means that the
    // upload is complete.
    ASSERT_TRUE(PumpUntil([&] { return !browser->opened.empty(); }));
    const std::string page = transfer.server.Url("/savetransferbrackwellandroid.php?id=");
    ASSERT_EQ(browser->opened[0].rfind(page, 0), 0u) << browser->opened[0];
    // The code is made up during the export and is not returned, so it is taken from the end of
    // the opened address.
    std::string code = browser->opened[0].substr(page.size());
    EXPECT_TRUE(SaveTransfer::IsSaveCode(code));
    for (char c : code) EXPECT_TRUE(c >= 'A' && c <= 'Z') << code;
    EXPECT_EQ(transfer.Stored(code), stored);
    EXPECT_EQ(transfer.badSignatures, 0);
    // The reply is logged by its size and hash, never its text.
    EXPECT_TRUE(eng::Log::Contains("Received response from server: <b>"));
    EXPECT_FALSE(eng::Log::Contains("<b>Saved under"));
    // One more frame lets the export's helper object disappear, so that no finished export stays
    // in the scene.
    world.Step(1);
    EXPECT_EQ(world->Find("Save Export"), nullptr);

    // On the other device: a fresh profile, slot 0 already taken.
    live = SaveData::SaveProfile();
    std::string lower = code;
    // This sum works because the loop above has checked that the code holds only capitals: 'Q' -
    // 'A' + 'a' gives 'q'.
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    EXPECT_EQ(Lookup(lower), Result::imported);
    EXPECT_EQ(reported, std::vector<Result>{Result::imported});
    EXPECT_EQ(live.coins, 4321);
    EXPECT_EQ(live.name, "Puddles");
    // Slot 0 still holds the exported profile, so the import takes the next free slot and its id.
    EXPECT_EQ(live.id, 1);
    auto received = transfer.server.Received();
    // The first request is the export and the second, at index 1, is the import.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].Form("load"), "1");
    EXPECT_EQ(received[1].Form("id"), lower);
    EXPECT_EQ(received[1].Form("saveData"), "");
}

TEST_F(SaveTransferTest, ACodeTheServerLacksIsReportedAndCanBeSearchedAgain) {
    EXPECT_EQ(Lookup("zzzz"), Result::notFound);
    EXPECT_TRUE(importer->readyToSearch);
    // A miss keeps the code, which lets the screen avoid asking for it again; a failed request
    // clears it so that the same code can be retried.
    EXPECT_EQ(importer->lastCodeInput, "zzzz");
    EXPECT_EQ(reported, std::vector<Result>{Result::notFound});
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 0);

    transfer.Store("ABCE", SaveData::EncodeProfile(SaveData::SaveProfile()));
    EXPECT_EQ(Lookup("abce"), Result::imported);
    // A finished import leaves the importer disarmed, and that is why the next search is refused.
    EXPECT_FALSE(importer->readyToSearch);
    EXPECT_FALSE(importer->SearchForCode("abcf"));  // no second lookup after an import
}

TEST_F(SaveTransferTest, RepliesThatAreNotStoredProfilesChangeNothing) {
    // A value other than the default 0, so both an import and a reset to a new profile would show.
    SaveData::currentSaveProfile.coins = 7;
    // The status is 200 for these bodies, so it is the decoding that has to turn them down.
    for (const char* body : {"", "<html>Service unavailable</html>", "aGVsbG8=", "bm90IGEgcHJvZmlsZQ=="}) {
        transfer.AnswerWith({200, body});
        // Armed by hand so that a case does not depend on how the previous one ended.
        importer->readyToSearch = true;
        EXPECT_EQ(Lookup("abcd"), Result::undecodable) << body;
        EXPECT_EQ(SaveData::currentSaveProfile.coins, 7) << body;
    }
    EXPECT_TRUE(Items::inventory.empty());
}

// Replies anyone can upload under a code: each ends on a result, never a crash or a spinner.
TEST_F(SaveTransferTest, HostileRepliesEndInAResultAndChangeNothing) {
    // Encrypting with the game's own cipher carries the text past Base64 and decryption, so it is
    // the JSON reader that has to cope with it.
    auto encrypted = [](const std::string& text) {
        return eng::crypto::Base64Encode(SimpleAES().Encrypt(text));
    };
    struct Case {
        const char* name;
        std::string body;
        Result result;
    };
    // 1e999 is beyond the range of a double, and 200000 open brackets could exhaust the stack of a
    // reader that recurses. The cap is 4 << 20, or 4194304 bytes; one byte more ends as `failed`
    // and not `undecodable`, so the reply is refused before decoding.
    const Case cases[] = {
        {"number overflow", encrypted(R"({"coins": 1e999})"), Result::undecodable},
        {"deep nesting",
         encrypted("{\"coins\": " + std::string(200000, '[') + std::string(200000, ']') + "}"),
         Result::undecodable},
        {"longer than the cap", std::string((size_t{4} << 20) + 1, 'A'), Result::failed},
    };
    SaveData::currentSaveProfile.coins = 7;
    for (const Case& c : cases) {
        transfer.AnswerWith({200, c.body});
        importer->readyToSearch = true;
        EXPECT_EQ(Lookup("abcd"), c.result) << c.name;
        EXPECT_TRUE(importer->readyToSearch) << c.name;
        EXPECT_EQ(SaveData::currentSaveProfile.coins, 7) << c.name;
        // A refused reply must not take up a slot either, so slot 0 has to stay free.
        EXPECT_FALSE(store->HasKey(SaveData::SlotKey(0))) << c.name;
    }
}

TEST_F(SaveTransferTest, AnImportedProfileIsBroughtIntoRange) {
    // Built by a lambda called on the spot. The profile goes out with 3 quests and no map pixels,
    // and the import has to bring them to 26 and 2500 by the same repair as any other read.
    transfer.AnswerWith({200, SaveData::EncodeProfile([] {
                             SaveData::SaveProfile odd;
                             odd.questData.quests.resize(3);
                             odd.clearedMapPixels.clear();
                             return odd;
                         }())});
    EXPECT_EQ(Lookup("abcd"), Result::imported);
    EXPECT_EQ(SaveData::currentSaveProfile.questData.quests.size(), 26u);
    EXPECT_EQ(SaveData::currentSaveProfile.clearedMapPixels.size(), 2500u);
}

TEST_F(SaveTransferTest, FailedLookupsAreLoggedAndArmedAgainForTheSameCode) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* logged;
    };
    const Case cases[] = {
        {"refused",
         [] {
             eng::Settings::Get().Override(
                 "hosts.transfer", "http://127.0.0.1:" + std::to_string(eng::LoopbackServer::UnusedPort()));
         },
         "no connection"},
        {"server error",
         [&] {
             transfer.AnswerWith({500, "database down"});
         },
         "HTTP status 500"},
        {"timeout",
         [&] {
             // The reply comes after 3 s against a limit of 0.3 s, so the limit is reached first
             // even on a slow machine.
             eng::Settings::Get().Override("transfer.timeoutSeconds", "0.3");
             eng::LoopbackServer::Response slow{200, "late"};
             slow.delaySeconds = 3;
             transfer.AnswerWith(slow);
         },
         "timed out"},
    };
    for (const Case& c : cases) {
        // The first case points the host at an unused port, so it is set back to the server before
        // arrange runs, which may change it again.
        eng::Settings::Get().Override("hosts.transfer", transfer.server.Url(""));
        c.arrange();
        importer->readyToSearch = true;
        eng::Log::ClearRecent();
        EXPECT_EQ(Lookup("abcd"), Result::failed) << c.what;
        EXPECT_TRUE(importer->readyToSearch) << c.what;
        // Unlike a miss, a failed request clears the remembered code, so the same code can be
        // asked for again.
        EXPECT_EQ(importer->lastCodeInput, "") << c.what;
        EXPECT_TRUE(eng::Log::Contains("ERROR")) << c.what;
        EXPECT_TRUE(eng::Log::Contains(c.logged)) << c.what;
    }
    // Three failures of the same code in a row: the screen now waits 8 s before the next try.
    EXPECT_EQ(importer->failuresInARow, 3);
    // The cases look up the same code, so the count runs on and the pause goes 2, 4, 8. The usual
    // 0.5 s does not apply while the code is the failed one.
    EXPECT_FLOAT_EQ(importer->PauseBefore("abcd", 0.5f), 8);
}

// Success takes both a status in the 200s and a body that does not speak of an error, in capitals
// or not: 201 with an empty body passes, while 200 with "Database error" does not.
TEST(SaveTransferReplies, AnyTwoHundredReplyWithoutAnErrorIsAStoredExport) {
    const struct {
        long status;
        const char* body;
        bool stored;
    } cases[] = {
        {200, "Saved", true},
        {200, "OK", true},
        {201, "", true},
        {204, "saved under QDXA", true},
        {200, "ERROR: disk full", false},
        {200, "Database error", false},
        {500, "Saved", false},
        {404, "OK", false},
        {0, "", false},
        {302, "Saved", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveTransfer::IsExportSuccess(c.status, c.body), c.stored) << c.status << " " << c.body;
}

TEST(SaveTransferReplies, FailedLookupsOfOneCodeWaitLongerEachTime) {
    eng::TestWorld world;
    // Needs neither server nor HTTP client: PauseBefore works from failedCode and failuresInARow,
    // which are set by hand here.
    auto* importer = world.Create("Import")->AddBehaviour<SaveCodeImport>();
    EXPECT_FLOAT_EQ(importer->PauseBefore("abcd", 0.5f), 0.5f);
    importer->failedCode = "abcd";
    std::vector<float> pauses;
    for (int failures = 1; failures <= 8; ++failures) {
        importer->failuresInARow = failures;
        pauses.push_back(importer->PauseBefore("abcd", 0.5f));
    }
    // The pause is 2 to the power of the failures, held at 60 s: the fifth gives 32, and the sixth
    // would give 64 but is cut.
    EXPECT_EQ(pauses, (std::vector<float>{2, 4, 8, 16, 32, 60, 60, 60}));
    // Another code starts over at the usual pause.
    EXPECT_FLOAT_EQ(importer->PauseBefore("wxyz", 0.5f), 0.5f);
}

TEST_F(SaveTransferTest, AnExportWithoutAStoredReplyOpensNoPageAndTellsThePlayer) {
    // One reply fails by its status and the other by its body although the status is 200; the
    // player has to be told in both cases.
    for (eng::LoopbackServer::Response reply : {eng::LoopbackServer::Response{500, "full"},
                                                eng::LoopbackServer::Response{200, "Error: database busy"}}) {
        // Clears messages and log of the round before, so that what is found below belongs to this
        // reply.
        Message::Reset();
        eng::Log::ClearRecent();
        // The server's list grows over the rounds, so the new request is recognised by the count
        // going up by one.
        size_t before = transfer.server.Received().size();
        transfer.AnswerWith(reply);
        TabOpener::ExportSave();
        ASSERT_TRUE(PumpUntil([&] { return transfer.server.Received().size() == before + 1; }));
        // The reply reaches the game a few frames after the server saw the request.
        EXPECT_TRUE(PumpUntil([] { return eng::Log::Contains("ERROR: save export"); })) << reply.body;
        // Two more frames give a page opened by mistake the time to show up before the browser is
        // checked.
        world.Step(2);
        EXPECT_TRUE(browser->opened.empty()) << reply.body;
        auto shown = world->FindAll<MessageObject>();
        ASSERT_EQ(shown.size(), 1u) << reply.body;
        EXPECT_EQ(shown[0]->messageInfo->topTitle, SaveTransfer::kExportFailedTitle);
        // Removed by hand, or the next round would find two messages where it expects one.
        world->Destroy(shown[0]->ObjectPtr());
    }
    Message::Reset();
}

TEST_F(SaveTransferTest, AnExportOfANeverSavedProfileStoresItFirst) {
    SaveData::currentSaveProfile.coins = 55;  // the menu tutorial has not run: unforced saves skip it
    ASSERT_EQ(SaveData::GetCurrentSerialisedSaveData(), "");
    // With nothing stored the export has to make a forced save first, and it then uploads the text
    // that save left in the slot.
    TabOpener::ExportSave();
    ASSERT_TRUE(PumpUntil([&] { return !browser->opened.empty(); }));
    auto received = transfer.server.Received();
    ASSERT_EQ(received.size(), 1u);
    // Checked on its own because two empty texts would pass the comparison below.
    EXPECT_FALSE(received[0].Form("saveData").empty());
    EXPECT_EQ(received[0].Form("saveData"), SaveData::GetCurrentSerialisedSaveData());
}

TEST_F(SaveTransferTest, AnImportIsStoredAtOnceAndNeverReplacesADuck) {
    SaveData::SaveProfile moved;
    moved.coins = 99;  // openedMenu clear: only a forced save would store it
    transfer.Store("abcd", SaveData::EncodeProfile(moved));
    EXPECT_EQ(Lookup("abcd"), Result::imported);
    // Read from the store and not from the live profile, to show that the import saved what it
    // loaded.
    EXPECT_EQ(SaveData::DecodeProfile(store->GetString(SaveData::SlotKey(0)), "test")->coins, 99);

    // Fills the overflow slot as well, so that no slot is left for the second import.
    for (int slot = 0; slot <= SaveData::kOverflowSlot; ++slot)
        store->SetString(SaveData::SlotKey(slot), "x");
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    // The import above left the importer disarmed, so it is armed by hand for another lookup.
    importer->readyToSearch = true;
    EXPECT_EQ(Lookup("abcd"), Result::noFreeSlot);
    // With no free slot the reply is not loaded either, so the live profile stays new.
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 0);
    EXPECT_EQ(store->GetString(SaveData::SlotKey(5)), "x");
}

TEST_F(ProfileTest, ImportsGoToTheFirstFreeRegularSlotElseTheOverflowSlot) {
    EXPECT_EQ(SaveCodeImport::GetNextEmptySaveId(), 0);
    // Leaves 2 as the first gap among the regular slots 0 to 4.
    for (int slot : {0, 1, 3}) store->SetString(SaveData::SlotKey(slot), "x");
    EXPECT_EQ(SaveCodeImport::GetNextEmptySaveId(), 2);
    // Slots 0 to 4 are now taken, so only the overflow slot 5 is left.
    for (int slot : {2, 4}) store->SetString(SaveData::SlotKey(slot), "x");
    EXPECT_EQ(SaveCodeImport::GetNextEmptySaveId(), 5);
}

}  // namespace
