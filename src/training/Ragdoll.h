#pragma once
// Turns a dying duck limp: its control and animation behaviours stop and its body is free to tumble.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody2D.h"

class Ragdoll : public eng::Behaviour {
    ENG_BEHAVIOUR(Ragdoll)
  public:
    std::vector<eng::Ref<eng::Behaviour>> behaviours;  // switched off at death
    eng::Ref<eng::Rigidbody2D> rb;                     // may be absent

    // Adds `angularVelocity` (degrees per second) of spin each call; gravity, mass, colliders and
    // the body's velocity stay as they were.
    void RagDoll(float angularVelocity);
};
