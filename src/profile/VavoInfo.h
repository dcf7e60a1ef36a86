#pragma once
// Describes a duck on a scene object: its skills and its look.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

class VavoInfo : public eng::Behaviour {
    ENG_BEHAVIOUR(VavoInfo)
  public:
    VavoStats stats;
    VavoAppearance appearance;
};
