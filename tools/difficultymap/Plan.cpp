/*
 * Turns a folder's world.json and zones.json into a Plan and paints one hue picture per route from
 * it. LoadPlan checks every field before storing a zone, so the drawing code works on complete
 * rectangles and hues. Draw then walks a grid over the world rectangle, asks ZoneAt which zone
 * each point reads, and passes that zone's hue for the route to HueColour. The order of zones in
 * the file is kept, because ZoneAt settles overlaps and ties by it.
 */
#include "Plan.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

using nlohmann::json;

namespace difficultymap {
namespace {

// Parsing runs with exceptions turned off, so malformed text comes back as a discarded value and
// is reported through `error` like a missing file.
bool ReadJson(const std::string& path, json& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    out = json::parse(text.str(), nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        error = path + " is not a JSON object";
        return false;
    }
    return true;
}

// Converts centre and size to edges: centre (10, 20) with size (4, 6) becomes x 8 to 12 and y 17
// to 23. `box` is untouched on failure.
bool ReadBox(const json& r, Box& box) {
    const json* c = r.contains("centre") ? &r["centre"] : nullptr;
    const json* s = r.contains("size") ? &r["size"] : nullptr;
    if (!c || !s || !c->is_array() || !s->is_array() || c->size() != 2 || s->size() != 2) return false;
    for (const json* v : {&(*c)[0], &(*c)[1], &(*s)[0], &(*s)[1]})
        if (!v->is_number()) return false;
    const double cx = (*c)[0], cy = (*c)[1], w = (*s)[0], h = (*s)[1];
    box = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    return true;
}

// Each axis gives its gap to the box, or 0 when within its span. For a box from 0 to 10 on both
// axes, (13, -4) has gaps 3 and 4, so distance 5.
double Distance(const Box& b, double x, double y) {
    const double dx = std::max({b.xMin - x, 0.0, x - b.xMax});
    const double dy = std::max({b.yMin - y, 0.0, y - b.yMax});
    return std::hypot(dx, dy);
}

}  // namespace

// Zones are appended and plan.world is set before the zones are checked, so pass a fresh Plan and
// ignore its contents after a false return.
bool LoadPlan(const std::string& folder, Plan& plan, std::string& error) {
    json world, zones;
    if (!ReadJson(folder + "/world.json", world, error) || !ReadJson(folder + "/zones.json", zones, error))
        return false;
    if (!world.contains("worldRect") || !ReadBox(world["worldRect"], plan.world)) {
        error = "world.json: expected worldRect with centre and size";
        return false;
    }
    if (!zones.contains("zones") || !zones["zones"].is_array()) {
        error = "zones.json: expected a list \"zones\"";
        return false;
    }
    for (const json& z : zones["zones"]) {
        Zone zone;
        zone.id = z.value("id", -1);
        for (const json& r : z.value("rects", json::array())) {
            Box b;
            if (!ReadBox(r, b)) {
                error = "zones.json: zone " + std::to_string(zone.id) +
                        " has a rectangle without centre and size";
                return false;
            }
            zone.rects.push_back(b);
        }
        const json d = z.value("difficulty", json::object());
        for (size_t k = 0; k < kRoutes.size(); ++k) {
            if (!d.contains(kRoutes[k].key) || !d[kRoutes[k].key].is_number()) {
                error =
                    "zones.json: zone " + std::to_string(zone.id) + " has no difficulty " + kRoutes[k].key;
                return false;
            }
            zone.hue[k] = d[kRoutes[k].key];
            if (zone.hue[k] < 0 || zone.hue[k] >= 1) {
                error = "zones.json: zone " + std::to_string(zone.id) + " difficulty " + kRoutes[k].key +
                        " must lie in 0 up to 1 (a hue of 1 is red again)";
                return false;
            }
        }
        // Dropped after the hue checks, so even a zone without rectangles needs all four
        // difficulties.
        if (!zone.rects.empty()) plan.zones.push_back(std::move(zone));
    }
    if (plan.zones.empty()) {
        error = "zones.json: no zone with a rectangle";
        return false;
    }
    return true;
}

// The pointer refers into plan.zones and lasts while that vector is unchanged. It is null when the
// plan has no rectangles.
const Zone* ZoneAt(const Plan& plan, double x, double y, bool bottomRow) {
    for (const Zone& z : plan.zones)
        for (const Box& b : z.rects)
            if (b.xMin < x && x < b.xMax && b.yMin < y && y < b.yMax) return &z;
    if (bottomRow)
        for (const Zone& z : plan.zones)
            for (const Box& b : z.rects)
                if (b.yMax <= plan.world.yMin && b.xMin < x && x < b.xMax) return &z;
    const Zone* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    for (const Zone& z : plan.zones)
        for (const Box& b : z.rects)
            if (double d = Distance(b, x, y); d < best) {
                best = d;
                nearest = &z;
            }
    return nearest;
}

Rgb HueColour(double hue) {
    // Dropping whole turns lets a hue outside 0 to 1 wrap round. Hue 0.25 gives h = 1.5, so sector
    // 1 with f = 0.5, which is {128, 255, 0}.
    const double h = (hue - std::floor(hue)) * 6;
    // The remainder catches a tiny negative hue whose wrapped value rounds up to exactly 1, making
    // h 6.
    const int sector = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const auto byte = [](double v) { return static_cast<uint8_t>(std::lround(v * 255)); };
    const uint8_t up = byte(f), down = byte(1 - f);
    switch (sector) {
        case 0:
            return {255, up, 0};
        case 1:
            return {down, 255, 0};
        case 2:
            return {0, 255, up};
        case 3:
            return {0, down, 255};
        case 4:
            return {up, 0, 255};
        default:
            return {255, 0, down};
    }
}

std::vector<Rgb> Draw(const Plan& plan, size_t route) {
    std::vector<Rgb> pixels(kSize * kSize);
    const double w = plan.world.xMax - plan.world.xMin, h = plan.world.yMax - plan.world.yMin;
    for (int j = 0; j < kSize; ++j)
        for (int i = 0; i < kSize; ++i) {
            // Dividing by kSize - 1 puts the first and last pixels exactly on the world's edges: a
            // world 200 wide is sampled every 2 units.
            const double x = plan.world.xMin + w * i / (kSize - 1);
            const double y = plan.world.yMin + h * j / (kSize - 1);
            const Zone* z = ZoneAt(plan, x, y, j == 0);
            pixels[j * kSize + i] = HueColour(z ? z->hue[route] : 0);
        }
    return pixels;
}

}  // namespace difficultymap
