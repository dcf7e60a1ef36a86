// Reads Tiled's JSON map format into TileMap: layers (tile, object and group), objects in world
// units and the grid settings. Every problem becomes one error line naming the map.
#include <cmath>
#include <optional>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/tilemap/TiledRead.h"

namespace eng {
namespace {
using namespace tiled;

void ReadTileLayer(const json& j, TileMap& map, const std::string& name) {
    TileLayer layer;
    layer.name = name;
    layer.id = Int(j, "id", 0);
    layer.visible = j.value("visible", true);
    layer.opacity = j.value("opacity", 1.0f);
    layer.properties = ReadProperties(j);
    std::string where = "layer \"" + name + "\"";
    const Cell o = map.originCell;
    // Subtracting ty turns Tiled's downward rows into upward ones: with origin (0, 0), tile (3, 2)
    // becomes cell (3, -2).
    auto toCell = [&](int tx, int ty) { return Cell{o.i + tx, o.j - ty}; };
    if (j.contains("chunks")) {
        if (!j["chunks"].is_array()) Fail(where + ": \"chunks\" must be a list");
        struct Chunk {
            int x, y, w, h;
            const json* data;
        };
        std::vector<Chunk> chunks;
        for (const json& c : j["chunks"]) {
            if (!c.is_object() || !c.contains("data"))
                Fail(where + ": a chunk needs \"data\", found " + c.dump().substr(0, 80));
            // The chunk keeps a pointer to its data inside `j`, which outlives this list, so large
            // lists are not copied.
            Chunk ch{Int(c, "x", 0), Int(c, "y", 0), Int(c, "width", 0), Int(c, "height", 0), &c["data"]};
            if (ch.w <= 0 || ch.h <= 0) Fail(where + ": a chunk needs a positive width and height");
            chunks.push_back(ch);
        }
        // An empty chunk list is accepted and gives a layer with no cells.
        if (!chunks.empty()) {
            // The bottom row of a chunk has the largest y but the smallest j, so it supplies the
            // lower corner. With origin (0, 0), a 16 x 16 chunk at (-16, 0) covers cells (-16,
            // -15) to (-1, 0).
            CellRect b{toCell(chunks[0].x, chunks[0].y + chunks[0].h - 1),
                       toCell(chunks[0].x + chunks[0].w - 1, chunks[0].y)};
            for (const Chunk& c : chunks) {
                Cell lo = toCell(c.x, c.y + c.h - 1), hi = toCell(c.x + c.w - 1, c.y);
                b.min = {std::min(b.min.i, lo.i), std::min(b.min.j, lo.j)};
                b.max = {std::max(b.max.i, hi.i), std::max(b.max.j, hi.j)};
            }
            // Chunks far apart can span a huge area with little data, so the span is checked
            // before Reset allocates it.
            if (static_cast<size_t>(b.Width()) * static_cast<size_t>(b.Height()) > kMaxCells)
                Fail(where + ": its chunks span more than " + std::to_string(kMaxCells) + " cells");
            layer.Reset(b);
            // Storing needs a second pass because the array layout depends on the bounds of all
            // chunks together.
            for (const Chunk& c : chunks) {
                auto ids =
                    ReadData(*c.data, j, static_cast<size_t>(c.w) * static_cast<size_t>(c.h),
                             where + " chunk at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
                // Ids run row by row from the top left: in a chunk 16 wide, k = 35 is column 3,
                // row 2. Zeros are skipped because Reset already cleared the cells, so where
                // chunks overlap an empty entry does not erase a tile.
                for (size_t k = 0; k < ids.size(); ++k)
                    if (ids[k])
                        layer.Put(toCell(c.x + static_cast<int>(k) % c.w, c.y + static_cast<int>(k) / c.w),
                                  ids[k]);
            }
        }
    } else {
        if (!j.contains("data")) Fail(where + ": a tile layer needs \"data\" or \"chunks\"");
        // A layer without its own size takes the map's.
        int w = Int(j, "width", map.width), h = Int(j, "height", map.height);
        if (w <= 0 || h <= 0)
            Fail(where + ": needs a positive width and height, found " + std::to_string(w) + " x " +
                 std::to_string(h));
        // The product is formed in size_t so that it cannot overflow int, and it is checked before
        // the ids are read.
        if (static_cast<size_t>(w) * static_cast<size_t>(h) > kMaxCells) Fail(where + ": too large");
        auto ids = ReadData(j["data"], j, static_cast<size_t>(w) * static_cast<size_t>(h), where);
        // The last row gives the lowest j: with origin (0, 0), a 10 x 5 layer covers cells (0, -4)
        // to (9, 0).
        layer.Reset({toCell(0, h - 1), toCell(w - 1, 0)});
        for (size_t k = 0; k < ids.size(); ++k)
            if (ids[k]) layer.Put(toCell(static_cast<int>(k) % w, static_cast<int>(k) / w), ids[k]);
    }
    map.tileLayers.push_back(std::move(layer));
}

// Reads a pair of numbers, taking 0 for a missing key and throwing a read error that names the key
// when a value is not a number.
Vec2 Number2(const json& j, const char* x, const char* y, const std::string& where) {
    auto num = [&](const char* k) {
        if (!j.contains(k)) return 0.0f;
        return RealNumber(j[k], where + ": \"" + k + "\"");
    };
    return {num(x), num(y)};
}

// Converts each object from pixels to world units. It relies on the tile size, cell size and
// origin that ReadMap checks and sets before it reads layers.
void ReadObjectLayer(const json& j, TileMap& map, const std::string& name) {
    ObjectLayer layer;
    layer.name = name;
    layer.id = Int(j, "id", 0);
    layer.visible = j.value("visible", true);
    layer.properties = ReadProperties(j);
    if (j.contains("objects") && !j["objects"].is_array())
        Fail("layer \"" + name + "\": \"objects\" must be a list");
    // World units per pixel. Sizes are scaled by these alone, while positions also need the origin
    // and the y flip in PixelToWorld. With 32 x 16 tiles and 1 x 0.5 cells, both factors are 1/32.
    const float sx = map.cellSize.x / static_cast<float>(map.tileWidth),
                sy = map.cellSize.y / static_cast<float>(map.tileHeight);
    for (const json& o : j.value("objects", json::array())) {
        // The id is read only from a real object, so the message for a wrong entry can be built
        // before that entry is rejected.
        std::string where =
            "layer \"" + name + "\" object " + std::to_string(o.is_object() ? Int(o, "id", 0) : 0);
        if (!o.is_object()) Fail(where + ": an object must be a JSON object");
        MapObject obj;
        obj.id = Int(o, "id", 0);
        obj.name = Text(o, "name");
        obj.type = TypeOf(o);
        obj.visible = o.value("visible", true);
        obj.properties = ReadProperties(o);
        // The pixel position is kept because polygon and polyline vertices are offsets from it.
        Vec2 px = Number2(o, "x", "y", where);
        Vec2 pxSize = Number2(o, "width", "height", where);
        // Passing the same key twice borrows the checked number reading of Number2; only x is
        // used.
        float rotation = o.contains("rotation") ? Number2(o, "rotation", "rotation", where).x : 0;
        obj.rotation = -rotation;
        obj.position = map.PixelToWorld(px);
        obj.size = {pxSize.x * sx, pxSize.y * sy};
        const char* pointsKey =
            o.contains("polygon") ? "polygon" : (o.contains("polyline") ? "polyline" : nullptr);
        // The first marker that matches decides the shape, and an object with none of them stays a
        // Rectangle, the default.
        if (o.value("point", false)) {
            obj.shape = MapObject::Shape::Point;
        } else if (o.value("ellipse", false)) {
            obj.shape = MapObject::Shape::Ellipse;
        } else if (pointsKey) {
            obj.shape =
                std::string(pointsKey) == "polygon" ? MapObject::Shape::Polygon : MapObject::Shape::Polyline;
            if (!o[pointsKey].is_array()) Fail(where + ": \"" + pointsKey + "\" must be a list of points");
            // The angle keeps Tiled's sign here because the vertices are turned in pixel space,
            // where y grows downwards; obj.rotation has the opposite sign for world space.
            float rad = rotation * kDegToRad, c = std::cos(rad), s = std::sin(rad);
            for (const json& p : o[pointsKey]) {
                if (!p.is_object())
                    Fail(where + ": a point must be {\"x\": .., \"y\": ..}, found " + p.dump());
                Vec2 v = Number2(p, "x", "y", where);
                // Tiled turns shapes clockwise on screen about the object's position.
                obj.points.push_back(map.PixelToWorld({px.x + v.x * c - v.y * s, px.y + v.x * s + v.y * c}));
            }
        } else if (o.contains("gid")) {
            obj.shape = MapObject::Shape::Tile;
            obj.gid = TileId(o["gid"], where + ": \"gid\"");
        } else if (o.contains("text")) {
            obj.shape = MapObject::Shape::Text;
        }
        layer.objects.push_back(std::move(obj));
    }
    map.objectLayers.push_back(std::move(layer));
}

// Walks groups depth first, so the flat lists keep the file's order. A nested layer's name carries
// its groups: "Water" inside "Garden" is found as "Garden/Water". A group without "layers" counts
// as empty.
void ReadLayers(const json& layers, TileMap& map, const std::string& prefix) {
    if (!layers.is_array()) Fail("\"layers\" must be a list");
    for (const json& l : layers) {
        if (!l.is_object()) Fail("a layer must be a JSON object");
        std::string type = Text(l, "type");
        std::string name = prefix + Text(l, "name");
        if (type == "tilelayer")
            ReadTileLayer(l, map, name);
        else if (type == "objectgroup")
            ReadObjectLayer(l, map, name);
        else if (type == "group")
            ReadLayers(l.value("layers", json::array()), map, name + "/");
        else if (type == "imagelayer")
            continue;  // backdrops are scene art, not map data
        else
            Fail("layer \"" + name + "\" has unknown type \"" + type +
                 "\" (expected tilelayer, objectgroup, group or imagelayer)");
    }
}

// Fills the map in an order that matters: the tile size is checked before it is divided by, and
// the grid is settled before the layers, which turn their positions into cells and world units as
// they are read.
void ReadMap(const json& j, TileMap& map, const std::string& folder) {
    if (!j.is_object()) Fail("expected a Tiled map (a JSON object)");
    if (j.contains("type") && Text(j, "type") != "map")
        Fail("expected \"type\": \"map\", found \"" + Text(j, "type") + "\"");
    std::string orientation = j.contains("orientation") ? Text(j, "orientation") : "orthogonal";
    if (orientation != "orthogonal") Fail("only orthogonal maps are read, this one is " + orientation);
    map.infinite = j.value("infinite", false);
    map.width = Int(j, "width", 0);
    map.height = Int(j, "height", 0);
    map.tileWidth = Int(j, "tilewidth", 0);
    map.tileHeight = Int(j, "tileheight", 0);
    if (map.tileWidth <= 0 || map.tileHeight <= 0)
        Fail("\"tilewidth\" and \"tileheight\" must be positive, found " + std::to_string(map.tileWidth) +
             " x " + std::to_string(map.tileHeight));
    // An infinite map may leave its size at 0, since chunks carry their own.
    if (!map.infinite && (map.width <= 0 || map.height <= 0))
        Fail("a finite map needs a positive width and height, found " + std::to_string(map.width) + " x " +
             std::to_string(map.height));
    map.properties = ReadProperties(j);
    const TileProperties& p = map.properties;
    // By default a cell is 1 wide and keeps the tile's proportions: 32 x 16 tiles give a height of
    // 16 / 32 = 0.5.
    map.cellSize = {
        p.GetFloat("cellWidth", 1),
        p.GetFloat("cellHeight", static_cast<float>(map.tileHeight) / static_cast<float>(map.tileWidth))};
    // Written as "not greater than zero" so that NaN is rejected along with zero and negative
    // sizes.
    if (!(map.cellSize.x > 0) || !(map.cellSize.y > 0))
        Fail("\"cellWidth\" and \"cellHeight\" must be positive");
    map.cellCentred = p.GetBool("cellCentred", true);
    map.originCell = {p.GetInt("originCellX", 0), p.GetInt("originCellY", 0)};
    if (j.contains("tilesets")) {
        if (!j["tilesets"].is_array()) Fail("\"tilesets\" must be a list");
        for (const json& t : j["tilesets"]) map.tilesets.push_back(ReadTileset(t, folder));
    }
    if (j.contains("layers")) ReadLayers(j["layers"], map, "");
}
}  // namespace

// Returns a complete map, or null with the reason in `error`, which may itself be null. A map that
// fails partway is destroyed with its unique_ptr, so callers get no partial result.
std::unique_ptr<TileMap> TileMap::Parse(std::string_view text, std::string_view mapAssetPath,
                                        std::string* error) {
    std::string why;
    std::optional<json> parsed = ParseJsonBounded(text, why);
    if (!parsed) {
        if (error) *error = "not valid JSON (" + why + ")";
        return nullptr;
    }
    const json& j = *parsed;
    auto map = std::make_unique<TileMap>();
    try {
        ReadMap(j, *map, FolderOf(mapAssetPath));
    } catch (const ReadError& e) {
        if (error) *error = e.what;
        return nullptr;
    } catch (const json::exception& e) {
        if (error) *error = std::string("a value has the wrong type: ") + e.what();
        return nullptr;
    }
    // Tiles whose id no tileset covers still count as tiles; say so once per layer.
    for (const TileLayer& layer : map->tileLayers) {
        CellRect b = layer.Bounds();
        if (layer.Empty()) continue;
        for (int jj = b.min.j; jj <= b.max.j; ++jj)
            for (int ii = b.min.i; ii <= b.max.i; ++ii)
                if (uint32_t gid = layer.GidAt({ii, jj}); gid && !map->TilesetFor(gid)) {
                    Log::Warning(LogText("Tile map ", mapAssetPath, ": layer \"", layer.name,
                                         "\" uses tile id ", gid, ", which no tileset holds"));
                    // The break leaves only the inner loop, so jj is moved past the last row to
                    // end the outer one as well. The map is still returned after the warning.
                    jj = b.max.j + 1;
                    break;
                }
    }
    return map;
}

// Parse hands its failure back as text without logging it, so the error line with the map's path
// is written here.
std::unique_ptr<TileMap> TileMap::Load(std::string_view assetPath) {
    std::string text;
    if (!ReadAsset(std::string(assetPath), text)) {
        Log::Error(LogText("Tile map not found: ", assetPath, " (looked in ", AssetRoot(), ")"));
        return nullptr;
    }
    std::string error;
    auto map = Parse(text, assetPath, &error);
    if (!map) Log::Error(LogText("Tile map ", assetPath, ": ", error));
    return map;
}

}  // namespace eng
