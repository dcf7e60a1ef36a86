#pragma once
// A short dip of the object whenever something touches it: down along the curve and back, over a
// quarter of a second of game time.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Curve.h"
#include "engine/physics/Contacts.h"

class AnimateJump : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(AnimateJump)
  public:
    eng::AnimationCurve bounce;  // over 0 to 0.5
    float timer = 0;
    bool hit = false;
    eng::Vec3 originalPos;  // world position when touched

    void OnCollisionBegin(const eng::Collision2D&) override { Touched(); }
    void OnTriggerBegin(const eng::Collision2D&) override { Touched(); }
    void Update() override;

  private:
    void Touched();
};
