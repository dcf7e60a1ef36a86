/*
 * Checks that completing a quest or raising the objective changes the live profile, shows the
 * right notice and saves. Small quest and objective assets written by the fixture give known
 * rewards and texts, and a recorder takes the place of the screen. Saving is observed through the
 * in-memory store, and it depends on openedMenu, which the fixture turns on. The last two tests
 * use the shipped assets instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "core/audio/Music.h"
#include "profile/Objective.h"
#include "profile/Quest.h"
#include "profile/QuestNotices.h"

using profile_test::ItemsTest;
using profile_test::ProfileTest;

namespace {

// Catches what the quest operations put on screen.
struct NoticeRecorder {
    std::vector<QuestNotice> messages;
    std::vector<std::string> banners;
    NoticeRecorder() {
        // Both callbacks hold this object's address, so the recorder must stay where it was built
        // until its destructor removes them.
        QuestNotices::Install([this](const QuestNotice& n) { messages.push_back(n); },
                              [this](const std::string& text) { banners.push_back(text); });
    }
    // Without this, a later quest notice would call into a recorder that no longer exists.
    ~NoticeRecorder() { QuestNotices::Install(nullptr, nullptr); }
};

class QuestProgressTest : public ItemsTest {
  protected:
    // The reward types can be read from the results below: 0 pays coins, 2 a jelly coin, 1 an item
    // and 3 arcade tickets. They are listed out of number order so that the test can tell list
    // order from type order.
    QuestProgressTest() {
        WriteAsset("Quests/Hat Quest", R"({"kind": "Quest", "id": 4, "name": "Hat Trick",
            "completeMessage": "A fine fez.", "rewards": [
              {"type": 0, "amount": 150}, {"type": 2, "amount": 3}, {"type": 1, "itemType": 1, "itemId": 4},
              {"type": 3, "amount": 2}]})");
        WriteAsset("Objectives/05", R"({"kind": "Objective", "id": 5, "objective": "Five"})");
        WriteAsset("Objectives/06", R"({"kind": "Objective", "id": 6, "objective": "Six right",
            "alternateObjective": "Six left", "differentIfWentLeft": true})");
        SaveData::currentSaveProfile.openedMenu = true;
    }
    bool Saved() const { return store->HasKey("profile 0"); }
    static SaveData::SaveProfile& Live() { return SaveData::currentSaveProfile; }
    NoticeRecorder notices;
};

TEST_F(QuestProgressTest, CompletingAQuestShowsItsMessagePaysInOrderAndSaves) {
    // Starts the tickets at zero, so the 2 found later can only come from the reward.
    Live().arcadeTickets = 0;
    SaveData::CompleteQuest(4);

    EXPECT_TRUE(SaveData::QuestComplete(4));
    // The profile gets all 150 coins, although the notice below words them as "1 Gold Coin".
    EXPECT_EQ(Live().coins, 150);
    EXPECT_EQ(Live().jellyCoins, 1);  // one jelly coin whatever the amount
    EXPECT_EQ(Live().arcadeTickets, 2);
    ASSERT_EQ(Items::inventory.size(), 1u);
    EXPECT_EQ(Items::inventory[0].item->name, "Fez");
    EXPECT_TRUE(Saved());

    ASSERT_EQ(notices.messages.size(), 1u);
    const QuestNotice& m = notices.messages[0];
    EXPECT_EQ(m.topTitle, "Quest Complete");
    EXPECT_EQ(m.topSubtitle, "Hat Trick");
    EXPECT_EQ(m.middleSubtitle, "A fine fez.");
    EXPECT_EQ(m.topIcon.Name(), "Scroll Icon");
    EXPECT_FLOAT_EQ(m.colour.g, 0.926f);
    std::vector<std::string> subtitles;
    for (const auto& area : m.icons) subtitles.push_back(area.subtitle);
    // The icons follow the order of the asset's reward list, here types 0, 2, 1, 3.
    EXPECT_EQ(subtitles, (std::vector<std::string>{"1 Gold Coin", "Jelly Coin", "Fez", "2 Arcade Tickets"}));
    EXPECT_EQ(m.icons[1].icon.Name(), "CoinJelly");
    EXPECT_TRUE(eng::Log::Contains("REWARD: 1 Gold Coin, icon: CoinGold"));
}

TEST_F(QuestProgressTest, AFinishedQuestIsOnlySavedAgain) {
    // A quest already finished must not pay twice: no notice, coins or item, but the profile is
    // still saved.
    Live().questData.quests[4].status = SaveData::QuestStatus::finished;
    SaveData::CompleteQuest(4);
    EXPECT_TRUE(notices.messages.empty());
    EXPECT_EQ(Live().coins, 0);
    EXPECT_TRUE(Items::inventory.empty());
    EXPECT_TRUE(Saved());
}

TEST_F(QuestProgressTest, AQuestWithoutAnAssetIsLoggedAndStillFinished) {
    // Id 9 has a saved state but no asset, so it can be marked finished without a message or
    // reward.
    SaveData::CompleteQuest(9);
    EXPECT_TRUE(SaveData::QuestComplete(9));
    EXPECT_TRUE(notices.messages.empty());
    EXPECT_TRUE(eng::Log::Contains("expected a quest asset with id 9"));
    SaveData::CompleteQuest(40);  // outside the saved states: logged, nothing set
    EXPECT_TRUE(eng::Log::Contains("found 40"));
}

TEST_F(QuestProgressTest, TheObjectiveOnlyRises) {
    Live().currentObjectiveID = 5;
    // An equal id is ignored just like a lower one: no banner and no save.
    SaveData::SetObjective(5);
    SaveData::SetObjective(2);
    EXPECT_EQ(Live().currentObjectiveID, 5);
    EXPECT_TRUE(notices.banners.empty());
    EXPECT_FALSE(Saved());

    Live().wentLeft = true;
    // Objective 6 has differentIfWentLeft set, so with wentLeft true the banner shows the
    // alternate text.
    SaveData::SetObjective(6);
    EXPECT_EQ(Live().currentObjectiveID, 6);
    EXPECT_EQ(notices.banners, std::vector<std::string>{"Six left"});
    EXPECT_TRUE(Saved());
}

TEST_F(QuestProgressTest, AnObjectiveWithoutAnAssetIsLoggedAndStillSet) {
    // The id is stored even though no asset matches it, so currentObjective() can return null and
    // callers must expect that.
    SaveData::SetObjective(7);
    EXPECT_EQ(Live().currentObjectiveID, 7);
    EXPECT_EQ(SaveData::currentObjective(), nullptr);
    EXPECT_TRUE(notices.banners.empty());
    EXPECT_TRUE(eng::Log::Contains("expected an objective asset with id 7"));
}

TEST_F(QuestProgressTest, UnforcedSavesWaitForTheMenuTutorial) {
    // Before the menu has been opened the objective still rises and shows its banner, but nothing
    // is written to the store.
    Live().openedMenu = false;
    SaveData::SetObjective(6);
    EXPECT_EQ(notices.banners.size(), 1u);
    EXPECT_FALSE(Saved());
}

// The shipped ladder: ids 0..23 in order, with route and first-training variants.
TEST_F(ProfileTest, TheShippedObjectivesFollowTheRouteAndFirstTraining) {
    const auto& objectives = SaveData::objectives();
    ASSERT_EQ(objectives.size(), 24u);
    for (size_t i = 0; i < objectives.size(); ++i) {
        // Each id must equal its position in the list, so a gap, a duplicate or a wrong order
        // fails here.
        EXPECT_EQ(objectives[i]->id, static_cast<int>(i));
        EXPECT_FALSE(objectives[i]->GetObjective().empty()) << i;
    }
    auto& live = SaveData::currentSaveProfile;
    live.currentObjectiveID = 1;
    EXPECT_EQ(SaveData::currentObjective()->GetObjective(), "Go to Dashford");
    live.wentLeft = true;
    EXPECT_EQ(SaveData::currentObjective()->GetObjective(), "Go to Brawlbury");
    live.currentObjectiveID = 9;
    EXPECT_EQ(SaveData::currentObjective()->GetObjective(), "Learn swimming");
    // wentLeft is still true from above and did not change objective 9; only flyFirst switches its
    // text.
    live.flyFirst = true;
    EXPECT_EQ(SaveData::currentObjective()->GetObjective(), "Learn flying");
}

}  // namespace

namespace {
// The shipped first quest over the shipped music list: the stinger plays as the quest completes.
TEST_F(ProfileTest, CompletingAShippedQuestPlaysTheStinger) {
    // This test uses the plain fixture, which has no recorder, so it installs its own before
    // completing the quest.
    NoticeRecorder notices;
    SaveData::CompleteQuest(0);
    ASSERT_EQ(notices.messages.size(), 1u);
    EXPECT_EQ(notices.messages[0].icons.size(), 2u);
    // The stinger may be any of the clips in the list, so all are searched for one whose audio
    // source holds "Quest Complete".
    bool stinger = false;
    for (const auto& clip : Music::instance().clips)
        stinger = stinger || (clip->IsStinger() && clip->audioSource->clip->Name() == "Quest Complete");
    EXPECT_TRUE(stinger);
    EXPECT_GT(SaveData::currentSaveProfile.coins, 0);
}
}  // namespace
