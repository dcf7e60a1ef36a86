#pragma once
// The overworld scene is built from parts: the map, camera and duck first, then every registered
// part in name order (NPCs, doors, rooms below the map...). A part registers itself from its own
// file, so the scene builder never needs to know who adds what.
//
//   ENG_OVERWORLD_PART("Doors", BuildDoors)   // void BuildDoors(eng::Engine&)
#include <functional>
#include <map>
#include <string>

namespace eng {
class Engine;
}

namespace overworld {
using PartBuilder = std::function<void(eng::Engine&)>;
std::map<std::string, PartBuilder>& Parts();
bool AddPart(const std::string& name, PartBuilder build);
// Runs every part in name order; the scene builder calls it once the duck stands.
void BuildParts(eng::Engine& engine);
}  // namespace overworld

#define ENG_OVERWORLD_PART_CAT2(a, b) a##b
#define ENG_OVERWORLD_PART_CAT(a, b) ENG_OVERWORLD_PART_CAT2(a, b)
#define ENG_OVERWORLD_PART(name, fn)                                                          \
    [[maybe_unused]] static const bool ENG_OVERWORLD_PART_CAT(overworld_part_, __COUNTER__) = \
        ::overworld::AddPart(name, fn)
