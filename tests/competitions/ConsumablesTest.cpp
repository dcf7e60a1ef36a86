// The consumables bar in races and battles: each slot's item and effect, stock and cooldown, uses
// refused while paused (and kept in the bag), a slot that empties and refills cooling from the
// start, the tutorials' gifts, and the end-to-end road of a bought banana tripping a rival.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "RaceFixture.h"
#include "competitions/BattleConsumables.h"
#include "competitions/BattleIntro.h"
#include "engine/core/Scene.h"
#include "shop/InventoryCanvas.h"
#include "shop/InventoryItem.h"
#include "shop/InventoryScrollPanel.h"
#include "shop/Shop.h"
#include "shop/ShopItem.h"
#include "shop/ShopState.h"
#include "story/BigDialogue.h"

namespace {

int Stock(int id) {
    return Items::GetCountInInventory<Consumable>(id);
}

// ---- battle bar ----

class BattleBarTest : public battle_test::BattleTest {
  protected:
    // The bar's object has to be active for a frame before its slots are filled, so it is switched
    // on and stepped before being handed out.
    BattleConsumables* Bar(Battle& b) {
        b.consumablesUI->SetActive(true);
        world.Step(1);
        return b.consumablesUI->Get<BattleConsumables>();
    }
};

TEST_F(BattleBarTest, EachBattleItemWorksOnceThenCoolsDown) {
    Battle::enemyNPCID = 12;
    // Ids 6 to 10 fill slots 0 to 4. Two of each are needed: with a single one, a refused second
    // use could mean an empty slot as well as a cooling one.
    for (int id = 6; id <= 10; ++id)
        for (int n = 0; n < 2; ++n) Items::AddToInventory<Consumable>(id);
    Battle* b = Fighting();
    ASSERT_TRUE(b);
    // Both ducks outlast the test.
    b->player.hp = b->player.totalHp = 100000;
    b->enemy.hp = b->enemy.totalHp = 100000;
    BattleConsumables* bar = Bar(*b);
    ASSERT_TRUE(bar);
    world.Step(2);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(bar->consumables[static_cast<size_t>(k)].consumable->id, k + 6);
        EXPECT_EQ(bar->consumables[static_cast<size_t>(k)].stock, 2);
        EXPECT_TRUE(bar->consumables[static_cast<size_t>(k)].ready) << "every slot starts ready";
    }

    // No frame passes between the next uses, so the opponent can't change the figure: the crust
    // adds 10 and the seed cake 50, which makes hp + 60.
    const int hp = b->player.hp;
    EXPECT_TRUE(bar->UseConsumable(0));
    EXPECT_EQ(b->player.hp, hp + 10) << "bread crust";
    EXPECT_EQ(Stock(6), 1);
    EXPECT_FALSE(bar->UseConsumable(0)) << "cooling";
    EXPECT_EQ(Stock(6), 1) << "a refused use costs nothing";
    EXPECT_TRUE(bar->UseConsumable(1));
    EXPECT_EQ(b->shakePowerBoost, 10) << "spinach";
    EXPECT_TRUE(bar->UseConsumable(2));
    EXPECT_EQ(b->player.hp, hp + 60) << "seed cake";

    EXPECT_TRUE(bar->UseConsumable(3)) << "weather button";
    world.Step(1);
    EXPECT_TRUE(b->usingConsumable);
    // Slot 4 is ready and stocked, so the refusal can only come from the weather still being at
    // work.
    EXPECT_FALSE(bar->UseConsumable(4)) << "nothing else while the weather works";
    EXPECT_EQ(Stock(10), 2);
    ASSERT_TRUE(world.StepUntil([&] { return !b->usingConsumable; }, 60 * 6));

    const float cooldown = bar->Cooldown(0);
    ASSERT_GT(cooldown, 0);
    // The cooldown is in seconds, so it is turned into frames at 60 a second, with two more to
    // absorb rounding.
    world.Step(static_cast<int>(cooldown * 60) + 2);
    EXPECT_TRUE(bar->consumables[0].ready);
    EXPECT_TRUE(bar->UseConsumable(0));
    // The second crust goes now, which shows that the earlier refusal was the cooldown and left
    // the item in the bag.
    EXPECT_EQ(Stock(6), 0);
}

// The refusal has to come before the item is taken: a use that removed stock first would cost the
// player a crust without healing.
TEST_F(BattleBarTest, PausedUsesAreRefusedAndKeepTheirItem) {
    Battle::enemyNPCID = 12;
    Items::AddToInventory<Consumable>(6);
    Battle* b = Fighting();
    BattleConsumables* bar = Bar(*b);
    world.Step(2);
    // Time scale 0 is all that the bar sees of a pause, so no menu needs to be opened.
    eng::Time::SetTimeScale(0);  // the pause menu
    const int hp = b->player.hp;
    EXPECT_FALSE(bar->UseConsumable(0));
    EXPECT_EQ(Stock(6), 1);
    EXPECT_EQ(b->player.hp, hp);
}

// An empty slot must not cool in the background. If it did, buying another item after a long wait
// would make it usable at once.
TEST_F(BattleBarTest, ASlotThatEmptiesAndRefillsCoolsFromTheStart) {
    Battle::enemyNPCID = 12;
    Items::AddToInventory<Consumable>(7);
    Battle* b = Fighting();
    BattleConsumables* bar = Bar(*b);
    world.Step(2);
    ASSERT_TRUE(bar->UseConsumable(1));
    // Waits longer than the full cooldown, so a clock that ran without stock would have finished
    // by now.
    world.Step(static_cast<int>(bar->Cooldown(1) * 60) + 5);
    EXPECT_FLOAT_EQ(bar->consumables[1].timer, 0) << "no stock, no clock";
    Items::AddToInventory<Consumable>(7);
    world.Step(1);
    EXPECT_FALSE(bar->consumables[1].ready);
    // One frame is about 0.017 s, so a timer below 0.1 has just started.
    EXPECT_LT(bar->consumables[1].timer, 0.1f);
    EXPECT_FALSE(bar->UseConsumable(1));
}

TEST_F(BattleBarTest, TheTutorialsBreadCrustWaitsInItsSlotWithTimeStopped) {
    Battle::enemyNPCID = Battle::kTutorialNPC;
    Battle* b = Fighting();
    ASSERT_TRUE(b->tutorial);
    ASSERT_NE(BigDialogue::instance.Get(), nullptr);
    // Jumps to the step before the last lesson; the hp of 9 set next is what then triggers it.
    BigDialogue::instance->model.tutorialStep = 3;
    b->player.hp = 9;
    world.Step(2);
    ASSERT_TRUE(b->giveAppleWhenTimeRestarts) << "the last lesson";
    // The gift waits for time to restart, so the dialogue is closed and the clock set going before
    // the bar can appear.
    BigDialogue::instance->Close();
    eng::Time::SetTimeScale(1);
    ASSERT_TRUE(world.StepUntil([&] { return b->consumablesUI->ActiveSelf(); }, 60));
    world.Step(1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "time waits for the lesson";
    BattleConsumables* bar = b->consumablesUI->Get<BattleConsumables>();
    EXPECT_EQ(bar->consumables[0].stock, 1);
    EXPECT_TRUE(bar->consumables[0].ready);
    const int hp = b->player.hp;
    // This is the exception to the rule that paused uses are refused. Taking the crust also sets
    // time going again, so a refusal here would leave the tutorial stuck.
    EXPECT_TRUE(bar->UseConsumable(0)) << "the tutorial's first item is taken while paused";
    EXPECT_EQ(b->player.hp, hp + 10);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);

    Items::AddToInventory<Consumable>(10);
    world.Step(1);
    // A slot that has just been stocked starts cooling, so it is made ready by hand instead of
    // waiting.
    bar->MakeReady(4);
    world.Step(1);
    EXPECT_TRUE(bar->UseConsumable(4));
    world.Step(2);
    EXPECT_FALSE(b->usingConsumable) << "the watch is spent without effect on the guide";
    // In the tutorial the watch leaves the bag although it does nothing, and usingConsumable must
    // not stay set, as that would block the other items.
    EXPECT_EQ(Stock(10), 0);
}

TEST_F(BattleBarTest, TheKeysOneToFiveUseTheSlots) {
    Battle::enemyNPCID = 12;
    Items::AddToInventory<Consumable>(8);
    Battle* b = Fighting();
    Bar(*b);
    world.Step(2);
    const int hp = b->player.hp;
    // Script lines start with a frame number, so the tap is placed on the frame after the current
    // one. Alpha3 means slot 2, which holds item 8, the seed cake worth 50 hp.
    Script(std::to_string(Frame() + 1) + " key tap Alpha3\n");
    world.Step(4);
    EXPECT_EQ(b->player.hp, hp + 50);
    EXPECT_EQ(Stock(8), 0);
}

// ---- race bar ----

class RaceBarTest : public race_test::RaceTest {
  protected:
    // A finished race leads to these scenes, so empty ones are registered to load. The lookup
    // comes first because the registry is shared and another test may have added the real ones.
    void SetUp() override {
        for (const char* scene : {"Race Results", "Overworld"})
            if (!eng::SceneRegistry::Get().Find(scene))
                eng::SceneRegistry::Get().Add(scene, -1, [](eng::Engine&) {});
    }
    // The opponent is handed over in statics before the load. The countdown is then stepped away,
    // so a test gets a race under way, or null when none was created.
    Race* Start(int npc) {
        Race::mainNPCID = npc;
        Race::mainNPCStats = race_test::Levels(1);
        world.LoadScene("Race");
        world.Step(1);
        Race* race = Race::instance.Get();
        if (race) world.StepUntil([] { return !Countdown::waitToStartRace; }, 400);
        return race;
    }
    BattleConsumables* Bar(Race& race) { return race.consumables.Get()->Get<BattleConsumables>(); }
    // An object reference may be empty, and such rivals are left out. The component itself can
    // still be null, so callers check each pointer.
    std::vector<RaceVavo*> Rivals(Race& race) {
        std::vector<RaceVavo*> out;
        for (const eng::ObjectRef& r : race.npcObjects)
            if (eng::Object* o = r.Get()) out.push_back(o->Get<RaceVavo>());
        return out;
    }
};

// Ids 1 to 5 fill slots 0 to 4 with one item each. Slot 3, the banana, is held back for the check
// while asleep.
TEST_F(RaceBarTest, EachRaceItemWorks) {
    for (int id = 1; id <= 5; ++id) Items::AddToInventory<Consumable>(id);
    Race* race = Start(12);
    ASSERT_TRUE(race);
    BattleConsumables* bar = Bar(*race);
    ASSERT_TRUE(bar && bar->race);
    world.Step(2);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(bar->consumables[static_cast<size_t>(k)].consumable->id, k + 1);

    const float energy = Race::energy;
    EXPECT_TRUE(bar->UseConsumable(0));
    // The tolerance leaves room for a little energy drain around the gain of 0.5.
    EXPECT_NEAR(Race::energy, energy + 0.5f, 0.02f) << "energy bar";
    EXPECT_TRUE(bar->UseConsumable(1));
    world.Step(1);
    // The boost shows up only after a frame, unlike the energy, which is read straight after the
    // use.
    EXPECT_TRUE(Race::coffeeBoost) << "coffee";
    EXPECT_TRUE(bar->UseConsumable(2)) << "lasso";
    EXPECT_TRUE(bar->UseConsumable(4)) << "frost bite";
    for (int id : {1, 2, 3, 5}) EXPECT_EQ(Stock(id), 0);
    EXPECT_FALSE(bar->UseConsumable(0)) << "none left";

    Race::sleeping = true;
    EXPECT_FALSE(bar->UseConsumable(3)) << "not while asleep";
    // The refusal must keep the banana in the bag, as with a pause in battle.
    EXPECT_EQ(Stock(4), 1);
}

TEST_F(RaceBarTest, TheGuidesEnergyGiftIsASlotNotADrink) {
    Race* race = Start(143);
    ASSERT_TRUE(race && race->tutorial);
    EXPECT_FALSE(race->consumables.Get()->ActiveSelf()) << "no bar before the gift";
    // The flag is set by hand in place of playing through the guide's dialogue. The race then
    // shows the bar, puts one item 1 in the bag and stops time until it is used.
    race->giveEnergyBarWhenTimeRestarts = true;
    world.Step(2);
    ASSERT_TRUE(race->consumables.Get()->ActiveSelf());
    world.Step(1);
    BattleConsumables* bar = Bar(*race);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(Stock(1), 1) << "kept for the player to use";
    EXPECT_TRUE(bar->consumables[0].ready);
    EXPECT_TRUE(bar->UseConsumable(0));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(Stock(1), 0);
}

// Buy a banana, start a race, throw it, and a rival running into it trips.
TEST_F(RaceBarTest, ABoughtBananaTripsARival) {
    SaveData::currentSaveProfile.coins = 500;
    SaveData::currentSaveProfile.stats.SetLevels(10);
    // The template is one for all shops, so the type is chosen before the screen is created.
    ShopState::type = ShopState::Type::race;
    eng::Object* screen = eng::Templates::Instantiate(ShopState::kShopTemplate);
    ASSERT_TRUE(screen);
    // Buying has to work with time stopped, so the shop can't depend on scaled time.
    eng::Time::SetTimeScale(0);
    world.Step(30);
    Shop* shop = screen->Get<Shop>();
    ASSERT_TRUE(shop);
    // The tile is found by item id and not by place, so a change in the shop's order doesn't
    // matter.
    for (eng::Object* tile : shop->Tiles())
        if (tile->Get<ShopItem>()->item->id == 4) tile->Get<ShopItem>()->Select();
    world.Step(2);
    shop->Buy();
    world.Step(60);
    ASSERT_EQ(Stock(4), 1) << "the banana is in the bag";
    shop->Close();
    world.Step(30);

    Race* race = Start(12);
    ASSERT_TRUE(race);
    BattleConsumables* bar = Bar(*race);
    world.Step(2);
    EXPECT_TRUE(bar->UseConsumable(3));
    EXPECT_EQ(Stock(4), 0);
    // Falling is a passing state, so it is latched the moment any rival enters it; a single look
    // at the end could miss it.
    bool tripped = false;
    Watch(12, [&] {
        for (RaceVavo* r : Rivals(*race))
            if (r && r->state == RaceVavo::State::falling) tripped = true;
        return tripped;
    });
    EXPECT_TRUE(tripped) << "a rival slips on the banana";
}

}  // namespace

namespace {
// The battle's opening panel opens the bag over itself; back returns to the panel with time still
// stopped, and the gear changed there is what the duck fights in.
TEST_F(BattleBarTest, TheOpeningPanelsBagChangesGearBeforeTheFight) {
    Battle::enemyNPCID = 12;
    // Weapon 3 is only put in the bag and not equipped, so finding it on the duck later proves
    // that the change made here took hold.
    Items::AddToInventory<Weapon>(3);
    Battle* b = Load();
    ASSERT_TRUE(b);
    world.Step(5);
    auto* panel = b->openingPanel->Get<EnemyApproaching>();
    ASSERT_TRUE(panel && panel->main->ActiveSelf());
    // A real click at the panel's bag button, so the path from the button to the canvas is covered
    // too.
    Click({-260, -340}, 1);
    world.Step(8);
    InventoryCanvas* bag = InventoryCanvas::instance.Get();
    ASSERT_TRUE(bag && bag->GetObject().ActiveSelf());
    EXPECT_FALSE(panel->main->ActiveSelf());
    auto* items = bag->GetObject().GetInChildren<InventoryScrollPanel>(true);
    // Clicking a tile only selects it, and Equip() then acts on the selection, so the order
    // matters.
    items->Tiles().at(0)->Get<InventoryItem>()->Click();
    items->Equip();
    Script(std::to_string(Frame() + 1) + " key tap Escape\n");
    world.Step(4);
    EXPECT_TRUE(panel->main->ActiveSelf());
    EXPECT_FALSE(bag->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "the panel keeps the battle paused";
    // Gear is checked after Fight(), since the appearance taken when the scene loaded was still
    // the unarmed one.
    b->Fight();
    EXPECT_EQ(b->player.appearance.weaponID, 3);
}
}  // namespace
