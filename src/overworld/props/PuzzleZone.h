#pragma once
// The rock field and the zen garden act only while the duck is in the zone that holds them.
#include "overworld/MapZones.h"

namespace puzzles {
constexpr int kPuzzleZoneId = 31;
inline bool InPuzzleZone() {
    return MapZones::CurrentZoneId() == kPuzzleZoneId;
}
}  // namespace puzzles
