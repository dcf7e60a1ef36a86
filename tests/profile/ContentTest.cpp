/*
 * Guards the shipped item and quest data against edits that would break rules written in code. The
 * first test looks up ids by item class, the second walks the whole catalogue for per-item limits,
 * and the third checks the quest set and the references inside it. Failures print the id, path or
 * quest name, so a bad asset can be found from the output.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProfileFixture.h"
#include "profile/Quest.h"

using profile_test::ProfileTest;

// The ids that the game's rules name directly must be in the shipped catalogue.
TEST_F(ProfileTest, CatalogueHasEveryItemTheRulesName) {
    for (int id = 1; id <= 25; ++id)
        EXPECT_TRUE(Items::GetItem<Weapon>(id)) << "weapon " << id;  // opponents' range
    for (int id : {2, 4, 5, 6, 26, 30}) EXPECT_TRUE(Items::GetItem<Hat>(id)) << "hat " << id;
    for (int id : {4, 5, 6}) EXPECT_TRUE(Items::GetItem<Costume>(id)) << "costume " << id;
    for (int id = 1; id <= 11; ++id) EXPECT_TRUE(Items::GetItem<Consumable>(id)) << "consumable " << id;
    for (int id : {7, 8, 9, 10, 12, 13, 20, 21, 22, 23, 24, 25, 27, 28})
        EXPECT_TRUE(Items::GetItem<QuestItem>(id)) << "quest item " << id;
    // These ids must also stay in the list above, since the lookup result is dereferenced here.
    for (int id : {21, 22, 28}) EXPECT_TRUE(Items::GetItem<QuestItem>(id)->inventoryStackable) << id;
    EXPECT_TRUE(Items::GetItem<QuestItem>(7)->viewable);
    // With the two loops below, this fixes the type of each consumable from 1 to 11.
    EXPECT_EQ(Items::GetItem<Consumable>(11)->type, Consumable::Type::quest);
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(Items::GetItem<Consumable>(id)->type, Consumable::Type::race);
    for (int id = 6; id <= 10; ++id)
        EXPECT_EQ(Items::GetItem<Consumable>(id)->type, Consumable::Type::battle);
}

TEST_F(ProfileTest, CatalogueIdsAreUniqueWithinAClassAndArmourHasSixColours) {
    std::set<std::pair<std::string, int>> seen;
    for (const auto& item : Items::items()) {
        // The key pairs class with id, so weapon 4, hat 4 and costume 4 can coexist, but two hats
        // with id 4 fail.
        EXPECT_TRUE(seen.insert({item->Kind().name, item->id}).second) << item->Path();
        EXPECT_FALSE(item->name.empty()) << item->Path();
        EXPECT_TRUE(item->icon.IsSet()) << item->Path();
        if (const auto* shop = item->As<Items::ShopItem>()) {
            EXPECT_GE(shop->tier, 1) << item->Path();
            EXPECT_LE(shop->tier, 5) << item->Path();
        }
        if (const auto* armour = item->As<Items::Armour>()) {
            EXPECT_EQ(armour->graphics.colours.size(), 6u) << item->Path();
            EXPECT_TRUE(armour->colourIcon.IsSet()) << item->Path();
            EXPECT_LE(armour->id, 33) << item->Path();
        }
    }
}

TEST_F(ProfileTest, TwentySixQuestsSomeListedSomeObjectives) {
    auto quests = eng::GetAssets().LoadAll<Quest>("Quests");
    // Stops the test on a wrong count, so the set is not empty when its first and last ids are
    // read below.
    ASSERT_EQ(quests.size(), 26u);
    std::set<int> ids;
    int objectives = 0;
    for (const auto& quest : quests) {
        ids.insert(quest->id);
        objectives += quest->isAnObjective;
        EXPECT_FALSE(quest->name.empty());
        EXPECT_FALSE(quest->completeMessage.empty());
        for (const auto& ref : quest->questItems) EXPECT_TRUE(ref.Get()) << quest->name << " " << ref.Name();
        for (const auto& reward : quest->rewards) EXPECT_FALSE(reward.ToString().empty()) << quest->name;
    }
    EXPECT_EQ(ids.size(), 26u);
    // 26 distinct ids with lowest 0 and highest 25 leave no gap, so each id from 0 to 25 is used
    // once.
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 25);
    EXPECT_GT(objectives, 0);
    // A quest is either an objective or listed, so the two counts must add up to 26.
    EXPECT_EQ(SaveData::listedQuests().size(), 26u - objectives);
    // The rules read the first quest item of these quests.
    for (int id : {12, 17, 19, 21, 22}) {
        // Searches by id, so the check does not depend on the order in which quests load.
        for (const auto& quest : quests) {
            if (quest->id == id) {
                EXPECT_FALSE(quest->questItems.empty()) << id;
            }
        }
    }
}
