#pragma once
// Where the world's doors stand and what lies behind each; the overworld's door part places the
// ones of the regions built so far. A training door names the training of each route (or, on the
// first trainer's barn, of the swim and fly choice).
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "overworld/Door.h"

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace doors {
struct DoorPlacement {
    const char* id;
    int zone;
    eng::Vec2 position;
    Door::Location location;
    Door::Type buildingType;
    const char* left;   // training on the left route, or the swim choice
    const char* right;  // training on the right route, or the fly choice
    bool setTrainingsHere;
    bool loneTrainer;
    bool playerChoosesTraining;
    int castleDoor;
};

// Every door of the world plan.
const std::vector<DoorPlacement>& Plan();
// Whether a zone is laid out on the map yet: every zone of the world plan is (the first region, the
// middle band, the high and mountain bands, Duckport with the clouds and the top); the overworld
// places only the doors, poles, signs and manholes of built zones.
constexpr bool IsBuiltZone(int zone) {
    return zone >= 0 && zone <= 32;
}

// One building's door with its sign (and, for a training building, the sign's trainings).
eng::Object* PlaceDoor(eng::Engine& engine, const DoorPlacement& placement, eng::Object* parent = nullptr);
}  // namespace doors
