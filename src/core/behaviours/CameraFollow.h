#pragma once
// The follow camera and its zoom, both on the main camera object, both on the physics step.
#include <functional>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Vec.h"

class SmoothFollow : public eng::Behaviour {
    ENG_BEHAVIOUR(SmoothFollow)
  public:
    eng::ObjectLink target;
    eng::Vec3 offset;
    float bottom = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::max();
    float left = std::numeric_limits<float>::lowest();
    float right = std::numeric_limits<float>::max();
    float smoothTime = 0.2f;
    eng::Vec3 velocity;
    bool overrideOn = false;
    eng::Vec2 overridePosition;
    bool stayStillOnDeath = false;
    bool scaleOrthographicSize = false;
    bool fixedZ = false;
    float z = 0;

    // Whether the followed duck is dead; the training whose duck can die sets it.
    static inline std::function<bool()> targetDead;

    // Snaps onto the target at once; trainings call it again after changing the bounds.
    void Start() override;
    void FixedUpdate() override;

  private:
    eng::Vec3 Clamped(eng::Vec3 p) const;
};

class SmoothZoom : public eng::Behaviour {
    ENG_BEHAVIOUR(SmoothZoom)
  public:
    float targetZoom = 5.4f;
    float smoothTime = 0.2f;
    float velocity = 0;

    void FixedUpdate() override;
};
