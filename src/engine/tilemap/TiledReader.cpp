// Reads Tiled's JSON map format into TileMap. Every problem becomes one error line that names the
// map, what was expected and what was found.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/tilemap/TileMap.h"

namespace eng {
namespace {
using json = nlohmann::json;
namespace fs = std::filesystem;

struct ReadError {
    std::string what;
};
[[noreturn]] void Fail(std::string what) {
    throw ReadError{std::move(what)};
}

constexpr size_t kMaxCells = 16u * 1024u * 1024u;

// "Maps/Overworld" + "../Tilesets/a.tsj" -> "Maps/Tilesets/a.tsj"; empty when it leaves the assets folder.
std::string JoinAssetPath(std::string_view folder, std::string_view relative) {
    fs::path rel{std::string(relative)};
    if (rel.is_absolute()) return {};
    fs::path joined = (fs::path(std::string(folder)) / rel).lexically_normal();
    for (const auto& part : joined)
        if (part == "..") return {};
    return joined.generic_string();
}

std::string FolderOf(std::string_view assetPath) {
    return fs::path(std::string(assetPath)).parent_path().generic_string();
}

bool ReadAsset(const std::string& assetPath, std::string& out) {
    std::string file = AssetPath(assetPath);
    if (file.empty()) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

int Int(const json& j, const char* key, int fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number_integer())
        Fail(std::string("\"") + key + "\" must be a whole number, found " + j[key].dump());
    return j[key].get<int>();
}

std::string Text(const json& j, const char* key) {
    if (!j.contains(key)) return {};
    if (!j[key].is_string()) Fail(std::string("\"") + key + "\" must be text, found " + j[key].dump());
    return j[key].get<std::string>();
}

// Tiled writes a type as "type" (objects and tiles) or "class" (1.9 for tiles, layers and maps).
std::string TypeOf(const json& j) {
    std::string t = Text(j, "type");
    return t.empty() ? Text(j, "class") : t;
}

TileProperties ReadProperties(const json& j) {
    TileProperties props;
    if (!j.contains("properties")) return props;
    const json& p = j["properties"];
    auto store = [&](const std::string& name, const std::string& type, const json& v) {
        if (type == "int" || (type.empty() && v.is_number_integer()))
            props.Set(name, v.get<int>());
        else if (type == "float" || (type.empty() && v.is_number()))
            props.Set(name, v.get<float>());
        else if (type == "bool" || (type.empty() && v.is_boolean()))
            props.Set(name, v.get<bool>());
        else if (v.is_string())
            props.Set(name, v.get<std::string>());
        else if (v.is_number_integer())
            props.Set(name, v.get<int>());  // object references
        else
            props.Set(name, v.dump());  // class values
    };
    if (p.is_object()) {  // the old form: {"name": value}
        for (auto it = p.begin(); it != p.end(); ++it) store(it.key(), "", it.value());
        return props;
    }
    if (!p.is_array()) Fail("\"properties\" must be a list, found " + p.dump());
    for (const json& e : p) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("value"))
            Fail("a property needs a \"name\" and a \"value\", found " + e.dump());
        store(e["name"].get<std::string>(), Text(e, "type"), e["value"]);
    }
    return props;
}

void ReadTilesetBody(const json& j, Tileset& ts, const std::string& folder) {
    if (!j.is_object()) Fail("a tileset must be a JSON object");
    ts.name = Text(j, "name");
    ts.tileWidth = Int(j, "tilewidth", 0);
    ts.tileHeight = Int(j, "tileheight", 0);
    ts.tileCount = Int(j, "tilecount", 0);
    ts.columns = Int(j, "columns", 0);
    ts.margin = Int(j, "margin", 0);
    ts.spacing = Int(j, "spacing", 0);
    ts.imageWidth = Int(j, "imagewidth", 0);
    ts.imageHeight = Int(j, "imageheight", 0);
    if (std::string image = Text(j, "image"); !image.empty()) ts.image = JoinAssetPath(folder, image);
    ts.properties = ReadProperties(j);
    if (!j.contains("tiles")) return;
    if (!j["tiles"].is_array()) Fail("tileset \"" + ts.name + "\": \"tiles\" must be a list");
    for (const json& t : j["tiles"]) {
        if (!t.is_object() || !t.contains("id") || !t["id"].is_number_integer())
            Fail("tileset \"" + ts.name + "\": a tile needs a whole-number \"id\", found " + t.dump());
        TileInfo info;
        info.id = t["id"].get<int>();
        info.type = TypeOf(t);
        info.properties = ReadProperties(t);
        if (std::string image = Text(t, "image"); !image.empty()) info.image = JoinAssetPath(folder, image);
        info.name = info.properties.GetString("name");
        if (info.name.empty()) info.name = info.type;
        if (info.name.empty() && !info.image.empty()) info.name = fs::path(info.image).stem().string();
        ts.tiles[info.id] = std::move(info);
    }
}

Tileset ReadTileset(const json& j, const std::string& mapFolder) {
    if (!j.is_object() || !j.contains("firstgid") || !j["firstgid"].is_number_unsigned() ||
        j["firstgid"].get<uint64_t>() == 0)
        Fail("a tileset entry needs a \"firstgid\" of 1 or more, found " + j.dump().substr(0, 120));
    Tileset ts;
    ts.firstGid = j["firstgid"].get<uint32_t>();
    if (!j.contains("source")) {
        ReadTilesetBody(j, ts, mapFolder);
        return ts;
    }
    std::string source = Text(j, "source");
    if (fs::path(source).extension() == ".tsx")
        Fail("tileset " + source + " is in Tiled's XML form; save it as JSON (.tsj)");
    std::string path = JoinAssetPath(mapFolder, source);
    if (path.empty()) Fail("tileset " + source + " lies outside the assets folder");
    std::string text;
    if (!ReadAsset(path, text)) Fail("tileset " + path + " not found");
    json tj = json::parse(text, nullptr, false);
    if (tj.is_discarded()) Fail("tileset " + path + " is not valid JSON");
    try {
        ReadTilesetBody(tj, ts, FolderOf(path));
    } catch (const ReadError& e) {
        Fail("tileset " + path + ": " + e.what);
    }
    ts.source = path;
    return ts;
}

std::vector<uint32_t> DecodeBase64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<uint8_t> bytes;
    int bits = 0, acc = 0;
    for (char c : text) {
        if (c == '=' || std::isspace(static_cast<unsigned char>(c))) continue;
        int v = value(c);
        if (v < 0) Fail("tile data is not valid Base64");
        acc = (acc << 6) | v;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    if (bytes.size() % 4 != 0) Fail("Base64 tile data does not hold whole 32-bit tile ids");
    std::vector<uint32_t> out(bytes.size() / 4);
    for (size_t k = 0; k < out.size(); ++k)
        out[k] = static_cast<uint32_t>(bytes[k * 4]) | static_cast<uint32_t>(bytes[k * 4 + 1]) << 8 |
                 static_cast<uint32_t>(bytes[k * 4 + 2]) << 16 |
                 static_cast<uint32_t>(bytes[k * 4 + 3]) << 24;
    return out;
}

std::vector<uint32_t> ReadData(const json& data, const json& layer, size_t expected,
                               const std::string& where) {
    std::vector<uint32_t> out;
    if (data.is_array()) {
        out.reserve(data.size());
        for (const json& v : data) {
            if (!v.is_number_unsigned() || v.get<uint64_t>() > 0xFFFFFFFFull)
                Fail(where + ": tile data holds " + v.dump() + " where a tile id (0 or more) belongs");
            out.push_back(v.get<uint32_t>());
        }
    } else if (data.is_string()) {
        std::string encoding = Text(layer, "encoding"), compression = Text(layer, "compression");
        if (encoding != "base64")
            Fail(where + ": text tile data needs \"encoding\": \"base64\", found \"" + encoding + "\"");
        if (!compression.empty())
            Fail(where + ": tile data compressed with " + compression +
                 " is not read; save the map with uncompressed or CSV layer data");
        out = DecodeBase64(data.get<std::string>());
    } else {
        Fail(where + ": \"data\" must be a list of tile ids or Base64 text");
    }
    if (out.size() != expected)
        Fail(where + ": expected " + std::to_string(expected) + " tile ids, found " +
             std::to_string(out.size()));
    return out;
}

void ReadTileLayer(const json& j, TileMap& map, const std::string& name) {
    TileLayer layer;
    layer.name = name;
    layer.id = Int(j, "id", 0);
    layer.visible = j.value("visible", true);
    layer.opacity = j.value("opacity", 1.0f);
    layer.properties = ReadProperties(j);
    std::string where = "layer \"" + name + "\"";
    const Cell o = map.originCell;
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
            Chunk ch{Int(c, "x", 0), Int(c, "y", 0), Int(c, "width", 0), Int(c, "height", 0), &c["data"]};
            if (ch.w <= 0 || ch.h <= 0) Fail(where + ": a chunk needs a positive width and height");
            chunks.push_back(ch);
        }
        if (!chunks.empty()) {
            CellRect b{toCell(chunks[0].x, chunks[0].y + chunks[0].h - 1),
                       toCell(chunks[0].x + chunks[0].w - 1, chunks[0].y)};
            for (const Chunk& c : chunks) {
                Cell lo = toCell(c.x, c.y + c.h - 1), hi = toCell(c.x + c.w - 1, c.y);
                b.min = {std::min(b.min.i, lo.i), std::min(b.min.j, lo.j)};
                b.max = {std::max(b.max.i, hi.i), std::max(b.max.j, hi.j)};
            }
            if (static_cast<size_t>(b.Width()) * static_cast<size_t>(b.Height()) > kMaxCells)
                Fail(where + ": its chunks span more than " + std::to_string(kMaxCells) + " cells");
            layer.Reset(b);
            for (const Chunk& c : chunks) {
                auto ids =
                    ReadData(*c.data, j, static_cast<size_t>(c.w) * static_cast<size_t>(c.h),
                             where + " chunk at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
                for (size_t k = 0; k < ids.size(); ++k)
                    if (ids[k])
                        layer.Put(toCell(c.x + static_cast<int>(k) % c.w, c.y + static_cast<int>(k) / c.w),
                                  ids[k]);
            }
        }
    } else {
        if (!j.contains("data")) Fail(where + ": a tile layer needs \"data\" or \"chunks\"");
        int w = Int(j, "width", map.width), h = Int(j, "height", map.height);
        if (w <= 0 || h <= 0)
            Fail(where + ": needs a positive width and height, found " + std::to_string(w) + " x " +
                 std::to_string(h));
        if (static_cast<size_t>(w) * static_cast<size_t>(h) > kMaxCells) Fail(where + ": too large");
        auto ids = ReadData(j["data"], j, static_cast<size_t>(w) * static_cast<size_t>(h), where);
        layer.Reset({toCell(0, h - 1), toCell(w - 1, 0)});
        for (size_t k = 0; k < ids.size(); ++k)
            if (ids[k]) layer.Put(toCell(static_cast<int>(k) % w, static_cast<int>(k) / w), ids[k]);
    }
    map.tileLayers.push_back(std::move(layer));
}

Vec2 Number2(const json& j, const char* x, const char* y, const std::string& where) {
    auto num = [&](const char* k) {
        if (!j.contains(k)) return 0.0f;
        if (!j[k].is_number()) Fail(where + ": \"" + k + "\" must be a number, found " + j[k].dump());
        return j[k].get<float>();
    };
    return {num(x), num(y)};
}

void ReadObjectLayer(const json& j, TileMap& map, const std::string& name) {
    ObjectLayer layer;
    layer.name = name;
    layer.id = Int(j, "id", 0);
    layer.visible = j.value("visible", true);
    layer.properties = ReadProperties(j);
    if (j.contains("objects") && !j["objects"].is_array())
        Fail("layer \"" + name + "\": \"objects\" must be a list");
    const float sx = map.cellSize.x / static_cast<float>(map.tileWidth),
                sy = map.cellSize.y / static_cast<float>(map.tileHeight);
    for (const json& o : j.value("objects", json::array())) {
        std::string where =
            "layer \"" + name + "\" object " + std::to_string(o.is_object() ? Int(o, "id", 0) : 0);
        if (!o.is_object()) Fail(where + ": an object must be a JSON object");
        MapObject obj;
        obj.id = Int(o, "id", 0);
        obj.name = Text(o, "name");
        obj.type = TypeOf(o);
        obj.visible = o.value("visible", true);
        obj.properties = ReadProperties(o);
        Vec2 px = Number2(o, "x", "y", where);
        Vec2 pxSize = Number2(o, "width", "height", where);
        float rotation = o.contains("rotation") ? Number2(o, "rotation", "rotation", where).x : 0;
        obj.rotation = -rotation;
        obj.position = map.PixelToWorld(px);
        obj.size = {pxSize.x * sx, pxSize.y * sy};
        const char* pointsKey =
            o.contains("polygon") ? "polygon" : (o.contains("polyline") ? "polyline" : nullptr);
        if (o.value("point", false)) {
            obj.shape = MapObject::Shape::Point;
        } else if (o.value("ellipse", false)) {
            obj.shape = MapObject::Shape::Ellipse;
        } else if (pointsKey) {
            obj.shape =
                std::string(pointsKey) == "polygon" ? MapObject::Shape::Polygon : MapObject::Shape::Polyline;
            if (!o[pointsKey].is_array()) Fail(where + ": \"" + pointsKey + "\" must be a list of points");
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
            if (!o["gid"].is_number_unsigned()) Fail(where + ": \"gid\" must be a tile id");
            obj.gid = o["gid"].get<uint32_t>();
        } else if (o.contains("text")) {
            obj.shape = MapObject::Shape::Text;
        }
        layer.objects.push_back(std::move(obj));
    }
    map.objectLayers.push_back(std::move(layer));
}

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
    if (!map.infinite && (map.width <= 0 || map.height <= 0))
        Fail("a finite map needs a positive width and height, found " + std::to_string(map.width) + " x " +
             std::to_string(map.height));
    map.properties = ReadProperties(j);
    const TileProperties& p = map.properties;
    map.cellSize = {
        p.GetFloat("cellWidth", 1),
        p.GetFloat("cellHeight", static_cast<float>(map.tileHeight) / static_cast<float>(map.tileWidth))};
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

std::unique_ptr<TileMap> TileMap::Parse(std::string_view text, std::string_view mapAssetPath,
                                        std::string* error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "not valid JSON";
        return nullptr;
    }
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
                    jj = b.max.j + 1;
                    break;
                }
    }
    return map;
}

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
