// Tiled's tilesets, custom properties and tile data, and the small readers the map reader shares.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/assets/AssetPaths.h"
#include "engine/data/JsonRecord.h"
#include "engine/tilemap/TiledRead.h"

namespace eng::tiled {
namespace fs = std::filesystem;

// Throws by value, and [[noreturn]] lets callers put it in a branch without a return after it.
// ReadTileset catches the ReadError from an external tileset to put the file's path in front of
// the message.
[[noreturn]] void Fail(std::string what) {
    throw ReadError{std::move(what)};
}

// Returns an empty string when the path is refused, so callers must check for that. An absolute
// path is turned away first because the / operator would drop the folder altogether. Normalising
// is purely textual: "maps" with "../tiles/a.png" gives "tiles/a.png", while "maps" with
// "../../a.png" keeps a leading ".." and is refused.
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

// Leaves out untouched on failure. An empty file still counts as read and gives empty text. Binary
// mode keeps the bytes as they are on disk, without line-end translation.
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

// Accepts integers and floats with no fraction: 3 and 3.0 both give 3, while 2.5 fails. The range
// test runs on a double, which holds int values exactly, and it comes before the cast because
// casting an out-of-range double to int is undefined.
int WholeNumber(const json& v, const std::string& what) {
    constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    double d = 0;
    // An unsigned value above the int maximum is replaced by kHigh + 1, here 2147483648, just so
    // that the range check below rejects it.
    if (v.is_number_unsigned())
        d = v.get<uint64_t>() > static_cast<uint64_t>(kHigh) ? kHigh + 1
                                                             : static_cast<double>(v.get<uint64_t>());
    else if (v.is_number())
        d = v.get<double>();
    else
        Fail(what + " must be a whole number, found " + v.dump().substr(0, 80));
    // Written as a negated "in range" so that NaN, which compares false with everything, fails
    // too.
    if (!(d >= kLow && d <= kHigh) || d != std::trunc(d))
        Fail(what + " must be a whole number within the int range, found " + v.dump().substr(0, 80));
    return v.is_number_float() ? static_cast<int>(d) : static_cast<int>(v.get<int64_t>());
}

float RealNumber(const json& v, const std::string& what) {
    if (!v.is_number()) Fail(what + " must be a number, found " + v.dump().substr(0, 80));
    double d = v.get<double>();
    // Must come before the cast: narrowing a double that lies outside float's range is undefined.
    if (!FitsFloat(d))
        Fail(what + " is too large a number: " + v.dump().substr(0, 80));
    return static_cast<float>(d);
}

// Parsed JSON stores non-negative integers as unsigned, so this one test turns away negatives,
// fractions and text. Ids up to 4294967295 pass, where WholeNumber would stop at 2147483647.
uint32_t TileId(const json& v, const std::string& what) {
    if (!v.is_number_unsigned() || v.get<uint64_t>() > 0xFFFFFFFFull)
        Fail(what + " must be a tile id, found " + v.dump().substr(0, 80));
    return static_cast<uint32_t>(v.get<uint64_t>());
}

// The fallback serves only for an absent key; a key holding null or text is an error. This is
// stricter than WholeNumber alone, as 16.0 is refused here. The contains test has to come first,
// since operator[] on a const json needs the key to exist.
int Int(const json& j, const char* key, int fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number_integer())
        Fail(std::string("\"") + key + "\" must be a whole number, found " + j[key].dump().substr(0, 80));
    return WholeNumber(j[key], std::string("\"") + key + "\"");
}

// An absent key and an empty string look the same to callers, but a value of another kind fails
// instead of being converted.
std::string Text(const json& j, const char* key) {
    if (!j.contains(key)) return {};
    if (!j[key].is_string()) Fail(std::string("\"") + key + "\" must be text, found " + j[key].dump());
    return j[key].get<std::string>();
}

// An empty "type" falls through to "class" just as a missing one does.
std::string TypeOf(const json& j) {
    std::string t = Text(j, "type");
    return t.empty() ? Text(j, "class") : t;
}

TileProperties ReadProperties(const json& j) {
    TileProperties props;
    if (!j.contains("properties")) return props;
    const json& p = j["properties"];
    // A declared type decides first; without one, the kind of JSON value does. Integers are tested
    // before numbers in general because an integer is also a number: untyped 3 is stored as an int
    // and 3.5 as a float, while 3 declared as "float" becomes 3.0f. Types not named here keep a
    // string as text.
    auto store = [&](const std::string& name, const std::string& type, const json& v) {
        if (type == "int" || (type.empty() && v.is_number_integer()))
            props.Set(name, WholeNumber(v, "property \"" + name + "\""));
        else if (type == "float" || (type.empty() && v.is_number()))
            props.Set(name, RealNumber(v, "property \"" + name + "\""));
        else if (type == "bool" || (type.empty() && v.is_boolean()))
            props.Set(name, v.get<bool>());
        else if (v.is_string())
            props.Set(name, v.get<std::string>());
        else if (v.is_number_integer())
            props.Set(name, WholeNumber(v, "property \"" + name + "\""));  // object references
        else
            props.Set(name, v.dump());  // class values
    };
    // This form carries no type names, so store gets an empty type and goes by the value alone.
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

// Fills the parts that an embedded and an external tileset have in common. Image paths are
// resolved against folder, which must therefore be the folder of the document j came from. It does
// not touch firstGid or source; ReadTileset sets those.
static void ReadTilesetBody(const json& j, Tileset& ts, const std::string& folder) {
    if (!j.is_object()) Fail("a tileset must be a JSON object");
    // Read first because the errors about "tiles" below quote the name. Sizes missing from the
    // JSON become 0, which the renderer checks for columns and image size before dividing.
    ts.name = Text(j, "name");
    ts.tileWidth = Int(j, "tilewidth", 0);
    ts.tileHeight = Int(j, "tileheight", 0);
    ts.tileCount = Int(j, "tilecount", 0);
    ts.columns = Int(j, "columns", 0);
    ts.margin = Int(j, "margin", 0);
    ts.spacing = Int(j, "spacing", 0);
    ts.imageWidth = Int(j, "imagewidth", 0);
    ts.imageHeight = Int(j, "imageheight", 0);
    // A path that JoinAssetPath refuses leaves the image empty instead of failing the load; the
    // renderer then treats the tileset as having no atlas.
    if (std::string image = Text(j, "image"); !image.empty()) ts.image = JoinAssetPath(folder, image);
    ts.properties = ReadProperties(j);
    if (!j.contains("tiles")) return;
    if (!j["tiles"].is_array()) Fail("tileset \"" + ts.name + "\": \"tiles\" must be a list");
    for (const json& t : j["tiles"]) {
        if (!t.is_object() || !t.contains("id") || !t["id"].is_number_integer())
            Fail("tileset \"" + ts.name + "\": a tile needs a whole-number \"id\", found " + t.dump());
        TileInfo info;
        info.id = WholeNumber(t["id"], "tileset \"" + ts.name + "\": a tile \"id\"");
        info.type = TypeOf(t);
        info.properties = ReadProperties(t);
        if (std::string image = Text(t, "image"); !image.empty()) info.image = JoinAssetPath(folder, image);
        // The first non-empty one wins: the "name" property, then the type, then the image's file
        // name without its extension, so "tiles/oak.png" gives "oak".
        info.name = info.properties.GetString("name");
        if (info.name.empty()) info.name = info.type;
        if (info.name.empty() && !info.image.empty()) info.name = fs::path(info.image).stem().string();
        // When an id occurs twice, the later entry replaces the earlier one.
        ts.tiles[info.id] = std::move(info);
    }
}

// The first id comes from the map's entry even for an external tileset, since it depends on the
// map and not on the tileset file. It must be at least 1, because 0 in the layer data stands for
// an empty cell.
Tileset ReadTileset(const json& j, const std::string& mapFolder) {
    if (!j.is_object() || !j.contains("firstgid") || !j["firstgid"].is_number_unsigned() ||
        j["firstgid"].get<uint64_t>() == 0)
        Fail("a tileset entry needs a \"firstgid\" of 1 or more, found " + j.dump().substr(0, 120));
    Tileset ts;
    ts.firstGid = TileId(j["firstgid"], "a tileset's \"firstgid\"");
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
    std::string why;
    std::optional<json> parsed = ParseJsonBounded(text, why);
    if (!parsed) Fail("tileset " + path + " is not valid JSON (" + why + ")");
    const json& tj = *parsed;
    try {
        // Paths inside an external tileset are relative to that file, not to the map. With a map
        // in "maps" and source "../tiles/ground.tsj", path is "tiles/ground.tsj" and its image
        // "ground.png" becomes "tiles/ground.png".
        ReadTilesetBody(tj, ts, FolderOf(path));
    } catch (const ReadError& e) {
        Fail("tileset " + path + ": " + e.what);
    }
    ts.source = path;
    return ts;
}

// Collects six bits per character and emits a byte whenever eight are ready. "AQAAAA==" carries 36
// bits, giving the bytes 1, 0, 0, 0 and so the single id 1; the four spare bits are dropped.
// Padding and white space are skipped, and other characters outside the alphabet fail.
static std::vector<uint32_t> DecodeBase64(const std::string& text) {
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
    // The ids are stored lowest byte first. Building them with shifts gives the same result
    // whatever the machine's own byte order: 1, 0, 0, 0x80 becomes 0x80000001.
    for (size_t k = 0; k < out.size(); ++k)
        out[k] = static_cast<uint32_t>(bytes[k * 4]) | static_cast<uint32_t>(bytes[k * 4 + 1]) << 8 |
                 static_cast<uint32_t>(bytes[k * 4 + 2]) << 16 |
                 static_cast<uint32_t>(bytes[k * 4 + 3]) << 24;
    return out;
}

// Takes either a list of numbers or Base64 text and returns exactly expected ids, flip flags
// included. The layer is consulted for its encoding and compression only when data is text.
std::vector<uint32_t> ReadData(const json& data, const json& layer, size_t expected,
                               const std::string& where) {
    std::vector<uint32_t> out;
    if (data.is_array()) {
        out.reserve(data.size());
        for (const json& v : data) {
            // Checked before the read below, because get<uint32_t> would silently cut a larger
            // number down to its low 32 bits.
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
    // Both forms meet here, so callers can index the result by cell without checking its length
    // again.
    if (out.size() != expected)
        Fail(where + ": expected " + std::to_string(expected) + " tile ids, found " +
             std::to_string(out.size()));
    return out;
}

}  // namespace eng::tiled
