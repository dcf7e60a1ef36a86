// The shop room: two customers on free spots at different heights, the second three units left,
// each with its line; a room entered again seats new customers; a room whose spots all share one
// height or hold one customer only still seats them and never spins; the first wall of the town
// wins; each customer idles through its own copy of the routine.
#include <gtest/gtest.h>

#include <set>

#include "ShopFixture.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "shop/ShopInside.h"
#include "story/CustomerNPC.h"
#include "story/NPC.h"

namespace shop_test {
namespace {

class ShopInsideTest : public ShopTest {
  protected:
    ShopInside* Room(std::vector<eng::Vec3> spots) {
        eng::Object* o = world.Create("Shop Room");
        room = o->AddBehaviour<ShopInside>();
        room->npcPos = std::move(spots);
        room->dialogues = {"Nice hats.", "Too dear!"};
        return room;
    }
    std::vector<eng::Object*> Customers() {
        std::vector<eng::Object*> out;
        for (const eng::ObjectRef& o : ShopInside::currentNPCs)
            if (eng::Object* c = o.Get()) out.push_back(c);
        return out;
    }
    ShopInside* room = nullptr;
};

TEST_F(ShopInsideTest, TwoCustomersStandAtDifferentHeightsTheSecondThreeUnitsLeft) {
    Room({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}});
    std::set<std::pair<float, float>> seconds;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        eng::GlobalRandom().Seed(seed);
        room->UpdateShop();
        world.Step(1);
        auto customers = Customers();
        ASSERT_EQ(customers.size(), 2u) << "seed " << seed;
        const eng::Vec3 a = customers[0]->Position(), b = customers[1]->Position();
        EXPECT_NE(a.y, b.y) << "seed " << seed;
        const eng::Vec3 spot = b + eng::Vec3{3, 0, 0};
        EXPECT_TRUE(std::find(room->npcPos.begin(), room->npcPos.end(), spot) != room->npcPos.end());
        EXPECT_NE(spot, a);
        seconds.insert({spot.x, spot.y});
        EXPECT_EQ(customers[0]->name, "ShopNPC 1");
        EXPECT_EQ(customers[1]->name, "ShopNPC 2");
        EXPECT_EQ(customers[0]->Get<NPC>()->id, 900);
        EXPECT_EQ(customers[1]->Get<NPC>()->id, 901);
        EXPECT_FALSE(ShopInsideState::dia1.empty());
        EXPECT_FALSE(ShopInsideState::dia2.empty());
    }
    EXPECT_EQ(world->FindAll<customerNPC>().size(), 2u) << "each visit replaces the customers";
    EXPECT_GE(seconds.size(), 2u) << "the second spot is drawn, not fixed";
}

TEST_F(ShopInsideTest, SpotsAtOneHeightOrASingleSpotStillSeatTheCustomers) {
    struct Case {
        std::vector<eng::Vec3> spots;
        size_t customers;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {2, 0, 0}}, 2},  // no spot at another height: any free spot
        {{{0, 0, 0}}, 1},             // one spot: one customer
        {{}, 0},                      // none: nobody comes in
    };
    for (const Case& c : cases) {
        Room(c.spots);
        room->UpdateShop();
        world.Step(1);
        EXPECT_EQ(Customers().size(), c.customers) << c.spots.size() << " spots";
        ShopInside::RemoveNPC();
        world.Step(1);
        world.GetEngine().Destroy(&room->GetObject());
        world.Step(1);
    }
    eng::Random random(7);
    EXPECT_FALSE(ShopInside::SecondSpot({}, 0, random));
    EXPECT_EQ(ShopInside::SecondSpot({{1, 0, 0}, {4, 2, 0}}, 0, random), 1u);
}

TEST_F(ShopInsideTest, TheFirstWallOfTheTownWinsAndOnlyTheKindsSceneryShows) {
    Room({{0, 0, 0}, {0, 1, 0}});
    auto* wall = world.Create("Backdrop")->AddBehaviour<eng::SpriteRenderer>();
    room->background = eng::Ref<eng::SpriteRenderer>(wall);
    ShopInside::ShopData forest, city, city2;
    forest.location = DoorState::Location::forestShop;
    forest.background.path = "Rooms/Shop Forest";
    city.location = DoorState::Location::cityShop;
    city.background.path = "Rooms/Shop City";
    city2.location = DoorState::Location::cityShop;
    city2.background.path = "Rooms/Shop Lagoon";
    room->shopData = {forest, city, city2};
    eng::Object* swords = world.Create("Sword Rack");
    eng::Object* hats = world.Create("Hat Stand");
    room->sets = {{DoorState::Type::weapon, {eng::ObjectRef(swords)}},
                  {DoorState::Type::costume, {eng::ObjectRef(hats)}}};

    DoorState::currentLocation = DoorState::Location::cityShop;
    room->doorType = DoorState::Type::costume;
    room->UpdateShop();
    ASSERT_TRUE(wall->sprite);
    EXPECT_EQ(wall->sprite, eng::Sprites::Load("Rooms/Shop City"));
    EXPECT_TRUE(hats->ActiveSelf());
    EXPECT_FALSE(swords->ActiveSelf());

    room->doorType = DoorState::Type::weapon;
    room->UpdateShop();
    EXPECT_FALSE(hats->ActiveSelf());
    EXPECT_TRUE(swords->ActiveSelf());
}

TEST_F(ShopInsideTest, EachCustomerIdlesThroughItsOwnCopyOfTheRoutine) {
    Room({{0, 0, 0}, {0, 1, 0}});
    eng::GlobalRandom().Seed(3);
    room->UpdateShop();
    world.Step(1);
    auto customers = world->FindAll<customerNPC>();
    ASSERT_EQ(customers.size(), 2u);
    customers[0]->sequence[0].waitTime = 99;
    EXPECT_NE(customers[1]->sequence[0].waitTime, 99);
    const auto fresh = customerNPC::DefaultSequence();
    EXPECT_EQ(fresh[0].waitTime, 2) << "the template's routine is untouched";
    EXPECT_EQ(fresh[2].waitTime, 3);
    for (int i = 0; i < 200; ++i) customerNPC::Vary(customers[1]->sequence[0]);
    EXPECT_GE(customers[1]->sequence[0].waitTime, 1);
    EXPECT_LE(customers[1]->sequence[0].waitTime, 7);
}

}  // namespace
}  // namespace shop_test
