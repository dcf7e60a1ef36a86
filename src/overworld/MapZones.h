#pragma once
// The overworld's map zones: banners, music, particles and the zone contents streamed in and out.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class MapZones : public eng::Behaviour {
    ENG_BEHAVIOUR(MapZones)
  public:
    // The id of the zone the duck is in; -1 with no overworld loaded.
    static int CurrentZoneId();
};
