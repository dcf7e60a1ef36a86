#pragma once
// The overworld's main camera: follows the duck within hard boundaries, or holds one of its fixed
// positions (the rooms below the map, challenge areas, scripted scenes).
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Record.h"
#include "engine/math/Vec.h"

class SmoothFollowHardBoundaries : public eng::Behaviour {
    ENG_BEHAVIOUR(SmoothFollowHardBoundaries)
  public:
    struct FixedPosition {
        bool enabled = false;
        bool smoothTransition = false;
        eng::Vec3 position;  // z is forced to -20 when used
        float orthographicSize = 5;
        bool differentSizeFor43 = false;
        float orthographicSize43 = 5;
        bool softLight = false;
        eng::Vec3 lightSourcePosition;
        ENG_RECORD(enabled, smoothTransition, position, orthographicSize, differentSizeFor43,
                   orthographicSize43, softLight, lightSourcePosition)
    };

    static inline eng::Ref<SmoothFollowHardBoundaries> instance;

    eng::Vec3 offset;
    float bottom = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::max();
    float left = std::numeric_limits<float>::lowest();
    float right = std::numeric_limits<float>::max();
    float smoothTime = 0.2f;
    eng::Vec3 velocity;
    FixedPosition shop, castle, training, rockPush, treadmills, chasm, zen, cinematic, cityDojo,
        outsideGrandTournament;
    float targetSize = 4;
    bool useBoundaries = true;

    // Any fixed position is held.
    bool fixedPosition() const;
    // The duck left a room: its customers go and the room positions switch off.
    void ExitBuilding();
};
