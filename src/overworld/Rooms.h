#pragma once
// The rooms below the map: where each stands and how it is dressed (built by the overworld's
// "Rooms" part). Rooms lie around y -18 in no zone; doors put the duck at (room x, -20).
#include <vector>

#include "engine/math/Vec.h"
#include "profile/VavoAppearance.h"

namespace eng {
class Engine;
}

namespace rooms {
struct RoomPlan {
    const char* name;
    const char* backdrop;
    eng::Vec2 middle;
    float cameraSize;
};
// Shop, castle, training room and city dojo, in that order.
const std::vector<RoomPlan>& Plans();
// Builds all four rooms and fills the camera's room positions it finds unset.
void Build(eng::Engine& engine);
// A figure's looks from its part ids.
VavoAppearance Look(int hair, int hat, int hatColour, int costume, int costumeColour, int body, int eye,
                    float hue);
// The shop keeper's looks before a shop door dresses it.
VavoAppearance KeeperLook();
// The keeper's looks by building type (weapon, costume, battle items, race items, dyes, salon).
std::vector<VavoAppearance> KeeperLooks();
}  // namespace rooms
