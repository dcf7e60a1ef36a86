#pragma once
// Late-pass keepers that have the last word on a position or rotation, and a self-centring row.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

class KeepPosition : public eng::Behaviour {
    ENG_BEHAVIOUR(KeepPosition)
  public:
    bool keepXPosition = false, keepYPosition = false;
    eng::Vec3 startPosition;

    void Start() override;
    void LateUpdate() override;
};

// Holds a world rotation (or half of one against its parent's), optionally limited and smoothed.
class KeepRotation : public eng::Behaviour {
    ENG_BEHAVIOUR(KeepRotation)
  public:
    float rotationToKeep = 0, offset = 0;
    bool halfStrength = false, limitRotation = false;
    float minRotation = 0, maxRotation = 0, rotation = 0;
    bool noSmoothing = false;
    float initialLocalRotation = 0;

    void Start() override;
    void LateUpdate() override;
};

// Shifts itself so its active children sit centred on `offset`.
class StayCentered : public eng::Behaviour {
    ENG_BEHAVIOUR(StayCentered)
  public:
    eng::Vec3 offset;

    void Update() override;
};
