#pragma once
// The dot on the overworld menu button: shown while the player has not opened the objective box
// since the objective last rose. Its first child is the dot.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class ObjectiveNotificationIcon : public eng::Behaviour {
    ENG_BEHAVIOUR(ObjectiveNotificationIcon)
  public:
    void Update() override;
};
