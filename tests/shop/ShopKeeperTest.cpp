// The shop keeper opens the screen of its shop: the grid shop of the building's kind (the general
// item shop for the battle items of zone 21 and the race items of zone 23), the dye shop for a dye
// keeper, the salon chair for a salon keeper; a missing screen template is reported, not fatal.
#include <gtest/gtest.h>

#include <optional>

#include "ShopFixture.h"
#include "overworld/DoorState.h"
#include "shop/SalonScrollUI.h"
#include "shop/Shop.h"
#include "story/ShopKeeperNPC.h"

namespace shop_test {
namespace {

using K = ShopKeeperNPC::ShopType;
using S = ShopState::Type;

TEST(ShopKeeperType, TheKeepersKindAndZoneNameTheShop) {
    struct Case {
        K keeper;
        int zone;
        std::optional<S> shop;
    };
    const Case cases[] = {
        {K::weapon, 1, S::weapons},    {K::weapon, 21, S::weapons},   {K::costume, 23, S::armour},
        {K::battleItem, 5, S::battle}, {K::battleItem, 21, S::items}, {K::battleItem, 23, S::battle},
        {K::raceItem, 5, S::race},     {K::raceItem, 23, S::items},   {K::raceItem, 21, S::race},
        {K::dyeShop, 21, S::dye},      {K::salon, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopKeeperNPC::ShopTypeFor(c.keeper, c.zone), c.shop)
            << static_cast<int>(c.keeper) << " in zone " << c.zone;
}

class ShopKeeperTest : public ShopTest {
  protected:
    ShopKeeperNPC* Keeper(K type) {
        auto* keeper = world.Create("Shop Keeper")->AddBehaviour<ShopKeeperNPC>();
        keeper->type = type;
        world.Step(1);
        return keeper;
    }
};

TEST_F(ShopKeeperTest, AWeaponKeeperOpensTheWeaponShopAndADyeKeeperTheDyeShop) {
    Keeper(K::weapon)->OpenUI();
    world.Step(2);
    EXPECT_EQ(ShopState::type, S::weapons);
    EXPECT_TRUE(world->FindFirst<Shop>());
    EXPECT_FALSE(world->FindFirst<SalonScrollUI>());
    world.GetEngine().Destroy(&world->FindFirst<Shop>()->GetObject());
    world.Step(1);

    Keeper(K::dyeShop)->OpenUI();
    world.Step(2);
    EXPECT_TRUE(world->FindFirst<SalonScrollUI>());
    EXPECT_FALSE(world->FindFirst<Shop>());
    EXPECT_TRUE(DoorState::dyeUI);
}

TEST_F(ShopKeeperTest, AKeeperWhoseScreenIsMissingSaysSoAndOpensNothing) {
    ShopKeeperNPC* keeper = Keeper(K::costume);
    keeper->shopui = "No Such Screen";
    keeper->OpenUI();
    world.Step(1);
    EXPECT_FALSE(world->FindFirst<Shop>());
    EXPECT_TRUE(world.Logged("found none, so no shop opens"));
}

}  // namespace
}  // namespace shop_test
