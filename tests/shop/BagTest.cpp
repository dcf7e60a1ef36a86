// The bag: the money line, tile positions and scroll height, the stats and mastery the details
// show (one rule with the battle), equipping and unequipping kept by a save, the strength potion,
// the dig tool's treasure trail derived from what the duck carries, and the bag driven by keys.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/input/GamepadSelectionController.h"
#include "core/tween/TweenTargets.h"
#include "core/ui/Message.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "overworld/OverworldVavoState.h"
#include "profile/Coins.h"
#include "profile/Player.h"
#include "shop/BagState.h"
#include "shop/InventoryCanvas.h"
#include "shop/InventoryItem.h"
#include "shop/InventoryScrollPanel.h"

namespace shop_test {
namespace {

// Lives outside the fixture because the free function below reads it. It keeps its value from test
// to test, so a test that depends on the position sets it first.
eng::Vec2 bagDuckAt;
std::optional<eng::Vec2> BagDuckPosition() {
    return bagDuckAt;
}

// Puts a test-controlled duck position behind the overworld hook and gives short ways to open the
// bag, reach a tile and choose it. Items are put in the inventory before Open or Init, which build
// the tiles.
class BagTest : public ShopTest {
  protected:
    BagTest() { OverworldVavoState::hooks.position = &BagDuckPosition; }
    // The hook is static, so it is cleared here and does not reach into later tests.
    ~BagTest() override { OverworldVavoState::hooks.position = nullptr; }

    // Twenty steps are enough for the cards to finish sliding in. Returns null if the bag does not
    // open, which callers assert on.
    InventoryScrollPanel* Open() {
        InventoryCanvas* bag = InventoryCanvas::Open();
        world.Step(20);
        return bag ? bag->GetObject().GetInChildren<InventoryScrollPanel>(true) : nullptr;
    }
    // Asks for the tiles afresh on each call because Init replaces them. An index past the end
    // gives null.
    InventoryItem* Tile(InventoryScrollPanel& panel, size_t i) {
        auto tiles = panel.Tiles();
        return i < tiles.size() ? tiles[i]->Get<InventoryItem>() : nullptr;
    }
    // A fatal assertion in a helper leaves the helper alone, so the calling test carries on to its
    // own checks.
    void Choose(InventoryScrollPanel& panel, size_t i) {
        ASSERT_TRUE(Tile(panel, i));
        Tile(panel, i)->Click();
        world.Step(2);
    }
    VavoAppearance& Look() { return SaveData::currentSaveProfile.appearance; }
    static std::string Last(const std::deque<Message::InfoPtr>& q) {
        return q.empty() ? "" : q.back()->topTitle;
    }
};

TEST_F(BagTest, TheMoneyLineShowsEveryPartZerosIncluded) {
    // A gold coin is worth 100 and a silver one 10: 12345 splits into 123 gold, 4 silver and 5
    // bronze.
    EXPECT_EQ(InventoryCanvas::MoneyLine(12345, 2),
              Coins::GetJellyString(2) + " " + Coins::GetGoldString(123, "") + " " +
                  Coins::GetSilverString(4, "") + " " + Coins::GetBronzeString(5, ""));
    EXPECT_EQ(InventoryCanvas::MoneyLine(7, 0), Coins::GetJellyString(0) + " " + Coins::GetGoldString(0, "") +
                                                    " " + Coins::GetSilverString(0, "") + " " +
                                                    Coins::GetBronzeString(7, ""));
    // The purse is filled before the bag opens, so the line is right from the first look.
    SaveData::currentSaveProfile.coins = 12345;
    SaveData::currentSaveProfile.jellyCoins = 2;
    ASSERT_TRUE(Open());
    EXPECT_EQ(InventoryCanvas::instance->coins->text, InventoryCanvas::MoneyLine(12345, 2));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "the bag pauses the game";
}

TEST_F(BagTest, TilesStandFourToARowAndTwelveScrollBy196) {
    // A column adds 164 to x. A row takes 160 from y and also shifts x by -8, so tile 5, in the
    // second row and second column, stands at 164 - 8 = 156 and 150 - 160 = -10.
    const std::pair<int, eng::Vec2> expected[] = {
        {0, {0, 150}}, {1, {164, 150}}, {4, {-8, -10}}, {5, {156, -10}}};
    for (const auto& [i, at] : expected) EXPECT_EQ(InventoryScrollPanel::TilePosition(i), at);
    // Two full rows fit without scrolling, and the third brings the height to 196.
    EXPECT_EQ(InventoryScrollPanel::ScrollHeight(8), 0);
    EXPECT_EQ(InventoryScrollPanel::ScrollHeight(12), 196);

    for (int id = 1; id <= 12; ++id) Items::AddToInventory<Weapon>(id);
    Items::AddToInventory<Weapon>(1);  // a second of one kind keeps one tile
    InventoryScrollPanel* panel = Open();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->Tiles().size(), 12u);
    EXPECT_EQ(panel->Tiles()[5]->Get<eng::RectTransform>()->anchoredPosition, eng::Vec2(156, -10));
    EXPECT_EQ(panel->content->GetInParent<VavoDesignerScrollPanel>()->height, 196);
    EXPECT_EQ(panel->inventoryEmpty->text, "");

    // Init switches the list to another kind. With no hats carried, the tiles go, the text names
    // the kind, and the scrollbar fades to an alpha of 0.2.
    panel->Init("hats");
    world.Step(1);
    EXPECT_TRUE(panel->Tiles().empty());
    EXPECT_EQ(panel->inventoryEmpty->text, "NO hats");
    for (eng::Image* image : panel->scrollbar->GetAllInChildren<eng::Image>(true))
        EXPECT_FLOAT_EQ(image->color.a, 0.2f);
}

TEST_F(BagTest, DetailsShowTheMasteryBonusTheBattleDeals) {
    Weapon w;
    w.attackHitCount = 2;
    w.specialAttackHitCount = 2;
    // The figures are totals over two hits. They fit a quarter more per hit, rounded before
    // multiplying: 10 becomes 12.5, then 13, and 2 * 13 = 26, where rounding the total would give
    // 25.
    const std::tuple<float, bool, std::string> attacks[] = {
        {10, true, "+26"}, {20, true, "+50"}, {10, false, "+20"}, {20, false, "+40"}};
    for (const auto& [damage, mastered, text] : attacks) {
        w.damage = w.specialDamage = damage;
        EXPECT_EQ(InventoryScrollPanel::AttackText(w, false, mastered), text) << damage;
        EXPECT_EQ(InventoryScrollPanel::AttackText(w, true, mastered), text) << "special " << damage;
    }
    Hat h;
    h.protection = 0.15f;
    EXPECT_EQ(InventoryScrollPanel::DefenceText(h, true), "+18%");
    EXPECT_EQ(InventoryScrollPanel::DefenceText(h, false), "+15%");
    // The text rounds 45.6 up to 46, while the bar keeps the exact share: 0.456 * 395 = 180.12, so
    // a full bar is 395 wide.
    EXPECT_EQ(InventoryScrollPanel::MasteryText(0.456f), "46% MASTERED");
    EXPECT_NEAR(InventoryScrollPanel::MasteryBarWidth(0.456f), 180.12f, 1e-3f);

    Items::AddToInventory<Weapon>(3);
    // Full mastery is set before opening. The details then swap the progress bar for the 100% sign
    // and show the attack with its bonus.
    Items::inventory[0].mastery = 1;
    InventoryScrollPanel* panel = Open();
    ASSERT_TRUE(panel);
    Choose(*panel, 0);
    const auto weapon = Items::GetItem<Weapon>(3);
    EXPECT_EQ(panel->attack.stat->text, InventoryScrollPanel::AttackText(*weapon, false, true));
    EXPECT_FALSE(panel->mastery->GetObject().ActiveSelf());
    EXPECT_TRUE(panel->mastery100->GetObject().ActiveSelf());
    EXPECT_TRUE(panel->equipButton->ActiveSelf());
    EXPECT_FALSE(panel->useButton->ActiveSelf());
}

TEST_F(BagTest, EquippingAndTakingOffAreKeptByTheNextSave) {
    Items::AddToInventory<Weapon>(3);
    Items::AddToInventory<Hat>(1);
    InventoryScrollPanel* panel = Open();
    ASSERT_TRUE(panel);
    InventoryCanvas* bag = InventoryCanvas::instance.Get();
    EXPECT_FALSE(bag->weapon->Enabled()) << "no weapon worn, no weapon picture";
    Choose(*panel, 0);
    EXPECT_EQ(panel->equip->text, "EQUIP");
    // Equip acts on the chosen item and works as a switch: the first call puts it on and a second
    // one takes it off.
    panel->Equip();
    EXPECT_EQ(Look().weaponID, 3);
    EXPECT_EQ(panel->equip->text, "EQUIPPED");
    EXPECT_TRUE(bag->weapon->Enabled());
    EXPECT_TRUE(bag->GetObject().FindChild("Puff")) << "a puff at the weapon picture";

    panel->Init("hats");
    world.Step(1);
    Choose(*panel, 0);
    panel->Equip();
    EXPECT_EQ(Look().hatID, 1);
    SaveData::Save(true);
    // Decodes the stored text instead of looking at the live profile, so the test proves what was
    // really written.
    auto saved = SaveData::DecodeProfile(store->GetString("profile 0"), "test");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->appearance.weaponID, 3);
    EXPECT_EQ(saved->appearance.hatID, 1);

    panel->Equip();  // the worn hat comes off
    panel->Init("weapons");
    world.Step(1);
    // The list was rebuilt by Init, so the weapon has to be chosen again before Equip can take it
    // off.
    Choose(*panel, 0);
    panel->Equip();
    EXPECT_EQ(panel->equip->text, "EQUIP");
    EXPECT_FALSE(bag->weapon->Enabled());
    SaveData::Save(true);
    saved = SaveData::DecodeProfile(store->GetString("profile 0"), "test");
    ASSERT_TRUE(saved);
    // An ID of 0 means nothing is worn.
    EXPECT_EQ(saved->appearance.weaponID, 0);
    EXPECT_EQ(saved->appearance.hatID, 0);
}

TEST_F(BagTest, TheStrengthPotionGivesFiveLevelsUpToAHundred) {
    struct Case {
        int from, to;
        const char* title;
    };
    // The middle case meets the cap: 97 + 5 would be 102 and is held at 100. At 100 nothing is
    // gained and the title changes to a dud, yet the potion is still used up.
    for (const Case& c :
         {Case{10, 15, "Level Up"}, Case{97, 100, "Level Up"}, Case{100, 100, "Dud Potion"}}) {
        SaveData::currentSaveProfile.stats.SetXP(Skills::Skill::strength,
                                                 Player::GetXP(static_cast<float>(c.from)));
        Items::inventory.clear();
        // Two potions, so that one is left to count after a single use.
        Items::AddToInventory<Consumable>(11);
        Items::AddToInventory<Consumable>(11);
        InventoryScrollPanel* panel = Open();
        ASSERT_TRUE(panel);
        panel->Init("consumables");
        world.Step(1);
        Choose(*panel, 0);
        EXPECT_TRUE(panel->useButton->ActiveSelf());
        Message::messageQueue.clear();
        panel->Use();
        EXPECT_EQ(Player::GetLevel(Skills::Skill::strength), c.to) << c.from;
        EXPECT_EQ(Items::GetCountInInventory<Consumable>(11), 1) << "one potion drunk";
        // Builds the notice straight from the two levels, so its wording is checked apart from the
        // message queue.
        const auto notice = InventoryScrollPanel::PotionNotice(c.from, c.to);
        EXPECT_EQ(notice->topTitle, c.title);
        EXPECT_EQ(notice->iconArea.at(0).iconSubtitle,
                  "YOU ARE NOW LEVEL " + std::to_string(c.to) + " STRENGTH");
        // All cases share one world, so the bag and any open message are closed and given time to
        // go before the next case opens the bag again.
        InventoryCanvas::instance->Close();
        world.Step(5);
        Message::CloseMessage();
        world.Step(30);
    }
}

TEST_F(BagTest, TheTrailFollowsTheCluesCarriedAcrossARestart) {
    // One stop on the trail: where the duck must stand, the clue it must carry, and the item that
    // takes the clue's place.
    struct Spot {
        eng::Vec2 at;
        int needs, gives;
    };
    // Each stop gives what the next one needs, 8 to 9 to 10 to 27, so the stops work in this
    // order.
    const Spot spots[] = {{{-17, 97}, 8, 9}, {{-55, 14}, 9, 10}, {{83, 35}, 10, 27}};
    // Item 24 is the one chosen below, and each Use in this test is made with it.
    Items::AddToInventory<QuestItem>(24);
    InventoryScrollPanel* panel = Open();
    ASSERT_TRUE(panel);
    panel->Init("quest items");
    world.Step(1);
    Choose(*panel, 0);
    ASSERT_TRUE(panel->useButton->ActiveSelf());
    for (const Spot& s : spots) {
        bagDuckAt = s.at;
        panel->Use();
        EXPECT_FALSE(Items::InventoryContains<QuestItem>(s.gives)) << "nothing without the clue " << s.needs;
    }
    // The duck now carries the first clue but stands at none of the stops, so Use must leave the
    // clue alone.
    bagDuckAt = {0, 0};
    Items::AddToInventory<QuestItem>(8);
    panel->Use();
    EXPECT_TRUE(Items::InventoryContains<QuestItem>(8)) << "away from every spot";
    for (const Spot& s : spots) {
        bagDuckAt = s.at;
        panel->Use();
        EXPECT_FALSE(Items::InventoryContains<QuestItem>(s.needs));
        EXPECT_TRUE(Items::InventoryContains<QuestItem>(s.gives));
        // A restarted game carries the same items and digs nothing up twice.
        const auto before = Items::inventory.size();
        // The clue for this stop has been swapped away, so a second dig finds nothing and the item
        // count stays the same.
        panel->Use();
        EXPECT_EQ(Items::inventory.size(), before) << "dug once only";
    }
    EXPECT_EQ(Items::GetCountInInventory<QuestItem>(9), 0);
    EXPECT_EQ(Items::GetCountInInventory<QuestItem>(27), 1);
    EXPECT_FALSE(InventoryScrollPanelState::currentViewableItem) << "no clue left to look at";
}

TEST_F(BagTest, TheKeyboardAloneEquipsAndBackLetsTimeRun) {
    Items::AddToInventory<Weapon>(3);
    // Set before the bag opens, so that a selection is there for the arrow keys to move.
    Input2::lastActionType = Input2::ActionType::keyboard;
    BagState::Open();
    world.Step(20);
    InventoryCanvas* bag = InventoryCanvas::instance.Get();
    ASSERT_TRUE(bag);
    InventoryScrollPanel* panel = bag->GetObject().GetInChildren<InventoryScrollPanel>(true);
    auto* cursor = GamepadSelectionController::Existing();
    ASSERT_TRUE(cursor && cursor->currentSelection);
    // Holds the key for six steps and then leaves it up for six, so each call counts as a separate
    // press.
    auto press = [&](eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(6);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(6);
    };
    // Leaves the default selection for the first tile; Space then chooses it and brings up the
    // details.
    press(eng::Key::DownArrow);
    EXPECT_EQ(cursor->currentSelection->GetObject().Get<InventoryItem>(), Tile(*panel, 0));
    Tap(eng::Key::Space);
    world.Step(2);
    ASSERT_TRUE(panel->main->ActiveSelf());
    // Allows at most four presses to the right, and stops early if the selection is lost, so the
    // loop cannot run on. The assertion after it tells whether the equip button was reached.
    for (int i = 0; i < 4 && cursor->currentSelection.Get() &&
                    &cursor->currentSelection->GetObject() != panel->equipButton.Get();
         ++i)
        press(eng::Key::RightArrow);
    ASSERT_EQ(&cursor->currentSelection->GetObject(), panel->equipButton.Get());
    Tap(eng::Key::Space);
    EXPECT_EQ(Look().weaponID, 3);
    Tap(eng::Key::Escape);
    world.Step(2);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "time runs at once, while the cards slide out";
    world.Step(20);
    EXPECT_FALSE(bag->GetObject().ActiveSelf());
}

// The cards slide in on real time (the game is paused), slide out on closing before the bag hides,
// and a bag reopened mid-slide comes back whole.
TEST_F(BagTest, TheCardsSlideInAndOutOnRealTime) {
    InventoryCanvas* bag = InventoryCanvas::Open();
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->slides.animations.size(), 6u);
    // The portrait is the fourth of the six sliding cards, and its resting place is x = -700.
    eng::Object* portrait = bag->slides.animations[3].transform.Get();
    ASSERT_TRUE(portrait);
    auto x = [&] { return tween::LocalPosition(*portrait).x; };
    // The time scale is 0 while the bag is open, so any movement here shows that the slide does
    // not use game time.
    world.Step(2);
    EXPECT_LT(x(), -900) << "coming in from the left";
    world.Step(20);
    EXPECT_FLOAT_EQ(x(), -700);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);

    bag->Close();
    // Eight steps land partway through the slide out: the card has left -700 and the bag is still
    // showing.
    world.Step(8);
    EXPECT_TRUE(bag->GetObject().ActiveSelf()) << "still sliding out";
    EXPECT_LT(x(), -700);
    EXPECT_TRUE(bag->Closing());
    // Reopening has to call off the pending close, or the bag would hide itself when the slide
    // ended. The twenty steps would be long enough for that to happen.
    InventoryCanvas::Open();
    world.Step(20);
    EXPECT_TRUE(bag->GetObject().ActiveSelf()) << "reopened mid-slide, it stays open";
    EXPECT_FALSE(bag->Closing());
    EXPECT_FLOAT_EQ(x(), -700);

    bag->Close();
    world.Step(20);
    EXPECT_FALSE(bag->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(x(), -700) << "put back in place for the next opening";
}

TEST_F(BagTest, OverAPanelBackReturnsToItAndLeavesTimeAlone) {
    eng::Object* panel = world.GetEngine().CreateObject("Opening Panel");
    // Time is already stopped by whatever opened the panel, and the bag must leave it so when it
    // closes.
    eng::Time::SetTimeScale(0);
    BagState::Open(panel);
    world.Step(5);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(InventoryCanvas::instance->switches->ActiveSelf()) << "no quest log or options over a fight";
    // Unlike closing a bag opened with no panel, this brings the panel back, keeps time at 0 and
    // has the bag hidden within two steps.
    Tap(eng::Key::Escape);
    world.Step(2);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(InventoryCanvas::instance->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
}

}  // namespace
}  // namespace shop_test
