#include "overworld/OverworldGrid.h"

namespace overworld {
TerrainLayers FindTerrainLayers(const eng::TileMap& map) {
    TerrainLayers t;
    t.path = map.FindTileLayer(kPathLayer);
    t.water = map.FindTileLayer(kWaterLayer);
    t.hole = map.FindTileLayer(kHoleLayer);
    t.cliff = map.FindTileLayer(kCliffLayer);
    t.bridge = map.FindTileLayer(kBridgeLayer);
    t.upperStep = map.FindTileLayer(kUpperStepLayer);
    t.lowerStep = map.FindTileLayer(kLowerStepLayer);
    return t;
}
}  // namespace overworld
