#pragma once
// Behaviours that place their object from another's: a follower with an offset, the pointer, one
// axis, a floored position, half a position.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class Follow : public eng::Behaviour {
    ENG_BEHAVIOUR(Follow)
  public:
    enum class UpdateType { lateUpdate = 0, fixedUpdate = 1 };
    UpdateType updateType = UpdateType::lateUpdate;
    eng::ObjectLink target;
    eng::Vec3 offset;
    bool mobile = false;

    void LateUpdate() override;
    void FixedUpdate() override;

  private:
    void Place();
};

// Drags its body after the pointer and shakes the camera a little on every contact.
class FollowMouse : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(FollowMouse)
  public:
    eng::Vec3 mousePos, vel;
    eng::ObjectLink rotationTarget;
    bool rotate = false;

    void Start() override;
    void Update() override;
    void Rotation();
    void OnCollisionBegin(const eng::Collision2D&) override { Shake(); }
    void OnTriggerBegin(const eng::Collision2D&) override { Shake(); }

  private:
    void Shake();
};

class FollowXPosition : public eng::Behaviour {
    ENG_BEHAVIOUR(FollowXPosition)
  public:
    eng::ObjectLink objectToFollow;

    void LateUpdate() override;
};

// Follows in steps: down to a multiple of `floorValue` on the chosen axes.
class FollowFlooredPosition : public eng::Behaviour {
    ENG_BEHAVIOUR(FollowFlooredPosition)
  public:
    float floorValue = 10;
    eng::ObjectLink transformToFollow;
    bool x = false, y = false;

    void Update() override;
};

class HalfPosition : public eng::Behaviour {
    ENG_BEHAVIOUR(HalfPosition)
  public:
    eng::ObjectLink objectToFollow;

    void LateUpdate() override;
};
