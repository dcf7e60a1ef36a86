/*
 * Reads eight JSON tables from one folder and draws them as a single map picture, written as SVG
 * and, if asked, as PNG too. Zones come first, because they also fill the table of anchor points
 * by zone id that links, walks and zone labels look up later. Markers with a position of their own
 * go on top, then the labels and the legend. A table that can't be read only leaves its part of
 * the picture empty.
 */
#include "Canvas.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include "../common/WorldJson.h"

using nlohmann::json;
using worldmap::Canvas;
using worldmap::Colour;

namespace {

// Gives back a JSON object in every case, so callers need no error check. A missing file leaves
// the text empty, which fails to parse just like broken JSON; parsing is told not to throw, and
// both cases end as a warning and an empty object. A file whose top level is an array is turned
// down too.
json Load(const std::string& dir, const std::string& name) {
    std::ifstream in(dir + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        std::fprintf(stderr, "worldmap: cannot read %s/%s; drawing without it\n", dir.c_str(), name.c_str());
        return json::object();
    }
    return j;
}

using world_json::List;
using world_json::Point;

Colour RegionColour(const std::string& region) {
    static const std::map<std::string, Colour> colours = {
        {"home", {236, 214, 170}},   {"grasslands", {170, 214, 140}}, {"forest", {104, 168, 104}},
        {"lagoon", {138, 196, 226}}, {"mountain", {196, 184, 160}},   {"cave", {140, 126, 150}},
        {"city", {206, 200, 214}},   {"desert", {232, 200, 130}},     {"clouds", {226, 236, 248}},
        {"final", {230, 176, 176}}};
    auto it = colours.find(region);
    Colour c = it == colours.end() ? Colour{200, 200, 200} : it->second;
    // The colour is a copy, so lowering its alpha leaves the static table as it was. At 170 of
    // 255, overlapping zones stay visible through each other.
    c.a = 170;
    return c;
}

Colour LinkColour(const std::string& kind) {
    static const std::map<std::string, Colour> colours = {
        {"walk", {110, 110, 110}},    {"bridge", {150, 100, 40}}, {"gate", {200, 40, 40}},
        {"treadmill", {200, 40, 40}}, {"ledge", {230, 130, 20}},  {"manhole", {130, 60, 170}},
        {"swim", {30, 110, 220}},     {"flight", {20, 170, 190}}, {"steps", {40, 150, 60}},
        {"door", {30, 30, 30}},       {"scripted", {30, 30, 30}}};
    auto it = colours.find(kind);
    Colour c = it == colours.end() ? Colour{110, 110, 110} : it->second;
    c.a = 150;
    return c;
}

// Any kind not tested here ends up grey. The legend relies on that: it passes "normal", which has
// no case of its own.
Colour NpcColour(const std::string& kind) {
    if (kind == "race") return {0, 170, 200};
    if (kind == "battle") return {220, 50, 50};
    if (kind == "boss") return {20, 20, 20};
    if (kind == "quest") return {250, 210, 30};
    if (kind == "vozez" || kind == "vozezHelp") return {250, 120, 200};
    return {150, 150, 150};
}

}  // namespace

// Draws the world plan: zones by region, the ways between them, both routes, coins, totem poles,
// doors, NPCs and the places the game fixes.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: worldmap <folder of world tables> <out.svg> [out.png] [font.ttf]\n");
        return 2;
    }
    std::string dir = argv[1];
    json zones = Load(dir, "zones.json"), doorsT = Load(dir, "doors.json"), npcs = Load(dir, "npcs.json"),
         totems = Load(dir, "totems.json"), pickups = Load(dir, "pickups.json"),
         world = Load(dir, "world.json"), routes = Load(dir, "routes.json"),
         tournaments = Load(dir, "tournaments.json");

    // The map spans 260 by 196 world units, at 5 pixels per unit 1300 by 980 pixels, with a 330
    // pixel legend beside it.
    Canvas c(-130, 130, -24, 172, 5, 330);
    c.Title("Duck world plan: zones, ways, routes and places (world units; y up)");
    std::map<int, std::pair<double, double>> anchor;
    for (const json& z : List(zones, "zones")) {
        // Starting below zero lets even a rectangle with no area become the anchor. A zone with no
        // readable rectangle keeps (0, 0).
        double best = -1, ax = 0, ay = 0;
        for (const json& r : List(z, "rects")) {
            double cx, cy, w, h;
            if (!Point(r.value("centre", json()), cx, cy) || !Point(r.value("size", json()), w, h)) continue;
            c.Rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, RegionColour(z.value("region", "")),
                   {80, 70, 60, 200}, z.value("belowMap", false));
            // The anchor is the centre of the zone's largest rectangle: of 10 x 4 and 6 x 6 the
            // first wins, 40 against 36. On a tie the earlier one stays.
            if (w * h > best) best = w * h, ax = cx, ay = cy;
        }
        int id = z.value("id", -1);
        anchor[id] = {ax, ay};
    }
    for (const json& room : List(doorsT, "rooms")) {
        double x, y;
        if (!Point(room.value("middle", json()), x, y)) continue;
        // Rooms carry no height, so each is drawn 5 units high around its middle, and 12 wide if
        // no width is given.
        double w = room.value("width", 12.0);
        c.Rect(x - w / 2, y - 2.5, x + w / 2, y + 2.5, {250, 250, 250, 220}, {60, 60, 60, 255}, true);
        c.Text(x, y + 1.6, room.value("id", ""), 10, {40, 40, 40}, true);
    }
    for (const json& l : List(zones, "links")) {
        auto a = anchor.find(l.value("a", -1)), b = anchor.find(l.value("b", -1));
        // Looking up with find, not [], skips a link to an unknown zone instead of adding an
        // anchor at the origin.
        if (a == anchor.end() || b == anchor.end()) continue;
        // Dashes follow the link's own oneWay flag, not its kind.
        c.Line({a->second, b->second}, LinkColour(l.value("kind", "")), 2, l.value("oneWay", false));
    }
    // Each variant has a colour for its side and a shift in world units, added to both x and y so
    // that walks through the same zones run side by side. With an anchor at (10, 20), rightFly
    // passes through (13.2, 23.2) and leftSwim through (8.4, 18.4).
    const std::map<std::string, std::pair<Colour, double>> walkStyle = {
        {"leftSwim", {{40, 80, 220, 210}, -1.6}},
        {"leftFly", {{40, 80, 220, 210}, -3.2}},
        {"rightSwim", {{220, 60, 40, 210}, 1.6}},
        {"rightFly", {{220, 60, 40, 210}, 3.2}}};
    for (const json& w : List(routes, "walks")) {
        std::string v = w.value("variant", "");
        auto style = walkStyle.find(v);
        if (style == walkStyle.end()) continue;
        std::vector<std::pair<double, double>> path;
        int zone = w.value("start", json::object()).value("zone", 0);
        // The first point is not shifted, so walks that start in the same zone fan out from one
        // spot.
        path.push_back(anchor[zone]);
        for (const json& s : List(w, "steps")) {
            // Only steps that change the zone add a point: a whole-number "go" names the new zone,
            // and "tutorialEnd" leads to zone 1. Other steps are passed over.
            if (s.contains("go") && s["go"].is_number_integer())
                zone = s["go"].get<int>();
            else if (s.value("do", "") == "tutorialEnd")
                zone = 1;
            else
                continue;
            auto p = anchor[zone];
            path.push_back({p.first + style->second.second, p.second + style->second.second});
        }
        c.Line(path, style->second.first, 2.5, v.find("Fly") != std::string::npos);
    }
    for (const json& coin : List(pickups, "coins")) {
        double x, y;
        if (!Point(coin.value("position", json()), x, y)) continue;
        std::string k = coin.value("kind", "plain");
        // Dot radii are in pixels, unlike the half sizes given to Rect. Any kind but "plain" gets
        // the larger dot, even one that falls through to the plain colour.
        c.Dot(x, y, k == "plain" ? 1.4 : 2.4,
              k == "jelly"      ? Colour{170, 60, 220}
              : k == "override" ? Colour{240, 140, 20}
                                : Colour{240, 200, 0},
              {0, 0, 0, 0});
    }
    for (const json& g : List(pickups, "groundItems")) {
        double x, y;
        if (Point(g.value("position", json()), x, y)) c.Dot(x, y, 2.2, {255, 255, 255}, {120, 60, 20});
    }
    for (const json& d : List(doorsT, "doors")) {
        double x, y;
        if (!Point(d.value("position", json()), x, y)) continue;
        std::string loc = d.value("location", "");
        // Exact names are tested before the search for "Shop", which matches anywhere in the
        // location and is case-sensitive.
        Colour col = loc == "beginnerTraining"               ? Colour{250, 140, 0}
                     : loc == "proTraining"                  ? Colour{200, 0, 120}
                     : loc == "castleRoom"                   ? Colour{90, 60, 30}
                     : loc.find("Shop") != std::string::npos ? Colour{20, 150, 80}
                                                             : Colour{60, 60, 200};
        // In world units: 1.8 across, or 9 pixels at this scale.
        c.Rect(x - 0.9, y - 0.9, x + 0.9, y + 0.9, col, {0, 0, 0, 255});
    }
    for (const json& n : List(npcs, "npcs")) {
        Colour col = NpcColour(n.value("dialogue", json::object()).value("kind", ""));
        for (const json& p : List(n, "placements")) {
            double x, y;
            // A placement must have a "zone" key to be drawn, though its value isn't used here.
            if (p.contains("zone") && Point(p.value("position", json()), x, y))
                c.Dot(x, y, 2.6, col, {30, 30, 30});
        }
    }
    for (const json& t : List(totems, "totems")) {
        double x, y;
        if (!Point(t.value("position", json()), x, y)) continue;
        c.Rect(x - 1.1, y - 1.4, x + 1.1, y + 1.4, {140, 80, 30}, {40, 20, 0, 255});
    }
    for (const json& v : List(tournaments, "venues")) {
        double x, y;
        if (!Point(v.value("tower", json::object()).value("door", json()), x, y)) continue;
        c.Dot(x, y, 6, {255, 215, 0}, {90, 60, 0});
        // With y pointing up, subtracting 2 puts the title below the dot.
        c.Text(x, y - 2, v.value("title", ""), 10, {90, 40, 0}, true);
    }
    for (const json& p : List(world, "places")) {
        double x, y;
        if (!Point(p.value("position", json()), x, y)) continue;
        c.Line({{x - 1.2, y - 1.2}, {x + 1.2, y + 1.2}}, {0, 0, 0}, 1.6);
        c.Line({{x - 1.2, y + 1.2}, {x + 1.2, y - 1.2}}, {0, 0, 0}, 1.6);
    }
    // A second pass over the zones, so that their labels are added after all the shapes and
    // markers on the map.
    for (const json& z : List(zones, "zones")) {
        auto a = anchor[z.value("id", -1)];
        c.Text(a.first, a.second + 2.5, std::to_string(z.value("id", -1)) + " " + z.value("name", ""), 11,
               {20, 20, 20}, true);
    }
    int row = 0;
    c.LegendSwatch(row++, {40, 80, 220}, "left route, swimming first", true);
    c.LegendSwatch(row++, {40, 80, 220}, "left route, flying first", true, true);
    c.LegendSwatch(row++, {220, 60, 40}, "right route, swimming first", true);
    c.LegendSwatch(row++, {220, 60, 40}, "right route, flying first", true, true);
    // These rows take their colours from LinkColour, so they follow changes there. "gate" also
    // stands for "treadmill", which has the same colour.
    for (auto [kind, label] :
         std::vector<std::pair<std::string, std::string>>{{"walk", "way on foot"},
                                                          {"bridge", "bridge"},
                                                          {"gate", "gate or treadmill"},
                                                          {"ledge", "one-way ledge (dashed)"},
                                                          {"manhole", "manhole or balloon"},
                                                          {"swim", "needs swimming"},
                                                          {"flight", "needs flying"},
                                                          {"steps", "needs jumping"}})
        c.LegendSwatch(row++, LinkColour(kind), label, true, kind == "ledge");
    // Leaves row 12 empty, as a gap between the lines above and the markers below.
    row++;
    c.LegendSwatch(row++, NpcColour("race"), "race challenger");
    c.LegendSwatch(row++, NpcColour("battle"), "battle challenger");
    c.LegendSwatch(row++, NpcColour("boss"), "boss");
    c.LegendSwatch(row++, NpcColour("quest"), "quest giver");
    c.LegendSwatch(row++, NpcColour("vozez"), "the guide, Vozez");
    c.LegendSwatch(row++, NpcColour("normal"), "other NPC");
    // From here on the colours repeat the literals used in the drawing loops, so a change has to
    // be made in both places.
    c.LegendSwatch(row++, {240, 200, 0}, "coin");
    c.LegendSwatch(row++, {170, 60, 220}, "jelly coin");
    c.LegendSwatch(row++, {240, 140, 20}, "treasure coin (own value)");
    c.LegendSwatch(row++, {255, 255, 255}, "ground item");
    c.LegendSwatch(row++, {140, 80, 30}, "totem pole (square)");
    c.LegendSwatch(row++, {250, 140, 0}, "gym door (square)");
    c.LegendSwatch(row++, {20, 150, 80}, "shop door (square)");
    c.LegendSwatch(row++, {60, 60, 200}, "arcade, salon, arena door");
    c.LegendSwatch(row++, {255, 215, 0}, "tournament tower");
    c.LegendSwatch(row++, {0, 0, 0}, "fixed place (cross)");
    c.LegendSwatch(row++, {250, 250, 250}, "room below the map (dashed)");

    bool ok = c.WriteSvg(argv[2]);
    if (!ok) std::fprintf(stderr, "worldmap: cannot write %s\n", argv[2]);
    // The PNG is tried even if the SVG failed. Either failure makes the exit code 1, while 2 is
    // kept for missing arguments.
    if (argc >= 4) {
        std::string font = argc >= 5 ? argv[4] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (!c.WritePng(argv[3], font)) {
            std::fprintf(stderr, "worldmap: cannot write %s\n", argv[3]);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
