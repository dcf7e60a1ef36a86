// A Tiled map in its JSON form (tilesets it names are looked for under the game's assets).
#include "FuzzSupport.h"
#include "engine/tilemap/TileMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUpOnce();
    std::string error;
    eng::TileMap::Parse(fuzz::Text(data, size), "Maps/Fuzz/Input.tmj", &error);
    eng::Log::ClearRecent();
    return 0;
}
