/*
 * Builds the JSON records for hats and costumes and adds their drawings to the AssetSet. For each
 * item the art is drawn per view, the resulting paths are gathered in a Drawn, and Graphics turns
 * them into a record with name, colours and positions. Hats use one set of files for both modes,
 * while costumes have separate ones. Records are keyed by the plain item number, starting at 1.
 */
#include <cstdio>

#include "Costumes.h"
#include "Hats.h"
#include "Manifest.h"

namespace art {

namespace {

const std::string kRoot = "Sprites/Vavo/";

std::string Two(int id) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", id);
    return buf;
}

// These three arrays are read with the same index, which is also the second index in Drawn, so
// reorder them together.
const Facing kFacings[] = {Facing::Side, Facing::Front, Facing::Back};
const char* kFacingNames[] = {"Side", "Front", "Back"};
const char* kFacingKeys[] = {"side", "front", "back"};

Json Colours(const Palette& p) {
    Json out = Json::array();
    for (const std::string& hex : p.hex) out.push_back(ColourJson(hex));
    return out;
}

// One ItemGraphics record from drawings per facing and mode; `part` is the rig part the worn
// sprites hang from.
struct Drawn {
    // Mode 0 is Normal and 1 is Overworld. The bottom paths stay empty when a costume is drawn
    // without its bottom, and are not read then.
    std::string top[2][3], bottom[2][3];  // [mode][facing] file paths
};

// Makes one reference per facing, each placed where the part sits in the pose for that view. Files
// shared by both modes can therefore still get different positions.
Json ViewSet(const std::string (&files)[3], const std::string& part, Mode mode) {
    Json j;
    for (int f = 0; f < 3; ++f) {
        const View v{kFacings[f], mode};
        j[kFacingKeys[f]] = AssetSet::Ref(files[f], PartPosition(part, v.Pose()));
    }
    return j;
}

Json Graphics(const std::string& name, const Palette& palette, const Drawn& d, const std::string& part) {
    return Json{{"name", name},
                {"normalTop", ViewSet(d.top[0], part, Mode::Normal)},
                {"overworldTop", ViewSet(d.top[1], part, Mode::Overworld)},
                {"normalBottom", ViewSet(d.bottom[0], part, Mode::Normal)},
                {"overworldBottom", ViewSet(d.bottom[1], part, Mode::Overworld)},
                {"colours", Colours(palette)},
                {"palette", palette.name},
                {"useDifferentTopGraphics", false},
                {"normalTopOptions", Json::array()},
                {"overworldTopOptions", Json::array()}};
}

Json Hats(AssetSet& set) {
    Json hats = Json::object();
    for (int id = 1; id <= kHatCount; ++id) {
        Drawn d;
        for (int f = 0; f < 3; ++f) {
            const WearArt art = HatArt(id, View{kFacings[f], Mode::Normal});
            const std::string base = kRoot + "Hats/Hat" + Two(id);
            // Both modes get the same path. Hat 7 seen from the front gives
            // "Sprites/Vavo/Hats/Hat07TopFront.svg", while its JSON key is the unpadded "7".
            d.top[0][f] = d.top[1][f] = set.Add(base + "Top" + kFacingNames[f] + ".svg", art.top);
            d.bottom[0][f] = d.bottom[1][f] = set.Add(base + "Bottom" + kFacingNames[f] + ".svg", art.bottom);
        }
        const HatInfo& info = HatInfoFor(id);
        hats[std::to_string(id)] = Graphics(info.name, PaletteNamed(info.palette), d, "hat");
    }
    return hats;
}

const char* kModeNames[] = {"", "Overworld"};

// Costumes are fitted to each body, so the top-down set has drawings of its own.
Drawn DrawCostume(AssetSet& set, int id, int option, const std::string& base, bool withBottom = true) {
    Drawn d;
    for (int m = 0; m < 2; ++m)
        for (int f = 0; f < 3; ++f) {
            const WearArt art = CostumeArt(id, View{kFacings[f], m ? Mode::Overworld : Mode::Normal}, option);
            const std::string suffix = std::string(kFacingNames[f]) + kModeNames[m] + ".svg";
            d.top[m][f] = set.Add(base + "Top" + suffix, art.top);
            if (withBottom) d.bottom[m][f] = set.Add(base + "Bottom" + suffix, art.bottom);
        }
    return d;
}

Json Costumes(AssetSet& set) {
    Json costumes = Json::object();
    for (int id = 1; id <= kCostumeCount; ++id) {
        const CostumeInfo& info = CostumeInfoFor(id);
        const std::string base = kRoot + "Costumes/Costume" + Two(id);
        const Drawn d = DrawCostume(set, id, 0, base);
        Json g = Graphics(info.name, PaletteNamed(info.palette), d, "costume");
        // Such a costume adds 6 * 6 = 36 top files to its 12 basic ones. Option 0 is drawn both
        // for the basic set and again under an "Option0" name.
        if (info.differentTops) {
            g["useDifferentTopGraphics"] = true;
            for (int option = 0; option < 6; ++option) {
                const Drawn o = DrawCostume(set, id, option, base + "Option" + std::to_string(option), false);
                // Options are added in rising order, so the index in the list is the option
                // number.
                g["normalTopOptions"].push_back(ViewSet(o.top[0], "costume", Mode::Normal));
                g["overworldTopOptions"].push_back(ViewSet(o.top[1], "costume", Mode::Overworld));
            }
        }
        costumes[std::to_string(id)] = g;
    }
    return costumes;
}

}  // namespace

Json BuildItemGraphics(AssetSet& set) {
    // Braced values are evaluated from left to right, so the hat files are added to the set before
    // the costume files.
    return Json{{"pixelsPerUnit", kPixelsPerUnit}, {"hats", Hats(set)}, {"costumes", Costumes(set)}};
}

}  // namespace art
