#pragma once
// Tile maps made in the Tiled editor (.tmj JSON, tilesets embedded or in .tsj files), read into a
// plain data model: tile layers addressed by integer cell, tilesets with each tile's name and
// custom properties, and object layers (points, rectangles, ellipses, polygons, polylines) in world
// units. Drawing and colliders are built on top by the renderer and physics.
//
// Cells: Tiled's tile (x, y) (y grows downwards) is the engine's cell (originCellX + x,
// originCellY - y) (j grows upwards). Cell (i, j) is the rectangle of cellWidth x cellHeight
// centred on (i * cellWidth, j * cellHeight), or with its lower-left corner there when
// cellCentred is false. Map custom properties set these: "cellWidth" (default 1), "cellHeight"
// (default tileheight / tilewidth), "cellCentred" (default true), "originCellX", "originCellY"
// (default 0). The overworld's 32 x 16 pixel tiles thus give cells 1 wide and 0.5 high with cell
// (i, j) centred on (i, j/2).
//
//   auto map = eng::TileMap::Load("Maps/Samples/Sample.tmj");
//   const eng::TileLayer* water = map->FindTileLayer("Water");
//   if (water && water->HasTile(map->WorldToCell(duck->Position().xy()))) ...
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Vec.h"

namespace eng {

struct Cell {
    int i = 0, j = 0;
    constexpr bool operator==(const Cell&) const = default;
};

// A rectangle of cells, both corners included.
struct CellRect {
    Cell min, max;
    int Width() const { return max.i - min.i + 1; }
    int Height() const { return max.j - min.j + 1; }
    constexpr bool operator==(const CellRect&) const = default;
};

struct WorldRect {
    Vec2 min, max;
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
};

// Tiled custom properties: bool, int, float, or text (string, color "#AARRGGBB", file, class as JSON).
class TileProperties {
  public:
    using Value = std::variant<bool, int, float, std::string>;
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    std::string GetString(std::string_view name, std::string fallback = {}) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    void Set(std::string name, Value value) { values_[std::move(name)] = std::move(value); }
    size_t Size() const { return values_.size(); }

  private:
    std::map<std::string, Value, std::less<>> values_;
};

struct TileInfo {
    int id = 0;         // within its tileset
    std::string name;   // the "name" property, else the tile's type/class, else its image's file stem
    std::string type;   // Tiled's type (class) of the tile
    std::string image;  // image of a collection tileset's tile
    TileProperties properties;
};

struct Tileset {
    std::string name;
    uint32_t firstGid = 1;
    int tileCount = 0;
    int columns = 0;
    int tileWidth = 0, tileHeight = 0;
    std::string image;  // the atlas, relative to the assets folder ("" for collections)
    int imageWidth = 0, imageHeight = 0, margin = 0, spacing = 0;
    std::string source;             // the .tsj it came from, or "" when embedded
    std::map<int, TileInfo> tiles;  // tiles that carry a name, type, image or properties
    TileProperties properties;
    const TileInfo* Tile(int id) const;
};

class TileLayer {
  public:
    static constexpr uint32_t kFlipH = 0x80000000u, kFlipV = 0x40000000u, kFlipD = 0x20000000u,
                              kRotHex = 0x10000000u;
    static constexpr uint32_t kGidMask = 0x0FFFFFFFu;

    std::string name;
    int id = 0;
    bool visible = true;
    float opacity = 1;
    TileProperties properties;

    // The raw cell value: global tile id with Tiled's flip bits, 0 when empty.
    uint32_t RawAt(Cell c) const;
    uint32_t GidAt(Cell c) const { return RawAt(c) & kGidMask; }
    bool HasTile(Cell c) const { return GidAt(c) != 0; }
    bool HasTile(int i, int j) const { return HasTile(Cell{i, j}); }
    // The cells that hold data (empty when the layer has none).
    CellRect Bounds() const { return bounds_; }
    bool Empty() const { return cells_.empty(); }
    size_t TileCount() const;

    // Filled cells merged into few rectangles (row runs joined down while they line up), for
    // colliders. `solid` decides which global tile ids count; all tiles by default.
    std::vector<CellRect> MergedBoxes(const std::function<bool(uint32_t gid)>& solid = {}) const;

    // Used by the reader: sets the cell area and stores a value.
    void Reset(CellRect bounds);
    void Put(Cell c, uint32_t raw);

  private:
    CellRect bounds_{};
    std::vector<uint32_t> cells_;  // row-major from bounds_.min, j upwards
};

struct MapObject {
    enum class Shape : uint8_t { Rectangle, Point, Ellipse, Polygon, Polyline, Tile, Text };
    int id = 0;
    std::string name;
    std::string type;  // Tiled's type (class)
    Shape shape = Shape::Rectangle;
    Vec2 position;       // world position of the object's anchor (top-left corner in Tiled; a tile object's
                         // bottom-left)
    Vec2 size;           // world size (0 for points)
    float rotation = 0;  // degrees, counter-clockwise as in the engine (Tiled's clockwise negated)
    std::vector<Vec2> points;  // polygon and polyline vertices, world positions
    uint32_t gid = 0;          // tile objects
    bool visible = true;
    TileProperties properties;
    // A rectangle's or ellipse's world centre, a point's position.
    Vec2 Centre() const;
};

struct ObjectLayer {
    std::string name;
    int id = 0;
    bool visible = true;
    TileProperties properties;
    std::vector<MapObject> objects;
    const MapObject* Find(std::string_view objectName) const;
};

class TileMap {
  public:
    int width = 0, height = 0;  // in tiles (finite maps)
    int tileWidth = 0, tileHeight = 0;
    bool infinite = false;
    TileProperties properties;
    std::vector<Tileset> tilesets;
    std::vector<TileLayer> tileLayers;  // in drawing order; group layers are flattened
    std::vector<ObjectLayer> objectLayers;

    // Grid (from the map's properties, see the top of this file)
    Vec2 cellSize{1, 0.5f};
    bool cellCentred = true;
    Cell originCell{};

    Cell WorldToCell(Vec2 world) const;
    Vec2 CellToWorld(Cell c) const;  // the cell's centre
    WorldRect CellBounds(Cell c) const;
    WorldRect CellRectBounds(const CellRect& r) const;
    // Tiled pixel coordinates (y down) to world units.
    Vec2 PixelToWorld(Vec2 pixel) const;

    const TileLayer* FindTileLayer(std::string_view name) const;
    const ObjectLayer* FindObjectLayer(std::string_view name) const;
    const Tileset* TilesetFor(uint32_t gid) const;
    const TileInfo* TileFor(uint32_t gid) const;

    bool HasTile(std::string_view layer, Cell c) const;
    // The name of the tile in that cell, "" when empty or unnamed.
    std::string_view TileNameAt(std::string_view layer, Cell c) const;
    const TileInfo* TileAt(std::string_view layer, Cell c) const;
    // Merged boxes of a layer in world units.
    std::vector<WorldRect> SolidBoxes(std::string_view layer) const;

    // Reads a map under the assets folder; null with a developer-log error when it cannot be read.
    static std::unique_ptr<TileMap> Load(std::string_view assetPath);
    // Reads map text; external tilesets are looked up relative to `mapAssetPath`'s folder.
    static std::unique_ptr<TileMap> Parse(std::string_view text, std::string_view mapAssetPath,
                                          std::string* error);
};

}  // namespace eng
