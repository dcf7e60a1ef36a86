#pragma once
// The overworld grid: points with a whole x and a half-unit y, and the terrain tile layers read by
// cell. A grid point (i, j/2) reads cell (i, j); a point off the grid reads the cell its
// coordinates truncate to, so the cell under a moving duck is the one it left from.
#include <cmath>

#include "engine/math/Vec.h"
#include "engine/tilemap/TileMap.h"

struct SnapToGrid {
    // x to the nearest whole number, y to the nearest half; exact halves go to the even neighbour.
    static eng::Vec3 Snap(eng::Vec3 position) {
        return {std::nearbyint(position.x), std::nearbyint(position.y * 2) / 2, 0};
    }
    static eng::Vec2 Snap(eng::Vec2 position) {
        eng::Vec3 s = Snap(eng::Vec3(position, 0));
        return {s.x, s.y};
    }
};

namespace overworld {

// Steps between two points on an empty grid: one across or half a unit up or down each.
inline int ManhattenDistance(eng::Vec2 start, eng::Vec2 end) {
    return std::abs(static_cast<int>(std::nearbyint(end.x - start.x))) +
           std::abs(static_cast<int>(std::nearbyint(2 * (end.y - start.y))));
}

inline eng::Cell CellOf(eng::Vec2 point, eng::Vec2 cellOffset = {}) {
    return {static_cast<int>(std::trunc(point.x + cellOffset.x)),
            static_cast<int>(std::trunc(2 * point.y + cellOffset.y))};
}

// Whether the layer holds any tile in the cell of point plus a cell offset; false without a layer.
inline bool TileExists(eng::Vec2 point, eng::Vec2 cellOffset, const eng::TileLayer* layer) {
    return layer && layer->HasTile(CellOf(point, cellOffset));
}

// The seven terrain layers of the overworld map, by role.
struct TerrainLayers {
    const eng::TileLayer* path = nullptr;
    const eng::TileLayer* water = nullptr;
    const eng::TileLayer* hole = nullptr;
    const eng::TileLayer* cliff = nullptr;
    const eng::TileLayer* bridge = nullptr;
    const eng::TileLayer* upperStep = nullptr;
    const eng::TileLayer* lowerStep = nullptr;
};

// The map's layer names for each role.
inline constexpr const char* kPathLayer = "Path";
inline constexpr const char* kWaterLayer = "Water";
inline constexpr const char* kHoleLayer = "Hole";
inline constexpr const char* kCliffLayer = "Cliff";
inline constexpr const char* kBridgeLayer = "Bridge";
inline constexpr const char* kUpperStepLayer = "UpperStep";
inline constexpr const char* kLowerStepLayer = "LowerStep";

TerrainLayers FindTerrainLayers(const eng::TileMap& map);

}  // namespace overworld
