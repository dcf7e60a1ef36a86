/*
 * Resolves relative asset names against one root folder, found on first use and kept until
 * SetAssetRoot replaces it.
 */
#include "engine/assets/AssetPaths.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::string FindRoot() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("DUCK_ASSETS"); env && *env) return env;
    // Made absolute so that a later change of working directory does not move the root.
    if (fs::is_directory("assets")) return fs::absolute("assets").string();
#ifdef DUCK_SOURCE_DIR
    return std::string(DUCK_SOURCE_DIR) + "/assets";
#else
    return "assets";
#endif
}
std::string& Root() {
    static std::string root = FindRoot();
    return root;
}
}  // namespace

const std::string& AssetRoot() { return Root(); }
void SetAssetRoot(std::string root) { Root() = std::move(root); }

std::string AssetPath(std::string_view relative) {
    std::filesystem::path rel{std::string(relative)};
    // Compared part by part, so "a..b/c.png" passes while "a/../c.png" yields an empty string.
    for (const auto& part : rel)
        if (part == "..") {
            Log::Error(LogText("Asset path leaves the assets folder: ", relative));
            return {};
        }
    // Joining an absolute path with "/" would discard the root.
    if (rel.is_absolute()) {
        Log::Error(LogText("Asset path must be relative: ", relative));
        return {};
    }
    return (std::filesystem::path(Root()) / rel).string();
}

}  // namespace eng
