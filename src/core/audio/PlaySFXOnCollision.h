#pragma once
// An impact sound whose volume follows the impact speed, placed by the object's position.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Contacts.h"

class PlaySFXOnCollision : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(PlaySFXOnCollision)
  public:
    std::string sfxName;
    float minVelocity = 5;
    float maxVelocity = 100;
    float minVolume = 0;
    float maxVolume = 1;
    bool vibrate = false;

    // The volume for an impact speed; below zero when the impact is too soft to be heard.
    float VolumeFor(float speed) const;
    void OnCollisionBegin(const eng::Collision2D& c) override;
};
