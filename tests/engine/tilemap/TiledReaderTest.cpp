/*
 * Reads Tiled JSON maps and checks cells, objects, collision boxes and error messages. The
 * SampleMap tests load one map from the assets, while the others parse JSON text held here or
 * build a TileMap by hand. Tiled counts rows downwards and cells count upwards, so rows flip
 * between the JSON and the expected values. A map that cannot be read gives null and a reason, in
 * the error string from Parse or in the log from Load.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tilemap/TileMap.h"

namespace eng {
namespace {

// The sample map: 12 x 8 tiles of 32 x 16 pixels, Tiled's tile (0, 0) at cell (-6, 4), so the map
// covers cells i -6..5, j -3..4. A dirt path crosses at cell (0, 0).
class SampleMap : public ::testing::Test {
  protected:
    void SetUp() override {
        map = TileMap::Load("Maps/Samples/Sample.tmj");
        // A fatal failure in SetUp skips the test body, so the tests can use map without checking
        // it.
        ASSERT_TRUE(map);
    }
    std::unique_ptr<TileMap> map;
};

TEST_F(SampleMap, ReadsTheGridTilesetAndLayers) {
    EXPECT_FALSE(map->infinite);
    EXPECT_EQ(map->cellSize.x, 1);
    EXPECT_EQ(map->cellSize.y, 0.5f);
    ASSERT_EQ(map->tilesets.size(), 1u);
    EXPECT_EQ(map->tilesets[0].source, "Maps/Samples/SampleTiles.tsj");
    EXPECT_EQ(map->tilesets[0].image, "Maps/Samples/SampleTiles.svg");
    ASSERT_EQ(map->tileLayers.size(), 2u);
    EXPECT_EQ(map->tileLayers[0].name, "Ground");
    EXPECT_EQ(map->tileLayers[0].TileCount(), 96u);
    EXPECT_EQ(map->tileLayers[1].TileCount(), 6u + 8u + 1u);
    // Both corners are inside the rectangle: -6 to 5 is 12 columns and -3 to 4 is 8 rows, which
    // gives the 96 tiles of the ground.
    EXPECT_EQ(map->tileLayers[0].Bounds(), (CellRect{{-6, -3}, {5, 4}}));
}

TEST_F(SampleMap, AnswersCellQueriesPerLayer) {
    EXPECT_EQ(map->TileNameAt("Ground", {0, 0}), "Dirt Path");
    EXPECT_EQ(map->TileNameAt("Ground", {1, 1}), "Grass");
    EXPECT_EQ(map->TileNameAt("Ground", {0, -3}), "Dirt Path");
    EXPECT_EQ(map->TileNameAt("Ground", {6, 0}), "");  // off the map
    EXPECT_TRUE(map->HasTile("Obstacles", {-5, 3}));
    EXPECT_FALSE(map->HasTile("Obstacles", {0, 0}));
    EXPECT_FALSE(map->HasTile("NoSuchLayer", {0, 0}));
    const TileInfo* wall = map->TileAt("Obstacles", {2, 4});
    ASSERT_TRUE(wall);
    EXPECT_TRUE(wall->properties.GetBool("solid"));
    EXPECT_FLOAT_EQ(wall->properties.GetFloat("height"), 1.5f);
    EXPECT_TRUE(map->TileAt("Obstacles", {-4, 2})->properties.GetBool("swimmable"));
    // A mirrored tile keeps its flip bit in the raw value and its name.
    const TileLayer* obstacles = map->FindTileLayer("Obstacles");
    // The flip flag shares the raw value with the tile id, so raw values have to be masked before
    // they are used as ids.
    EXPECT_TRUE(obstacles->RawAt({5, -3}) & TileLayer::kFlipH);
    EXPECT_EQ(map->TileNameAt("Obstacles", {5, -3}), "Wall");
}

TEST_F(SampleMap, ReadsObjectsInWorldUnits) {
    const ObjectLayer* spawns = map->FindObjectLayer("Spawns");
    ASSERT_TRUE(spawns);
    ASSERT_EQ(spawns->objects.size(), 3u);
    const MapObject* start = spawns->Find("DuckStart");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->shape, MapObject::Shape::Point);
    EXPECT_EQ(start->type, "Spawn");
    EXPECT_NEAR(start->position.x, 0, 1e-5);
    EXPECT_NEAR(start->position.y, 0, 1e-5);
    EXPECT_EQ(start->properties.GetString("facing"), "south");
    const MapObject* door = spawns->Find("ShopDoor");
    EXPECT_EQ(door->shape, MapObject::Shape::Rectangle);
    EXPECT_NEAR(door->size.x, 2, 1e-5);
    EXPECT_NEAR(door->size.y, 1, 1e-5);
    EXPECT_NEAR(door->Centre().x, 2.5, 1e-5);
    EXPECT_NEAR(door->Centre().y, -1.25, 1e-5);
    EXPECT_EQ(door->properties.GetString("scene"), "Shop");
    const MapObject* route = spawns->Find("GuardRoute");
    EXPECT_EQ(route->shape, MapObject::Shape::Polyline);
    ASSERT_EQ(route->points.size(), 3u);
    EXPECT_NEAR(route->points[1].x, -2.5, 1e-5);
    EXPECT_NEAR(route->points[1].y, -1.25, 1e-5);
    EXPECT_NEAR(route->points[2].y, -0.25, 1e-5);
}

TEST_F(SampleMap, MergesSolidCellsIntoFewBoxes) {
    auto boxes = map->FindTileLayer("Obstacles")->MergedBoxes();
    // the pond (3 x 2), the wall (4 x 2) and the lone mirrored wall tile
    ASSERT_EQ(boxes.size(), 3u);
    // The boxes come in order of their lowest row, -3 then 2 then 3, and the checks below rely on
    // that order.
    EXPECT_EQ(boxes[0], (CellRect{{5, -3}, {5, -3}}));
    EXPECT_EQ(boxes[1], (CellRect{{-5, 2}, {-3, 3}}));
    EXPECT_EQ(boxes[2], (CellRect{{2, 3}, {5, 4}}));
    auto world = map->SolidBoxes("Obstacles");
    // Cell 2 is centred on x 2, so its left edge is 1.5. The top of row 4 is 4 * 0.5 + 0.25 =
    // 2.25.
    EXPECT_FLOAT_EQ(world[2].min.x, 1.5f);
    EXPECT_FLOAT_EQ(world[2].max.y, 2.25f);
    const Tileset& ts = map->tilesets[0];
    auto wallsOnly = map->FindTileLayer("Obstacles")->MergedBoxes([&](uint32_t gid) {
        // The layer stores map-wide ids; taking off firstGid gives the tile's number inside its
        // own tileset.
        const TileInfo* t = ts.Tile(static_cast<int>(gid - ts.firstGid));
        return t && t->properties.GetBool("solid");
    });
    // The pond is swimmable and not solid, so the wall and the lone mirrored tile remain.
    EXPECT_EQ(wallsOnly.size(), 2u);
}

// Cells are 1 wide and 0.5 high; cell (i, j) is the rectangle centred on (i, j/2).
TEST(TileMapGrid, ConvertsWorldAndCellsWithTheCentringRule) {
    TileMap map;
    map.tileWidth = 32;
    map.tileHeight = 16;
    struct Case {
        Vec2 world;
        Cell cell;
    };
    // The lower edge belongs to a cell and the upper edge to the next one, as in floor(x + 0.5):
    // 0.5 gives 1, -0.5 gives 0 and -0.51 gives -1. Rows divide by 0.5 first, so y 0.25 gives
    // floor(0.5 + 0.5) = 1.
    const Case cases[] = {
        {{0, 0}, {0, 0}},       {{0.49f, 0.24f}, {0, 0}}, {{0.5f, 0}, {1, 0}},
        {{-0.5f, 0}, {0, 0}},   {{-0.51f, 0}, {-1, 0}},   {{0, 0.25f}, {0, 1}},
        {{0, -0.26f}, {0, -1}}, {{3, 1.5f}, {3, 3}},      {{-2, -1}, {-2, -2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.WorldToCell(c.world), c.cell) << c.world.x << ", " << c.world.y;
    }
    EXPECT_EQ(map.CellToWorld({3, 3}), (Vec2{3, 1.5f}));
    WorldRect r = map.CellBounds({0, 1});
    EXPECT_FLOAT_EQ(r.min.x, -0.5f);
    EXPECT_FLOAT_EQ(r.min.y, 0.25f);
    EXPECT_FLOAT_EQ(r.max.y, 0.75f);
    // Now cell (0, 0) has its lower left corner at the origin instead of its centre, so it covers
    // x 0 to 1 and y 0 to 0.5, and its centre is (0.5, 0.25).
    map.cellCentred = false;
    EXPECT_EQ(map.WorldToCell({0.99f, 0.49f}), (Cell{0, 0}));
    EXPECT_EQ(map.WorldToCell({-0.01f, 0}), (Cell{-1, 0}));
    EXPECT_EQ(map.CellToWorld({0, 0}), (Vec2{0.5f, 0.25f}));
}

// One chunk lists its ids as numbers and the other carries them as base64 text, so a single layer
// covers both forms. With firstgid 1, the tile whose own id is 1 appears as 2 in the data.
const char* kChunked = R"({
  "type": "map", "orientation": "orthogonal", "infinite": true, "width": 4, "height": 4,
  "tilewidth": 32, "tileheight": 16,
  "tilesets": [ { "firstgid": 1, "name": "t", "tilewidth": 32, "tileheight": 16, "tilecount": 2, "columns": 2,
                  "tiles": [ { "id": 1, "class": "Water" } ] } ],
  "layers": [
    { "type": "group", "name": "Terrain", "layers": [
      { "type": "tilelayer", "name": "Water", "startx": -16, "starty": -16, "chunks": [
        { "x": -16, "y": -16, "width": 2, "height": 2, "data": [2, 0, 0, 2] },
        { "x": 0, "y": 0, "width": 2, "height": 1, "data": "AgAAAAEAAAA=", "encoding": "base64" } ],
        "encoding": "base64" } ] } ]
})";

TEST(TiledReader, ReadsChunkedInfiniteMaps) {
    std::string error;
    auto map = TileMap::Parse(kChunked, "Maps/Test/Chunked.tmj", &error);
    ASSERT_TRUE(map) << error;
    EXPECT_TRUE(map->infinite);
    ASSERT_EQ(map->tileLayers.size(), 1u);
    const TileLayer& water = map->tileLayers[0];
    EXPECT_EQ(water.name, "Terrain/Water");
    // Tiled (-16, -16) is cell (-16, 16); y flips.
    EXPECT_TRUE(water.HasTile(-16, 16));
    EXPECT_FALSE(water.HasTile(-15, 16));
    // The first chunk reads 2, 0 and then 0, 2, so its tiles lie on a diagonal; the second row,
    // Tiled y -15, is cell row 15.
    EXPECT_TRUE(water.HasTile(-15, 15));
    EXPECT_TRUE(water.HasTile(0, 0));
    EXPECT_TRUE(water.HasTile(1, 0));
    EXPECT_FALSE(water.HasTile(2, 0));
    EXPECT_EQ(map->TileNameAt("Terrain/Water", {0, 0}), "Water");
    EXPECT_EQ(map->TileNameAt("Terrain/Water", {1, 0}), "");  // tile 0 has no name
    // Two from each chunk; an id of 0 is an empty cell and is not counted.
    EXPECT_EQ(water.TileCount(), 4u);
}

TEST(TiledReader, RejectsMalformedMapsWithAClearReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each case names a piece of the message it should cause, so the wording around it may change.
    // Tileset paths are resolved from Maps/Test, which is why three steps up leave the assets
    // folder and Gone.tsj is reported with its full path.
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {R"([])", "Tiled map"},
        {R"({"type": "tileset", "tilewidth": 1, "tileheight": 1})", "\"type\": \"map\""},
        {R"({"orientation": "isometric", "tilewidth": 32, "tileheight": 16, "width": 1, "height": 1})",
         "orthogonal"},
        {R"({"tilewidth": 0, "tileheight": 16, "width": 1, "height": 1})", "tilewidth"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 0, "height": 1})", "positive width"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 2, "height": 1,
             "layers": [{"type": "tilelayer", "name": "L", "data": [1, 2, 3]}]})",
         "expected 2 tile ids, found 3"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1,
             "layers": [{"type": "tilelayer", "name": "L", "data": [-1]}]})",
         "tile id"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1,
             "layers": [{"type": "tilelayer", "name": "L", "data": "AQAAAA==", "encoding": "base64", "compression": "zlib"}]})",
         "zlib"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1,
             "layers": [{"type": "tilelayer", "name": "L", "data": "!!", "encoding": "base64"}]})",
         "Base64"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1, "layers": [{"type": "paint", "name": "L"}]})",
         "unknown type"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1, "tilesets": [{"firstgid": 1, "source": "Gone.tsj"}]})",
         "Maps/Test/Gone.tsj not found"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1, "tilesets": [{"firstgid": 1, "source": "../../../x.tsj"}]})",
         "outside the assets folder"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1, "tilesets": [{"firstgid": 1, "source": "a.tsx"}]})",
         "XML"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1, "tilesets": [{"source": "a.tsj"}]})",
         "firstgid"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1,
             "layers": [{"type": "objectgroup", "name": "O", "objects": [{"id": 4, "x": "left"}]}]})",
         "object 4"},
        {R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1, "layers": [{"type": "tilelayer", "name": "L", "visible": 3, "data": [0]}]})",
         "wrong type"},
        {R"({"tilewidth": 32, "tileheight": 16, "infinite": true,
             "layers": [{"type": "tilelayer", "name": "L", "chunks": [{"x": 0, "y": 0, "width": 2, "height": 2, "data": [1]}]}]})",
         "chunk at (0, 0): expected 4"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message from an earlier case cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(TileMap::Parse(c.json, "Maps/Test/Bad.tmj", &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << "\n  -> " << error;
    }
}

TEST(TiledReader, MissingFilesAndUnknownTileIdsAreReported) {
    // Empties the log first, since the checks look for text that another test may have left there.
    Log::ClearRecent();
    EXPECT_FALSE(TileMap::Load("Maps/Samples/NoSuchMap.tmj"));
    EXPECT_TRUE(Log::Contains("NoSuchMap.tmj"));
    std::string error;
    // The map has no tileset, so id 7 belongs to none. That is not fatal: the cell still counts as
    // filled, its name is empty and the id is logged.
    auto map = TileMap::Parse(R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1,
        "layers": [{"type": "tilelayer", "name": "L", "data": [7]}]})",
                              "Maps/Test/Orphan.tmj", &error);
    ASSERT_TRUE(map) << error;
    EXPECT_TRUE(map->HasTile("L", {0, 0}));
    EXPECT_EQ(map->TileNameAt("L", {0, 0}), "");
    EXPECT_TRUE(Log::Contains("tile id 7"));
}

}  // namespace
}  // namespace eng
