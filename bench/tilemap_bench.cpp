// Tile map costs: reading a large overworld-sized map, the per-frame cell queries the duck makes
// (a cell and its eight neighbours on two layers), merging a layer into collider boxes, and a frame
// of drawing a full screen of tiles (the CPU side: culling to the view and batching the quads).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "engine/tilemap/TileMapBehaviours.h"

using namespace eng;

namespace {
// Builds the text of a size by size map with one tileset and two layers, and the other benchmarks
// here all parse its output. The fixed seed gives the same map on every run, so timings can be
// compared between builds.
std::string BigMap(int size) {
    std::mt19937 rng(7);
    nlohmann::json data = nlohmann::json::array(), water = nlohmann::json::array();
    for (int k = 0; k < size * size; ++k) {
        // Ids run from 1 to 3, so no ground cell is empty. With firstgid 1, id 2 is the tileset's
        // local tile 1, the one typed "Dirt Path".
        data.push_back(1 + static_cast<int>(rng() % 3));
        // An id of 0 means an empty cell, so about a quarter of the cells hold water. Both layers
        // draw from the same generator in turn, so an extra draw in either line changes both.
        water.push_back(rng() % 4 == 0 ? 3 : 0);
    }
    nlohmann::json map = {
        {"type", "map"},
        {"orientation", "orthogonal"},
        {"width", size},
        {"height", size},
        {"tilewidth", 32},
        {"tileheight", 16},
        {"tilesets",
         {{{"firstgid", 1},
           {"name", "t"},
           {"tilecount", 4},
           {"columns", 4},
           {"tilewidth", 32},
           {"tileheight", 16},
           {"image", "Samples/SampleTiles.svg"},
           {"imagewidth", 128},
           {"imageheight", 16},
           {"tiles", {{{"id", 1}, {"type", "Dirt Path"}}}}}}},
        {"layers",
         {{{"type", "tilelayer"}, {"name", "Ground"}, {"width", size}, {"height", size}, {"data", data}},
          {{"type", "tilelayer"}, {"name", "Water"}, {"width", size}, {"height", size}, {"data", water}}}}};
    return map.dump();
}

void BM_ReadMap(benchmark::State& state) {
    // The text is made once, outside the loop, so only the parsing is timed.
    std::string text = BigMap(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        auto map = TileMap::Parse(text, "Maps/Bench.tmj", &error);
        benchmark::DoNotOptimize(map);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadMap)->Arg(256)->Unit(benchmark::kMillisecond);

void BM_NeighbourQueries(benchmark::State& state) {
    std::string error;
    auto map = TileMap::Parse(BigMap(256), "Maps/Bench.tmj", &error);
    const TileLayer* water = map->FindTileLayer("Water");
    int hits = 0;
    float x = 10;
    for (auto _ : state) {
        // x runs from 10 up to 201 in steps of 1 and then starts again, so the queries move along
        // a strip and do not repeat one cell. y stays the same throughout.
        Cell c = map->WorldToCell({x, -20.5f});
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) hits += water->HasTile(c.i + di, c.j + dj);
        // The comparison adds 0 or 1. Gathering every answer in hits, which is handed to
        // DoNotOptimize at the end, keeps the compiler from dropping the queries.
        hits += map->TileNameAt("Ground", c) == "Dirt Path";
        x = x > 200 ? 10 : x + 1;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_NeighbourQueries);

void BM_MergeBoxes(benchmark::State& state) {
    std::string error;
    auto map = TileMap::Parse(BigMap(256), "Maps/Bench.tmj", &error);
    const TileLayer* water = map->FindTileLayer("Water");
    size_t boxes = 0;
    // The boxes are merged anew in each iteration and only the last count is kept. Shown beside
    // the tile count, it tells how far the merging shrinks the layer.
    for (auto _ : state) boxes = water->MergedBoxes().size();
    state.counters["boxes"] = static_cast<double>(boxes);
    state.counters["tiles"] = static_cast<double>(water->TileCount());
}
BENCHMARK(BM_MergeBoxes)->Unit(benchmark::kMillisecond);
void BM_DrawVisibleTiles(benchmark::State& state) {
    std::string error;
    std::shared_ptr<const TileMap> map = TileMap::Parse(BigMap(256), "Maps/Bench.tmj", &error);
    Engine engine;
    RenderSystem* renderer = AddRenderSystem(engine);
    renderer->SetRecording(false);
    Object* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({100, -40, -10});
    cam->AddBehaviour<Camera>()->orthographicSize = 11;
    engine.CreateObject("Ground")->AddBehaviour<TilemapRenderer>()->SetMap(map, "Ground");
    engine.CreateObject("Water")->AddBehaviour<TilemapRenderer>()->SetMap(map, "Water");
    // One frame runs before the timing starts, so that work done only on the first frame stays out
    // of the result.
    engine.Frame(1 / 60.0f);
    for (auto _ : state) engine.Frame(1 / 60.0f);
    state.counters["vertices"] = renderer->Stats().vertices;
    state.counters["batches"] = renderer->Stats().batches;
}
BENCHMARK(BM_DrawVisibleTiles)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
