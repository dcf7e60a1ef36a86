#pragma once
// Heads that turn towards the nearest of a list of targets, within limits.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"

// Eases towards the nearest target on the side its grandparent faces; runs in the late pass.
class LookTowards : public eng::Behaviour {
    ENG_BEHAVIOUR(LookTowards)
  public:
    float minAngle = 0, maxAngle = 0, minDistance = 0, maxDistance = 0, baseRotation = 0;
    bool removeNullTargetsFromList = false;
    std::vector<eng::ObjectLink> targets;
    float targetRotation = 0, currentRotation = 0;

    void LateUpdate() override;
    eng::Object* GetTarget() const;
    static float NormaliseRotation(float rotation);
};

// Snaps to the nearest target between -45 and 125 degrees, else looks straight up.
class LookAtObjects : public eng::Behaviour {
    ENG_BEHAVIOUR(LookAtObjects)
  public:
    eng::ObjectLink body;
    float targetRotation = 0, minDistance = 0, maxDistance = 0;
    std::vector<eng::ObjectLink> targets;

    void LateUpdate() override;
    eng::Object* GetTarget() const;
};
