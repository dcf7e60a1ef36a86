#pragma once
// A quest item lying on the overworld: hidden until its quest is accepted. Its id is the quest
// item's id in the catalogue.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class GroundItem : public eng::Behaviour {
    ENG_BEHAVIOUR(GroundItem)
  public:
    int id = 0;
};
