#pragma once
// Internal to the tile map area: the pieces of the Tiled reader shared between its files. Every
// problem is thrown as a ReadError naming what was expected and what was found.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tilemap/TileMap.h"

namespace eng::tiled {

using json = nlohmann::json;

struct ReadError {
    std::string what;
};
[[noreturn]] void Fail(std::string what);

constexpr size_t kMaxCells = 16u * 1024u * 1024u;

// "Maps/Overworld" + "../Tilesets/a.tsj" -> "Maps/Tilesets/a.tsj"; empty when it leaves the assets folder.
std::string JoinAssetPath(std::string_view folder, std::string_view relative);
std::string FolderOf(std::string_view assetPath);
bool ReadAsset(const std::string& assetPath, std::string& out);

int Int(const json& j, const char* key, int fallback);
// A number as an int, a float or a tile id; a read error naming `what` when it is not one or lies
// outside the type (a huge value is never converted).
int WholeNumber(const json& v, const std::string& what);
float RealNumber(const json& v, const std::string& what);
uint32_t TileId(const json& v, const std::string& what);
std::string Text(const json& j, const char* key);
// Tiled writes a type as "type" (objects and tiles) or "class" (1.9 for tiles, layers and maps).
std::string TypeOf(const json& j);
TileProperties ReadProperties(const json& j);
Tileset ReadTileset(const json& j, const std::string& mapFolder);
// A layer's or chunk's tile ids: a JSON list or uncompressed Base64; exactly `expected` of them.
std::vector<uint32_t> ReadData(const json& data, const json& layer, size_t expected,
                               const std::string& where);

}  // namespace eng::tiled
