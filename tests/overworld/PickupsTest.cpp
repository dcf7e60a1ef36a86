// Pickups on the overworld: a coin pays once and stays taken across a save and reload; a ground
// item is given with its pick-up message and never comes back, a beach clam not even after a
// restart; hats and costumes are told apart and wear this player's colour.
#include <gtest/gtest.h>

#include "OverworldFixture.h"
#include "core/audio/SoundPlayers.h"
#include "core/ui/Message.h"
#include "engine/audio/Audio.h"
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
        audio = &AddSoundPlayers(world.GetEngine());
        Items::inventory.clear();
        SaveData::currentSaveProfile.openedMenu = true;  // saves are allowed
        Duck({0, 0});
    }
    ~Pickups() override { Items::inventory.clear(); }

    // A coin laid out as the map lays it: child 0 the coin that bobs, then its shadow.
    OverworldCoin* Coin(eng::Vec2 at, int value, bool jelly = false) {
        eng::Object* o = world.Create("Coin");
        o->SetActive(false);
        o->SetPosition(eng::Vec3(at, 0));
        eng::Object* graphic = world.Create("Graphic", o);
        graphic->SetLocalPosition({0, 0.12f, 0});
        graphic->AddBehaviour<eng::SpriteRenderer>();
        world.Create("Shadow", o)->AddBehaviour<eng::SpriteRenderer>();
        auto* coin = o->AddBehaviour<OverworldCoin>();
        coin->value = value;
        coin->jelly = jelly;
        coin->ovveride = true;  // the placed value, whatever the difficulty map says
        o->SetActive(true);
        return coin;
    }
    std::vector<eng::AudioEvent> Plays(std::string_view clip) const {
        return audio->Recording()->Of(eng::AudioEvent::Kind::Play, clip);
    }
    eng::AudioSystem* audio = nullptr;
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

TEST(CoinId, IsTheWorldXAndTwiceTheWorldYRoundedHalfToEven) {
    const std::pair<eng::Vec2, const char*> cases[] = {
        {{4, 8.5f}, "4 17"},     {{-2.5f, 0.25f}, "-2 0"}, {{2.5f, 8.25f}, "2 16"},
        {{3.5f, 8.75f}, "4 18"}, {{-64, -7}, "-64 -14"},   {{0.4f, -0.3f}, "0 -1"},
    };
    for (const auto& [at, id] : cases) EXPECT_EQ(OverworldCoin::CoinID(at), id) << at.x << "," << at.y;
}

TEST_F(Pickups, ACoinPaysOnceAndStaysTakenAcrossAReload) {
    auto& p = SaveData::currentSaveProfile;
    p.coins = 10;
    OverworldCoin* coin = Coin({3, 0}, 5);
    EXPECT_EQ(coin->CoinID(), "3 0");
    world.Step(1);
    EXPECT_EQ(p.coins, 10) << "not yet reached";
    StandOn({3, 0});
    world.StepSeconds(0.3f);
    EXPECT_EQ(p.coins, 15);
    EXPECT_EQ(p.collectedCoins, std::vector<std::string>{"3 0"});
    EXPECT_FALSE(coin->GetObject().ActiveSelf()) << "switched off, not destroyed";
    EXPECT_FALSE(coin->GetObject().IsDestroyed());
    EXPECT_EQ(Plays("Collect Coin").size(), 1u);

    Restart();
    OverworldCoin* again = Coin({3, 0}, 5);
    world.Step(1);
    EXPECT_FALSE(again->GetObject().ActiveSelf()) << "a taken coin is off when the scene starts";
    world.StepSeconds(0.5f);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 15);
    // A second coin on the same grid point adds its id no second time.
    OverworldCoin* twin = Coin({3, 0.1f}, 5);
    twin->Collect();
    EXPECT_EQ(SaveData::currentSaveProfile.collectedCoins.size(), 1u);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 15);
}

TEST_F(Pickups, ACoinLooksForTheViewAfterAFifthOfASecondThenAboutOnceASecond) {
    duck->GetObject().SetPosition({2, 0, 0});
    OverworldCoin* coin = Coin({2, 0}, 1);
    world.Step(1);
    eng::Object* graphic = coin->GetObject().Child(0);
    EXPECT_FALSE(graphic->ActiveSelf()) << "drawn only once near the view";
    world.StepSeconds(0.18f);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 0) << "nothing is taken before the first test";
    world.StepSeconds(0.1f);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 1);
    EXPECT_TRUE(graphic->ActiveSelf());

    // Away from the view at its test, a coin is not taken before the next one.
    OverworldCoin* far = Coin({40, 0}, 1);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(far->onScreen);
    duck->GetObject().SetPosition({40, 0, 0});
    world.StepSeconds(0.5f);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 1);
    EXPECT_FALSE(far->GetObject().Child(0)->ActiveSelf());
    world.Find("Main Camera")->SetPosition({40, 0, -10});
    world.StepSeconds(0.6f);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 2) << "taken at the next test";
}

TEST_F(Pickups, ACoinBobsAroundWhereItsGraphicStarted) {
    duck->GetObject().SetPosition({-3, 0, 0});
    OverworldCoin* coin = Coin({1, 0}, 1);
    world.StepSeconds(0.3f);
    ASSERT_TRUE(coin->onScreen);
    EXPECT_FLOAT_EQ(coin->startPos.y, 0.12f);
    for (int n = 0; n < 20; ++n) {
        world.Step(1);
        const eng::Vec3 at = coin->GetObject().Child(0)->LocalPosition();
        EXPECT_NEAR(at.x, 0.03f * std::sin(0.97f * coin->i), 1e-5);
        EXPECT_NEAR(at.y, 0.12f + 0.06f * std::sin(5 + 1.03f * coin->i), 1e-5);
    }
    // Each coin sorts on its own somewhere in 0..998.
    const int order = coin->GetObject().Child(0)->Get<eng::SpriteRenderer>()->sortingOrder;
    EXPECT_GE(order, 0);
    EXPECT_LE(order, 998);
}

TEST_F(Pickups, AJellyCoinPaysOneJellyCoinWithItsOwnSound) {
    auto& p = SaveData::currentSaveProfile;
    OverworldCoin* coin = Coin({1, 0}, 10, true);
    world.Step(1);
    coin->onScreen = true;
    StandOn({1, 0.2f});
    EXPECT_EQ(p.jellyCoins, 1);
    EXPECT_EQ(p.coins, 0);
    EXPECT_EQ(Plays("Jelly Coin").size(), 1u);
    EXPECT_TRUE(Plays("Collect Coin").empty());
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
