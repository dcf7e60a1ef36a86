// The grid shop screen: its tiles and scroll bar, the details of a chosen item, buying with just
// enough money and one coin short, a double press, consumable stock, and closing, all headless and
// driven by the keyboard where a player would use it.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/input/GamepadSelectionController.h"
#include "core/ui/HoverEffects.h"
#include "core/ui/Palette.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "profile/Coins.h"
#include "shop/Shop.h"
#include "shop/ShopItem.h"

namespace shop_test {
namespace {

class ShopScreenTest : public ShopTest {
  protected:
    // The kind is static and is read as the screen is built, so it must be set first. Time is
    // stopped before the steps, so the opening has to finish without game time; the screen would
    // hang half open if it waited on scaled time.
    Shop* Open(ShopState::Type type) {
        ShopState::type = type;
        eng::Object* o = eng::Templates::Instantiate(ShopState::kShopTemplate);
        // The keeper's shop button stops time as the screen opens.
        eng::Time::SetTimeScale(0);
        world.Step(30);
        return o ? o->Get<Shop>() : nullptr;
    }
    // An index past the end gives null instead of reading outside the list.
    ShopItem* Tile(Shop& shop, size_t i) {
        auto tiles = shop.Tiles();
        return i < tiles.size() ? tiles[i]->Get<ShopItem>() : nullptr;
    }
    // Selects through the tile itself, without the pointer or the keyboard. A name that no tile
    // carries selects nothing, and the two steps give the details time to show the new item.
    void Choose(Shop& shop, const std::string& name) {
        for (eng::Object* tile : shop.Tiles())
            if (tile->Get<ShopItem>()->item->name == name) tile->Get<ShopItem>()->Select();
        world.Step(2);
    }
    std::string Label(Shop& shop) { return shop.itemDetails.buttonLabel->text; }
    int& Purse() { return SaveData::currentSaveProfile.coins; }
};

TEST_F(ShopScreenTest, TilesStandInTheGridAndEightOrFewerDimTheScrollBar) {
    // Prices rise with the id from 10 to 90, so the order on screen is the reverse of the order
    // written. The ninth weapon is the dearest and also the one with shop level 90, so W8 leads
    // while W9 is out of reach.
    for (int id = 1; id <= 9; ++id) Piece("Weapon", id, "W" + std::to_string(id), 10 * id, id == 9 ? 90 : 0);
    Shop* shop = Open(ShopState::Type::weapons);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->title->text, "<sprite=0> WEAPON SHOP");
    auto tiles = shop->Tiles();
    ASSERT_EQ(tiles.size(), 8u) << "the level 90 weapon is out of reach";
    EXPECT_EQ(tiles[0]->Get<ShopItem>()->item->name, "W8") << "dearest first";
    const eng::Vec2 expected[] = {{0, 0}, {190, 0}, {380, 0}, {570, 0}, {-25, -300}, {165, -300}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tiles[static_cast<size_t>(i)]->Get<eng::RectTransform>()->anchoredPosition, expected[i]);
    auto* bar = shop->scrollbar->Get<ScrollbarDL>();
    // Eight tiles make two full rows, which need no scrolling: the bar is disabled and its images
    // are faded to 0.2, yet they stay in place.
    EXPECT_FALSE(bar->Enabled());
    for (eng::Image* image : shop->scrollbar->GetAllInChildren<eng::Image>(true))
        EXPECT_FLOAT_EQ(image->color.a, 0.2f);

    shop->CloseButton();
    world.Step(30);
    // The level is raised before the screen is opened again. The ninth weapon needs 90 - 20 = 70,
    // so 80 lists it, and the third row it starts turns the scroll bar on.
    SetAverageLevel(80);
    Shop* wide = Open(ShopState::Type::weapons);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->Tiles().size(), 9u);
    EXPECT_TRUE(wide->scrollbar->Get<ScrollbarDL>()->Enabled());
}

TEST_F(ShopScreenTest, AHatBuysWithJustEnoughAndNotOneCoinShort) {
    Piece("Hat", 3, "Beanie", 150);
    Shop* shop = Open(ShopState::Type::armour);
    ASSERT_TRUE(shop);
    // The Beanie is charged at 150 * 2 = 300, so 299 is the largest purse that must be refused.
    Purse() = 299;
    Choose(*shop, "Beanie");
    EXPECT_EQ(shop->itemDetails.price->text, Coins::GetCoinString(300, false));
    EXPECT_EQ(shop->itemDetails.stock->text, "1 in stock");
    EXPECT_EQ(Label(*shop), "TOO EXPENSIVE");
    EXPECT_EQ(shop->itemDetails.buy->colourChanges[0].originalColour, shop->unavailableColour);
    // Buy is called directly although the button shows it cannot be bought, so the refusal has to
    // come from Buy itself and not from the look of the button.
    shop->Buy();
    EXPECT_TRUE(Items::inventory.empty());
    EXPECT_EQ(Purse(), 299);

    // The coins change behind the shop's back and one step is enough for label and colour to
    // follow, so the screen has to keep reading the purse while it is open.
    Purse() = 300;
    world.Step(1);
    EXPECT_EQ(Label(*shop), "BUY");
    EXPECT_EQ(shop->itemDetails.buy->colourChanges[0].originalColour, shop->availableColour);
    shop->Buy();
    // Payment and hand-over happen inside Buy, before another frame runs; what follows over the
    // next frames is the closing part of the purchase, during which buying stays true.
    EXPECT_EQ(Purse(), 0);
    ASSERT_EQ(Items::inventory.size(), 1u);
    EXPECT_EQ(Items::inventory[0].colourID, -1) << "a new entry has no colour chosen yet";
    EXPECT_TRUE(world.Logged("Added Beanie to inventory"));
    world.Step(60);
    EXPECT_FALSE(shop->buying);
    EXPECT_EQ(shop->itemDetails.stock->text, "0 in stock");
    EXPECT_EQ(Label(*shop), "OUT OF STOCK") << "even though the duck is broke too";
    ShopItem* tile = Tile(*shop, 0);
    EXPECT_FALSE(tile->price->ActiveSelf());
    EXPECT_TRUE(tile->soldOut->ActiveSelf());
}

TEST_F(ShopScreenTest, ADoublePressPaysAndGivesOnce) {
    Piece("Hat", 3, "Beanie", 10);
    Shop* shop = Open(ShopState::Type::armour);
    ASSERT_TRUE(shop);
    // A thousand coins would pay for many hats at 20 each, so a refused press cannot be put down
    // to lack of money.
    Purse() = 1000;
    Choose(*shop, "Beanie");
    shop->Buy();
    // The second press comes in the same frame and the third a few frames later, both while the
    // purchase is running. The press after 60 steps is refused for another reason: the one hat in
    // stock is owned by then.
    shop->Buy();
    world.Step(3);
    shop->Buy();
    world.Step(60);
    shop->Buy();
    EXPECT_EQ(Items::GetCountInInventory<Hat>(3), 1);
    EXPECT_EQ(Purse(), 980);
}

TEST_F(ShopScreenTest, ABattleItemSellsUpToTenCarried) {
    Item("Bread", R"({"kind": "Consumable", "id": 6, "name": "Bread", "price": 5, "type": 0})");
    // Stock is what is missing to ten, so seven carried leave 10 - 7 = 3.
    for (int i = 0; i < 7; ++i) Items::AddToInventory<Consumable>(6);
    Shop* shop = Open(ShopState::Type::battle);
    ASSERT_TRUE(shop);
    Purse() = 1000;
    Choose(*shop, "Bread");
    EXPECT_EQ(shop->itemDetails.stock->text, "3 in stock");
    // Five presses meet a stock of three: three succeed at 5 * 2 = 10 each, 1000 - 30 = 970, and
    // two are refused. The 60 steps let each purchase finish, as a press during a running one
    // would be ignored.
    for (int i = 0; i < 5; ++i) {
        shop->Buy();
        world.Step(60);
    }
    EXPECT_EQ(Items::GetCountInInventory<Consumable>(6), 10);
    EXPECT_EQ(Purse(), 970);
    EXPECT_TRUE(Tile(*shop, 0)->soldOut->ActiveSelf());
    // Eleven carried would make 10 - 11 = -1, so the stock shown has to stop at 0.
    Items::AddToInventory<Consumable>(6);  // a prize can carry the duck past ten
    world.Step(1);
    EXPECT_EQ(shop->itemDetails.stock->text, "0 in stock");
    EXPECT_EQ(Label(*shop), "OUT OF STOCK");
}

TEST_F(ShopScreenTest, DetailsShowAWeaponsHitsAndAnArmoursProtection) {
    // The figures shown are damage times hits: 12.5 * 2 = 25 for the attack and 6 * 2 = 12 for the
    // special. Element 3 shows the fire icon, and the plain attack, given no element, shows the
    // normal one.
    Piece(
        "Weapon", 4, "Noodle", 10, 0,
        R"(, "damage": 12.5, "attackHitCount": 2, "specialDamage": 6, "specialAttackHitCount": 2, "specialElement": 3)");
    // A weakness is given and a resistance is not, so one icon shows and the other stays hidden.
    // The protection 0.125 is exact in binary, so the percentage is exactly 12.5 and tests the
    // rounding of a tie.
    Piece("Costume", 5, "Coat", 10, 0, R"(, "protection": 0.125, "weakness": 1)");
    Shop* weapons = Open(ShopState::Type::weapons);
    ASSERT_TRUE(weapons);
    Choose(*weapons, "Noodle");
    auto& d = weapons->itemDetails;
    EXPECT_TRUE(d.weaponStats->ActiveSelf());
    EXPECT_FALSE(d.armourStats->ActiveSelf());
    EXPECT_EQ(d.attack->text, "+25");
    EXPECT_EQ(d.special->text, "+12");
    EXPECT_EQ(d.specialIcon->sprite, eng::Sprites::Load(d.fire));
    EXPECT_EQ(d.attackIcon->sprite, eng::Sprites::Load(d.normal));
    // The reference d points into this screen and must not be used once it has closed.
    weapons->CloseButton();
    world.Step(30);

    Shop* armour = Open(ShopState::Type::armour);
    ASSERT_TRUE(armour);
    Choose(*armour, "Coat");
    auto& a = armour->itemDetails;
    EXPECT_TRUE(a.armourStats->ActiveSelf());
    EXPECT_EQ(a.defence->text, "+12%") << "12.5 rounds to the even 12";
    EXPECT_FALSE(a.resistance->ActiveSelf());
    EXPECT_TRUE(a.weakness->ActiveSelf());
    EXPECT_EQ(a.weaknessIcon->sprite, eng::Sprites::Load(a.water));
}

TEST_F(ShopScreenTest, BackClosesEvenMidPurchaseAndTimeRunsOnceTheSlideIsOver) {
    Piece("Hat", 3, "Beanie", 10);
    Shop* shop = Open(ShopState::Type::armour);
    ASSERT_TRUE(shop);
    Purse() = 100;
    Choose(*shop, "Beanie");
    shop->Buy();
    world.Step(2);
    // Makes sure that the purchase is still running when Escape arrives; otherwise the test would
    // check an ordinary close.
    ASSERT_TRUE(shop->buying);
    Tap(eng::Key::Escape);
    EXPECT_EQ(eng::Time::timeScale(), 0) << "still sliding out";
    world.Step(30);
    // Time resumes when the slide is over and not at the key press, and by then both the screen
    // and Shop::instance are gone.
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(world->FindFirst<Shop>());
    EXPECT_FALSE(Shop::instance);
    // The hat was handed over inside Buy, so closing in the middle neither loses it nor gives it
    // twice.
    EXPECT_EQ(Items::GetCountInInventory<Hat>(3), 1);
}

TEST_F(ShopScreenTest, TheKeyboardAloneChoosesATileAndBuysIt) {
    Piece("Hat", 3, "Beanie", 40);
    Piece("Hat", 4, "Fez", 30);
    Purse() = 200;
    // Must come before the screen opens, so that the first tile, the dearer Beanie, is selected
    // without a pointer.
    Input2::lastActionType = Input2::ActionType::keyboard;
    Shop* shop = Open(ShopState::Type::armour);
    ASSERT_TRUE(shop);
    auto* cursor = GamepadSelectionController::Existing();
    ASSERT_TRUE(cursor);
    ASSERT_TRUE(cursor->currentSelection);
    EXPECT_EQ(cursor->currentSelection->GetObject().Get<ShopItem>()->item->name, "Beanie");
    input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
    // The key is held for six steps and then released for six, and the selection moves by one tile
    // in that time, from the Beanie to the Fez.
    world.Step(6);
    input->Push(eng::InputEvent::KeyUp(eng::Key::RightArrow));
    world.Step(6);
    EXPECT_EQ(cursor->currentSelection->GetObject().Get<ShopItem>()->item->name, "Fez");
    Tap(eng::Key::Space);
    EXPECT_EQ(shop->selectedItem->name, "Fez");
    EXPECT_EQ(Tile(*shop, 1)->nameText->color, palette::gold);
    // Choosing a tile sends the cursor on to the buy button, which takes some frames; a Space
    // pressed before that would not reach the button.
    world.Step(12);
    EXPECT_EQ(cursor->currentSelection.Get(), shop->itemDetails.buySelectable.Get());
    Tap(eng::Key::Space);
    EXPECT_TRUE(Items::InventoryContains<Hat>(4));
    // The Fez costs 30 * 2 = 60, so 200 - 60 = 140 remain.
    EXPECT_EQ(Purse(), 140);
}

}  // namespace
}  // namespace shop_test
