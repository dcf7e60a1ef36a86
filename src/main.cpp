/*
 * Parses the command line and starts the engine; a bad argument prints the reason and the usage to
 * stderr and returns 2, while help prints to stdout and returns 0.
 */
#include <cstdio>

#include "core/util/GameInfo.h"
#include "engine/app/App.h"

int main(int argc, char** argv) {
    eng::AppOptions options;
    options.title = game::kGameTitle;
    options.dataFolder = game::kGameTitle;
    options.userAgent = game::kGameTitle;
    std::string error;
    if (!eng::ParseAppOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), eng::AppUsage("game").c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(eng::AppUsage("game").c_str(), stdout);
        return 0;
    }
    return eng::RunApp(options);
}
