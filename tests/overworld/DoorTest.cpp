// Doors on a hand-made map: the poll, the one entry per visit, the doorway nudge after a load, the
// return point every kind of door writes, the shop keeper's id, and the door plan against the
// world plan's table.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "OverworldFixture.h"
#include "engine/core/Scene.h"
#include "overworld/Door.h"
#include "overworld/DoorPlan.h"
#include "overworld/DoorProps.h"
#include "overworld/SmoothFollowHardBoundaries.h"

namespace overworld_test {
namespace {

// Doors are built by hand on the map and either found by their own poll or entered directly
// through EnterDoor(). The results are read from the door's inside flag and from statics: the
// return point, the room exit, the current location and the transition state. Tests that want an
// entry call Settle() first, because a doorway pushes the duck away during the first second.
class DoorTest : public OverworldTest {
  protected:
    // Tests count log lines, so lines left by an earlier test must not be included.
    DoorTest() { eng::Log::ClearRecent(); }
    // The object stays inactive until its position, location and type are set, so the door does
    // not wake with default values.
    Door* MakeDoor(eng::Vec2 at, Door::Location location, Door::Type type = Door::Type::notApplicable) {
        eng::Object* o = world.Create("Door");
        o->SetActive(false);
        o->SetPosition(eng::Vec3(at, 0));
        Door* door = o->AddBehaviour<Door>();
        door->location = location;
        door->buildingType = type;
        o->SetActive(true);
        world.Step(1);
        return door;
    }
    // Past the first second after the load, when a doorway no longer nudges the duck.
    void Settle() { world.StepSeconds(1.1f); }
};

TEST_F(DoorTest, ADoorFiresOncePerVisitOnItsElevenFramePoll) {
    // The map stays loaded behind the door: the arena scene is taken out for this test.
    struct PutBack {
        // The destructor puts the scene back even when a failed ASSERT returns from the test
        // early, so later tests still find the arena.
        std::optional<eng::SceneInfo> info = eng::SceneRegistry::Get().Remove("Arena");
        ~PutBack() {
            if (info) eng::SceneRegistry::Get().Add(info->name, info->buildIndex, info->build);
        }
    } putBack;
    Duck({0, 0});
    Settle();
    Door* door = MakeDoor({0, 3}, Door::Location::arena);
    duck->TeleportToPosition({0, 3}, false);
    int frames = 0;
    // The limit of 20 frames ends the loop if the door never fires; the stricter bound of 11 is
    // checked afterwards.
    while (!door->inside && frames < 20) {
        world.Step(1);
        ++frames;
    }
    ASSERT_TRUE(door->inside);
    EXPECT_LE(frames, 11) << "the poll looks once every eleven frames";
    EXPECT_EQ(Door::sceneChangeSaveFixPos, eng::Vec3(0, 2.5f, 0));
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 300));

    // Still standing in the doorway: no second entry.
    Door::sceneChangeSaveFixPos = {9, 9, 0};
    world.Step(40);
    EXPECT_EQ(Door::sceneChangeSaveFixPos, eng::Vec3(9, 9, 0));

    // Out of the box and back in again: a new visit.
    duck->TeleportToPosition({0, 1}, false);
    // Twelve frames are one more than the poll interval, so the door is sure to look at least
    // once.
    world.Step(12);
    EXPECT_FALSE(door->inside);
    EXPECT_EQ(door->i, 0);
    duck->TeleportToPosition({0, 3}, false);
    world.Step(12);
    EXPECT_TRUE(door->inside);
    EXPECT_EQ(Door::sceneChangeSaveFixPos, eng::Vec3(0, 2.5f, 0));
}

// Settle() is left out on purpose, so the poll falls within the first second. The duck moves from
// y 5 to 4.5, and the return point keeps its zero value because nothing was entered.
TEST_F(DoorTest, WakingInADoorwayMovesTheDuckDownInsteadOfEntering) {
    Fill("Path", {0, 4}, {0, 5});
    Duck({0, 5});
    Door* door = MakeDoor({0, 5}, Door::Location::castleRoom);
    world.Step(12);
    EXPECT_FALSE(door->inside);
    EXPECT_FALSE(Transition::isTransitioning);
    EXPECT_EQ(At(), eng::Vec2(0, 4.5f));
    EXPECT_EQ(Logged("Starting scene inside doorway so moving duck down"), 1);
    EXPECT_EQ(Door::sceneChangeSaveFixPos, eng::Vec3(0, 0, 0));
}

// The duck stands at (6.2, 2.1), off the door's centre, yet the return point is (6, 1.5): it comes
// from the door's position, half a unit down, and not from the duck's. Room doors also record the
// exit and the location.
TEST_F(DoorTest, EveryKindOfDoorWritesTheReturnPointBelowIt) {
    struct Case {
        Door::Location location;
        bool room;
    };
    const Case cases[] = {{Door::Location::forestShop, true},  {Door::Location::cityShop, true},
                          {Door::Location::castleRoom, true},  {Door::Location::beginnerTraining, true},
                          {Door::Location::proTraining, true}, {Door::Location::arcade, false},
                          {Door::Location::salon, false},      {Door::Location::arena, false}};
    Duck({0, 0});
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.location));
        // The previous row leaves a transition running, and a door refuses entry during one.
        // Resetting the door state also brings back the default room exit that the scene doors are
        // checked against.
        Transition::Reset();
        DoorState::Reset();
        Door* door = MakeDoor({6, 2}, c.location);
        duck->GetObject().SetPosition({6.2f, 2.1f, 0});
        // EnterDoor() is called without the poll, so the duck is handed over by hand.
        door->vavo = &duck->GetObject();
        door->EnterDoor();
        EXPECT_TRUE(door->inside);
        EXPECT_EQ(Door::sceneChangeSaveFixPos, eng::Vec3(6, 1.5f, 0));
        if (c.room) {
            EXPECT_EQ(Door::entrancePosition, eng::Vec3(6, 1.5f, 0));
            EXPECT_EQ(Door::currentLocation, c.location);
            EXPECT_EQ(Transition::overworldPosition.y, -20) << "rooms are entered at y -20";
        } else {
            EXPECT_EQ(Door::entrancePosition, eng::Vec3(-1, 138.5f, 0))
                << "scene doors leave the room exit alone";
        }
        EXPECT_EQ(Door::salonScene, c.location == Door::Location::salon);
        // Removed at once, because the next row puts its door on the same spot and steps a frame.
        world->DestroyImmediate(&door->GetObject());
    }
}

// If the refused door wrote its statics before checking for the transition, the duck would later
// come out at the wrong building. Its inside flag stays false, which lets a later poll try again.
TEST_F(DoorTest, ADoorEnteredDuringATransitionKeepsTheReturnPointOfTheDoorInUse) {
    Duck({0, 0});
    Settle();
    Door* first = MakeDoor({0, 3}, Door::Location::grasslandShop, Door::Type::weapon);
    Door* second = MakeDoor({8, 3}, Door::Location::castleRoom);
    duck->GetObject().SetPosition({0, 3, 0});
    first->vavo = &duck->GetObject();
    first->EnterDoor();
    ASSERT_TRUE(Transition::isTransitioning);
    duck->GetObject().SetPosition({8, 3, 0});
    second->vavo = &duck->GetObject();
    second->EnterDoor();
    EXPECT_FALSE(second->inside) << "it tries again on a later poll";
    EXPECT_EQ(Door::sceneChangeSaveFixPos, eng::Vec3(0, 2.5f, 0));
    EXPECT_EQ(Door::entrancePosition, eng::Vec3(0, 2.5f, 0));
    EXPECT_EQ(Door::currentLocation, Door::Location::grasslandShop);
}

// The exit triggers somewhere above y -17 and no higher than -16.5. Leaving also switches off the
// camera's dojo area, which the test had enabled.
TEST_F(DoorTest, WalkingUpOutOfTheDojoLeavesByTheBackDoor) {
    Duck({0, 0});
    Settle();
    eng::Object* cam = world->FindWithTag("MainCamera");
    auto* camera = cam->AddBehaviour<SmoothFollowHardBoundaries>();
    camera->cityDojo.position = {-78, -18.3f, -20};
    camera->cityDojo.enabled = true;
    SmoothFollowHardBoundaries::instance = camera;
    world.Create("Back Exit")->AddBehaviour<BackExit>();
    duck->GetObject().SetPosition({-78, -17, 0});
    world.Step(2);
    EXPECT_FALSE(Transition::isTransitioning) << "below the back door the duck stays in";
    duck->GetObject().SetPosition({-78, -16.5f, 0});
    world.Step(2);
    ASSERT_TRUE(Transition::isTransitioning);
    EXPECT_EQ(Transition::overworldPosition, eng::Vec2(-1, 144.5f));
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 300));
    EXPECT_FALSE(camera->cityDojo.enabled);
    // The static would otherwise keep referring to a camera from this test's world.
    SmoothFollowHardBoundaries::instance = {};
}

TEST(DoorKeeper, TheKeeperIdFollowsTheShopTheZoneAndTheBag) {
    using T = Door::Type;
    struct Case {
        T type;
        int zone;
        bool ownsHatOrCostume;
        int id;
    };
    // Ids 116 to 120 follow the shop type. The exceptions are the dye shop in zone 23, which gives
    // 163 when no hat or costume is owned, and id 168 for race items in zone 23 and battle items
    // in zone 21. The last two rows swap those zones and get the usual ids.
    const Case cases[] = {{T::weapon, 3, false, 116},     {T::costume, 5, true, 117},
                          {T::battleItem, 3, true, 118},  {T::raceItem, 5, true, 119},
                          {T::dyeShop, 23, true, 120},    {T::dyeShop, 23, false, 163},
                          {T::raceItem, 23, true, 168},   {T::battleItem, 21, false, 168},
                          {T::battleItem, 23, true, 118}, {T::raceItem, 21, true, 119}};
    for (const Case& c : cases)
        EXPECT_EQ(Door::KeeperId(c.type, c.zone, c.ownsHatOrCostume), c.id)
            << static_cast<int>(c.type) << " in zone " << c.zone;
}

// Entries are compared by index, so the order of the two tables matters as well as their content.
// The size assertion comes first to keep the indexing in range.
TEST(DoorPlanTable, MatchesTheWorldPlansDoors) {
    std::ifstream file(std::string(DUCK_SOURCE_DIR) + "/assets/World/doors.json");
    ASSERT_TRUE(file);
    const nlohmann::json plan = nlohmann::json::parse(file);
    ASSERT_EQ(plan["doors"].size(), doors::Plan().size());
    for (size_t n = 0; n < doors::Plan().size(); ++n) {
        const auto& want = plan["doors"][n];
        const doors::DoorPlacement& got = doors::Plan()[n];
        SCOPED_TRACE(got.id);
        EXPECT_EQ(want["id"].get<std::string>(), got.id);
        EXPECT_EQ(want["zone"].get<int>(), got.zone);
        EXPECT_EQ(want["position"][0].get<float>(), got.position.x);
        EXPECT_EQ(want["position"][1].get<float>(), got.position.y);
        // Enums are compared as numbers, so reordering Location or Type breaks the match with the
        // plan.
        EXPECT_EQ(want["locationValue"].get<int>(), static_cast<int>(got.location));
        EXPECT_EQ(want["buildingTypeValue"].get<int>(), static_cast<int>(got.buildingType));
        // The plan may omit this key, which then counts as false.
        EXPECT_EQ(want.value("setTrainingsHere", false), got.setTrainingsHere);
        if (got.location == Door::Location::beginnerTraining) EXPECT_NE(std::string(got.left), "");
    }
}

}  // namespace
}  // namespace overworld_test
