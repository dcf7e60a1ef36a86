#pragma once
// Shared by the fuzz targets: the game's assets as the root (profiles are repaired against the item
// catalogue) and a quiet log, set up once per process.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"

namespace fuzz {

inline void SetUpOnce() {
    static const bool done = [] {
        eng::Log::SetConsoleLevel(eng::LogLevel::Error);
        eng::ResetAssets(eng::AssetRoot());
        return true;
    }();
    (void)done;
}

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
