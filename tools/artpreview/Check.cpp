/*
 * Checks the duck's art before the drawing code relies on it. CheckAssets loads the manifest,
 * gathers each sprite file the JSON names, lints and rasterises those files, then tests the lists,
 * single sprites, rig and worn items for completeness, and finally looks for SVGs that nobody
 * names. The helpers report into one Problems object and carry on, so a single run shows as many
 * faults as possible; only a manifest that fails to load ends it early.
 */
#include "Check.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "Manifest.h"
#include "Raster.h"

namespace fs = std::filesystem;

namespace preview {

namespace {

using Json = nlohmann::json;

// A file that cannot be opened yields an empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Descends through objects and arrays to any depth and picks up each string stored under "file".
// The set keeps one copy of a sprite that is used in several places, so it is checked once.
void CollectFiles(const Json& j, std::set<std::string>& out) {
    if (j.is_object() && j.contains("file") && j["file"].is_string())
        out.insert(j["file"].get<std::string>());
    if (j.is_structured())
        for (const Json& child : j) CollectFiles(child, out);
}

struct Problems {
    int count = 0;
    void Add(const std::string& what) {
        std::cerr << "artpreview: " << what << "\n";
        ++count;
    }
};

// The needed size is a minimum: longer lists pass, but their extra entries must hold a sprite too.
void CheckList(const Manifest& m, const std::string& name, int needed, Problems& p) {
    auto it = m.lists.find(name);
    if (it == m.lists.end()) return p.Add("list " + name + " is missing");
    if (int(it->second.size()) < needed)
        p.Add("list " + name + " has " + std::to_string(it->second.size()) + " entries, expected " +
              std::to_string(needed));
    for (size_t i = 0; i < it->second.size(); ++i)
        if (!it->second[i]) p.Add("list " + name + " has no sprite at " + std::to_string(i));
}

void CheckViews(const ViewSprites& v, const std::string& what, Problems& p) {
    // A missing back sprite is allowed (nothing is drawn from behind); side and front are not.
    if (!v.side) p.Add(what + " has no side sprite");
    if (!v.front) p.Add(what + " has no front sprite");
}

void CheckItems(const std::map<int, ItemGraphics>& items, const std::string& kind, Problems& p) {
    // Ids run from 1 to 33 without gaps. Zero is left out because DrawDuck takes it to mean that
    // nothing is worn.
    for (int id = 1; id <= 33; ++id) {
        auto it = items.find(id);
        if (it == items.end()) {
            p.Add(kind + " " + std::to_string(id) + " has no worn sprites");
            continue;
        }
        const ItemGraphics& g = it->second;
        const std::string what = kind + " " + std::to_string(id);
        if (g.colours.size() < 6) p.Add(what + " has fewer than 6 colours");
        const bool anyBottom = g.normalBottom.front || g.normalBottom.side;
        const bool anyTop = g.normalTop.front || g.normalTop.side || !g.normalTopOptions.empty();
        if (!anyBottom && !anyTop) p.Add(what + " draws nothing");
        // Here the colour id selects a whole top sprite instead of a tint, so there must be a top
        // for each of the six colours, in the normal and the overworld view alike.
        if (g.useDifferentTopGraphics && (g.normalTopOptions.size() < 6 || g.overworldTopOptions.size() < 6))
            p.Add(what + " changes its top with the colour but has fewer than 6 top options");
        // An item made only of a top may lack a bottom. Once either normal view has one, both
        // views are required, and in the overworld as well.
        if (anyBottom)
            CheckViews(g.normalBottom, what + " normalBottom", p),
                CheckViews(g.overworldBottom, what + " overworldBottom", p);
    }
}

}  // namespace

std::vector<std::string> LintSvg(const std::string& text) {
    std::vector<std::string> problems;
    if (text.find("<style") != std::string::npos) problems.push_back("has a <style> block");
    if (text.find("<text") != std::string::npos) problems.push_back("has <text>");
    // The second group stops at the first '>', so only the attributes of the gradient's own tag
    // are examined, not its stops.
    static const std::regex gradient("<(linearGradient|radialGradient)\\b([^>]*)>");
    static const std::regex coord("\\b(x1|x2|y1|y2|cx|cy|r|fx|fy)\\s*=\\s*\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), gradient); it != std::sregex_iterator();
         ++it) {
        const std::string attrs = (*it)[2];
        // With userSpaceOnUse the coordinates are drawing units, so plain numbers are correct.
        if (attrs.find("userSpaceOnUse") != std::string::npos) continue;
        for (auto c = std::sregex_iterator(attrs.begin(), attrs.end(), coord); c != std::sregex_iterator();
             ++c) {
            const std::string value = (*c)[2];
            // x1="50%" passes, while x1="0.5" and even x1="0" are reported.
            if (!value.empty() && value.back() != '%') {
                problems.push_back("has a gradient in bounding-box fractions (" + std::string((*c)[1]) +
                                   "=\"" + value + "\"); use % or gradientUnits=\"userSpaceOnUse\"");
                // One report is enough for a gradient; the outer loop goes on to the next.
                break;
            }
        }
    }
    return problems;
}

int CheckAssets(const std::string& assetRoot) {
    Problems p;
    Manifest m;
    std::string error;
    if (!LoadManifest(assetRoot, m, error)) {
        p.Add(error);
        return p.count;
    }
    std::set<std::string> files;
    // The JSON is read again in raw form to find file names wherever they are nested. With
    // exceptions turned off, a text that does not parse becomes a discarded value, from which no
    // names are collected.
    for (const char* name : {"Vavo/VavoGraphicsHolder.json", "Vavo/ItemGraphics.json"})
        CollectFiles(Json::parse(ReadText(fs::path(assetRoot) / name), nullptr, false), files);

    for (const std::string& file : files) {
        const fs::path path = fs::path(assetRoot) / file;
        if (!fs::exists(path)) {
            p.Add(file + " is named by the manifest but does not exist");
            continue;
        }
        for (const std::string& issue : LintSvg(ReadText(path))) p.Add(file + " " + issue);
        Image img;
        if (!RasteriseSvg(path.string(), 0, img)) {
            p.Add(file + " does not load as SVG");
            continue;
        }
        float alpha = 0;
        // Pixels are four floats with alpha last, so the scan starts at 3 and steps by 4. A sprite
        // whose strongest alpha stays under 0.1 counts as blank.
        for (size_t i = 3; i < img.px.size(); i += 4) alpha = std::max(alpha, img.px[i]);
        if (alpha < 0.1f) p.Add(file + " draws nothing visible");
    }

    if (m.bodyColours.size() < 45) p.Add("fewer than 45 body colours");
    std::set<std::string> names;
    for (const auto& [name, c] : m.bodyColours)
        if (name.empty() || !names.insert(name).second)
            p.Add("body colour name \"" + name + "\" is empty or repeated");
    // Twenty-one entries cover hair ids 0 to 20.
    for (const char* list : {"hairFront", "hairBack", "hairSide", "hairFrontOverworld", "hairBackOverworld",
                             "hairSideOverworld"})
        CheckList(m, list, 21, p);
    // Layer and view are joined into eight list names, such as "eyeBottomFront" and
    // "eyeTopSideOverworld", the same names DrawDuck puts together.
    for (const char* layer : {"eyeBottom", "eyeTop"})
        for (const char* view : {"Front", "Side", "FrontOverworld", "SideOverworld"})
            CheckList(m, std::string(layer) + view, 20, p);
    for (const char* single :
         {"eyeTopFrontClosed", "eyeTopSideClosed", "eyeTopFrontHurt", "eyeTopSideHurt",
          "eyeTopOverworldFrontHurt", "eyeTopFrontHappy", "eyeTopSideHappy", "bodyFront", "bodySide",
          "overworldBodyFront", "overworldBodySide", "beakFront", "beakSide", "overworldBeakSide"})
        if (!m.singles.count(single) || !m.singles.at(single)) p.Add(std::string("no sprite for ") + single);
    if (m.parts.size() != 17) p.Add("the rig has " + std::to_string(m.parts.size()) + " parts, expected 17");
    std::set<std::string> partNames;
    // The names are gathered in a pass of their own, so a part may be listed before its parent.
    for (const RigPart& part : m.parts) partNames.insert(part.name);
    for (const RigPart& part : m.parts)
        if (!part.parent.empty() && !partNames.count(part.parent))
            p.Add("part " + part.name + " has an unknown parent");
    // These are the four pose names DrawDuck can choose. It skips a missing one silently, so the
    // gap has to be caught here.
    for (const char* pose : {"front", "side", "overworldFront", "overworldSide"})
        if (!m.poses.count(pose) || !m.limbSprites.count(pose))
            p.Add(std::string("pose ") + pose + " is incomplete");
    CheckItems(m.hats, "hat", p);
    CheckItems(m.costumes, "costume", p);

    // This is the opposite check, from disk to manifest. generic_string gives forward slashes on
    // every platform, which the manifest's paths need for a match.
    const fs::path spriteDir = fs::path(assetRoot) / "Sprites/Vavo";
    if (fs::exists(spriteDir))
        for (const auto& e : fs::recursive_directory_iterator(spriteDir))
            if (e.is_regular_file() && e.path().extension() == ".svg") {
                const std::string rel = fs::relative(e.path(), assetRoot).generic_string();
                if (!files.count(rel)) p.Add(rel + " is not named by any manifest");
            }
    std::cout << "artpreview: " << files.size() << " sprites checked, " << p.count << " problems\n";
    return p.count;
}

}  // namespace preview
