// The typed export word: it asks first, sends nothing when the player keeps the save here, and
// once sent shows the code (and opens the transfer page) only after the server kept the save.
#include <gtest/gtest.h>

#include <functional>

#include "../profile/TransferServer.h"
#include "OverworldFixture.h"
#include "core/ui/Message.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/FakeServices.h"
#include "engine/prefs/Preferences.h"
#include "overworld/ExportPrompt.h"

namespace overworld_test {
namespace {

// Types the export word into a running overworld and follows what comes of it through a local
// transfer server, a fake browser and the notices on screen. The constructor adds the services and
// memory preferences first, then saves the profile and creates the duck. Sending is asynchronous,
// so the tests pump the world until the browser opens or an error is logged before they check the
// outcome.
class ExportWordTest : public OverworldTest {
  protected:
    ExportWordTest() {
        world->AddSystem<eng::CurlHttpClient>();
        browser = world->AddSystem<eng::FakeBrowser>();
        eng::AddMemoryPreferences(world.GetEngine());
        SaveData::currentSaveProfile.openedMenu = true;
        SaveData::Save(true);
        Duck();
    }
    bool PumpUntil(const std::function<bool()>& done) { return profile_test::PumpUntil(world, done); }
    // The word arrives in two pieces with a frame between them, so it is found only if typed
    // letters are kept from one frame to the next.
    void TypeTheWord() {
        input->Push(eng::InputEvent::Typed("bramble"));
        world.Step(1);
        input->Push(eng::InputEvent::Typed("top"));
        world.Step(3);
    }
    ExportPrompt* Prompt() {
        auto all = world->FindAll<ExportPrompt>();
        return all.empty() ? nullptr : all[0];
    }
    std::vector<std::string> Notices() {
        std::vector<std::string> titles;
        for (MessageObject* m : world->FindAll<MessageObject>())
            if (m->messageInfo) titles.push_back(m->messageInfo->topTitle);
        return titles;
    }

    profile_test::TransferServer transfer;
    eng::FakeBrowser* browser = nullptr;
};

TEST_F(ExportWordTest, TheWordAsksFirstAndKeepingTheSaveSendsNothing) {
    TypeTheWord();
    ExportPrompt* prompt = Prompt();
    ASSERT_NE(prompt, nullptr);
    // The prompt holds game time at zero. Frames still run, which is why the test can step the
    // world and close the prompt with a key.
    EXPECT_EQ(eng::Time::timeScale(), 0);
    world.Step(30);
    EXPECT_EQ(Prompt(), prompt) << "asked once, however long the word sits in the record";
    EXPECT_TRUE(transfer.server.Received().empty());

    input->Push(eng::InputEvent::KeyDown(eng::Key::Escape));
    world.Step(1);
    input->Push(eng::InputEvent::KeyUp(eng::Key::Escape));
    world.Step(5);
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    world.Step(30);
    EXPECT_TRUE(transfer.server.Received().empty());
    EXPECT_TRUE(browser->opened.empty());
    EXPECT_FALSE(OverworldVavo::exported) << "kept here: the word still works";

    TypeTheWord();
    ASSERT_NE(Prompt(), nullptr);
    Prompt()->Send();
    ASSERT_TRUE(PumpUntil([&] { return !browser->opened.empty(); }));
    EXPECT_TRUE(OverworldVavo::exported);
    const std::string page = transfer.server.Url("/savetransferbrackwellandroid.php?id=");
    // The code is whatever follows the page address in the opened link. Looking it up on the
    // server proves that the player is shown the same code the save was stored under.
    const std::string code = browser->opened[0].substr(page.size());
    EXPECT_TRUE(transfer.Stored(code).has_value());
    world.Step(3);
    const auto notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], SaveTransfer::kExportSentTitle);

    // Used up for this run.
    for (MessageObject* m : world->FindAll<MessageObject>()) world->Destroy(m->ObjectPtr());
    // The notices are cleared away first, so that a prompt failing to appear is down to the
    // used-up word and not to a message still open.
    Message::Reset();
    TypeTheWord();
    EXPECT_EQ(Prompt(), nullptr);
}

TEST_F(ExportWordTest, ARefusedUploadShowsNoCodeAndOpensNoPage) {
    // The status is 200 and only the body reports the failure, so the sender has to read the reply
    // and not just its status.
    transfer.AnswerWith({200, "error: disk full"});
    TypeTheWord();
    ASSERT_NE(Prompt(), nullptr);
    Prompt()->Send();
    // No page opens on this path, so the log line is the signal that the reply has been handled.
    ASSERT_TRUE(PumpUntil([] { return eng::Log::Contains("ERROR: save export"); }));
    world.Step(3);
    EXPECT_TRUE(browser->opened.empty());
    const auto notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], SaveTransfer::kExportFailedTitle);
}

}  // namespace
}  // namespace overworld_test
