// The map's content record, from the world plan: an icon for every door the player can enter and
// every tournament tower, a name for every zone on the map, and the fog areas with their colours
// and their picture of 50 x 50 cells.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "../common/WorldJson.h"
#include "Bake.h"

using nlohmann::json;

namespace mapbake {
namespace {

constexpr const char* kIcons = "Map/Map Icons:";
constexpr int kCells = 50;

// A missing or malformed file is reported and comes back as an empty object, so every caller's
// value() lookups fall to their defaults and the bake goes on. The false passed to json::parse
// turns its exceptions off; bad text then yields a discarded value, which is tested here.
json Read(const std::string& assets, const std::string& name) {
    std::ifstream in(assets + "/World/" + name);
    std::stringstream text;
    text << in.rdbuf();
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        std::fprintf(stderr, "mapbake: cannot read World/%s; baking without it\n", name.c_str());
        return json::object();
    }
    return j;
}

using world_json::List;
using world_json::Point;

// Three decimals keep the file short and its numbers stable.
double Tidy(double v) {
    return std::round(v * 1000) / 1000;
}

// With the default Space, world (100, 80) becomes x = 3.45 and y = 0.0489 * 80 - 3.92 = -0.008.
json MapPosition(const Space& s, double x, double y) {
    return {{"x", Tidy(s.MapX(x))}, {"y", Tidy(s.MapY(y))}};
}

// Keeps the text before the first space. A name without a space comes back whole, because find
// then returns npos.
std::string Skill(const std::string& training) {
    return training.substr(0, training.find(' '));
}

// Joins the shared prefix and the icon's name: Icon("Castle") gives "Map/Map Icons:Icon_Castle".
std::string Icon(const std::string& name) {
    return std::string(kIcons) + "Icon_" + name;
}

// The icon of a door, and on which route or first training it changes.
json DoorPoint(const Space& s, const json& door) {
    const std::string type = door.value("buildingType", "");
    const std::string location = door.value("location", "");
    const std::string sells = door.value("sells", "");
    json p = {{"what", door.value("id", "")}};
    if (location == "beginnerTraining") {
        const json& t = door.value("trainings", json::object());
        // A lone trainer is settled before the trainings are looked at, so its three icons are
        // fixed and whatever "trainings" holds has no effect on them.
        if (door.value("loneTrainer", false)) {
            p["icon"] = Icon("Training_Barn");
            p["alternateIcon"] = Icon("Flying_Training");
            p["thirdIcon"] = Icon("Swimming_Training");
            p["loneTrainer"] = true;
        } else if (t.contains("both")) {
            // One training for both routes needs a single icon. Each contains() test must come
            // before its lookup, since reading an absent key through a const json is not allowed.
            p["icon"] = Icon(Skill(t["both"].get<std::string>()) + "_Training");
        } else if (t.contains("right") && t.contains("left")) {
            // The right-hand training supplies the main icon and the left-hand one the alternate.
            // Both keys must be present; a door with just one of them ends up without an icon.
            p["icon"] = Icon(Skill(t["right"].get<std::string>()) + "_Training");
            p["alternateIcon"] = Icon(Skill(t["left"].get<std::string>()) + "_Training");
            p["differentIfWentLeft"] = true;
        }
    } else if (location == "proTraining") {
        p["icon"] = Icon("Pro_Dojo");
    } else if (location == "castleRoom") {
        p["icon"] = Icon("Castle");
    } else if (location == "arcade") {
        p["icon"] = Icon("Arcade");
    } else if (location == "salon") {
        p["icon"] = Icon("Salon");
    } else if (location == "arena") {
        p["icon"] = Icon("Arena");
    } else if (sells.find("general item shop") != std::string::npos) {
        p["icon"] = Icon("Item_Shop");
    } else if (type == "weapon") {
        p["icon"] = Icon("Weapon_Shop");
    } else if (type == "costume") {
        p["icon"] = Icon("Outfit_Shop");
    } else if (type == "battleItem") {
        p["icon"] = Icon("Battle_Items");
    } else if (type == "raceItem") {
        p["icon"] = Icon("Race_Items");
    } else if (type == "dyeShop") {
        p["icon"] = Icon("Dye_Shop");
    }
    return p;
}

void AddPoints(const std::string& assets, const Space& s, json& points) {
    const json doors = Read(assets, "doors.json");
    // Holds one entry at most. The position test comes before the insert, so a castle door without
    // a usable position does not use up the castle's single icon.
    std::set<std::string> castleShown;
    for (const json& door : List(doors, "doors")) {
        double x, y;
        if (!Point(door.value("position", json()), x, y)) continue;
        // The castle's three doors stand side by side: one icon marks the castle.
        if (door.value("location", "") == "castleRoom" && !castleShown.insert("castle").second) continue;
        json p = DoorPoint(s, door);
        if (!p.contains("icon")) {
            std::fprintf(stderr, "mapbake: door %s has no icon kind; it gets none\n",
                         p["what"].get<std::string>().c_str());
            continue;
        }
        // The position is added last, once the door is known to have an icon.
        p["position"] = MapPosition(s, x, y);
        points.push_back(p);
    }
    const json tournaments = Read(assets, "tournaments.json");
    for (const json& venue : List(tournaments, "venues")) {
        double x, y;
        const json& tower = venue.value("tower", json::object());
        // A venue without a tower, or whose tower has no usable door position, is skipped quietly,
        // unlike a door without an icon, which is reported.
        if (!Point(tower.value("door", json()), x, y)) continue;
        points.push_back({{"what", tower.value("id", "")},
                          {"icon", Icon("Tournament")},
                          {"position", MapPosition(s, x, y)}});
    }
}

// Opposite corners in world units, the smaller values first for any positive size.
struct ZoneRect {
    double x0, y0, x1, y1;
};

struct Zone {
    int id = 0;
    std::string area;
    std::vector<ZoneRect> rects;
};

// Turns the plan's centre-and-size rectangles into corners and keeps the zones in file order,
// which AreaPicture relies on where zones overlap. Zones marked belowMap are dropped, so they get
// neither a name nor a colour. A zone without usable rectangles stays in the list but covers
// nothing.
std::vector<Zone> Zones(const json& zones) {
    std::vector<Zone> out;
    for (const json& z : List(zones, "zones")) {
        if (z.value("belowMap", false)) continue;
        Zone zone;
        zone.id = z.value("id", -1);
        if (z.contains("area") && z["area"].is_string()) zone.area = z["area"].get<std::string>();
        for (const json& r : List(z, "rects")) {
            double cx, cy, w, h;
            if (!Point(r.value("centre", json()), cx, cy) || !Point(r.value("size", json()), w, h)) continue;
            // Centre (10, 20) with size (4, 6) becomes corners (8, 17) and (12, 23).
            zone.rects.push_back({cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2});
        }
        out.push_back(zone);
    }
    return out;
}

// A zone's name goes at the centre of its largest rectangle rather than of the whole zone, whose
// middle could lie outside an L-shaped one. Of a 10 x 4 and a 6 x 6 rectangle the first is chosen,
// 40 against 36; on equal areas the earlier one stays.
void AddPlaces(const Space& s, const std::vector<Zone>& zones, json& places) {
    for (const Zone& zone : zones) {
        if (zone.rects.empty()) continue;
        const ZoneRect& r =
            *std::max_element(zone.rects.begin(), zone.rects.end(), [](const ZoneRect& a, const ZoneRect& b) {
                return (a.x1 - a.x0) * (a.y1 - a.y0) < (b.x1 - b.x0) * (b.y1 - b.y0);
            });
        places.push_back(
            {{"zone", zone.id}, {"position", MapPosition(s, (r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2)}});
    }
}

// Distinct, light colours, never black (an uncovered texel reads as transparent black).
eng::Color32 AreaColour(size_t index) {
    // Stepping by the golden ratio's fraction spreads the hues however many areas there are:
    // indices 0, 1 and 2 give about 0.13, 0.75 and 0.37. With saturation 0.65 and value 0.92 the
    // darkest channel stays near 0.32, well away from black.
    const float hue = static_cast<float>(std::fmod(0.13 + index * 0.61803398875, 1.0));
    eng::Color32 c = eng::ToColor32(eng::HsvToRgb(hue, 0.65f, 0.92f));
    c.a = 255;
    return c;
}

// Each cell takes the area of most of sixteen points spread over it.
Image AreaPicture(const Space& s, const std::vector<Zone>& zones,
                  const std::map<std::string, eng::Color32>& colours) {
    Image image(kCells, kCells);
    // The lower-left corner of the world rectangle. Row 0 of the image is the bottom, so cy grows
    // with world y and no flip is needed.
    const double x0 = s.centreX - s.sizeX / 2, y0 = s.centreY - s.sizeY / 2;
    // The default world of 255 x 180 gives cells of 5.1 x 3.6 units, so a cell is not square in
    // the world.
    const double cw = s.sizeX / kCells, ch = s.sizeY / kCells;
    for (int cy = 0; cy < kCells; ++cy)
        for (int cx = 0; cx < kCells; ++cx) {
            std::map<std::string, int> votes;
            for (int k = 0; k < 16; ++k) {
                // The points form a 4 x 4 grid at 1/8, 3/8, 5/8 and 7/8 of the cell. For k = 6 the
                // column is 2 and the row 1, which gives 0.625 across and 0.375 up.
                const double wx = x0 + (cx + (k % 4 + 0.5) / 4) * cw;
                const double wy = y0 + (cy + (k / 4 + 0.5) / 4) * ch;
                for (const Zone& zone : zones) {
                    const bool inside = std::any_of(
                        zone.rects.begin(), zone.rects.end(),
                        [&](const ZoneRect& r) { return wx > r.x0 && wx < r.x1 && wy > r.y0 && wy < r.y1; });
                    if (!inside) continue;
                    // The first zone that holds the point decides it, even when that zone has no
                    // area: the vote is then lost and later zones are not asked.
                    if (!zone.area.empty()) ++votes[zone.area];
                    break;
                }
            }
            std::string best;
            int most = 0;
            // The map runs in name order and the comparison is strict, so an 8 to 8 tie goes to
            // the name that sorts first.
            for (const auto& [area, n] : votes)
                if (n > most) best = area, most = n;
            // Half of the points is enough. A cell with fewer votes for its leading area keeps the
            // image's transparent fill. Every area that can win must be in colours, or at()
            // throws.
            if (most >= 8) image.At(cx, cy) = colours.at(best);
        }
    return image;
}

}  // namespace

// Starts from the defaults in Space and replaces what world.json provides. Main hands the result
// to both bakes, so picture, icons and fog areas share one mapping.
Space ReadSpace(const std::string& assets) {
    Space s;
    const json world = Read(assets, "world.json");
    const json& rect = world.value("worldRect", json::object());
    Point(rect.value("centre", json()), s.centreX, s.centreY);
    Point(rect.value("size", json()), s.sizeX, s.sizeY);
    const json& k = world.value("mapConstants", json::object());
    s.scaleX = k.value("wScaleX", s.scaleX);
    s.scaleY = k.value("wScaleY", s.scaleY);
    // Point reads a pair, but MapX has no offset, so the x part is read and dropped.
    double ox = 0;
    Point(k.value("wOffset", json()), ox, s.offsetY);
    const json& range = k.value("mapPointRange", json::array());
    // Just the upper bound is used, since the picture spans the same distance on both sides of
    // zero.
    if (range.is_array() && range.size() == 2 && range[1].is_number()) s.range = range[1].get<double>();
    return s;
}

// Fills out.areas and out.content and leaves out.picture alone; the caller bakes that separately.
void BakeContent(const std::string& assets, const Space& s, Baked& out) {
    const json world = Read(assets, "world.json");
    const std::vector<Zone> zones = Zones(Read(assets, "zones.json"));
    json content = {{"kind", "MapContent"},
                    {"worldCentre", {{"x", s.centreX}, {"y", s.centreY}}},
                    {"worldSize", {{"x", s.sizeX}, {"y", s.sizeY}}},
                    {"picture", "Map/World Map"},
                    {"areasPicture", "Sprites/Map/Map Areas"},
                    {"pointsOfInterest", json::array()},
                    {"placeNames", json::array()},
                    {"areas", json::array()}};
    AddPoints(assets, s, content["pointsOfInterest"]);
    AddPlaces(s, zones, content["placeNames"]);
    std::map<std::string, eng::Color32> colours;
    for (const json& area : List(world, "areas")) {
        const std::string name = area.value("name", "");
        // The number of colours so far is the index, so the order of areas in world.json decides
        // their colours, and inserting one shifts those after it.
        const eng::Color32 c = AreaColour(colours.size());
        colours[name] = c;
        // Room for "#", six hex digits and the closing null.
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.r, c.g, c.b);
        content["areas"].push_back({{"name", name}, {"colour", hex}});
    }
    for (const Zone& zone : zones)
        if (!zone.area.empty() && !colours.count(zone.area)) {
            std::fprintf(
                stderr,
                "mapbake: zone %d names area \"%s\", which world.json does not list; it stays fogged\n",
                zone.id, zone.area.c_str());
        }
    // Narrows the colours to the areas some zone names; the content record still lists all of
    // them.
    std::map<std::string, eng::Color32> known;
    for (const Zone& zone : zones)
        if (colours.count(zone.area)) known[zone.area] = colours[zone.area];
    std::vector<Zone> mapped;
    for (const Zone& zone : zones) {
        Zone z = zone;
        // The zone stays in the list with its area cleared instead of being removed. It still
        // covers the zones after it, and AreaPicture never looks up a colour that known lacks.
        if (!known.count(z.area)) z.area.clear();
        mapped.push_back(z);
    }
    out.areas = AreaPicture(s, mapped, known);
    out.content = std::move(content);
}

}  // namespace mapbake
