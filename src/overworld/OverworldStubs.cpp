// Placeholder bodies of the overworld's controller, camera and zones until they are built.
#include "overworld/MapZones.h"
#include "overworld/Overworld.h"
#include "overworld/SmoothFollowHardBoundaries.h"

// A single enabled spot among the ten is enough, and they are only tested together, so a caller
// learns that one holds but not which.
bool SmoothFollowHardBoundaries::fixedPosition() const {
    for (const FixedPosition* p : {&shop, &castle, &training, &rockPush, &treadmills, &chasm, &zen,
                                   &cinematic, &cityDojo, &outsideGrandTournament})
        if (p->enabled) return true;
    return false;
}
// Only these four are switched off; fixedPosition() still answers true afterwards if another spot,
// such as chasm or zen, is enabled.
void SmoothFollowHardBoundaries::ExitBuilding() {
    shop.enabled = training.enabled = castle.enabled = cityDojo.enabled = false;
}
int MapZones::CurrentZoneId() {
    return -1;
}

ENG_REGISTER(Overworld, void, [](eng::TypeBuilder<Overworld>&) {})
ENG_REGISTER(SmoothFollowHardBoundaries, void, [](eng::TypeBuilder<SmoothFollowHardBoundaries>&) {})
ENG_REGISTER(MapZones, void, [](eng::TypeBuilder<MapZones>&) {})
