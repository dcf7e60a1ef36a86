// The world plan's tables under assets/World/ are design data checked by tools/worldcheck; the game
// reads its zones, NPCs and quests from their own assets, so the data-asset store leaves them out.
#include "engine/data/AssetStore.h"

namespace {
[[maybe_unused]] const bool g_registered = [] {
    eng::RegisterOwnFormat("World/");
    return true;
}();
}  // namespace
