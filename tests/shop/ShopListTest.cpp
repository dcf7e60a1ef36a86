// The older list panel: which goods each of its kinds lists, where its rows stand and how far the
// list scrolls, buying at twice the price with owned gear refused and consumables without a
// limit, and the keyboard alone choosing a row and closing the panel.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/input/GamepadSelectionController.h"
#include "shop/ShopList.h"

namespace shop_test {
namespace {

class ShopListTest : public ShopTest {
  protected:
    // The weapons' shop levels 0, 25 and 40 fall below, on and above the limit for an average
    // level of 5. Weapon 3 and hat 3 share an id, so goods are told apart by kind as well as
    // number.
    ShopListTest() {
        Piece("Weapon", 1, "Stick", 50, 0);
        Piece("Weapon", 2, "Club", 60, 25);
        Piece("Weapon", 3, "Axe", 70, 40);
        Piece("Hat", 3, "Beanie", 40, 10);
        Item("Bread", R"({"kind": "Consumable", "id": 6, "name": "Bread", "price": 5, "type": 0})");
        Item("Juice", R"({"kind": "Consumable", "id": 7, "name": "Juice", "price": 8, "type": 1})");
    }
    // The kind is static and has to be set before the template is instantiated, since the panel
    // builds its list from it. The 30 steps let the panel finish opening; a template that cannot
    // be made gives null, which callers assert on.
    ShopList* Open(ShopList::ShopType type) {
        ShopList::type = type;
        eng::Object* o = eng::Templates::Instantiate(ShopList::kTemplate);
        world.Step(30);
        return o ? o->Get<ShopList>() : nullptr;
    }
    std::vector<std::string> Names(const ShopList& list) {
        std::vector<std::string> out;
        for (const auto& item : list.currentItemsList) out.push_back(item->name);
        return out;
    }
    // Returns a reference into the live profile, so a test can both set the coins and read what a
    // purchase left.
    int& Purse() { return SaveData::currentSaveProfile.coins; }
};

TEST_F(ShopListTest, EachKindListsItsGoodsGearWithinTwentyLevelsOfTheDuck) {
    SetAverageLevel(5);
    using T = ShopList::ShopType;
    struct Case {
        T type;
        std::vector<std::string> names;
    };
    // At average level 5 the limit is 5 + 20 = 25, so the Club at exactly 25 is still listed.
    // Consumables of type 0 count as battle items and those of type 1 as race items, and the
    // consumable kind takes both.
    const Case cases[] = {
        {T::weapon, {"Stick", "Club"}},  // the axe is 35 levels off
        {T::costume, {"Beanie"}},
        {T::battleItem, {"Bread"}},
        {T::raceItem, {"Juice"}},
        {T::consumable, {"Bread", "Juice"}},
        {T::dye, {}},
    };
    for (const Case& c : cases) {
        ShopList* list = Open(c.type);
        ASSERT_TRUE(list);
        EXPECT_EQ(Names(*list), c.names) << static_cast<int>(c.type);
        // The panel is removed before the next kind opens, so two lists do not stand in the world
        // together.
        world.GetEngine().Destroy(&list->GetObject());
        world.Step(1);
    }
}

TEST_F(ShopListTest, RowsStepDownAndLeftAndTheListScrollsPastTheSixth) {
    EXPECT_EQ(ShopList::RowPosition(0), eng::Vec2(20, -44));
    EXPECT_EQ(ShopList::RowPosition(1), eng::Vec2(16, -154));
    // Each row moves 4 left and 110 down from (20, -44): for row 5 that is 20 - 5 * 4 = 0 and -44
    // - 5 * 110 = -594.
    EXPECT_EQ(ShopList::RowPosition(5), eng::Vec2(0, -594));
    SetAverageLevel(5);
    // Six swords join the Stick and the Club to make eight rows; the Axe stays out at this level.
    for (int i = 4; i <= 9; ++i) Piece("Weapon", i, "Sword " + std::to_string(i), 10 * i, 0);
    ShopList* list = Open(ShopList::ShopType::weapon);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->currentItemsList.size(), 8u);
    eng::Object* last = list->scrollContents->FindChild("Sword 9");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Get<eng::RectTransform>()->anchoredPosition, ShopList::RowPosition(7));
    // Eight rows are two past the sixth and give 200, which is not twice the row step of 110, so
    // the two measures have to be kept apart.
    EXPECT_EQ(list->ScrollHeight(), 200);
}

TEST_F(ShopListTest, BuyingChargesTwiceThePriceRefusesOwnedGearAndSellsBreadWithoutLimit) {
    ShopList* list = Open(ShopList::ShopType::weapon);
    ASSERT_TRUE(list);
    list->SelectItem(1, "Stick");
    EXPECT_EQ(list->itemPrice->text, "100");
    Purse() = 99;
    list->Purchase();
    EXPECT_FALSE(Items::InventoryContains<Weapon>(1)) << "one coin short";
    // The exact price is enough: 50 * 2 = 100 takes the purse to 0.
    Purse() = 100;
    list->Purchase();
    list->Purchase();
    EXPECT_EQ(Items::GetCountInInventory<Weapon>(1), 1) << "owned gear is out of stock";
    EXPECT_EQ(Purse(), 0);
    EXPECT_EQ(list->playerCoins->text, "0");
    EXPECT_TRUE(list->oos->ActiveSelf());
    EXPECT_EQ(list->inBag->text, "x 1");
    world.GetEngine().Destroy(&list->GetObject());
    world.Step(1);

    // The earlier panel has been destroyed, so the pointer must be replaced before it is used
    // again.
    list = Open(ShopList::ShopType::battleItem);
    ASSERT_TRUE(list);
    list->SelectItem(6, "Bread");
    Purse() = 1000;
    // Twelve goes past the ten that the grid shop lets the duck carry. Each loaf costs 5 * 2 = 10,
    // so 120 coins go, and no frame has to pass between purchases.
    for (int i = 0; i < 12; ++i) list->Purchase();
    EXPECT_EQ(Items::GetCountInInventory<Consumable>(6), 12);
    EXPECT_EQ(Purse(), 1000 - 12 * 10);
    EXPECT_FALSE(list->oos->ActiveSelf());
}

TEST_F(ShopListTest, TheKeyboardChoosesTheFirstRowAndBackClosesThePanel) {
    // Set before the panel opens, so that the cursor already has a row selected once opening is
    // done.
    Input2::lastActionType = Input2::ActionType::keyboard;
    ShopList* list = Open(ShopList::ShopType::weapon);
    ASSERT_TRUE(list);
    auto* cursor = GamepadSelectionController::Existing();
    ASSERT_TRUE(cursor && cursor->currentSelection);
    EXPECT_EQ(cursor->currentSelection->GetObject().name, "Stick");
    // Pressing Space on the selected row chooses its item and swaps the initial screen for the
    // main one.
    Tap(eng::Key::Space);
    ASSERT_TRUE(list->selectedItem);
    EXPECT_EQ(list->selectedItem->name, "Stick");
    EXPECT_TRUE(list->mainScreen->ActiveSelf());
    EXPECT_FALSE(list->initialScreen->ActiveSelf());
    Tap(eng::Key::Escape);
    world.Step(30);
    EXPECT_FALSE(world->FindFirst<ShopList>());
}

}  // namespace
}  // namespace shop_test
