/*
 * Runs one small tile map through the collider and the renderer in a headless world, then checks
 * what physics and the last drawn frame report. SmallMap parses the shared JSON, each test hands
 * the result to a behaviour with SetMap, and the world is stepped before physics or frame records
 * are queried. The expected counts and points follow from the cells in kMap, so changing its data,
 * origin or solid flag changes the figures below.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/tilemap/TileMapBehaviours.h"

namespace eng {
namespace {

// 4 x 3 cells of 1 unit, cell (0, 0) centred on the origin at the lower left. Tile 2 is not solid.
constexpr const char* kMap = R"({
  "type": "map", "orientation": "orthogonal", "width": 4, "height": 3, "tilewidth": 16, "tileheight": 16,
  "infinite": false,
  "properties": [ { "name": "originCellY", "type": "int", "value": 2 } ],
  "tilesets": [ { "firstgid": 1, "name": "T", "tilewidth": 16, "tileheight": 16, "tilecount": 2, "columns": 2,
                  "image": "../Samples/SampleTiles.svg", "imagewidth": 32, "imageheight": 16,
                  "tiles": [ { "id": 0, "properties": [ { "name": "solid", "type": "bool", "value": true } ] } ] } ],
  "layers": [ { "type": "tilelayer", "name": "Ground", "width": 4, "height": 3,
                "data": [ 0, 0, 0, 2,
                          1, 1, 0, 0,
                          1, 1, 1, 1 ] } ] })";

// A parse failure is reported here with the parser's message, but EXPECT does not stop the test,
// so a caller that depends on the map still has to assert that it is not null.
std::shared_ptr<const TileMap> SmallMap() {
    std::string error;
    std::shared_ptr<const TileMap> map = TileMap::Parse(kMap, "Maps/Test/Small.tmj", &error);
    EXPECT_TRUE(map) << error;
    return map;
}

TEST(TilemapCollider, MergesSolidCellsIntoStaticBoxesThatStopABall) {
    TestWorld world;
    PhysicsWorld& physics = InstallPhysics(world.GetEngine());
    auto map = SmallMap();
    ASSERT_TRUE(map);
    Object* level = world.Create("Level");
    auto* tiles = level->AddBehaviour<TilemapCollider>();
    tiles->solidProperty = "solid";
    tiles->SetMap(map, "Ground");
    world.Step();
    // The 2 x 2 block on the left and the rest of the bottom row; the non-solid tile makes none.
    ASSERT_EQ(tiles->Boxes().size(), 2u);
    // Two boxes could still overlap or leave a gap, so the area is summed as well: 2 x 2 plus 2 x
    // 1 gives the 6 solid cells.
    float area = 0;
    for (const WorldRect& r : tiles->Rects()) area += r.Size().x * r.Size().y;
    EXPECT_FLOAT_EQ(area, 6);
    // A cell reaches half a unit either side of its centre, so y = 1.2 falls in the block's upper
    // row (0.5 to 1.5), while (3, 2) is the centre of the non-solid tile.
    EXPECT_TRUE(physics.OverlapPoint({0.5f, 1.2f}));
    EXPECT_FALSE(physics.OverlapPoint({3, 2}));

    Object* ball = world.Create("Ball");
    // The block ends at x = 1.5, so at x = 2 the ball misses it and lands on the bottom row, its
    // centre one radius (0.25) above the top.
    ball->SetPosition({2, 4, 0});
    ball->AddBehaviour<Rigidbody2D>();
    ball->AddBehaviour<CircleCollider2D>()->SetRadius(0.25f);
    world.StepSeconds(2);
    EXPECT_NEAR(ball->Position().y, 0.75f, 0.05f);  // resting on the bottom row's top at 0.5

    // Switched off, the ground lets it fall; every tile counts once the property is cleared.
    tiles->SetEnabled(false);
    world.StepSeconds(1);
    EXPECT_LT(ball->Position().y, -1.0f);
    EXPECT_FALSE(physics.OverlapPoint({0.5f, 1.2f}));
    tiles->SetEnabled(true);
    tiles->solidProperty.clear();
    tiles->Rebuild();
    world.Step();
    // The top-right tile touches no other filled cell, so it cannot merge and becomes a third box.
    EXPECT_EQ(tiles->Boxes().size(), 3u);
    EXPECT_TRUE(physics.OverlapPoint({3, 2}));
}

TEST(TilemapCollider, FollowsTheObjectAndLogsAMissingLayer) {
    TestWorld world;
    PhysicsWorld& physics = InstallPhysics(world.GetEngine());
    Object* level = world.Create("Level");
    level->SetPosition({10, 0, 0});
    auto* tiles = level->AddBehaviour<TilemapCollider>();
    tiles->SetMap(SmallMap(), "Ground");
    world.Step();
    // With the object at x = 10 the block spans 9.5 to 11.5, and nothing may remain at the
    // unshifted place.
    EXPECT_TRUE(physics.OverlapPoint({10.5f, 1.2f}));
    EXPECT_FALSE(physics.OverlapPoint({0.5f, 1.2f}));

    tiles->SetMap(SmallMap(), "Walls");
    EXPECT_TRUE(tiles->Boxes().empty());
    EXPECT_TRUE(world.Logged("no tile layer \"Walls\""));

    // Removing the tile collider removes its boxes with it.
    tiles->SetMap(SmallMap(), "Ground");
    world.Step();
    EXPECT_TRUE(physics.OverlapPoint({10.5f, 1.2f}));
    // This destroys the behaviour and not its object, so level can still be asked below for a
    // leftover box.
    world->Destroy(tiles);
    world.Step();
    EXPECT_FALSE(physics.OverlapPoint({10.5f, 1.2f}));
    EXPECT_EQ(level->Get<BoxCollider2D>(), nullptr);
}

TEST(TilemapRenderer, OneBatchPerTilesetCoveringTheVisibleCells) {
    TestWorld world;
    RenderSystem* renderer = AddRenderSystem(world.GetEngine());
    Object* cam = world.Create("Main Camera");
    cam->tag = "MainCamera";
    // Centred on the map, which spans -0.5 to 3.5 by -0.5 to 2.5; a half-height of 3 shows y from
    // -2 to 4.
    cam->SetPosition({1.5f, 1, -10});
    cam->AddBehaviour<Camera>()->orthographicSize = 3;
    Object* level = world.Create("Level");
    level->AddBehaviour<TilemapRenderer>()->SetMap(SmallMap(), "Ground");
    world.Step();
    const CameraRecord* record = renderer->LastFrame().Camera("Main Camera");
    ASSERT_NE(record, nullptr);
    const DrawRecord* draw = record->Find("Level");
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->vertices, 7 * 4);  // seven filled cells, four corners each
    EXPECT_NEAR(draw->area.x, -0.5f, 1e-4);
    EXPECT_NEAR(draw->area.y, -0.5f, 1e-4);
    EXPECT_NEAR(draw->area.width, 4, 1e-4);
    EXPECT_NEAR(draw->area.height, 3, 1e-4);

    // Cells the camera cannot see are left out.
    cam->SetPosition({-0.8f, 1, -10});
    // The view is now one unit high, y 0.5 to 1.5, near the map's left edge: some cells must still
    // be drawn, but not all seven.
    cam->Get<Camera>()->orthographicSize = 0.5f;
    world.Step();
    const DrawRecord* narrow = renderer->LastFrame().Camera("Main Camera")->Find("Level");
    ASSERT_NE(narrow, nullptr);
    EXPECT_LT(narrow->vertices, 7 * 4);
}

}  // namespace
}  // namespace eng
