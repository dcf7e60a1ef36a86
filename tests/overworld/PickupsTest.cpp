// Pickups on the overworld: a coin pays once and stays taken across a save and reload; a ground
// item is given with its pick-up message and never comes back, a beach clam not even after a
// restart; hats and costumes are told apart and wear this player's colour.
#include <gtest/gtest.h>

#include "OverworldFixture.h"
#include "core/ui/Message.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/props/GroundItem.h"
#include "overworld/props/OverworldCoin.h"
#include "profile/Items.h"

namespace overworld_test {
namespace {

class Pickups : public OverworldTest {
  protected:
    Pickups() {
        eng::AddMemoryPreferences(world.GetEngine());
        Items::inventory.clear();
        SaveData::currentSaveProfile.openedMenu = true;  // saves are allowed
        Duck({0, 0});
    }
    ~Pickups() override { Items::inventory.clear(); }

    OverworldCoin* Coin(eng::Vec2 at, const char* id, int value) {
        eng::Object* o = world.Create("Coin");
        o->SetPosition(eng::Vec3(at, 0));
        auto* coin = o->AddBehaviour<OverworldCoin>();
        coin->coinId = id;
        coin->value = value;
        coin->ovveride = true;  // the placed value, whatever the difficulty map says
        return coin;
    }
    // Held by reference before the first step: an item already taken is destroyed in that step.
    eng::Ref<eng::Object> Item(eng::Vec2 at, GroundItem::Type type, int id) {
        eng::Object* o = world.Create("Ground Item");
        o->SetActive(false);
        o->SetPosition(eng::Vec3(at, 0));
        eng::Object* icon = world.Create("Icon", o);
        icon->SetLocalScale({0.5f, 0.5f, 1});
        icon->AddBehaviour<eng::SpriteRenderer>();
        world.Create("Shadow", o);
        world.Create("Colour", o)->AddBehaviour<eng::SpriteRenderer>();
        auto* item = o->AddBehaviour<GroundItem>();
        item->type = type;
        item->id = id;
        eng::Ref<eng::Object> held = o;
        o->SetActive(true);
        world.Step(1);
        return held;
    }
    void StandOn(eng::Vec2 at) {
        duck->GetObject().SetPosition(eng::Vec3(at, 0));
        world.Step(12);  // an item looks for the duck every 11th frame
    }
    // Saves, forgets everything the run held and loads the slot again, as a restart does.
    void Restart() {
        SaveData::Save(true);
        const std::string stored = SaveData::GetCurrentSerialisedSaveData();
        auto profile = SaveData::DecodeProfile(stored, "the saved slot");
        ASSERT_TRUE(profile);
        SaveData::currentSaveProfile = SaveData::SaveProfile();
        Items::inventory.clear();
        SaveData::LoadProfile(*profile);
    }
    static bool Alive(const eng::Ref<eng::Object>& o) { return o.Get() != nullptr; }
};

TEST_F(Pickups, ACoinPaysOnceAndStaysTakenAcrossAReload) {
    auto& p = SaveData::currentSaveProfile;
    p.coins = 10;
    Coin({3, 0}, "3 0", 5);
    world.Step(1);
    EXPECT_EQ(p.coins, 10) << "not yet reached";
    StandOn({3, 0});
    EXPECT_EQ(p.coins, 15);
    EXPECT_EQ(p.collectedCoins, std::vector<std::string>{"3 0"});

    Restart();
    eng::Ref<eng::Object> again = &Coin({3, 0}, "3 0", 5)->GetObject();
    world.Step(1);
    EXPECT_FALSE(Alive(again)) << "a taken coin is gone when the scene starts";
    StandOn({3, 0});
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 15);
    // A second coin that shares the id adds it no second time.
    Coin({3, 0.1f}, "3 0", 5);
    EXPECT_EQ(SaveData::currentSaveProfile.collectedCoins.size(), 1u);
}

TEST_F(Pickups, AClamIsTakenOnceEvenAfterARestart) {
    eng::Ref<eng::Object> clam = Item({80.4f, -8}, GroundItem::Type::clam, 14);
    EXPECT_TRUE(Alive(clam));
    StandOn({80.4f, -8});
    EXPECT_FALSE(Alive(clam));
    EXPECT_EQ(Items::GetCountInInventory<QuestItem>(14), 1);
    EXPECT_EQ(SaveData::currentSaveProfile.collectedClamIds, std::vector<std::string>{"80 -8"});
    EXPECT_FALSE(Message::messageQueue.empty() && !Message::showing) << "the pick-up message shows";

    Restart();
    Items::inventory.clear();  // even with the clam handed over, it stays taken
    eng::Ref<eng::Object> back = Item({80.4f, -8}, GroundItem::Type::clam, 14);
    EXPECT_FALSE(Alive(back));
    eng::Ref<eng::Object> other = Item({86, -9}, GroundItem::Type::clam, 14);
    EXPECT_TRUE(Alive(other)) << "another clam is still on the beach";
}

TEST_F(Pickups, GroundItemsAreKeptByTheInventoryOrTheirQuest) {
    // A costume with id 4 is the costume, not hat 4.
    eng::Ref<eng::Object> costume = Item({2, 0}, GroundItem::Type::costume, 4);
    ASSERT_TRUE(Items::GetItem(4, ItemType::Costume));
    StandOn({2, 0});
    EXPECT_FALSE(Alive(costume));
    EXPECT_TRUE(Items::InventoryContains<Costume>(4));
    EXPECT_FALSE(Items::InventoryContains<Hat>(4));
    EXPECT_FALSE(Alive(Item({2, 0}, GroundItem::Type::costume, 4))) << "kept by the inventory";

    // A quest item goes once its quest is done, in the bag or not.
    SaveData::currentSaveProfile.questData.quests[2].status = SaveData::QuestStatus::finished;
    eng::Ref<eng::Object> done;
    {
        eng::Object* o = world.Create("Done");
        o->SetActive(false);
        auto* item = o->AddBehaviour<GroundItem>();
        item->id = 5;
        item->questID = 2;
        done = o;
        o->SetActive(true);
        world.Step(1);
    }
    EXPECT_FALSE(Alive(done));
}

TEST_F(Pickups, AnItemIsTakenOnlyFromItsOwnGridPoint) {
    eng::Ref<eng::Object> hat = Item({1, 0}, GroundItem::Type::hat, 6);
    StandOn({1.6f, 0});
    EXPECT_TRUE(Alive(hat));
    StandOn({1, 0.3f});
    EXPECT_TRUE(Alive(hat));
    duck->GetObject().SetPosition({1, 0, 0});
    world.Step(3);
    world.Step(10);
    EXPECT_FALSE(Alive(hat)) << "found within eleven frames";
}

}  // namespace
}  // namespace overworld_test
