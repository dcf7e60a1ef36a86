// The grid shop's rules: which goods a shop of each kind lists for the duck's level, their order,
// where the tiles stand, the prices shown and charged, and what the buy button says.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "shop/ShopListing.h"

namespace shop_test {
namespace {

class ShopListingTest : public ShopTest {
  protected:
    // File names and item names differ here: the file Potion holds the Bread and the file Key
    // holds the Potion, so expected lists go by the name inside the JSON. The Photo is a quest
    // item and appears in none of the lists.
    ShopListingTest() {
        Piece("Weapon", 1, "Stick", 50, 30);
        Piece("Weapon", 2, "Spoon", 40, 0, R"(, "availableToBuy": false)");
        Piece("Hat", 3, "Beanie", 40);
        Piece("Costume", 3, "Hoodie", 60);
        Item("Potion", R"({"kind": "Consumable", "id": 6, "name": "Bread", "price": 10, "type": 0})");
        Item("Banana", R"({"kind": "Consumable", "id": 4, "name": "Banana", "price": 30, "type": 1})");
        Item("Key", R"({"kind": "Consumable", "id": 11, "name": "Potion", "price": 20, "type": 2})");
        Item("Photo", R"({"kind": "QuestItem", "id": 7, "name": "Photo"})");
    }
    // Runs the listing rule on the whole catalogue without opening a screen. Names keep the
    // returned order, so comparing the lists checks order as well as content.
    std::vector<std::string> Listed(ShopState::Type type, float average) {
        std::vector<std::string> out;
        for (const auto& item : shop_listing::Listed(type, average, Items::items()))
            out.push_back(item->name);
        return out;
    }
};

using List = std::vector<std::string>;

TEST_F(ShopListingTest, AnItemIsListedOnceTheAverageLevelReachesItsShopLevelLessTwenty) {
    EXPECT_EQ(Listed(ShopState::Type::weapons, 10.0f), List{"Stick"});
    // The Stick's shop level is 30, so the threshold is 30 - 20 = 10. An average of 9.875 falls
    // short, which shows that the fraction is kept and not rounded up to 10.
    EXPECT_EQ(Listed(ShopState::Type::weapons, 9.875f), List{}) << "the Stick needs level 10";
    // The Spoon has shop level 0, so its level would admit it; availableToBuy being false keeps it
    // out.
    EXPECT_EQ(Listed(ShopState::Type::weapons, 99), List{"Stick"}) << "the Spoon is not for sale";
}

TEST_F(ShopListingTest, EachKindOfShopKeepsItsOwnGoods) {
    struct Row {
        ShopState::Type type;
        // Average level 10 is the lowest that still lists the Stick. The general item shop takes
        // consumables of all three types used here, 30, 20 and 10 in price, while the battle and
        // race shops take one type each.
        List names;
    } rows[] = {
        {ShopState::Type::weapons, {"Stick"}},
        {ShopState::Type::battle, {"Bread"}},
        {ShopState::Type::race, {"Banana"}},
        {ShopState::Type::armour, {"Hoodie", "Beanie"}},
        {ShopState::Type::items, {"Banana", "Potion", "Bread"}},
        {ShopState::Type::dye, {}},
        {ShopState::Type::salon, {}},
    };
    for (const Row& row : rows) EXPECT_EQ(Listed(row.type, 10), row.names) << static_cast<int>(row.type);
    EXPECT_EQ(shop_listing::Title(ShopState::Type::armour), "<sprite=4> HAT & COSTUME SHOP");
    EXPECT_EQ(shop_listing::Title(ShopState::Type::items), "<sprite=3> ITEMS SHOP");
    // Kinds without a grid shop have no title, so a caller must check the result before using it.
    EXPECT_FALSE(shop_listing::Title(ShopState::Type::dye));
}

TEST_F(ShopListingTest, GoodsGoDearestFirstAndEqualPricesKeepTheirOrder) {
    auto listed = shop_listing::Listed(ShopState::Type::items, 10, Items::items());
    // Putting a 20 in front of the 30 means the list no longer arrives in order and Ordered has to
    // sort it: 20, 30, 20, 10 becomes 30, 20, 20, 10.
    listed.insert(listed.begin(), Items::GetItem<Consumable>(11));  // a second item of price 20
    List order;
    for (const auto& item : shop_listing::Ordered(listed)) order.push_back(item->name);
    EXPECT_EQ(order, (List{"Banana", "Potion", "Potion", "Bread"}));
}

TEST_F(ShopListingTest, TilesStandFourToARowEachRowShiftedLeft) {
    // A column adds 190 to x; a row takes 25 from x and 300 from y. Tile 5 is row 1, column 1: 190
    // - 25 = 165 and -300. Tile 8 starts row 2, at -50 and -600.
    const eng::Vec2 expected[] = {{0, 0}, {190, 0}, {380, 0}, {570, 0}, {-25, -300}, {165, -300}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shop_listing::TilePosition(i), expected[i]) << i;
    EXPECT_EQ(shop_listing::TilePosition(8), eng::Vec2(-50, -600));
}

TEST_F(ShopListingTest, PricesAreTwiceTheCatalogueAndTheButtonSaysWhyItCannotBuy) {
    Items::ShopItem item;
    item.price = 150;
    EXPECT_EQ(shop_listing::Price(item), 300);
    // The arguments are the coins held, the price charged and the stock left. Coins equal to the
    // price are enough.
    EXPECT_EQ(shop_listing::ButtonLabel(300, 300, 1), "BUY");
    EXPECT_EQ(shop_listing::ButtonLabel(299, 300, 1), "TOO EXPENSIVE");
    // Both reasons hold here, 299 coins against 300 and nothing in stock, and the stock decides
    // the label.
    EXPECT_EQ(shop_listing::ButtonLabel(299, 300, 0), "OUT OF STOCK") << "the last reason that applies wins";
    EXPECT_EQ(shop_listing::StockText(3), "3 in stock");
    EXPECT_EQ(shop_listing::Plus(12.5f), "+12.5");
    // A whole number is written without a decimal part, while 12.5 keeps its one decimal.
    EXPECT_EQ(shop_listing::Plus(12.0f), "+12");
}

}  // namespace
}  // namespace shop_test
