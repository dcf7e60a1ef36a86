// The shop room: two customers on free spots at different heights, the second three units left,
// each with its line; a room entered again seats new customers; a room whose spots all share one
// height or hold one customer only still seats them and never spins; the first wall of the town
// wins; each customer idles through its own copy of the customers' script.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ShopFixture.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "shop/ShopInside.h"
#include "story/CustomerNPC.h"
#include "story/NPC.h"
#include "story/OverworldAnimation.h"

namespace shop_test {
namespace {

// The tests read customers back through the static ShopInside::currentNPCs, not through the room,
// so what one visit leaves there is still visible after the fixture has moved on to another room.
class ShopInsideTest : public ShopTest {
  protected:
    // Fills in the spots and the two lines before a test calls UpdateShop, which does the seating.
    // Each call overwrites the fixture's room pointer and leaves the earlier room in the world, so
    // a test that builds several has to destroy each one itself.
    ShopInside* Room(std::vector<eng::Vec3> spots) {
        eng::Object* o = world.Create("Shop Room");
        room = o->AddBehaviour<ShopInside>();
        room->npcPos = std::move(spots);
        room->dialogues = {"Nice hats.", "Too dear!"};
        return room;
    }
    // References that come back null are skipped, so the size counts living customers; index 0 is
    // the first customer and index 1 the second as long as both are alive.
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
    // A set drops repeats, so after all the seeds its size is the number of different spots the
    // second customer has used.
    std::set<std::pair<float, float>> seconds;
    // Reseeding before each visit makes every draw repeatable, and the printed seed is enough to
    // replay a failure.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        eng::GlobalRandom().Seed(seed);
        room->UpdateShop();
        world.Step(1);
        auto customers = Customers();
        ASSERT_EQ(customers.size(), 2u) << "seed " << seed;
        const eng::Vec3 a = customers[0]->Position(), b = customers[1]->Position();
        EXPECT_NE(a.y, b.y) << "seed " << seed;
        // Undoes the shift to get back the spot that was drawn: a customer standing at (-1, 0, 0)
        // was given the spot (2, 0, 0). The exact comparison works because the coordinates are
        // small whole numbers.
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
    // Counts the whole world rather than the shared list: 24 visits that left their customers
    // behind would give 48 here.
    EXPECT_EQ(world->FindAll<customerNPC>().size(), 2u) << "each visit replaces the customers";
    // Two different second spots also mean that the first spot varies. With the first customer at
    // height 0 the second can take just (0, 1, 0); the two lower spots come up when the first
    // customer stands on the upper one.
    EXPECT_GE(seconds.size(), 2u) << "the second spot is drawn, not fixed";
}

TEST_F(ShopInsideTest, SpotsAtOneHeightOrASingleSpotStillSeatTheCustomers) {
    struct Case {
        std::vector<eng::Vec3> spots;
        size_t customers;
    };
    // Each row pairs a set of spots with the number of customers expected, going down to no spots
    // at all. A search that kept drawing until it found another height would not end on the first
    // row.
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
        // The customers are cleared before their room is destroyed, because the list is static and
        // outlives the room; each case then starts with nobody seated.
        ShopInside::RemoveNPC();
        world.Step(1);
        world.GetEngine().Destroy(&room->GetObject());
        world.Step(1);
    }
    eng::Random random(7);
    // SecondSpot takes the spots, the index already used by the first customer and the random
    // source. With no spots it yields no index; with two spots and index 0 taken, 1 is the one
    // left, whatever the seed.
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
    // The order matters: the forest comes first to show that the location is matched rather than
    // the first entry taken, and the two city entries carry different pictures so that the sprite
    // tells which of them was used.
    room->shopData = {forest, city, city2};
    eng::Object* swords = world.Create("Sword Rack");
    eng::Object* hats = world.Create("Hat Stand");
    room->sets = {{DoorState::Type::weapon, {eng::ObjectRef(swords)}},
                  {DoorState::Type::costume, {eng::ObjectRef(hats)}}};

    // Location and kind are inputs to UpdateShop, so both are set before the call.
    DoorState::currentLocation = DoorState::Location::cityShop;
    room->doorType = DoorState::Type::costume;
    room->UpdateShop();
    ASSERT_TRUE(wall->sprite);
    EXPECT_EQ(wall->sprite, eng::Sprites::Load("Rooms/Shop City"));
    EXPECT_TRUE(hats->ActiveSelf());
    EXPECT_FALSE(swords->ActiveSelf());

    // The same room is updated again with the other kind, which checks that scenery is switched
    // back on as well as off.
    room->doorType = DoorState::Type::weapon;
    room->UpdateShop();
    EXPECT_FALSE(hats->ActiveSelf());
    EXPECT_TRUE(swords->ActiveSelf());
}

// Each customer plays its own copy of the customers' script: it turns and waits whole seconds
// drawn as the actions come round, loops by the script's repeat, stays talkable throughout, and the
// loaded script keeps its authored values.
TEST_F(ShopInsideTest, EachCustomerIdlesThroughItsOwnCopyOfTheScript) {
    Room({{0, 0, 0}, {0, 1, 0}});
    eng::GlobalRandom().Seed(3);
    room->UpdateShop();
    world.Step(1);
    auto customers = world->FindAll<customerNPC>();
    ASSERT_EQ(customers.size(), 2u);
    ASSERT_TRUE(customers[0]->sequence && customers[1]->sequence);
    ASSERT_NE(customers[0]->sequence, customers[1]->sequence) << "a copy each";
    auto* script = customers[0]->GetObject().Get<OverworldAnimation>();
    // The component that plays the script must hold the very object the customer refers to;
    // otherwise the waits checked below would belong to a sequence nobody plays.
    ASSERT_TRUE(script && script->animationSequence == customers[0]->sequence);
    const auto authored = eng::GetAssets().Load<OverworldAnimationSequence>(customerNPC::kSequence);
    ASSERT_TRUE(authored);
    const size_t count = authored->sequence.size();
    // The loop counter below relies on this: with the repeat as the last action, each round ends
    // in a jump back to a lower index.
    ASSERT_EQ(authored->sequence.back().actionType, OverworldAnimationSequence::ActionType::repeat);

    auto waitsOf = [](const OverworldAnimationSequence& script) {
        std::vector<float> waits;
        for (const auto& a : script.sequence) waits.push_back(a.waitTime);
        return waits;
    };
    // Remembered before the frames run, so a wait written into the loaded script while a customer
    // plays shows up in the last check.
    const std::vector<float> authoredWaits = waitsOf(*authored);
    std::set<int> facings;
    int loops = 0, last = script->currentAction;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        world.Step(1);
        // The action index rises through a round, so a drop, say from the last action to the
        // first, counts as one loop.
        if (script->currentAction < last) ++loops;
        last = script->currentAction;
        facings.insert(static_cast<int>(customers[0]->vavoGraphics->direction));
        ASSERT_TRUE(customers[0]->GetObject().Get<NPC>()->interactable)
            << "a customer can always be spoken to";
    }
    EXPECT_GE(loops, 2) << "round and round by its repeat";
    EXPECT_GE(facings.size(), 3u) << "it looks about";
    // Indexes the customer's copy by the length of the loaded script, which relies on the copy
    // having at least as many actions. Actions other than waits are skipped, as the range of 1 to
    // 7 applies to waits alone.
    for (size_t i = 0; i < count; ++i) {
        const auto& mine = customers[0]->sequence->sequence[i];
        if (mine.actionType != OverworldAnimationSequence::ActionType::wait) continue;
        EXPECT_GE(mine.waitTime, 1);
        EXPECT_LE(mine.waitTime, 7);
        EXPECT_EQ(mine.waitTime, std::floor(mine.waitTime)) << "whole seconds";
    }
    EXPECT_EQ(waitsOf(*authored), authoredWaits) << "the loaded script is as authored";
}

}  // namespace
}  // namespace shop_test
