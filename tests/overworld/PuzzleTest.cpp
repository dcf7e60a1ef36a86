// The rock field and the zen garden on a small fixture: pushes into walls, rocks and death spots,
// the keeper's reset, the sand's raking rules and the zen keeper's boxed-in test.
#include <memory>

#include "OverworldFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/MapZones.h"
#include "overworld/props/PuzzleRock.h"
#include "overworld/props/ZenSand.h"
#include "engine/data/AssetStore.h"
#include "story/NPC.h"
#include "story/PuzzlePlacement.h"
#include "story/BigDialogue.h"
#include "story/BigDialogueState.h"
#include "story/Dialogue.h"
#include "story/RockPushVavo.h"
#include "story/ZenGardenVavo.h"

namespace overworld_test {
namespace {

// Builds the puzzles by hand from single blocks and rocks. A test calls InZone first, then places
// its rocks or sand, then the duck, and drives it with Tap.
class PuzzleTest : public OverworldTest {
  protected:
    // InZone replaces the zone list, which is static and outlives the test's world, so it is
    // refreshed here for the tests that follow.
    ~PuzzleTest() override { MapZones::RefreshMapZones(); }

    // Installs a one-zone list and also sets currentZone directly, so the zone counts at once
    // without a frame spent finding it. The tests use 31 where rocks may move and 30 where they
    // may not.
    void InZone(int id) {
        auto zone = std::make_shared<MapZoneData>();
        zone->id = id;
        zone->areaName = "Zone " + std::to_string(id);
        zone->mapAreas = {{{0, 0}, {300, 400}}};
        MapZones::SetMapZones({zone});
        eng::Object* o = world.Create("Map Zones");
        auto* z = o->AddBehaviour<MapZones>();
        z->currentZone = zone;
    }
    PuzzleRock* Rock(eng::Vec2 at) {
        eng::Object* o = Block(at);
        o->name = "Rock";
        return o->AddBehaviour<PuzzleRock>();
    }
    static eng::AssetPtr<Dialogue> Lines(const char* text) {
        auto d = std::make_shared<Dialogue>();
        d->messages = {text};
        return d;
    }
    // One direction move: pressed for a frame, then let go.
    void Tap(eng::Key key) {
        // A tap costs two frames and returns while the walk or push it started may still be under
        // way, so callers step on or wait before checking where things ended.
        Press(key);
        world.Step(1);
        Release(key);
        world.Step(1);
    }
    void CloseBox() {
        if (BigDialogue* box = BigDialogue::instance.Get()) box->Close();
        // The flag is cleared even when no box exists, because the rescue test sets it by hand.
        BigDialogueState::showing = false;
    }
    // Everything but the camera goes, for the next case of a table.
    void ClearScene() {
        // The Map Zones object is a root and goes too, so each case has to call InZone and build
        // its duck again afterwards. The step lets the destruction go through before the static
        // state is reset, so nothing the dying objects still write survives into the next case.
        for (eng::Object* o : world.GetEngine().SceneRoots())
            if (o->name != "Main Camera") eng::Destroy(o);
        world.Step(1);
        eng::StateResets::ResetAll();
    }
    // This overload hides the fixture's own At(), which is why the tests spell out
    // OverworldTest::At() for the duck.
    static eng::Vec2 At(const PuzzleRock* r) { return r->GetObject().Position().xy(); }
};

TEST_F(PuzzleTest, WalkingAgainstARockBumpsAndTheRockGlidesOneCellThenTheDuckFollows) {
    InZone(31);
    PuzzleRock* rock = Rock({1, 0});
    Duck({0, 0});
    Tap(eng::Key::D);
    EXPECT_EQ(OverworldTest::At(), eng::Vec2(0, 0)) << "the duck bumps";
    // The push sets the rock's target at once while its position catches up over the next frames,
    // so the target can be checked straight after the tap.
    EXPECT_EQ(rock->targetPosition.xy(), eng::Vec2(2, 0));
    EXPECT_GE(Logged("PUSH"), 1);
    world.Step(3);
    EXPECT_GT(At(rock).x, 1.2f) << "it glides rather than jumps";
    EXPECT_LT(At(rock).x, 2.0f);
    world.Step(60);
    EXPECT_NEAR(At(rock).x, 2, 0.01f);
    Tap(eng::Key::D);
    ASSERT_TRUE(world.StepUntil([&] { return OverworldTest::At() == eng::Vec2(1, 0); }, 120))
        << "the next move enters the freed cell";
}

TEST_F(PuzzleTest, APushUpMovesTheRockOneRow) {
    InZone(31);
    PuzzleRock* rock = Rock({0, 0.5f});
    Duck({0, 0});
    Tap(eng::Key::W);
    world.Step(60);
    // Rows are half a unit apart, so one push up takes the rock from 0.5 to 1.0, not to 1.5.
    EXPECT_NEAR(At(rock).y, 1.0f, 0.01f);
    EXPECT_NEAR(At(rock).x, 0, 0.01f);
}

TEST_F(PuzzleTest, ARockAgainstAWallOrARockOrOutsideTheZoneStaysAndTheDuckBumps) {
    struct Case {
        const char* what;
        int zone;
        bool wall, secondRock;
    };
    // In the last case nothing stands behind the rock; only the zone id keeps it in place.
    for (const Case& c : {Case{"a wall", 31, true, false}, Case{"a rock", 31, false, true},
                          Case{"another zone", 30, false, false}}) {
        SCOPED_TRACE(c.what);
        ClearScene();
        InZone(c.zone);
        PuzzleRock* rock = Rock({1, 0});
        if (c.wall) Block({2, 0});
        if (c.secondRock) Rock({2, 0});
        Duck({0, 0});
        // Three pushes with a tight tolerance below also catch a rock that creeps a little each
        // time.
        for (int i = 0; i < 3; ++i) Tap(eng::Key::D);
        world.Step(30);
        EXPECT_NEAR(At(rock).x, 1, 0.001f);
        EXPECT_EQ(OverworldTest::At(), eng::Vec2(0, 0));
    }
}

TEST_F(PuzzleTest, ARockOnADeathSpotMakesTheKeeperSpeakAndTheWipePutsEverythingBack) {
    InZone(31);
    PuzzleRock* first = Rock({1, 0});
    PuzzleRock* second = Rock({3, 1});
    auto* keeper = world.Create("Keeper")->AddBehaviour<RockPushVavo>();
    keeper->dialogue = Lines("That one is stuck for good.");
    // The first rock reaches (2, 0) with one push from (1, 0); (4, 1) is one cell east of the
    // second rock, for the move made during the rescue.
    keeper->deathSpots = {{2, 0}, {4, 1}};
    // The second field is left at its default and no start positions are given, so the game code
    // has to remember where the rocks stood.
    keeper->rocks = {{&first->GetObject(), {}}, {&second->GetObject(), {}}};
    Duck({0, 0});
    Tap(eng::Key::D);
    ASSERT_TRUE(world.StepUntil([&] { return keeper->rescuing; }, 60));
    EXPECT_TRUE(BigDialogue::instance.Get()) << "the keeper speaks";
    BigDialogueState::showing = true;  // the player is still reading
    // A second rock touching a spot during the rescue starts no second one.
    second->PlaceAt({4, 1, 0});
    world.Step(5);
    EXPECT_FALSE(Transition::isTransitioning) << "the wipe waits for the box to close";
    CloseBox();
    ASSERT_TRUE(world.StepUntil([] { return Transition::isTransitioning; }, 10));
    EXPECT_EQ(Transition::overworldPosition, RockPushVavo::kStart);
    ASSERT_TRUE(world.StepUntil([&] { return !keeper->rescuing; }, 600));
    EXPECT_EQ(OverworldTest::At(), RockPushVavo::kStart);
    EXPECT_EQ(At(first), eng::Vec2(1, 0));
    EXPECT_EQ(At(second), eng::Vec2(3, 1));
    // The target has to go back as well: a rock with only its position restored would still be
    // heading for the death spot at (2, 0).
    EXPECT_EQ(first->targetPosition.xy(), eng::Vec2(1, 0));
}

TEST_F(PuzzleTest, TheSandPicksTheLineForItsSidesEitherWayRound) {
    ZenSand sand;
    auto lr = std::make_shared<eng::Sprite>();
    auto corner = std::make_shared<eng::Sprite>();
    // Each entry is a picture with the two sides its line joins. The pair matches in either order,
    // and a pair with no entry, such as top to left here, gives null.
    sand.sandImages = {{lr, {-1, 0}, {1, 0}}, {corner, {0, -1}, {1, 0}}};
    struct Case {
        Side in, out;
        std::shared_ptr<eng::Sprite> picture;
    };
    for (const Case& c : {Case{{-1, 0}, {1, 0}, lr}, Case{{1, 0}, {-1, 0}, lr}, Case{{0, -1}, {1, 0}, corner},
                          Case{{1, 0}, {0, -1}, corner}, Case{{0, 1}, {-1, 0}, nullptr}}) {
        EXPECT_EQ(sand.ImageFor(c.in, c.out), c.picture)
            << c.in.x << "," << c.in.y << " to " << c.out.x << "," << c.out.y;
    }
    // The small stray part of an offset is dropped: (-0.49, 0.01) is the left side and (0.02, 0.3)
    // the top.
    EXPECT_EQ(ZenSand::SideOf({-0.49f, 0.01f}), (Side{-1, 0}));
    EXPECT_EQ(ZenSand::SideOf({0.02f, 0.3f}), (Side{0, 1}));
    EXPECT_TRUE(ZenSand::OnTile({0.45f, 0.2f}));
    // A tile reaches half a unit sideways and a quarter up or down, and its edge is already
    // outside, so a duck exactly halfway to the next cell counts as off it.
    EXPECT_FALSE(ZenSand::OnTile({0.5f, 0}));
    EXPECT_FALSE(ZenSand::OnTile({0, 0.25f}));
}

class GardenTest : public PuzzleTest {
  protected:
    ZenSand* Sand(eng::Vec2 at) {
        eng::Object* o = world.Create("Sand");
        o->SetPosition(eng::Vec3(at, 0));
        auto* box = o->AddBehaviour<eng::BoxCollider2D>();
        box->SetSize({0.9f, 0.4f});
        // Fresh sand must not block the duck, so the collider starts off; raking the tile turns it
        // on.
        box->SetEnabled(false);
        o->AddBehaviour<eng::SpriteRenderer>();
        auto* s = o->AddBehaviour<ZenSand>();
        s->collider = box;
        s->sandImages = {{straight, {-1, 0}, {1, 0}}};
        return s;
    }
    // Tests pass far-off points for an entrance or exit the duck should not reach.
    ZenGardenVavo* Keeper(std::vector<ZenSand*> tiles, eng::Vec2 entrance, eng::Vec2 exit) {
        auto* k = world.Create("Keeper")->AddBehaviour<ZenGardenVavo>();
        k->introDialogue = Lines("Rake it all.");
        k->stuckDialogue = Lines("Boxed in.");
        k->incompleteDialogue = Lines("Not yet.");
        k->entrance = entrance;
        k->exit = exit;
        for (ZenSand* t : tiles) k->zenSands.push_back(t);
        return k;
    }
    // Shared by the tiles of a test, so a drawn tile can be checked by comparing sprite pointers.
    std::shared_ptr<eng::Sprite> straight = std::make_shared<eng::Sprite>();
};

TEST_F(GardenTest, CrossingATileRakesItAndMakesItSolid) {
    InZone(31);
    ZenSand* tile = Sand({1, 0});
    Duck({0, 0});
    Tap(eng::Key::D);
    ASSERT_TRUE(world.StepUntil([&] { return OverworldTest::At() == eng::Vec2(1, 0); }, 120));
    Tap(eng::Key::D);
    ASSERT_TRUE(world.StepUntil([&] { return tile->raked; }, 120));
    // directionIn is the side the duck came in by, not its heading: walking east it enters from
    // the left, (-1, 0), and leaves by the right, (1, 0).
    EXPECT_EQ(tile->directionIn, (Side{-1, 0}));
    EXPECT_EQ(tile->directionOut, (Side{1, 0}));
    EXPECT_EQ(tile->GetObject().Get<eng::SpriteRenderer>()->sprite, straight);
    EXPECT_TRUE(tile->collider->Enabled());
    // Lets the walk to (2, 0) finish first, so that the tap back west is a move of its own.
    world.StepUntil([&] { return duck->animationInstructions.empty(); }, 120);
    Tap(eng::Key::A);
    world.Step(30);
    EXPECT_EQ(OverworldTest::At(), eng::Vec2(2, 0)) << "a raked tile cannot be entered again";
}

TEST_F(GardenTest, TheExitWithSandLeftSendsTheDuckBackToAFreshGardenAndAWholeGardenLetsItPass) {
    InZone(31);
    ZenSand* done = Sand({5, 5});
    ZenSand* left = Sand({6, 5});
    ZenGardenVavo* keeper = Keeper({done, left}, {20, 20}, {1, 0});
    // DrawSand rakes a tile without a walk. With the other tile untouched the garden is half done
    // when the duck steps onto the exit at (1, 0).
    done->DrawSand();
    Duck({0, 0});
    Tap(eng::Key::D);
    ASSERT_TRUE(world.StepUntil([&] { return keeper->incompleteShown; }, 120));
    CloseBox();
    ASSERT_TRUE(world.StepUntil([&] { return !keeper->incompleteShown; }, 600));
    EXPECT_EQ(OverworldTest::At(), ZenGardenVavo::kReset);
    EXPECT_FALSE(done->raked);
    EXPECT_FALSE(done->collider->Enabled());

    done->DrawSand();
    left->DrawSand();
    duck->TeleportToPosition({0, 0}, false);
    world.Step(2);
    Tap(eng::Key::D);
    world.Step(60);
    EXPECT_FALSE(keeper->incompleteShown) << "a whole garden lets the duck walk on";
    // incompleteShown also drops back to false once a reset is over, so the flag alone could miss
    // one that came and went. A tile that is still raked shows that none happened.
    EXPECT_TRUE(done->raked);
}

TEST_F(GardenTest, TheBoxedInTestCountsOnlyOnTheSandAfterTheIntro) {
    struct Case {
        const char* what;
        bool onSand, introShown, oneSideFree, expectReset;
    };
    for (const Case& c : {Case{"boxed in on the sand", true, true, false, true},
                          Case{"a dead end off the sand", false, true, false, false},
                          Case{"before the intro", true, false, false, false},
                          Case{"one side free", true, true, true, false}}) {
        SCOPED_TRACE(c.what);
        ClearScene();
        InZone(31);
        // The tile at (9, 9) gives the keeper some sand even in the case where the duck stands off
        // it.
        std::vector<ZenSand*> tiles{Sand({9, 9})};
        if (c.onSand) tiles.push_back(Sand({0, 0}));
        ZenGardenVavo* keeper = Keeper(tiles, {20, 20}, {30, 30});
        // Set directly, so that no case has to walk through the entrance.
        keeper->introShown = c.introShown;
        Block({1, 0});
        Block({-1, 0});
        Block({0, 0.5f});
        // Neighbours are one unit away sideways but half a unit up and down; leaving out the lower
        // block opens the one free side.
        if (!c.oneSideFree) Block({0, -0.5f});
        Duck({0, 0});
        world.Step(3);
        // The boxed-in reset raises the same incompleteShown flag as leaving by the exit too
        // early.
        EXPECT_EQ(keeper->incompleteShown, c.expectReset);
    }
}

}  // namespace
}  // namespace overworld_test

namespace overworld_test {
namespace {

// Uses the game's own layouts instead of a fixture, so it checks that the layout data and the
// placed keeper agree on the name.
TEST_F(PuzzleTest, APlacedKeeperGoesByItsLayoutsName) {
    for (const char* path : {"Puzzles/Rock Field", "Puzzles/Zen Garden"}) {
        SCOPED_TRACE(path);
        auto layout = eng::GetAssets().Load<PuzzleLayout>(path);
        ASSERT_TRUE(layout);
        ASSERT_TRUE(puzzles::PlacePuzzle(world.GetEngine(), *layout));
        world.Step(1);
        NPC* keeper = nullptr;
        for (NPC* npc : world.GetEngine().FindAll<NPC>())
            if (npc->id == layout->keeper) keeper = npc;
        ASSERT_TRUE(keeper);
        EXPECT_EQ(keeper->DisplayName(), layout->keeperName);
        // Clears the first puzzle away so that its keeper cannot be found when the second layout
        // is checked.
        ClearScene();
    }
}

}  // namespace
}  // namespace overworld_test
