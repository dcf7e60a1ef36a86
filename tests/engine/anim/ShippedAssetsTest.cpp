/*
 * Walks the asset folder and hands each file to the loader its suffix selects, so a broken asset
 * fails here with its path and the last logged message.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Timeline.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/tilemap/TileMap.h"

namespace eng {
namespace {

// Every clip, controller, timeline and map the game ships reads without an error.
TEST(ShippedAssets, EveryAnimationTimelineAndMapLoads) {
    namespace fs = std::filesystem;
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(AssetRoot())) {
        if (!entry.is_regular_file()) continue;
        // The loaders take paths relative to the asset root, with forward slashes on every
        // platform.
        std::string rel = fs::relative(entry.path(), AssetRoot()).generic_string();
        auto endsWith = [&](std::string_view s) { return rel.size() >= s.size() && rel.ends_with(s); };
        // Without this, a failure could show a message left by an earlier file.
        Log::ClearRecent();
        bool ok = true;
        if (endsWith(".clip.json"))
            ok = AnimationClip::Load(rel) != nullptr;
        else if (endsWith(".controller.json"))
            ok = AnimatorController::Load(rel) != nullptr;
        else if (endsWith(".timeline.json"))
            ok = Timeline::Load(rel) != nullptr;
        else if (endsWith(".tmj"))
            ok = TileMap::Load(rel) != nullptr;
        else
            continue;
        ++checked;
        EXPECT_TRUE(ok) << rel << (Log::Recent().empty() ? "" : ": " + Log::Recent().back().text);
    }
    // A wrong or empty asset folder would otherwise pass with nothing checked.
    EXPECT_GE(checked, 6);
}

}  // namespace
}  // namespace eng
