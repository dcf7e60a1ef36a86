/*
 * Checks how an NPC's prize is worded and pictured, where a quest's marker sits, and that an event
 * in the scene is noted in the profile. Coin, ticket and jelly coin prizes need no assets loaded
 * by the test, while item prizes are compared with the catalogue. The last test works on the
 * shared current profile, so it resets it before and after.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetPaths.h"
#include "engine/data/AssetStore.h"
#include "engine/testing/TestWorld.h"
#include "profile/Items.h"
#include "profile/Quest.h"
#include "profile/SaveData.h"
#include "story/NPC.h"
#include "story/NPCEvent.h"

namespace {
// Sets the type explicitly, unlike the constructor taking an amount, which makes coins. Item
// prizes still need their item type and id.
NPC::Prize Of(NPC::PrizeType type, int amount) {
    NPC::Prize prize;
    prize.type = type;
    prize.amount = amount;
    return prize;
}
}  // namespace

// Below 10 the amount is bronze, below 100 it is tens in silver, and from there hundreds in gold.
// The rest is dropped: 250 reads "2 Gold Coins". Every number but 1 takes the plural, zero
// included.
TEST(PrizeTest, DisplayTextsAndIcons) {
    struct Case {
        int amount;
        const char* text;
        const char* icon;
    };
    for (const Case& c : {Case{0, "0 Bronze Coin", "CoinBronze"},
                          {1, "1 Bronze Coin", "CoinBronze"},
                          {2, "2 Bronze Coins", "CoinBronze"},
                          {9, "9 Bronze Coins", "CoinBronze"},
                          {10, "1 Silver Coin", "CoinSilver"},
                          {15, "1 Silver Coin", "CoinSilver"},
                          {20, "2 Silver Coins", "CoinSilver"},
                          {99, "9 Silver Coins", "CoinSilver"},
                          {100, "1 Gold Coin", "CoinGold"},
                          {199, "1 Gold Coin", "CoinGold"},
                          {200, "2 Gold Coins", "CoinGold"},
                          {250, "2 Gold Coins", "CoinGold"}}) {
        NPC::Prize coins(c.amount);
        EXPECT_EQ(coins.ToString(), c.text) << c.amount;
        EXPECT_EQ(coins.GetIcon().Name(), c.icon) << c.amount;
    }
    EXPECT_EQ(Of(NPC::PrizeType::arcadeTicket, 0).ToString(), "0 Arcade Tickets");
    EXPECT_EQ(Of(NPC::PrizeType::arcadeTicket, 1).ToString(), "1 Arcade Ticket");
    EXPECT_EQ(Of(NPC::PrizeType::arcadeTicket, 2).ToString(), "2 Arcade Tickets");
    EXPECT_EQ(Of(NPC::PrizeType::arcadeTicket, 2).GetIcon().Name(), "Arcade Ticket");
    // The jelly coin's text ignores the amount.
    EXPECT_EQ(Of(NPC::PrizeType::jellyCoin, 3).ToString(), "Jelly Coin");
    EXPECT_EQ(Of(NPC::PrizeType::jellyCoin, 3).GetIcon().Name(), "CoinJelly");
}

TEST(PrizeTest, ItemPrizesShowTheCatalogueItem) {
    eng::ResetAssets(eng::AssetRoot());
    // Forgetting the catalogue makes the lookup read from the asset store just reset.
    Items::ForgetCatalogue();
    NPC::Prize hat = Of(NPC::PrizeType::item, 0);
    hat.itemType = ItemType::Hat;
    hat.itemId = 6;
    auto item = Items::GetItem<Hat>(6);
    ASSERT_TRUE(item);
    EXPECT_EQ(hat.ToString(), item->name);
    EXPECT_EQ(hat.GetIcon(), item->icon);
    // An id with no item gets the placeholder picture.
    hat.itemId = 999;
    EXPECT_EQ(hat.GetIcon().Name(), "ImageMissing");
}

TEST(PrizeTest, QuestMarkersFollowTheRouteAndEventsAreRecorded) {
    Quest quest;
    quest.position = {79, 0, 0};
    quest.alternatePosition = {-79, 0, 0};
    quest.alternatePositionIfWentLeft = true;
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    EXPECT_EQ(quest.GetPosition().x, 79);
    SaveData::currentSaveProfile.wentLeft = true;
    EXPECT_EQ(quest.GetPosition().x, -79);
    // The other position needs both the flag and the left route.
    quest.alternatePositionIfWentLeft = false;
    EXPECT_EQ(quest.GetPosition().x, 79);

    eng::TestWorld world;
    auto* holder = world.Create("Event")->AddBehaviour<NPCEvent>();
    // The event is filled in before the first step, when it is recorded.
    holder->npcEvent.eventName = "Lost Letters";
    holder->npcEvent.type = NPCEvent::Type::Collectathon;
    world.Step(1);
    ASSERT_EQ(SaveData::currentSaveProfile.events.size(), 1u);
    EXPECT_EQ(SaveData::currentSaveProfile.events[0].eventName, "Lost Letters");
    SaveData::currentSaveProfile = SaveData::SaveProfile();
}
