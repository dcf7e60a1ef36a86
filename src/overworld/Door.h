#pragma once
// What other screens read of the overworld's doors.
#include "engine/math/Vec.h"

struct Door {
    // Set by the salon door so the duck designer runs as the salon; the title screen clears it.
    static inline bool salonScene = false;
    // The grid point just below the door the duck last left the overworld by.
    static inline eng::Vec3 sceneChangeSaveFixPos;
};
