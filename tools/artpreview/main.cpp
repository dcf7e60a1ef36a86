// artpreview: composites ducks from the sprite manifests into PNGs, and checks the sprites.
//   artpreview --look "0 0 0 0 0 0 0 0 0.5" [--facing south|north|east|west] [--overworld]
//              [--face none|closed|hurt|happy] [--height PX] --out duck.png
//   artpreview --sheet random|hair|eyes|hats|costumes|colours|faces|frames [--seed N] [--cell PX] [--zoom Z]
//              [--ids FIRST-LAST] --out sheet.png
//   artpreview --check             every sprite the manifests name loads, passes the lint and is complete
//   artpreview --lint FILE...      the SVG lint alone
// --assets DIR picks the assets folder (default: the source tree's).
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Check.h"
#include "Duck.h"
#include "Sheets.h"

namespace {

// Status 2 marks bad arguments, apart from the 1 that main returns when the work itself fails.
// Callers return this value directly.
int Usage() {
    std::cerr << "usage: artpreview (--look TEXT | --sheet KIND | --check | --lint FILE...) [options]\n";
    return 2;
}

// Matches the exact lower-case names. On anything else d keeps its value and main answers with the
// usage text.
bool ParseDirection(const std::string& s, preview::Direction& d) {
    using preview::Direction;
    if (s == "south")
        d = Direction::south;
    else if (s == "north")
        d = Direction::north;
    else if (s == "east")
        d = Direction::east;
    else if (s == "west")
        d = Direction::west;
    else
        return false;
    return true;
}

bool ParseFace(const std::string& s, preview::Face& f) {
    using preview::Face;
    if (s == "none")
        f = Face::none;
    else if (s == "closed")
        f = Face::closed;
    else if (s == "hurt")
        f = Face::hurt;
    else if (s == "happy")
        f = Face::happy;
    else
        return false;
    return true;
}

}  // namespace

// Parses all options first and then runs one mode. Lint wins over check, check over a sheet, and a
// sheet over a single look, whatever their order on the command line. Lint and check finish before
// any manifest is loaded here.
int main(int argc, char** argv) {
    std::string assets = std::string(DUCK_SOURCE_DIR) + "/assets";
    std::string lookText, sheet, out;
    std::vector<std::string> lintFiles;
    bool check = false;
    preview::DuckView view;
    unsigned seed = 1;
    int cell = 220, height = 256;
    double zoom = 1;
    int firstId = 1, lastId = 33;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read the value as
        // an option. At the end of the line it yields an empty string, which the facing and face
        // parsers reject.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--assets")
            assets = next();
        else if (a == "--look")
            lookText = next();
        else if (a == "--sheet")
            sheet = next();
        else if (a == "--out")
            out = next();
        else if (a == "--seed")
            seed = unsigned(std::stoul(next()));
        else if (a == "--cell")
            cell = std::stoi(next());
        else if (a == "--height")
            height = std::stoi(next());
        else if (a == "--zoom")
            zoom = std::stod(next());
        else if (a == "--ids") {
            const std::string r = next();
            // stoi stops at the dash, so "5-9" gives 5 here and 9 from the text after it. A lone
            // "7" sets both ends to 7.
            firstId = std::stoi(r);
            lastId = r.find('-') != std::string::npos ? std::stoi(r.substr(r.find('-') + 1)) : firstId;
        } else if (a == "--overworld")
            view.overworld = true;
        else if (a == "--check")
            check = true;
        else if (a == "--facing") {
            if (!ParseDirection(next(), view.direction)) return Usage();
        } else if (a == "--face") {
            if (!ParseFace(next(), view.face)) return Usage();
        } else if (a == "--lint") {
            while (i + 1 < argc) lintFiles.push_back(argv[++i]);
        } else
            return Usage();
    }

    // The --lint option takes all the arguments after it, so it has to come last; options behind
    // it would be read as file names. Without files the list is empty and the next mode is tried.
    if (!lintFiles.empty()) {
        int problems = 0;
        for (const std::string& f : lintFiles) {
            // Binary mode hands the linter the file's bytes without newline translation.
            std::ifstream in(f, std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            for (const std::string& p : preview::LintSvg(s.str())) {
                std::cerr << f << " " << p << "\n";
                ++problems;
            }
        }
        return problems == 0 ? 0 : 1;
    }
    if (check) return preview::CheckAssets(assets) == 0 ? 0 : 1;

    preview::Manifest m;
    std::string error;
    if (!preview::LoadManifest(assets, m, error)) {
        std::cerr << "artpreview: " << error << "\n";
        return 1;
    }
    // One cache serves all cells of a sheet, so a sprite needed again at the same pixel width is
    // not rasterised twice.
    preview::SpriteCache cache(assets);
    preview::Image img;
    if (!sheet.empty()) {
        preview::Sheet s;
        // An unknown kind is detected here and not during parsing, so the manifests must load
        // before the usage text can appear for it.
        if (!preview::MakeSheet(sheet, m, seed, s, firstId, lastId)) return Usage();
        img = preview::RenderSheet(s, m, cache, cell, zoom);
    } else if (!lookText.empty()) {
        preview::Look look;
        if (!preview::ParseLook(lookText, look)) {
            std::cerr << "artpreview: a look is nine numbers: hair hat hatColour costume costumeColour body "
                         "weapon eye hue\n";
            return 2;
        }
        // A duck spans about 5.8 units from its feet to the top of a tall hat.
        const double ppu = height / 5.8;
        // A height of 256 gives about 44.1 pixels per unit and a width of 4.6 units, or 203
        // pixels.
        img = preview::Image(int(ppu * 4.6), height);
        // With alpha 0 the blend adds nothing, so the background of a single duck stays
        // transparent, unlike that of a sheet.
        img.Fill({1, 1, 1, 0});
        // The origin lies 3.5 units from the top, about 154 pixels at height 256, which leaves 2.3
        // units below it for the legs.
        preview::DrawDuck(img, m, cache, look, view, img.width * 0.5, 3.5 * ppu, ppu);
    } else {
        return Usage();
    }
    // Tested after drawing, once for both the sheet and the look; lint and check never reach it
    // and need no output path.
    if (out.empty()) return Usage();
    if (!img.SavePng(out)) {
        std::cerr << "artpreview: cannot write " << out << ": " << SDL_GetError() << "\n";
        return 1;
    }
    std::cout << "artpreview: wrote " << out << " (" << img.width << "x" << img.height << ")\n";
    return 0;
}
