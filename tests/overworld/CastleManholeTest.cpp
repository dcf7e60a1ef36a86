// Castle Plume's doors and chest, and the manholes: keys used once, a chest paying once per door
// even across a reload, and where each manhole leads on either route.
#include <string>

#include "OverworldFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorState.h"
#include "overworld/Manhole.h"
#include "overworld/OverworldState.h"
#include "overworld/props/Castle.h"
#include "profile/Items.h"

namespace overworld_test {
namespace {

class CastleTest : public OverworldTest {
  protected:
    // Built inactive so that id, leaf and mask are in place before the door wakes. The step at the
    // end lets it read the profile, so the caller gets a door already showing its saved state.
    CastleDoor* MakeDoor(int id, eng::Vec2 at) {
        eng::Object* o = world.Create("Castle Door");
        o->SetActive(false);
        o->SetPosition(eng::Vec3(at, 0));
        auto* d = o->AddBehaviour<CastleDoor>();
        d->id = id;
        d->door = eng::ObjectRef(world.Create("Leaf", o));
        d->mask = eng::ObjectRef(world.Create("Mask", o));
        o->SetActive(true);
        world.Step(1);
        return d;
    }
    // Unlike MakeDoor this does not step the world, so the caller decides when the chest has its
    // first frame. The closed and open sprites have different names, which Sprite compares.
    CastleChest* MakeChest() {
        eng::Object* o = world.Create("Castle Chest");
        o->SetActive(false);
        o->SetPosition({0, 1, 0});
        o->AddBehaviour<eng::SpriteRenderer>();
        auto* c = o->AddBehaviour<CastleChest>();
        c->chests = CastleChest::Plan();
        c->closed = eng::SpriteRef("Rooms/Props/Chest");
        c->open = eng::SpriteRef("Rooms/Props/Chest Open");
        o->SetActive(true);
        return c;
    }
    // Gives an empty name when the renderer or its sprite is missing, so a comparison fails
    // instead of crashing.
    static std::string Sprite(const CastleChest& c) {
        auto* r = c.GetObject().Get<eng::SpriteRenderer>();
        return r && r->sprite ? r->sprite->name : "";
    }
    // The profile written to its stored form and read back, as a restart would.
    static void Reload() {
        auto loaded = SaveData::SaveProfile::FromJson(SaveData::currentSaveProfile.ToJson(), "test");
        ASSERT_TRUE(loaded.has_value());
        SaveData::currentSaveProfile = *loaded;
    }
    // Drops a running wipe by hand instead of playing it to its end, so that the test stays in
    // this world and the next chest finds no transition in progress.
    static void EndTransition() {
        Transition::isTransitioning = false;
        Transition::targetScene.clear();
        if (eng::Object* o = Transition::transitionObject.Get()) eng::Destroy(o);
    }
};

TEST_F(CastleTest, ADoorTakesOneKeyAndAnOpenedDoorStandsOpenFromTheFirstFrame) {
    Duck({5, 0});
    CastleDoor* door = MakeDoor(1, {0, 0});
    EXPECT_FALSE(door->IsOpen());
    duck->GetObject().SetPosition({0.1f, 0.1f, 0});
    world.Step(1);
    EXPECT_FALSE(door->IsOpen()) << "no key, no door";

    // Two keys, so that a door which used up all of them could be told from one that uses a single
    // key.
    Items::AddToInventory<QuestItem>(CastleDoor::kKey);
    Items::AddToInventory<QuestItem>(CastleDoor::kKey);
    world.Step(1);
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(Items::GetCountInInventory<QuestItem>(CastleDoor::kKey), 1) << "one of the two keys is used";
    world.StepSeconds(0.6f);
    EXPECT_EQ(door->door.Get()->LocalPosition(), door->openPosition)
        << "the leaf slides open in half a second";
    EXPECT_TRUE(door->mask.Get()->ActiveSelf());

    // A new object with the same id at another place: its open state can only have come from what
    // the first door recorded. Door 2 has no such record and starts shut, at 0.
    CastleDoor* again = MakeDoor(1, {8, 0});
    EXPECT_EQ(again->i, 1.0f) << "a door opened before stands open at once";
    CastleDoor* other = MakeDoor(2, {12, 0});
    EXPECT_EQ(other->i, 0.0f);
}

TEST_F(CastleTest, TheChestPaysEachDoorsPrizesOnceEvenAcrossAReload) {
    Duck({0, 0.5f});
    // Tells the chest which door the duck came in by; it picks both the prize list and the flag
    // that marks that list as paid.
    DoorState::castleChestId = 1;
    CastleChest* chest = MakeChest();
    world.Step(1);
    EXPECT_TRUE(SaveData::currentSaveProfile.castleChestsOpen[1]);
    EXPECT_EQ(Transition::targetScene, "Prize");
    ASSERT_EQ(OverworldState::currentPrizes.size(), 2u);
    EXPECT_EQ(OverworldState::currentPrizes[1].itemId, 30) << "door 1's list";
    EXPECT_EQ(Sprite(*chest), "Rooms/Props/Chest") << "the lid stays shut while the wipe runs";
    EndTransition();
    eng::Destroy(&chest->GetObject());
    world.Step(1);

    Reload();
    // Emptied so that anything found here afterwards must have come from the new chest.
    OverworldState::currentPrizes.clear();
    chest = MakeChest();
    world.Step(2);
    EXPECT_TRUE(OverworldState::currentPrizes.empty()) << "door 1's prizes were taken";
    EXPECT_FALSE(Transition::isTransitioning);
    EXPECT_EQ(Sprite(*chest), "Rooms/Props/Chest Open");
    eng::Destroy(&chest->GetObject());
    world.Step(1);

    // Door 1's payment must not close the chest for door 0, whose flag is still unset and whose
    // first prize is 300.
    DoorState::castleChestId = 0;  // in through another door
    chest = MakeChest();
    world.Step(1);
    EXPECT_TRUE(SaveData::currentSaveProfile.castleChestsOpen[0]);
    EXPECT_EQ(OverworldState::currentPrizes.front().amount, 300);
}

TEST_F(CastleTest, AChestReachedDuringAnotherWipeWaitsInsteadOfLosingItsPrizes) {
    Duck({0, 0.5f});
    DoorState::castleChestId = 2;
    Transition::isTransitioning = true;  // the wipe into the room still runs
    Transition::targetScene = "";
    CastleChest* chest = MakeChest();
    world.Step(3);
    // Neither the flag nor the opening may be set while the other wipe runs. If the chest were
    // marked as paid now, the prizes could not be given once the wipe is over.
    EXPECT_FALSE(SaveData::currentSaveProfile.castleChestsOpen[2]);
    EXPECT_FALSE(chest->opening);
    Transition::isTransitioning = false;
    world.Step(1);
    EXPECT_TRUE(SaveData::currentSaveProfile.castleChestsOpen[2]);
    EXPECT_EQ(Transition::targetScene, "Prize");
    EXPECT_EQ(OverworldState::currentPrizes.size(), 3u);
}

TEST_F(CastleTest, AProfileWithTooFewCastleFlagsIsReadSafely) {
    // Both lists are now shorter than id 2 needs. The door must read a missing flag as shut, and
    // the chest must add its entry before setting it, since at(2) throws when there is none.
    SaveData::currentSaveProfile.castleDoorsOpen.clear();
    SaveData::currentSaveProfile.castleChestsOpen.clear();
    Duck({0, 0.5f});
    DoorState::castleChestId = 2;
    MakeChest();
    CastleDoor* door = MakeDoor(2, {9, 9});
    world.Step(1);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_TRUE(SaveData::currentSaveProfile.castleChestsOpen.at(2));
}

class ManholeTest : public OverworldTest {
  protected:
    // The target is set while the object is inactive, so the manhole never wakes with an unset
    // destination.
    Manhole* MakeManhole(eng::Vec2 at, eng::Vec2 to, bool quick = true) {
        eng::Object* o = world.Create("Manhole");
        o->SetActive(false);
        o->SetPosition(eng::Vec3(at, 0));
        auto* m = o->AddBehaviour<Manhole>();
        m->teleportLocation = to;
        m->quickTeleport = quick;
        o->SetActive(true);
        return m;
    }
};

TEST_F(ManholeTest, EachManholeLeadsToItsOwnPlaceAndRegistersItsTile) {
    Duck({0, 0});
    Manhole* practice = MakeManhole({-4, -15}, {4, -15});
    MakeManhole({2, 0}, {-30, 124});
    world.Step(2);
    EXPECT_EQ(duck->manholeLocations.size(), 2u);
    EXPECT_FALSE(Transition::isTransitioning) << "the duck stands on neither";
    // Slightly off the manhole's centre at (2, 0), since standing on its tile is enough. The
    // destination shows that this manhole answered and not the other one.
    duck->GetObject().SetPosition({2.2f, 0.1f, 0});
    world.Step(1);
    EXPECT_TRUE(Transition::toOverworldPosition);
    EXPECT_EQ(Transition::overworldPosition, eng::Vec2(-30, 124));
    Transition::Reset();
    duck->stopped = false;  // the wipe held it
    // With the first transition cleared and the duck released, the other manhole must set its own
    // destination.
    duck->GetObject().SetPosition({-4, -15, 0});
    world.Step(1);
    EXPECT_EQ(Transition::overworldPosition, practice->teleportLocation);
}

TEST_F(ManholeTest, ACaveExitIgnoresADuckWithoutTheLanternPick) {
    Duck({0, 0});
    Manhole* exit = MakeManhole({0, 0}, {-30, 124});
    // Set after activation but before the first step, so the manhole's first frame already sees
    // it.
    exit->caveExit = true;
    world.Step(2);
    EXPECT_FALSE(Transition::isTransitioning);
    // The duck has not moved since the start, so the weapon alone makes the difference.
    Items::AddToInventory<Weapon>(Manhole::kCaveExitWeapon);
    world.Step(1);
    EXPECT_EQ(Transition::overworldPosition, eng::Vec2(-30, 124));
}

TEST_F(ManholeTest, TheTownManholesShowTheRoutesSideAndOpenOnceTheDuckReachesWaterfallTown) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left route" : "right route");
        auto& p = SaveData::currentSaveProfile;
        // Both routes run in one test and share the profile. A new one clears the reached flag
        // from the first round, which would otherwise open the manholes from the start.
        p = SaveData::SaveProfile();
        p.completedTutorial = true;
        p.wentLeft = left;
        // Y 29 is still short of Waterfall Town; the move to 30.5 below crosses into it.
        Duck({0, 29});
        eng::Object* o = world.Create("Manhole Teleports");
        auto* t = o->AddBehaviour<ManholeTeleports>();
        t->battle = eng::ObjectRef(world.Create("Battle Side", o));
        t->race = eng::ObjectRef(world.Create("Race Side", o));
        Manhole* battle = MakeManhole({-44, 4}, {-10, 42});
        Manhole* race = MakeManhole({44, 4}, {8, 42});
        // Both manholes are handed over before the first step, so they can be shut before the duck
        // could use either.
        t->battleTownManhole = battle;
        t->raceTownManhole = race;
        world.Step(2);
        EXPECT_EQ(t->battle.Get()->ActiveSelf(), left);
        EXPECT_EQ(t->race.Get()->ActiveSelf(), !left);
        // Both are shut at first, whichever route was taken; the route so far decides only which
        // side is shown.
        EXPECT_FALSE(battle->Enabled());
        EXPECT_FALSE(race->Enabled());
        EXPECT_FALSE(duck->TileIsManhole({-44, 4, 0})) << "shut until Waterfall Town";

        duck->GetObject().SetPosition({0, 30.5f, 0});
        world.Step(1);
        EXPECT_TRUE(p.reachedWaterfallTown);
        EXPECT_TRUE(battle->Enabled() && race->Enabled());
        // On the left route the tile at x -44 must now count as a manhole, on the right route the
        // one at x 44. While shut, the tile at -44 was not one.
        EXPECT_TRUE(duck->TileIsManhole({left ? -44.0f : 44.0f, 4, 0}));
        duck->GetObject().SetPosition(left ? eng::Vec3(-44, 4, 0) : eng::Vec3(44, 4, 0));
        world.Step(1);
        EXPECT_EQ(Transition::overworldPosition, left ? eng::Vec2(-10, 42) : eng::Vec2(8, 42));
        Transition::Reset();
        // The duck goes too, because the next round makes its own. The step lets the removal take
        // effect first, so nothing from this route is left to answer.
        for (eng::Object* x : {o, &battle->GetObject(), &race->GetObject(), &duck->GetObject()})
            eng::Destroy(x);
        world.Step(1);
    }
}

}  // namespace
}  // namespace overworld_test
