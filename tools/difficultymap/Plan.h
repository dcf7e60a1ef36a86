#pragma once
// The world plan as the difficulty maps need it: the world rectangle and each zone's rectangles
// and hues per route, and the picture each route gets.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace difficultymap {

struct Box {
    double xMin, yMin, xMax, yMax;
};

struct Zone {
    int id = 0;
    std::vector<Box> rects;
    std::array<double, 4> hue{};  // by route, in the order of kRoutes
};

// The four routes: the plan's key and the picture's file name.
struct Route {
    const char* key;
    const char* file;
};
inline constexpr std::array<Route, 4> kRoutes{{{"leftSwim", "Left Swim"},
                                               {"rightSwim", "Right Swim"},
                                               {"leftFly", "Left Fly"},
                                               {"rightFly", "Right Fly"}}};

// The maps are read on 101 by 101 pixels (0 to 100 on both axes).
inline constexpr int kSize = 101;

struct Plan {
    Box world{};
    std::vector<Zone> zones;
};

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Reads world.json and zones.json from the plan's folder; false with `error` set when they do not
// hold what is needed.
bool LoadPlan(const std::string& folder, Plan& plan, std::string& error);
// The zone a world point reads: the first whose rectangle holds it; on the bottom row (which every
// point below the map reads) a zone lying below the map in that column; else the nearest zone.
const Zone* ZoneAt(const Plan& plan, double x, double y, bool bottomRow);
// One picture, row 0 at the bottom: the hue of its zone at full saturation and brightness.
std::vector<Rgb> Draw(const Plan& plan, size_t route);
Rgb HueColour(double hue);

}  // namespace difficultymap
