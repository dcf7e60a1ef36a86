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
        std::fprintf(stderr,
                     "%s\nusage: game [--headless] [--frames N] [--scene NAME] [--data-dir DIR]"
                     " [--screenshot FILE.png] [--input-script FILE] [--size WxH]\n",
                     error.c_str());
        return 2;
    }
    return eng::RunApp(options);
}
