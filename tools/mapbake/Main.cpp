// Bakes the map screen's picture, its fog-area picture and its content record from the world:
//
//   mapbake [--assets DIR]          writes them under DIR (assets/ by default)
//   mapbake --check [--assets DIR]  exits 1, naming each, when one no longer matches the world
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Bake.h"
#include "engine/assets/AssetPaths.h"

namespace {

constexpr int kSide = 2048;
constexpr const char* kPicture = "Sprites/Map/World Map";
constexpr const char* kAreas = "Sprites/Map/Map Areas";
constexpr const char* kContent = "Map/World Map.json";

// A file that cannot be opened reads as empty text, so in check mode a missing record counts as
// out of date.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return bool(out);
}

// Each result goes through Picture or Text, which either writes it or, with check set, compares it
// with what is on disk. Mismatches and failed writes both raise stale, which decides the exit
// code.
struct Output {
    std::string assets;
    bool check = false;
    int stale = 0;

    void Picture(const std::string& name, const mapbake::Image& image, const std::string& meta) {
        const std::string base = assets + "/" + name;
        if (check) {
            mapbake::Image old;
            std::string error;
            // Compares decoded pixels, not file bytes, so a PNG that is merely compressed
            // differently still matches. A picture that fails to load counts as changed.
            const bool same = mapbake::Load(base + ".png", 1, old, error) && old.width == image.width &&
                              old.height == image.height && old.pixels == image.pixels;
            Compare(name + ".png", same);
            Compare(name + ".json", ReadText(base + ".json") == meta);
            return;
        }
        // If the PNG fails, its record is not written either, and the pair counts as one failure.
        if (!mapbake::SavePng(image, base + ".png") || !WriteText(base + ".json", meta)) Fail(name);
    }

    void Text(const std::string& name, const std::string& text) {
        const std::string path = assets + "/" + name;
        if (check)
            Compare(name, ReadText(path) == text);
        else if (!WriteText(path, text))
            Fail(name);
    }

    void Compare(const std::string& name, bool same) {
        if (same) return;
        std::fprintf(stderr, "mapbake: assets/%s no longer matches the world; run mapbake to bake it again\n",
                     name.c_str());
        ++stale;
    }

    void Fail(const std::string& name) {
        std::fprintf(stderr, "mapbake: cannot write assets/%s\n", name.c_str());
        ++stale;
    }
};

}  // namespace

int main(int argc, char** argv) {
    Output out;
    out.assets = eng::AssetRoot();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") {
            out.check = true;
        } else if (arg == "--assets" && i + 1 < argc) {
            // Takes the folder and steps past it. A closing --assets without one fails the
            // condition and ends in the usage text.
            out.assets = argv[++i];
        } else {
            std::fprintf(stderr, "usage: mapbake [--check] [--assets DIR]\n");
            return 2;
        }
    }
    // Must come before BakePicture, which passes TileMap::Load a path without the assets folder.
    eng::SetAssetRoot(out.assets);
    const mapbake::Space space = mapbake::ReadSpace(out.assets);
    mapbake::Baked baked;
    baked.picture = mapbake::BakePicture(out.assets, space, kSide);
    mapbake::BakeContent(out.assets, space, baked);

    char ppu[64];
    // The default range gives 2048 / 8.8 = 232.7273. The fixed four decimals keep the text the
    // same from run to run, as the check compares it exactly.
    std::snprintf(ppu, sizeof ppu, "%.4f", kSide / (2 * space.range));
    out.Picture(kPicture, baked.picture, std::string("{\"pixelsPerUnit\": ") + ppu + "}\n");
    out.Picture(kAreas, baked.areas, "{\"readable\": true, \"filter\": \"point\"}\n");
    // The json type keeps its keys sorted, so equal content gives equal text.
    out.Text(kContent, baked.content.dump(1) + "\n");
    if (out.stale == 0 && !out.check) std::printf("mapbake: baked the map into %s\n", out.assets.c_str());
    return out.stale == 0 ? 0 : 1;
}
