#pragma once
// A story duck that blocks a path for part of the story (Hopscotch Hal on the rope bridge): gone
// until objective 3 and once the Egg Island tournament is won, and standing on the route's side.
// Also the flight level the map once offered zones by; nothing reads it any more.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

class JumpingBlockerVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(JumpingBlockerVavo)
  public:
    std::vector<eng::Vec3> pos;  // [0] on the left route, [1] on the right
    void Start() override;
};

class OverworldMapFlying : public eng::Behaviour {
    ENG_BEHAVIOUR(OverworldMapFlying)
  public:
    bool enableFlight = false;
    int flyLevel = 0;
    void Update() override;
    void ChangeAvailableZones() {}
};
