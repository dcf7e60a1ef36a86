// The notice queue: order, pausing, dismissal timing, slots, banners and how the two share time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/SoundPlayers.h"
#include "core/input/Input2.h"
#include "core/tween/TweenTargets.h"
#include "core/ui/Message.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/ItemNotice.h"
#include "profile/PauseMenu.h"
#include "profile/QuestNotices.h"
#include "profile/SaveData.h"

namespace {

// Gives each test a world with rendering, input, recorded audio and an empty screen. Popups are
// found as MessageObject behaviours in the world, while the queue and its showing flag are statics
// of Message, so the tests look at both sides.
class MessageTest : public ::testing::Test {
  protected:
    MessageTest() {
        // Statics such as Message::messageQueue outlive any one test world, so the resets run
        // before anything is built and again in the destructor.
        eng::StateResets::ResetAll();
        eng::AddRenderSystem(world.GetEngine());
        input = eng::Input::AddTo(world.GetEngine());
        audio = &AddSoundPlayers(world.GetEngine());
        eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
    }
    ~MessageTest() override { eng::StateResets::ResetAll(); }

    // Each icon area is labelled with its index, "slot 0", "slot 1" and so on, so a test can tell
    // which area ended up in which place.
    static std::shared_ptr<MessageInfo> Notice(const std::string& title, size_t icons = 0) {
        auto info = std::make_shared<MessageInfo>();
        info->topTitle = title;
        for (size_t i = 0; i < icons; ++i) {
            MessageInfo::IconArea area;
            area.iconSubtitle = "slot " + std::to_string(i);
            area.icon = eng::SpriteRef("CoinGold");
            info->iconArea.push_back(area);
        }
        return info;
    }
    std::vector<MessageObject*> Popups() { return world->FindAll<MessageObject>(); }
    // Null means none or more than one, so a non-null result also proves that no second popup is
    // open.
    MessageObject* Only() {
        auto all = Popups();
        return all.size() == 1 ? all[0] : nullptr;
    }
    // An empty string stands for no popup, several popups, or a popup without a title object.
    std::string ShownTitle() {
        MessageObject* m = Only();
        return m && m->topTitle.Get() ? m->topTitle->text : "";
    }
    // The pushed event takes effect in the step that follows. Press and Release take a frame each,
    // so a click is two frames long.
    void Press() {
        input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
        world.Step();
    }
    void Release() {
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
        world.Step();
    }
    float TimeScale() { return world.GetTime().timeScale; }
    // These seconds pass at time scale 0 as well, so popups can advance while they hold the game
    // still.
    void StepRealSeconds(float seconds) { world.StepSeconds(seconds); }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    eng::AudioSystem* audio = nullptr;
};

TEST_F(MessageTest, NoticesOpenOneAtATimeInOrderAndHoldTimeUntilTheLastCloses) {
    Message::ShowMessage(Message::InfoPtr(Notice("First")));
    Message::ShowMessage(Message::InfoPtr(Notice("Second")));
    EXPECT_TRUE(Popups().empty());  // the queue opens them in its own step
    world.Step(2);
    EXPECT_EQ(ShownTitle(), "First");
    EXPECT_TRUE(Message::showing);
    EXPECT_EQ(TimeScale(), 0);

    // 0.6 s gets past the first half second, in which a press does not count.
    StepRealSeconds(0.6f);
    Press();
    Release();
    // Sliding out: time runs again, the second waits for the slide to end.
    EXPECT_EQ(TimeScale(), 1);
    world.Step(2);
    EXPECT_EQ(Popups().size(), 1u);
    // Half a second is enough for the slide to end. The first popup is then gone and the queue
    // opens the second, which stops time again.
    StepRealSeconds(0.5f);
    EXPECT_EQ(ShownTitle(), "Second");
    EXPECT_EQ(TimeScale(), 0);

    StepRealSeconds(0.6f);
    Press();
    Release();
    StepRealSeconds(0.5f);
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(Message::showing);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(MessageTest, PressesInTheFirstHalfSecondDoNotDismiss) {
    Message::ShowMessage(Message::InfoPtr(Notice("Wait")));
    world.Step(2);
    // The press lands at about 0.25 s and the release after 0.55 s. The notice stays, so the
    // moment of the press counts and not that of the release. The next press comes later than 0.6
    // s and closes it.
    StepRealSeconds(0.25f);
    Press();
    StepRealSeconds(0.3f);
    Release();
    ASSERT_NE(Only(), nullptr);
    EXPECT_FALSE(Only()->hiding);
    StepRealSeconds(0.1f);
    Press();
    Release();
    EXPECT_TRUE(Only()->hiding);
}

TEST_F(MessageTest, ADelayedNoticeWaitsInRealTimeAndOneThatKeepsTimeStoppedDoesSo) {
    auto still = Notice("Still");
    still->restartsTime = false;
    Message::ShowMessage(Message::InfoPtr(still), 1);
    world.SetTimeScale(0);
    // With the scale at 0 only real time can use up the 1 s delay: nothing is open after 0.9 s,
    // and the popup is there after 1.1 s.
    StepRealSeconds(0.9f);
    EXPECT_TRUE(Popups().empty());
    StepRealSeconds(0.2f);
    EXPECT_EQ(ShownTitle(), "Still");
    StepRealSeconds(0.6f);
    Press();
    Release();
    StepRealSeconds(0.5f);
    EXPECT_TRUE(Popups().empty());
    // The test set this 0 itself. A notice with the default restartsTime would have put the scale
    // back to 1 on closing, as in the first test.
    EXPECT_EQ(TimeScale(), 0);
}

TEST_F(MessageTest, IconSlotsShowUpToThreeAndAPairSitsSideBySide) {
    struct Case {
        size_t areas;
        bool left, right;
    };
    // The first area goes to the middle, the second to the right and the third to the left. One
    // area needs no side slot, two switch on the right one, and with four both sides are on and
    // the last area is not shown.
    for (Case c : {Case{0, false, false}, Case{1, false, false}, Case{2, false, true}, Case{4, true, true}}) {
        Message::Reset();
        Message::ShowMessage(Message::InfoPtr(Notice("Slots", c.areas)));
        world.Step(2);
        MessageObject* m = Only();
        ASSERT_NE(m, nullptr) << c.areas;
        EXPECT_EQ(m->left->ActiveSelf(), c.left) << c.areas;
        EXPECT_EQ(m->right->ActiveSelf(), c.right) << c.areas;
        if (c.areas >= 1) {
            EXPECT_EQ(m->midTitle->text, "slot 0");
        }
        if (c.areas >= 3) {
            EXPECT_EQ(m->midLTitle->text, "slot 2");
        }
        if (c.areas == 2) {
            // A pair is centred by moving both slots: the middle one goes to x 130 and the right
            // one to x -130, so they stand 260 apart.
            EXPECT_EQ(tween::LocalPosition(*m->mid.Get()).x, 130);
            EXPECT_EQ(tween::LocalPosition(*m->right.Get()).x, -130);
            EXPECT_EQ(m->midRTitle->text, "slot 1");
        }
        // The popup is destroyed directly rather than dismissed. The step lets that take effect
        // before the next case, where Only needs exactly one popup.
        world->Destroy(&m->GetObject());
        world.Step();
    }
}

TEST_F(MessageTest, ABannerClosesByItselfAndPlaysTheStinger) {
    // A banner opens inside the call, without a step and without the queue, so showing stays false
    // although time is already stopped.
    Message::ShowQuestMessage("Lost Kite");
    MessageObject* m = Only();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->midTitle->text, "Lost Kite");
    EXPECT_FALSE(Message::showing);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_FALSE(audio->Recording()->Of(eng::AudioEvent::Kind::Play, "New Quest").empty());
    // The banner holds time for about 3 s: the scale is still 0 at 2.9 s and back to 1 at 3.1 s.
    // The last 0.5 s covers the slide out.
    StepRealSeconds(2.9f);
    EXPECT_EQ(TimeScale(), 0);
    StepRealSeconds(0.2f);
    EXPECT_EQ(TimeScale(), 1);
    StepRealSeconds(0.5f);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(MessageTest, ABannerAndANoticeNeverRestartTimeUnderEachOther) {
    // A banner over an open notice: the banner's end leaves the game paused for the notice.
    Message::ShowMessage(Message::InfoPtr(Notice("Under")));
    world.Step(2);
    Message::ShowObjectiveMessage("Cross the bridge");
    // 4 s outlasts the banner and its slide, so the one popup left is the notice, and time must
    // still be stopped for it.
    StepRealSeconds(4);
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(Message::showing);
    Press();
    Release();
    StepRealSeconds(0.5f);
    EXPECT_EQ(TimeScale(), 1);

    // A notice queued under a banner waits for it, and then holds time itself.
    Message::ShowQuestMessage("Egg Hunt");
    Message::ShowMessage(Message::InfoPtr(Notice("After")));
    // The queue has had a full second of steps to open the notice, yet the banner is still the
    // only popup.
    StepRealSeconds(1);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_TRUE(Popups()[0]->questMessage);
    StepRealSeconds(3);
    EXPECT_EQ(ShownTitle(), "After");
    EXPECT_EQ(TimeScale(), 0);
}

TEST_F(MessageTest, PauseClosesAnOpenNoticeInsteadOfPausing) {
    Message::ShowMessage(Message::InfoPtr(Notice("Close me")));
    world.Step(2);
    // Pause spends its call on the open notice: the popup starts hiding, and no PauseMenu exists
    // even when the slide is over.
    PauseUI::Pause();
    EXPECT_TRUE(Only()->hiding);
    StepRealSeconds(0.5f);
    EXPECT_EQ(world->FindFirst<PauseMenu>(), nullptr);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(MessageTest, AQueueWhosePopupWentWithItsSceneCarriesOn) {
    eng::SceneRegistry::Get().Add("Message Test Scene", -1, [](eng::Engine& e) {
        eng::CreateScreen(e, {0, 0, 0, 1});
    });
    Message::ShowMessage(Message::InfoPtr(Notice("Lost")));
    world.Step(2);
    ASSERT_TRUE(Message::showing);
    // The load takes the popup away with no press and no slide. One step later showing must be
    // false, or the next notice would keep waiting behind a popup that no longer exists.
    world.LoadScene("Message Test Scene");
    world.Step();
    EXPECT_FALSE(Message::showing);
    Message::ShowMessage(Message::InfoPtr(Notice("Next")));
    world.Step(2);
    EXPECT_EQ(ShownTitle(), "Next");
}

TEST_F(MessageTest, QuestOperationsReachTheQueueThroughTheirHook) {
    QuestNotice notice;
    notice.topTitle = "Quest Complete";
    notice.icons.push_back({"150 Gold Coins", eng::SpriteRef("CoinGold")});
    QuestNotices::ShowMessage(notice);
    // The notice is still queued because no step has run. The objective banner skips the queue, so
    // it is the single popup found below.
    ASSERT_EQ(Message::messageQueue.size(), 1u);
    EXPECT_EQ(Message::messageQueue.front()->iconArea.at(0).iconSubtitle, "150 Gold Coins");
    QuestNotices::ShowObjectiveMessage("Go to Dashford");
    ASSERT_NE(Only(), nullptr);
    EXPECT_EQ(Only()->midTitle->text, "Go to Dashford");
}

TEST_F(MessageTest, EachItemNoticeHasItsOwnCopyOfTheAsset) {
    Items::Item fez, boot;
    fez.name = "Fez";
    fez.description = "A fine hat.";
    fez.icon = eng::SpriteRef("Items/Hat");
    boot.name = "Boot";
    Message::ItemMessage(ItemNotice(fez));
    Message::ItemMessage(ItemNotice(boot));
    // Both notices are built before either is checked. If they shared one loaded asset, filling in
    // Boot would overwrite the Fez subtitle in the first entry.
    ASSERT_EQ(Message::messageQueue.size(), 2u);
    EXPECT_EQ(Message::messageQueue[0]->iconArea.at(0).iconSubtitle, "Fez");
    EXPECT_EQ(Message::messageQueue[0]->midSubtitle, "A fine hat.");
    EXPECT_EQ(Message::messageQueue[1]->iconArea.at(0).iconSubtitle, "Boot");
    EXPECT_EQ(Message::messageQueue[0]->topTitle, "New Item!");  // from "Messages/Item Pick Up"
}

}  // namespace
