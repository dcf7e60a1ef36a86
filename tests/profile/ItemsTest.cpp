/*
 * Exercises the item catalogue and the inventory: typed lookups, adding, counting, stock, removal,
 * lists of uniques, quest item checks and the stored form of the inventory. An id alone does not
 * name an item, since hat 3 and costume 3 both exist, so the tests keep asking for one where only
 * the other is owned. Items::inventory is shared static state that the calls change in order, so
 * later checks in a test depend on the additions before them.
 */
#include <gtest/gtest.h>

#include "ItemsFixture.h"

using profile_test::ItemsTest;

TEST_F(ItemsTest, LookupsKeepClassesApart) {
    EXPECT_EQ(Items::items().size(), 7u);
    ASSERT_TRUE(Hat3() && Costume3());
    EXPECT_EQ(Hat3()->name, "Beanie");
    EXPECT_EQ(Costume3()->name, "Hoodie");
    // No weapon has id 3, so the lookup gives null. A base class works as a filter too: the hat
    // and costume count as Armour and the apple as a ShopItem, but a quest item does not.
    EXPECT_FALSE(Items::GetItem<Weapon>(3));
    EXPECT_TRUE(Items::GetItem<Items::Armour>(3));
    EXPECT_TRUE(Items::GetItem<Items::ShopItem>(6));
    EXPECT_FALSE(Items::GetItem<Items::ShopItem>(7));
    EXPECT_EQ(Items::GetItem(3, ItemType::Costume).get(), Costume3());
    EXPECT_EQ(Items::GetItem(6, ItemType::Consumable)->name, "Apple");
    // A type value that matches no item type gives null and is logged as a plain number.
    EXPECT_FALSE(Items::GetItem(3, static_cast<ItemType>(9)));
    EXPECT_TRUE(eng::Log::Contains("Could not find item with id 3 and type 9"));
}

TEST_F(ItemsTest, AddCountRemoveAndStock) {
    const auto apple = Items::GetItem<Consumable>(6);
    // A stackable item starts with a stock of ten, and each one owned takes one off.
    EXPECT_EQ(Items::GetStockCount(*apple), 10);
    Items::AddToInventory<Consumable>(6);
    Items::AddToInventory<Consumable>(6);
    EXPECT_TRUE(eng::Log::Contains("Added Apple to inventory"));
    EXPECT_EQ(Items::inventory.size(), 2u);
    EXPECT_EQ(Items::GetCountInInventory<Consumable>(6), 2);
    EXPECT_EQ(Items::GetCountInInventory(apple.get()), 2);
    EXPECT_EQ(Items::StackedCount<Consumable>(6), 2);
    EXPECT_TRUE(eng::Log::Contains("Counted: 2"));
    EXPECT_EQ(Items::GetStockCount(*apple), 8);
    // Nine more apples make 11 owned, and 10 - 11 is -1: the stock count is not held at zero.
    for (int i = 0; i < 9; ++i) Items::AddToInventory(apple);
    EXPECT_EQ(Items::GetStockCount(*apple), -1);

    // The hat does not stack, so its stock is a single piece and owning it brings the count to 0.
    EXPECT_EQ(Items::GetStockCount(*Hat3()), 1);
    Items::AddToInventory<Hat>(3);
    EXPECT_EQ(Items::GetStockCount(*Hat3()), 0);
    EXPECT_EQ(Items::GetStockCount(*Costume3()), 1) << "a hat and a costume with one id are different items";
    EXPECT_TRUE(Items::InventoryContains(Hat3()));
    EXPECT_FALSE(Items::InventoryContains(Costume3()));
    EXPECT_TRUE(Items::InventoryContainsHatOrCostume());
    // Null is accepted by both queries: it is not contained and counts as 0.
    EXPECT_FALSE(Items::InventoryContains(nullptr));
    EXPECT_EQ(Items::GetCountInInventory(nullptr), 0);
}

TEST_F(ItemsTest, RemovingTakesTheFirstOrAllAndLogsWhenNothingMatched) {
    for (int i = 0; i < 3; ++i) Items::AddToInventory<Consumable>(6);
    // Marks the first of three equal apples, so the checks below can tell that removing one takes
    // the first: the entry then at the front has mastery 0.
    Items::inventory[0].mastery = 0.1f;
    Items::RemoveFromInventory<Consumable>(6, false);
    ASSERT_EQ(Items::inventory.size(), 2u);
    EXPECT_EQ(Items::inventory[0].mastery, 0);
    // With true, every remaining match goes, not just the first.
    Items::RemoveFromInventory<Consumable>(6, true);
    EXPECT_TRUE(Items::inventory.empty());
    Items::AddToInventory<Hat>(3);
    // Only the hat with id 3 is owned, so asking for the costume must remove nothing and log the
    // miss.
    Items::RemoveFromInventory<Costume>(3, false);
    EXPECT_EQ(Items::inventory.size(), 1u);
    EXPECT_TRUE(eng::Log::Contains("Cannot remove from inventory - Costume with id 3 not found"));
}

TEST_F(ItemsTest, UniquesListsAndQuestItems) {
    Items::AddToInventory<Consumable>(6);
    Items::AddToInventory<Hat>(3);
    Items::AddToInventory<Consumable>(6);
    // Marks the first apple, which shows that the one unique entry stands for the first of the two
    // owned.
    Items::inventory[0].mastery = 0.7f;
    auto uniques = Items::GetInventoryUniques<Consumable>();
    ASSERT_EQ(uniques.size(), 1u);
    EXPECT_FLOAT_EQ(uniques[0]->mastery, 0.7f);
    EXPECT_EQ(Items::GetInventoryUniques<Items::Armour>().size(), 1u);
    EXPECT_TRUE(Items::ListContains(Hat3(), Items::inventory));
    EXPECT_FALSE(Items::ListContains(Costume3(), Items::inventory));

    // An empty list of required items counts as met, even though no quest item is owned yet; this
    // holds for ids and for asset references.
    EXPECT_TRUE(Items::InventoryContainsQuestItems(std::vector<int>{}));
    EXPECT_TRUE(Items::InventoryContainsQuestItems(std::vector<eng::AssetRef<QuestItem>>{}));
    EXPECT_FALSE(Items::InventoryContainsQuestItems(std::vector<int>{12}));
    Items::AddToInventory<QuestItem>(12);
    EXPECT_TRUE(Items::InventoryContainsQuestItems(std::vector<int>{12}));
    EXPECT_TRUE(Items::InventoryContainsQuestItems(std::vector{eng::AssetRef<QuestItem>("Items/Key")}));
    EXPECT_FALSE(Items::InventoryContainsQuestItems(std::vector{eng::AssetRef<QuestItem>("Items/Photo")}));
    // The typed form takes a list of ids as well.
    EXPECT_TRUE(Items::InventoryContains<QuestItem>(std::vector<int>{12}));
    EXPECT_EQ(Items::StackedCount<QuestItem>(12), 0) << "the key does not stack";
}

TEST_F(ItemsTest, TheLastViewableItemIsRemembered) {
    Items::AddToInventory<QuestItem>(7);
    EXPECT_EQ(InventoryScrollPanel::currentViewableItem->name, "Photo");
    // Adding the key, which is not viewable, clears the remembered photo instead of leaving it in
    // place.
    Items::AddToInventory<QuestItem>(12);
    EXPECT_FALSE(InventoryScrollPanel::currentViewableItem);
}

TEST_F(ItemsTest, StoredInventoryRoundTrip) {
    Items::AddToInventory<Weapon>(1);
    Items::AddToInventory<Hat>(3);
    Items::AddToInventory<Consumable>(6);
    Items::AddToInventory<QuestItem>(12);
    // Gives the hat values unlike those of its neighbours, so a mix-up of entries on the way
    // through storage would show.
    Items::inventory[1].mastery = 0.5f;
    Items::inventory[1].colourID = 2;
    SaveData::InventoryData data;
    data.UpdateData();
    ASSERT_EQ(data.inventory.size(), 4u);
    // The type has to be stored with each entry, because id 3 could mean the hat or the costume.
    EXPECT_EQ(data.inventory[0].type, ItemType::Weapon);
    EXPECT_EQ(data.inventory[1].type, ItemType::Hat);
    EXPECT_EQ(data.inventory[2].type, ItemType::Consumable);
    EXPECT_EQ(data.inventory[3].type, ItemType::QuestItem);
    // The weapon never had a colour chosen, so it keeps -1.
    EXPECT_EQ(data.inventory[0].colourID, -1);

    auto rebuilt = data.ToOwnedItems();
    ASSERT_EQ(rebuilt.size(), 4u);
    // The order must survive, since entries are compared by index, and each item must resolve to
    // the same catalogue object again.
    for (size_t i = 0; i < rebuilt.size(); ++i) {
        EXPECT_EQ(rebuilt[i].item, Items::inventory[i].item);
        EXPECT_EQ(rebuilt[i].mastery, Items::inventory[i].mastery);
        EXPECT_EQ(rebuilt[i].colourID, Items::inventory[i].colourID);
    }
    // A mastery of 0.5 is not enough; an item counts as mastered at 1.
    EXPECT_FALSE(rebuilt[1].mastered());
    rebuilt[1].mastery = 1;
    EXPECT_TRUE(rebuilt[1].mastered());
}

TEST_F(ItemsTest, AFolderWithSomethingElseLogsIt) {
    // The stray asset is left out and logged, while the seven real items still load.
    WriteAsset("Items/Stray", R"({"kind": "Quest", "id": 1})");
    EXPECT_EQ(Items::items().size(), 7u);
    EXPECT_TRUE(eng::Log::Contains("the folder \"Items\" should hold items only"));
}
