// The look of the results backdrop in each race area: a sky, a middle ground of that area's
// scenery and the ground the podium stands on.
#include <array>

#include "competitions/RaceResults.h"
#include "engine/core/Log.h"

namespace {
// One row of the table below. The names are plain pointers, so they must refer to text that lives
// as long as the program, as literals do.
struct AreaLook {
    Race::AreaType area;
    const char* picture;  // "<picture> Background" and "<picture> Middleground"
    const char* terrain;
    const char* fill;
    const char* edge;
};

// The first row doubles as the fallback, so grasslands must stay on top. The array size has to
// match the rows: a missing row would compile and leave null names behind.
constexpr std::array<AreaLook, 8> kLooks{{
    {Race::AreaType::grasslands, "Grasslands", "Results Grass", "Sprites/Terrain/Soil",
     "Sprites/Terrain/Grass"},
    {Race::AreaType::forest, "Forest", "Results Forest", "Sprites/Terrain/Soil",
     "Sprites/Competitions/Results/Moss Edge"},
    {Race::AreaType::lagoon, "Lagoon", "Results Sand", "Sprites/Competitions/Results/Sand Fill",
     "Sprites/Competitions/Results/Sand Edge"},
    {Race::AreaType::city, "City", "Results Pavement", "Sprites/Competitions/Results/Pavement Fill",
     "Sprites/Competitions/Results/Pavement Edge"},
    {Race::AreaType::mountain, "Mountain", "Results Cliff", "Sprites/Competitions/Results/Cliff Fill",
     "Sprites/Competitions/Results/Cliff Edge"},
    {Race::AreaType::clouds, "Clouds", "Results Cloud", "Sprites/Competitions/Results/Cloud Fill",
     "Sprites/Competitions/Results/Cloud Edge"},
    {Race::AreaType::cave, "Cave", "Results Cave", "Sprites/Competitions/Results/Cave Fill",
     "Sprites/Competitions/Results/Crystal Edge"},
    {Race::AreaType::final, "Final", "Results Dojo", "Sprites/Competitions/Results/Dojo Fill",
     "Sprites/Competitions/Results/Dojo Edge"},
}};
}  // namespace

// Looks the area up by value, so apart from the first row the table's order is free. An unknown
// area still gets a complete look and a warning.
void RaceResults::UseAreaLook(Race::AreaType area) {
    const AreaLook* look = &kLooks[0];
    bool found = false;
    for (const AreaLook& l : kLooks)
        if (l.area == area) {
            // The search runs on after a match, so if an area had two rows the later one would
            // win.
            look = &l;
            found = true;
        }
    if (!found)
        eng::Log::Warning(eng::LogText("Race results expected a race area 0..7, found ",
                                       static_cast<int>(area), "; showing the grasslands"));
    backgroundSprite.SetName(std::string(RaceResults::kAreaArtFolder) + look->picture + " Background");
    middlegroundSprite.SetName(std::string(RaceResults::kAreaArtFolder) + look->picture + " Middleground");
    terrainMaterial.name = look->terrain;
    // Clearing the whole look first drops settings left from an earlier area; it has to come
    // before the fields set below.
    terrainMaterial.look = {};
    terrainMaterial.look.fillTexture = look->fill;
    terrainMaterial.look.edgeTexture = look->edge;
    terrainMaterial.look.edgeWidth = 0.9f;
    terrainMaterial.look.edgeTileLength = 2.5f;
}
