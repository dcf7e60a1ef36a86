// The dye shop: its tiles and scroll height, the colour arrows wrapping round the piece's own
// colour table, buying a colour with 49 and with 50 coins, a worn piece shown in its new colour on
// the duck and on the portrait, and a piece whose own colour is shown offering nothing to buy.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/input/GamepadSelectionController.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "looks/VavoGraphics.h"
#include "overworld/DoorState.h"
#include "shop/InventoryItem.h"
#include "shop/SalonScrollUI.h"
#include "shop/ShopState.h"

namespace shop_test {
namespace {

// Sets up a small catalogue of dyeable pieces and opens the dye screen over a stopped game. Tests
// fill the inventory first, since the screen makes its tiles from it, then choose a tile, pick a
// colour and buy.
class DyeShopTest : public ShopTest {
  protected:
    DyeShopTest() {
        // The pieces are set up before a test asks for them by ID. Hat 3 has the usual six
        // colours, numbered 0 to 5.
        Piece("Hat", 3, "Beanie", 40);
        Piece("Costume", 3, "Hoodie", 40);
        // A hat of four colours only.
        Piece(
            "Hat", 4, "Fez", 40, 0,
            R"(, "graphics": {"colours": [{"r": 1, "g": 0, "b": 0, "a": 1}, {"r": 0, "g": 1, "b": 0, "a": 1},
                 {"r": 0, "g": 0, "b": 1, "a": 1}, {"r": 1, "g": 1, "b": 0, "a": 1}]})");
        // A weapon cannot be dyed; it is here to show that it gets no tile.
        Piece("Weapon", 1, "Stick", 40);
    }
    // Time is stopped here by the test, as the screen closes on Escape only while the time scale
    // is 0.
    SalonScrollUI* Open() {
        eng::Object* o = eng::Templates::Instantiate(ShopState::kDyeTemplate);
        eng::Time::SetTimeScale(0);
        world.Step(20);
        return o ? o->Get<SalonScrollUI>() : nullptr;
    }
    InventoryItem* Tile(SalonScrollUI& dye, size_t i) {
        auto tiles = dye.Tiles();
        return i < tiles.size() ? tiles[i]->Get<InventoryItem>() : nullptr;
    }
    VavoGraphics& Portrait(SalonScrollUI& dye) { return *dye.avatarDG.Get(); }
    // Returned by reference, so tests can set the coins through it.
    int& Purse() { return SaveData::currentSaveProfile.coins; }
    VavoAppearance& Look() { return SaveData::currentSaveProfile.appearance; }
};

TEST_F(DyeShopTest, TilesStandInRowsOfFourAndTheListScrollsPastEight) {
    // Steps as in the bag, 164 across, 160 down and 8 to the left per row, but starting from 0, 0.
    // Tile 8 opens the third row at -16, -320.
    const eng::Vec2 expected[] = {{0, 0}, {164, 0}, {328, 0}, {492, 0}, {-8, -160}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SalonScrollUI::TilePosition(i), expected[i]);
    EXPECT_EQ(SalonScrollUI::TilePosition(8), eng::Vec2(-16, -320));
    EXPECT_EQ(SalonScrollUI::ScrollHeight(8), 0);
    // The third row adds 36 and the fourth another 160, making 196. The bag reaches 196 with its
    // third row, so the two rules are not interchangeable.
    EXPECT_EQ(SalonScrollUI::ScrollHeight(9), 36);
    EXPECT_EQ(SalonScrollUI::ScrollHeight(13), 196);

    // Nine copies of one hat make nine tiles, where the bag would show one, because each inventory
    // entry has a colour of its own.
    for (int i = 0; i < 9; ++i) Items::AddToInventory<Hat>(3);
    Items::AddToInventory<Weapon>(1);
    SalonScrollUI* dye = Open();
    ASSERT_TRUE(dye);
    auto tiles = dye->Tiles();
    ASSERT_EQ(tiles.size(), 9u) << "the weapon gets no tile";
    EXPECT_EQ(tiles[8]->Get<eng::RectTransform>()->anchoredPosition, eng::Vec2(-16, -320));
    EXPECT_EQ(dye->content->GetInParent<VavoDesignerScrollPanel>()->height, 36);
    EXPECT_EQ(dye->inventoryEmpty->text, "");
    EXPECT_TRUE(DoorState::dyeUI);
}

TEST_F(DyeShopTest, WithNothingToDyeTheWardrobeSaysSoAndTheBarDims) {
    Items::AddToInventory<Weapon>(1);
    // An entry without an item must be passed over: it makes no tile and is logged once.
    Items::inventory.push_back({nullptr, 0, -1});  // a saved entry the catalogue lacks
    SalonScrollUI* dye = Open();
    ASSERT_TRUE(dye);
    EXPECT_TRUE(dye->Tiles().empty());
    EXPECT_NE(dye->inventoryEmpty->text, "");
    EXPECT_EQ(Logged("names no catalogue item"), 1);
    for (eng::Image* image : dye->scrollbar->GetAllInChildren<eng::Image>(true))
        EXPECT_FLOAT_EQ(image->color.a, 0.2f);
}

TEST_F(DyeShopTest, TheArrowsWrapRoundThePiecesOwnColours) {
    Items::AddToInventory<Hat>(3);
    Items::AddToInventory<Hat>(4);
    SalonScrollUI* dye = Open();
    ASSERT_TRUE(dye);
    // A piece has to be chosen first, as the arrows step through that piece's colours.
    Tile(*dye, 0)->Click();
    dye->SetColour(5);
    dye->changeColourButton(true);
    EXPECT_EQ(dye->costumeColID, 0) << "right from 5";
    dye->changeColourButton(false);
    EXPECT_EQ(dye->costumeColID, 5) << "left from 0";
    EXPECT_EQ(Portrait(*dye).appearance.hatColourID, 5);

    Tile(*dye, 1)->Click();
    EXPECT_EQ(dye->ColourCount(), 4);
    // The fourth and last colour is number 3, so a step right goes to 0. Asking for number 5 below
    // is ignored and leaves 3 in place.
    dye->SetColour(3);
    dye->changeColourButton(true);
    EXPECT_EQ(dye->costumeColID, 0) << "a four-colour fez wraps after its fourth";
    dye->changeColourButton(false);
    EXPECT_EQ(dye->costumeColID, 3);
    dye->SetColour(5);
    EXPECT_EQ(dye->costumeColID, 3) << "the fez has no sixth colour";
    // The splats are brought up to date during a step, not by SetColour itself.
    world.Step(1);
    EXPECT_FALSE(dye->paintSplats[5].splat->GetObject().ActiveSelf());
    // With no colour yet (-1), a step left gives the last one, 5. Plain wrapping of -2 by 6 would
    // give 4.
    EXPECT_EQ(SalonScrollUI::StepColour(-1, 6, false), 5);
}

TEST_F(DyeShopTest, FortyNineCoinsAreRefusedAndFiftyDyeTheWornHatOnTheDuckAndThePortrait) {
    Items::AddToInventory<Hat>(3);
    Items::AddToInventory<Costume>(3);
    // The entry's own colour and the worn colour are both 1, so the hat starts out the same in the
    // inventory and on the duck.
    Items::inventory[0].colourID = 1;
    Items::Equip(Items::GetItem<Hat>(3).get(), 1);
    SalonScrollUI* dye = Open();
    ASSERT_TRUE(dye);
    EXPECT_EQ(Portrait(*dye).appearance.hatID, 0) << "the portrait starts bare";
    Tile(*dye, 0)->Click();
    world.Step(1);
    EXPECT_EQ(Portrait(*dye).appearance.hatID, 3);
    EXPECT_TRUE(dye->ownedButton->ActiveSelf()) << "the hat's own colour is shown";
    EXPECT_FALSE(dye->buyButton->ActiveSelf());
    // More than enough coins, so the refusal comes from the colour and not from the price.
    Purse() = 100;
    dye->Purchase();
    EXPECT_EQ(Purse(), 100) << "its own colour is not for sale";

    dye->SetColour(4);
    world.Step(1);
    EXPECT_TRUE(dye->buyButton->ActiveSelf());
    // The price of 50 is shown as 5 of a coin worth ten.
    EXPECT_EQ(dye->coinPrice->GetInChildren<eng::Text>()->text, "<sprite=2> 5");
    // One coin short: nothing is taken, the hat keeps colour 1 and the portrait looks hurt.
    Purse() = 49;
    dye->Purchase();
    EXPECT_EQ(Purse(), 49);
    EXPECT_EQ(Items::inventory[0].colourID, 1);
    EXPECT_TRUE(Portrait(*dye).hurt);

    Purse() = 50;
    dye->Purchase();
    dye->Purchase();
    EXPECT_EQ(Purse(), 0) << "the second press finds the colour already owned";
    // A purchase has to reach the inventory entry, the worn look, the portrait and the tile, and
    // each is checked below.
    EXPECT_EQ(Items::inventory[0].colourID, 4);
    EXPECT_EQ(Look().hatID, 3) << "still worn";
    EXPECT_EQ(Look().hatColourID, 4);
    EXPECT_EQ(Portrait(*dye).appearance.hatColourID, 4);
    EXPECT_TRUE(Portrait(*dye).happy);
    world.Step(1);
    EXPECT_TRUE(dye->ownedButton->ActiveSelf());
    EXPECT_FALSE(dye->buyButton->ActiveSelf());
    EXPECT_TRUE(dye->paintSplats[4].checkMark->GetObject().ActiveSelf());
    EXPECT_EQ(Tile(*dye, 0)->item.colourID, 4) << "the tile shows the new colour";
}

TEST_F(DyeShopTest, DyeingAPieceNotWornLeavesTheWornGearAlone) {
    Items::AddToInventory<Hat>(3);
    Items::AddToInventory<Costume>(3);
    Items::inventory[1].colourID = 0;
    // The hat is worn in the same colour number that the costume gets, so a wrong write shows up
    // in the costume fields, which must stay 0.
    Items::Equip(Items::GetItem<Hat>(3).get(), 2);
    SalonScrollUI* dye = Open();
    ASSERT_TRUE(dye);
    Tile(*dye, 1)->Click();
    EXPECT_EQ(Portrait(*dye).appearance.hatID, 0) << "the portrait shows the costume alone";
    EXPECT_EQ(Portrait(*dye).appearance.costumeID, 3);
    Purse() = 50;
    dye->SetColour(2);
    dye->Purchase();
    EXPECT_EQ(Items::inventory[1].colourID, 2);
    EXPECT_EQ(Look().costumeID, 0);
    EXPECT_EQ(Look().hatID, 3);
    EXPECT_EQ(Look().hatColourID, 2);
    EXPECT_EQ(Look().costumeColourID, 0);
}

TEST_F(DyeShopTest, TheKeyboardPicksAPieceAndClosingWaitsForStoppedTime) {
    Items::AddToInventory<Hat>(3);
    Input2::lastActionType = Input2::ActionType::keyboard;
    SalonScrollUI* dye = Open();
    ASSERT_TRUE(dye);
    auto* cursor = GamepadSelectionController::Existing();
    ASSERT_TRUE(cursor && cursor->currentSelection);
    EXPECT_EQ(cursor->currentSelection->GetObject().Get<InventoryItem>(), Tile(*dye, 0));
    Tap(eng::Key::Space);
    EXPECT_TRUE(dye->topIcon->ActiveSelf());
    EXPECT_EQ(dye->name->text, "Beanie");

    // Escape is ignored while time runs, which the thirty steps confirm by leaving the screen in
    // place.
    eng::Time::SetTimeScale(1);
    Tap(eng::Key::Escape);
    world.Step(30);
    EXPECT_TRUE(world->FindFirst<SalonScrollUI>()) << "time runs, so the screen stays";
    eng::Time::SetTimeScale(0);
    Tap(eng::Key::Escape);
    // Time starts again on the key press itself, before the screen has gone. After the steps below
    // dye is no longer used, since the screen cannot be found any more.
    EXPECT_EQ(eng::Time::timeScale(), 1);
    world.Step(30);
    EXPECT_FALSE(world->FindFirst<SalonScrollUI>());
    EXPECT_FALSE(SalonScrollUI::open);
}

}  // namespace
}  // namespace shop_test
