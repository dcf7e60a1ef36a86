// difficultymap: draws the four difficulty maps under assets/Difficulty/ from the world plan, or
// with --check fails when a committed picture no longer matches it.
//
//   difficultymap [--check] [--assets DIR]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Plan.h"

using namespace difficultymap;

namespace {

std::string PicturePath(const std::string& assets, const Route& route) {
    return assets + "/Difficulty/" + route.file + ".png";
}

// Writes one map as an opaque PNG. The vector must hold kSize * kSize colours, stored row by row
// from the bottom of the world. The surface is freed whether or not saving works.
bool Write(const std::string& path, const std::vector<Rgb>& pixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int j = 0; j < kSize; ++j)
        for (int i = 0; i < kSize; ++i) {
            const Rgb& c = pixels[j * kSize + i];
            // Image rows run top to bottom; the map's row 0 is the bottom of the world.
            auto* p = static_cast<uint8_t*>(s->pixels) + (kSize - 1 - j) * s->pitch + i * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The number of pixels that differ, or -1 when the picture cannot be read at the map's size.
int Compare(const std::string& path, const std::vector<Rgb>& pixels) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return -1;
    // Converting first means that pictures stored with a palette or without alpha are compared by
    // colour and not by storage format.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The size must be checked before the loops, which index by kSize and would otherwise run past
    // a smaller surface. SDL_FreeSurface accepts null, so a failed conversion can share this
    // branch.
    if (!s || s->w != kSize || s->h != kSize) {
        SDL_FreeSurface(s);
        return -1;
    }
    int differ = 0;
    for (int j = 0; j < kSize; ++j)
        for (int i = 0; i < kSize; ++i) {
            // Uses the same vertical flip as Write, so row 0 of the map is compared with the
            // bottom row of the picture.
            const auto* p = static_cast<const uint8_t*>(s->pixels) + (kSize - 1 - j) * s->pitch + i * 4;
            // Alpha is left out: a pixel that differs in transparency alone counts as equal.
            if (!(Rgb{p[0], p[1], p[2]} == pixels[j * kSize + i])) ++differ;
        }
    SDL_FreeSurface(s);
    return differ;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::string assets = std::string(DUCK_SOURCE_DIR) + "/assets";
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--check") == 0) {
            check = true;
        } else if (std::strcmp(argv[k], "--assets") == 0 && k + 1 < argc) {
            assets = argv[++k];
        } else {
            std::fprintf(stderr, "usage: difficultymap [--check] [--assets DIR]\n");
            return 2;
        }
    }
    Plan plan;
    std::string error;
    if (!LoadPlan(assets + "/World", plan, error)) {
        std::fprintf(stderr, "difficultymap: %s\n", error.c_str());
        return 1;
    }
    int problems = 0;
    // The folder is made only when drawing, so a check leaves the disk unchanged.
    if (!check) std::filesystem::create_directories(assets + "/Difficulty");
    for (size_t r = 0; r < kRoutes.size(); ++r) {
        const std::string path = PicturePath(assets, kRoutes[r]);
        // The index r selects the route for both the path and the drawing, so the two stay paired.
        const std::vector<Rgb> pixels = Draw(plan, r);
        if (!check) {
            if (!Write(path, pixels)) {
                std::fprintf(stderr, "difficultymap: cannot write %s: %s\n", path.c_str(), IMG_GetError());
                // A failed write is counted and the loop goes on, so one run reports all the
                // pictures that could not be written.
                ++problems;
            }
            continue;
        }
        const int differ = Compare(path, pixels);
        if (differ < 0)
            std::fprintf(stderr, "difficultymap: %s is missing or not %d by %d pixels\n", path.c_str(), kSize,
                         kSize);
        else if (differ > 0)
            std::fprintf(stderr, "difficultymap: %s differs from the plan in %d pixels; run difficultymap\n",
                         path.c_str(), differ);
        // Counts pictures, not pixels: both -1 for an unreadable file and 500 differing pixels add
        // one problem.
        if (differ != 0) ++problems;
    }
    // The success message belongs to check mode; a successful drawing run prints nothing and
    // returns 0.
    if (problems == 0 && check) std::printf("difficultymap: the four maps match the plan\n");
    return problems == 0 ? 0 : 1;
}
