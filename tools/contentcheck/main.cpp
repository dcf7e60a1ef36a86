// Checks the game's content: every asset folder and data template loads, and every reference,
// event binding and object link in them resolves. Exits 1 with the list of problems otherwise.
//
//   contentcheck [--assets DIR]
#include <cstdio>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "engine/data/ContentCheck.h"

int main(int argc, char** argv) {
    std::string root = eng::AssetRoot();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            root = argv[++i];
        } else {
            std::fprintf(stderr, "usage: contentcheck [--assets DIR]\n");
            return 2;
        }
    }
    eng::SetAssetRoot(root);
    eng::ResetAssets(root);
    // Behaviours made while checking templates may look for the engine.
    eng::Engine engine;
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    eng::ContentReport report = eng::CheckContent();
    std::printf("content check of %s\n%s", root.c_str(), report.Summary().c_str());
    return report.Ok() ? 0 : 1;
}
